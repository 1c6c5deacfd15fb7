#pragma once
// A fixed-length text of single-byte characters, as the radio's files hold it.
// A value shorter than the field is followed by an optional NUL (added by
// writers that take it from the radio) and spaces up to the length. Readers
// always see it through CutText, so both forms read back the same.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace veltro::core {

// Remove trailing spaces, then keep what precedes the first NUL.
inline std::string CutText(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  text = text.substr(0, end);
  const std::size_t nul = text.find('\0');
  return std::string(nul == std::string_view::npos ? text : text.substr(0, nul));
}

template <std::size_t N>
struct TextField {
  std::array<char, N> bytes;

  TextField() { bytes.fill(' '); }

  static constexpr std::size_t size() { return N; }
  std::string_view raw() const { return {bytes.data(), N}; }
  std::string Cut() const { return CutText(raw()); }

  // As a text box stores it: the value, then spaces (cut to the length).
  void Set(std::string_view value) {
    bytes.fill(' ');
    std::copy_n(value.begin(), std::min(value.size(), N), bytes.begin());
  }
  // As a decoder stores it: the value, one NUL when there is room, then spaces.
  void SetWithNul(std::string_view value) {
    Set(value);
    if (value.size() < N) bytes[value.size()] = '\0';
  }

  bool operator==(const TextField&) const = default;
};

}  // namespace veltro::core
