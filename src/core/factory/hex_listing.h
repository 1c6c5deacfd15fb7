#pragma once
// The hexadecimal listing of the 5120-byte memory image that the hex view
// shows and `veltro-cli hex` prints: line k (0..319) is the address 16 k as
// four upper-case hex digits and the 16 bytes 16 k .. 16 k + 15, each as
// "0xHH", joined by "," (no spaces, no trailing comma).
#include <cstdint>
#include <span>
#include <string>

namespace veltro::core {

inline constexpr int kHexBytesPerLine = 16;
inline constexpr int kHexLinesPerPage = 48;
// For a 5120-byte image: 320 lines, the first line shown 0..272.
inline constexpr int HexLineCount(std::size_t imageSize) {
  return static_cast<int>(imageSize) / kHexBytesPerLine;
}

// "0000", "0010", ... "13F0".
std::string HexAddressText(int line);
// "0xFF,0x00,..." (16 entries); an image shorter than the line gives fewer.
std::string HexBytesText(std::span<const std::uint8_t> image, int line);

// Lines first .. first + count - 1 (cut at the end of the image), joined by
// lineBreak with none after the last: what the two text boxes of the view show.
struct HexPage {
  std::string addresses;
  std::string bytes;
};
HexPage HexListingPage(std::span<const std::uint8_t> image, int first, int count, std::string_view lineBreak);

// The file name the view proposes for an export: "2749" + the ISO date +
// ".ROM", e.g. "27492026-12-08.ROM" (a short date may hold "/").
std::string HexExportPresetName(int year, int month, int day);

}  // namespace veltro::core
