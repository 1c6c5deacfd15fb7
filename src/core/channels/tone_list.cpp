/*
 * Turns a tone index into the text shown for it: the table gives the 50 CTCSS texts, DcsText
 * builds the DCS texts, and ToneList strings all 1075 entries together in index order.
 */
#include "core/channels/tone_list.h"

#include <array>

namespace veltro::core {

namespace {

constexpr std::array<const char*, 50> kCtcss = {
    "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",  "94.8",  "97.4",  "100.0",
    "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8", "136.5", "141.3", "146.2", "151.4", "156.7",
    "159.8", "162.2", "165.5", "167.9", "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6",
    "199.5", "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1",
};

// "D" + the code as three octal digits + "N" or "I".
std::string DcsText(int code, char suffix) {
  std::string text = "D000";
  // Example: code 83 is 1·64 + 2·8 + 3, so index 134 (51 + 83) reads "D123N" and index 646 (563 +
  // 83) reads "D123I".
  text[1] = static_cast<char>('0' + (code >> 6 & 7));
  text[2] = static_cast<char>('0' + (code >> 3 & 7));
  text[3] = static_cast<char>('0' + (code & 7));
  return text + suffix;
}

}  // namespace

std::string ToneText(int index, std::string_view offText) {
  // Index 1 is the table's first entry, so the table position is index - 1.
  if (index >= 1 && index < kFirstDcsNormal) return kCtcss[static_cast<std::size_t>(index - 1)];
  if (index >= kFirstDcsNormal && index < kFirstDcsInverted) return DcsText(index - kFirstDcsNormal, 'N');
  if (index >= kFirstDcsInverted && index < kToneCount) return DcsText(index - kFirstDcsInverted, 'I');
  // Negative indexes and indexes from 1075 up also fall through to offText.
  return std::string(offText);
}

std::vector<std::string> ToneList(std::string_view offText) {
  std::vector<std::string> list;
  list.reserve(kToneCount);
  for (int i = 0; i < kToneCount; ++i) list.push_back(ToneText(i, offText));
  return list;
}

}  // namespace veltro::core
