#pragma once
// Decimal texts to whole units and back with integer arithmetic only:
// "446.00625" is 446006250 Hz exactly, never a double that prints as
// "446.006249999".
#include <optional>
#include <string>
#include <string_view>

namespace veltro::core {

// The value of an unsigned decimal text ("446.00625", " 5 ", "0,6" when
// decimalComma) in units of 10^-decimals, rounded half up on the first digit
// that does not fit (so float noise such as 446.00625000000001 reads as
// 446.00625). nullopt for anything else: signs, exponents, letters, empty
// text, or more than 12 integer digits.
std::optional<long long> ParseDecimalUnits(std::string_view text, int decimals, bool decimalComma = false);

// units / 10^decimals with exactly `decimals` decimals: (446006250, 6) gives
// "446.006250". units must not be negative.
std::string FormatDecimalUnits(long long units, int decimals);

}  // namespace veltro::core
