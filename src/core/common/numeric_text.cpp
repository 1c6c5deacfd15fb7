/*
 * Number text helpers that do not depend on the locale. IsNumeric decides what counts as a number,
 * and ParseNumber reads it with std::from_chars after removing the blanks and the sign.
 * ParseInt16Or truncates that value and checks its range, and FormatNumber and FormatFixed write
 * values back with std::to_chars.
 */
#include "core/common/numeric_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace veltro::core {

namespace {
// Only space and tab count as blanks; a line break makes a text non-numeric.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

std::string TrimBlanks(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

bool IsNumeric(std::string_view text) {
  const std::string t = TrimBlanks(text);
  std::size_t i = 0;
  // A sign alone or a lone point gives false because at least one digit is required; "1.2.3" fails
  // on its second point.
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  bool digits = false;
  bool point = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits;
}

std::optional<double> ParseNumber(std::string_view text) {
  if (!IsNumeric(text)) return std::nullopt;
  const std::string trimmed = TrimBlanks(text);
  std::string_view digits = trimmed;
  // IsNumeric has passed, so the trimmed text is not empty and front() is valid; the sign is
  // removed because from_chars does not accept a leading '+'.
  const bool negative = digits.front() == '-';
  if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return negative ? -value : value;
}

int ParseInt16Or(std::string_view text, int fallback) {
  const auto value = ParseNumber(text);
  if (!value) return fallback;
  // Truncation is toward zero, so "-2.7" gives -2; values outside -32768..32767 give the fallback.
  const double truncated = std::trunc(*value);
  if (truncated < std::numeric_limits<std::int16_t>::min() ||
      truncated > std::numeric_limits<std::int16_t>::max()) {
    return fallback;
  }
  return static_cast<int>(truncated);
}

std::string FormatNumber(double value) {
  // Radio values have at most 5 decimals; fixing them there also settles
  // the noise of sums such as 435.12500000000006.
  const std::string fixed = FormatFixed(value, 5);
  std::string_view text = fixed;
  while (text.back() == '0') text.remove_suffix(1);
  if (text.back() == '.') text.remove_suffix(1);
  return text == "-0" ? std::string("0") : std::string(text);
}

std::string FormatFixed(double value, int decimals) {
  std::array<char, 64> buffer{};
  const auto [end, ec] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
  if (ec != std::errc()) return "0";
  return std::string(buffer.data(), end);
}

// std::nearbyint rounds with the current rounding mode, which is to nearest with ties to even
// unless it has been changed: 2.5 gives 2 and 3.5 gives 4.
long long RoundHalfEven(double value) { return static_cast<long long>(std::nearbyint(value)); }

}  // namespace veltro::core
