/*
 * Converts decimal text to whole units of 10^-decimals and back with integer arithmetic only; the
 * reader and the writer take the same decimals argument.
 */
#include "core/interchange/decimal_units.h"

#include "core/common/numeric_text.h"

namespace veltro::core {

std::optional<long long> ParseDecimalUnits(std::string_view input, int decimals, bool decimalComma) {
  const std::string text = TrimBlanks(input);
  long long units = 0;
  int integerDigits = 0;
  int fractionDigits = 0;
  bool point = false;
  bool anyDigit = false;
  bool roundUp = false;
  for (const char c : text) {
    if (c == '.' || (decimalComma && c == ',')) {
      if (point) return std::nullopt;
      point = true;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    anyDigit = true;
    const int digit = c - '0';
    if (!point) {
      // Leading zeros count toward the limit of 12 integer digits.
      if (++integerDigits > 12) return std::nullopt;
      units = units * 10 + digit;
    } else if (fractionDigits < decimals) {
      units = units * 10 + digit;
      ++fractionDigits;
    } else if (fractionDigits == decimals) {
      roundUp = digit >= 5;
      ++fractionDigits;
    }
  }
  if (!anyDigit) return std::nullopt;
  // Pads a short fraction: "446.00625" has 5 fraction digits, so 44600625 becomes 446006250.
  for (; fractionDigits < decimals; ++fractionDigits) units *= 10;
  return units + (roundUp ? 1 : 0);
}

std::string FormatDecimalUnits(long long units, int decimals) {
  const std::string digits = std::to_string(units);
  if (decimals <= 0) return digits;
  const auto fraction = static_cast<std::size_t>(decimals);
  // For (5, 3): "5" is padded to "0005", the point goes after 1 digit, and the result is "0.005".
  const std::string padded =
      digits.size() > fraction ? digits : std::string(fraction + 1 - digits.size(), '0') + digits;
  const std::size_t point = padded.size() - fraction;
  return padded.substr(0, point) + "." + padded.substr(point);
}

}  // namespace veltro::core
