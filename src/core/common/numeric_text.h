#pragma once
// Numbers as text, independent of the process locale: always "." as the
// decimal point, never printf/strtod/iostreams.
#include <optional>
#include <string>
#include <string_view>

namespace veltro::core {

// "Is a number": optional blanks, an optional sign, digits with at most one
// decimal point (at least one digit), optional blanks. Nothing else.
bool IsNumeric(std::string_view text);

// The value of a numeric text; nullopt when IsNumeric is false.
std::optional<double> ParseNumber(std::string_view text);

// The value truncated to an integer, or fallback when the text is not numeric
// or out of the 16-bit range.
int ParseInt16Or(std::string_view text, int fallback);

// Shortest round-trip decimal text of a value, "." as the point, no exponent
// for the magnitudes a radio uses ("435.125", "5", "-0.5").
std::string FormatNumber(double value);

// Fixed number of decimals, e.g. FormatFixed(435.0125, 5) = "435.01250".
std::string FormatFixed(double value, int decimals);

// Round to nearest, ties to even.
long long RoundHalfEven(double value);

std::string TrimBlanks(std::string_view text);

}  // namespace veltro::core
