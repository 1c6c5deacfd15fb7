/*
 * Compares the sent image with the read-back image in 16-byte blocks, ignoring the identity bytes.
 * DifferingBlocks yields block start addresses, which BlockListText turns into a short text for a
 * message.
 */
#include "core/link/write_verify.h"

namespace veltro::core {

namespace {
constexpr int kBlockLength = 16;
// One past the last of the 7 model bytes.
constexpr int kModelEnd = image_offset::kModelId + 7;
// One past the capabilities byte, so that byte is the last one skipped.
constexpr int kCapsEnd = image_offset::kRadioCaps + 1;

bool IsIdentityByte(int address) {
  return (address >= image_offset::kModelId && address < kModelEnd) ||
         (address >= image_offset::kVersion && address < kCapsEnd);
}

// Always four upper-case hex digits of the low 16 bits, e.g. 320 gives "0x0140".
std::string Hex4(int value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text = "0x";
  for (int shift = 12; shift >= 0; shift -= 4) text += kHex[(value >> shift) & 0xF];
  return text;
}
}  // namespace

std::vector<int> DifferingBlocks(const RadioImage& sent, const RadioImage& readBack) {
  std::vector<int> blocks;
  for (int block = 0; block < kImageSize; block += kBlockLength) {
    // The first differing non-identity byte marks the whole block; the break stops scanning it, so
    // each block is listed at most once.
    for (int address = block; address < block + kBlockLength; ++address) {
      const auto i = static_cast<std::size_t>(address);
      if (sent[i] != readBack[i] && !IsIdentityByte(address)) {
        blocks.push_back(block);
        break;
      }
    }
  }
  return blocks;
}

std::string BlockListText(const std::vector<int>& blocks, std::size_t shown) {
  std::string text;
  // Lists one more than `shown` rather than write "and 1 more": with shown 4, five blocks are all
  // listed, while six list four plus "and 2 more".
  const std::size_t listed = blocks.size() <= shown + 1 ? blocks.size() : shown;
  for (std::size_t i = 0; i < listed; ++i) {
    // " and " comes only before the last block of the whole list. A cut list uses commas
    // throughout: "0x0000, 0x0010, 0x0020, 0x0030 and 2 more". No blocks give "".
    if (i > 0) text += i + 1 == blocks.size() ? " and " : ", ";
    text += Hex4(blocks[i]);
  }
  if (listed < blocks.size()) text += " and " + std::to_string(blocks.size() - listed) + " more";
  return text;
}

}  // namespace veltro::core
