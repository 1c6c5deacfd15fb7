#pragma once
// Small byte-level helpers shared by the image and information-block codecs.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace veltro::core {

using ByteSpan = std::span<std::uint8_t>;
using ConstByteSpan = std::span<const std::uint8_t>;

// Each byte as two upper-case hexadecimal characters ("digit pairs").
std::string ReadDigitPairs(ConstByteSpan bytes);
// Each two-character slice of text as one byte, first character in the high
// nibble. A character that is no hexadecimal digit counts as 0; a missing
// last character too. Writes at most bytes.size() bytes.
void WriteDigitPairs(ByteSpan bytes, std::string_view text);

// The bytes up to, not including, the first 0x00 or 0xFF.
std::string ReadTerminatedText(ConstByteSpan bytes);
// The characters of text (cut to the span), then 0 up to the end.
void WriteZeroPaddedText(ByteSpan bytes, std::string_view text);

// Bitmaps: entry k in byte k / 8, bit k % 8 (bit 0 least significant).
bool BitmapBit(ConstByteSpan bitmap, int entry);
void ClearBitmapBit(ByteSpan bitmap, int entry);

// value as a decimal text of exactly width digits with leading zeros
// (value must be >= 0 and fit).
std::string ZeroPaddedDecimal(long long value, int width);

// value reduced to its low `width` bits: a damaged document must never spill
// into the neighbouring bits of a packed byte.
inline std::uint8_t LowBits(int value, int width) {
  return static_cast<std::uint8_t>(static_cast<unsigned>(value) & ((1u << width) - 1u));
}

}  // namespace veltro::core
