/*
 * Converts between raw image bytes and the text forms the codecs use: hexadecimal digit pairs,
 * text ended by 0x00 or 0xFF, zero-padded text, bitmaps, and fixed-width decimals. Each helper
 * either works in place on a caller's span or returns a new string, and none of them keeps any
 * state.
 */
#include "core/document/image_bytes.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace veltro::core {

namespace {
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Accepts both letter cases; anything else counts as 0.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}
}  // namespace

// {0x09, 0x05} gives "0905".
std::string ReadDigitPairs(ConstByteSpan bytes) {
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const std::uint8_t b : bytes) {
    text.push_back(kHexDigits[b >> 4]);
    text.push_back(kHexDigits[b & 0x0F]);
  }
  return text;
}

void WriteDigitPairs(ByteSpan bytes, std::string_view text) {
  // Stops at whichever runs out first, so bytes beyond the text keep their old value. "090" into
  // two bytes gives 0x09, 0x00.
  for (std::size_t i = 0; i < bytes.size() && 2 * i < text.size(); ++i) {
    const int high = HexValue(text[2 * i]);
    const int low = 2 * i + 1 < text.size() ? HexValue(text[2 * i + 1]) : 0;
    bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
}

std::string ReadTerminatedText(ConstByteSpan bytes) {
  // When neither terminator occurs, the whole span is returned.
  const auto end = std::find_if(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0x00 || b == 0xFF; });
  return std::string(bytes.begin(), end);
}

void WriteZeroPaddedText(ByteSpan bytes, std::string_view text) {
  // Copies what fits, then zeroes the rest of the span.
  const std::size_t n = std::min(bytes.size(), text.size());
  std::copy_n(text.begin(), n, bytes.begin());
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(n), bytes.end(), std::uint8_t{0});
}

bool BitmapBit(ConstByteSpan bitmap, int entry) {
  // Entry 13 reads byte 1, bit 5. The entry is not checked and must lie below 8 × bitmap.size().
  return (bitmap[static_cast<std::size_t>(entry / 8)] >> (entry % 8)) & 1;
}

void ClearBitmapBit(ByteSpan bitmap, int entry) {
  bitmap[static_cast<std::size_t>(entry / 8)] &= static_cast<std::uint8_t>(~(1u << (entry % 8)));
}

std::string ZeroPaddedDecimal(long long value, int width) {
  std::array<char, 24> buffer{};
  // When to_chars fails, digits starts empty and comes out as width zeros. For a value that fits,
  // 7 at width 3 gives "007", and a value longer than width keeps all its digits.
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  std::string digits(buffer.data(), ec == std::errc() ? end : buffer.data());
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
  return digits;
}

}  // namespace veltro::core
