/*
 * Formats the memory image as a paged hex listing: fixed-width helpers build each line's address
 * and byte texts, and HexListingPage joins a range of lines into the two texts the view shows.
 */
#include "core/factory/hex_listing.h"

#include <algorithm>

namespace veltro::core {

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

// Fills from the right, one nibble per digit, so bits above digits*4 are dropped.
std::string Hex(unsigned value, int digits) {
  std::string text(static_cast<std::size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
  return text;
}

std::string Decimal(int value, int digits) {
  std::string text = std::to_string(value);
  // Pads on the left with zeros only; a longer number, such as a five-digit year, is kept whole.
  if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
  return text;
}

}  // namespace

std::string HexAddressText(int line) {
  return Hex(static_cast<unsigned>(line * kHexBytesPerLine), 4);
}

std::string HexBytesText(std::span<const std::uint8_t> image, int line) {
  std::string text;
  const std::size_t start = static_cast<std::size_t>(line) * kHexBytesPerLine;
  // The end is cut at the image size, so a line past the end gives an empty text.
  const std::size_t end = std::min(image.size(), start + kHexBytesPerLine);
  for (std::size_t i = start; i < end; ++i) {
    if (i != start) text += ',';
    text += "0x" + Hex(image[i], 2);
  }
  return text;
}

HexPage HexListingPage(std::span<const std::uint8_t> image, int first, int count, std::string_view lineBreak) {
  HexPage page;
  const int begin = std::max(first, 0);
  const int end = std::min(first + count, HexLineCount(image.size()));
  for (int line = begin; line < end; ++line) {
    if (line != begin) {
      page.addresses += lineBreak;
      page.bytes += lineBreak;
    }
    page.addresses += HexAddressText(line);
    page.bytes += HexBytesText(image, line);
  }
  return page;
}

std::string HexExportPresetName(int year, int month, int day) {
  return "2749" + Decimal(year, 4) + "-" + Decimal(month, 2) + "-" + Decimal(day, 2) + ".ROM";
}

}  // namespace veltro::core
