// Settings bytes 4272..4927: packed option bytes, DTMF codes, power-on text
// and message, keys, scan and alert.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/document/image_codec.h"
#include "image_codec_fixtures.h"

namespace veltro::core {
namespace {

// Returns the bytes as ints for readable comparisons; the range must lie inside the image.
std::vector<int> ImageBytes(const Workspace& ws, int from, int count) {
  return std::vector<int>(ws.image.begin() + from, ws.image.begin() + from + count);
}

// Byte 4272 is 0x90 because SquelchLevel 9 sits in the high nibble, while the low nibble stays 0
// although FreqStep is 3. Byte 4281 is 0x93, from VoxDelay 9 high and VoxLevel 3 low. Bytes
// 4278..4280 are Tot, TotRekey and TotReset as plain bytes.
TEST(SettingsCodec, EveryPackedByteOfARichDocument) {
  auto ws = testing::RichWorkspace();
  ASSERT_TRUE(EncodeImage(*ws));
  struct Range {
    int from;
    std::vector<int> bytes;
  };
  const Range ranges[] = {
      // optional features 4272..4283, then zero up to the DTMF codes
      {4272, {0x90, 0xB6, 0xED, 0xE9, 0xFF, 0x2F, 12, 200, 33, 0x93, 7, 3, 0, 0, 0, 0}},
      // DTMF settings 4608..4615, alert 4616..4622
      {4608, {0xC3, 3, 4, 5, 6, 2, 0xAF, 255, 0x0E, 16, 64, 30, 20, 10, 5}},
      // scan 4640..4647, keys 4648..4667, direct channels 4670..4671
      {4640, {0xFD, 7, 64, 20, 30, 4, 6, 9}},
      {4648, {13, 0, 0, 1, 2, 0, 3, 4, 0, 5, 9, 0, 6, 10, 0, 7, 11, 0, 8, 12, 0, 0, 64, 128}},
      // power-on text in two groups of six, blanks after the text
      {4672, {'W', 'E', 'L', 'C', 'O', 'M', 0, 0, 'E', ' ', '7', ' ', ' ', ' ', 0}},
  };
  for (const Range& r : ranges) {
    EXPECT_EQ(ImageBytes(*ws, r.from, static_cast<int>(r.bytes.size())), r.bytes) << "from " << r.from;
  }
  for (int i = 4623; i < 4640; ++i) EXPECT_EQ(ws->image[i], 0) << i;
}

// Each value is masked to its bit field before packing, and no case spills into a neighbouring
// field; SquelchLevel 17 keeps only 1, giving 0x10. BeepVolume is stored plus one in three bits,
// so 7 becomes 8 and wraps to 0, and -2 becomes 7. The default 0 stored as 1 is why VoicePrompt 4
// leaves 0x01.
TEST(SettingsCodec, DamagedValuesStayInsideTheirBits) {
  struct Case {
    const char* what;
    std::function<void(SettingsRecord&)> damage;
    int offset;
    int expected;
  };
  const Case cases[] = {
      {"SquelchLevel 17", [](SettingsRecord& s) { s.OptFeat.SquelchLevel = 17; }, 4272, 0x10},
      {"BatterySave 4", [](SettingsRecord& s) { s.OptFeat.BatterySave = 4; }, 4273, 0x00},
      {"VoicePrompt 4", [](SettingsRecord& s) { s.OptFeat.VoicePrompt = 4; }, 4274, 0x01},
      {"BeepVolume 7", [](SettingsRecord& s) { s.OptFeat.BeepVolume = 7; }, 4274, 0x00},
      {"BeepVolume -2", [](SettingsRecord& s) { s.OptFeat.BeepVolume = -2; }, 4274, 0x07},
      {"TotPreAlert 16", [](SettingsRecord& s) { s.OptFeat.TotPreAlert = 16; }, 4277, 0x00},
      {"Tot 256", [](SettingsRecord& s) { s.OptFeat.Tot = 256; }, 4278, 0x00},
      {"VoxLevel 16", [](SettingsRecord& s) { s.OptFeat.VoxLevel = 16; }, 4281, 0x00},
      {"CallAlert 4", [](SettingsRecord& s) { s.Dtmf.CallAlert = 4; }, 4608, 0x00},
      {"GroupCode 16", [](SettingsRecord& s) { s.Dtmf.GroupCode = 16; }, 4614, 0x00},
      {"AlarmType 4", [](SettingsRecord& s) { s.Alert.AlarmType = 4; }, 4616, 0x00},
      {"RevertCh 8", [](SettingsRecord& s) { s.Scan.RevertCh = 8; }, 4640, 0x00},
      {"Pf1Long -1", [](SettingsRecord& s) { s.Keys.Pf1Long = -1; }, 4651, 0xFF},
  };
  for (const Case& c : cases) {
    auto ws = testing::WorkspaceWith({});
    c.damage(ws->document.RadioSettings);
    ASSERT_TRUE(EncodeImage(*ws));
    EXPECT_EQ(ws->image[static_cast<std::size_t>(c.offset)], c.expected) << c.what;
  }
}

// Digits pack two per byte with the first digit in the high nibble, * as E and # as F, and
// lower-case letters encode like upper-case. Byte 8 holds the count and bytes 9..15 stay zero.
// Counts outside 0..16 give an empty code. StunCode sits at 4320 and AutoDial[k] at 4352 + 16 * k.
TEST(SettingsCodec, DtmfCodesEncode) {
  struct Case {
    int length;
    const char* digits;
    std::vector<int> bytes;  // bytes 0..8 of the code block
  };
  const Case cases[] = {
      {5, "12*#A", {0x12, 0xEF, 0xA0, 0, 0, 0, 0, 0, 5}},
      {16, "0123456789ABCD*#", {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 16}},
      {0, "", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {4, "12", {0x12, 0x00, 0, 0, 0, 0, 0, 0, 4}},     // fewer digits than counted: 0 after
      {3, "12345", {0x12, 0x30, 0, 0, 0, 0, 0, 0, 3}},  // only the counted digits
      {2, "bc", {0xBC, 0, 0, 0, 0, 0, 0, 0, 2}},
      {17, "1", {0, 0, 0, 0, 0, 0, 0, 0, 0}},  // impossible count: empty code
      {-1, "1", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    auto ws = testing::WorkspaceWith({});
    DtmfSet& dtmf = ws->document.RadioSettings.Dtmf;
    dtmf.StunCode.CodeLen = static_cast<Int16>(c.length);
    dtmf.StunCode.Digits.Set(c.digits);
    // The same code goes to auto-dial memory 15 to show that both blocks use one encoding.
    dtmf.AutoDial[15] = dtmf.StunCode;
    ASSERT_TRUE(EncodeImage(*ws));
    EXPECT_EQ(ImageBytes(*ws, 4320, 9), c.bytes) << c.digits;
    EXPECT_EQ(ImageBytes(*ws, 4352 + 16 * 15, 9), c.bytes) << c.digits;
    EXPECT_EQ(ImageBytes(*ws, 4329, 7), std::vector<int>(7, 0));
  }
}

// The image is encoded first, then BotCode's block at 4288 is overwritten. A count of 0, a count
// above 16 or 0xFF yields an empty code whatever the digit bytes hold.
TEST(SettingsCodec, DtmfCodesDecode) {
  struct Case {
    std::vector<int> bytes;  // bytes 0..8
    int length;
    const char* digits;
  };
  const Case cases[] = {
      {{0x1E, 0xF0, 0, 0, 0, 0, 0, 0, 3}, 3, "1*#"},
      {{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 16}, 16, "0123456789ABCD*#"},
      {{0x12, 0x34, 0, 0, 0, 0, 0, 0, 17}, 0, ""},  // count above 16: empty
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0, ""},
      {{0x12, 0x34, 0, 0, 0, 0, 0, 0, 0}, 0, ""},
  };
  for (const Case& c : cases) {
    auto ws = testing::WorkspaceWith({});
    ASSERT_TRUE(EncodeImage(*ws));
    std::copy(c.bytes.begin(), c.bytes.end(), ws->image.begin() + 4288);
    DecodeImage(*ws);
    const DtmfCode& code = ws->document.RadioSettings.Dtmf.BotCode;
    EXPECT_EQ(code.CodeLen, c.length);
    EXPECT_EQ(code.Digits.Cut(), c.digits);
  }
}

// Decoding undoes BeepVolume's plus one: 0x05 gives 4, 0x00 gives -1, and 0xFF keeps the low three
// bits, 7, giving 6. VoxDelay is the high nibble, and VoxLevel is the low nibble capped at 3.
TEST(SettingsCodec, BeepVolumeAndVoxLevelDecode) {
  struct Case {
    int beepByte;
    int voxByte;
    int beepVolume;
    int voxLevel;
    int voxDelay;
  };
  const Case cases[] = {
      {0x05, 0x93, 4, 3, 9},
      {0x01, 0x00, 0, 0, 0},
      {0x00, 0x07, -1, 3, 0},  // vox level capped at 3
      {0xFF, 0xFF, 6, 3, 15},
  };
  for (const Case& c : cases) {
    auto ws = testing::WorkspaceWith({});
    ws->image[4274] = static_cast<std::uint8_t>(c.beepByte);
    ws->image[4281] = static_cast<std::uint8_t>(c.voxByte);
    DecodeImage(*ws);
    const OptFeatRecord& o = ws->document.RadioSettings.OptFeat;
    EXPECT_EQ(o.BeepVolume, c.beepVolume) << c.beepByte;
    EXPECT_EQ(o.VoxLevel, c.voxLevel) << c.voxByte;
    EXPECT_EQ(o.VoxDelay, c.voxDelay) << c.voxByte;
  }
}

// Unlike the message lines, the twelve power-on text bytes from 4672..4677 and 4680..4685 decode
// raw, with no cut at 0x00 or 0xFF.
TEST(SettingsCodec, PowerOnTextKeepsAllTwelveBytes) {
  auto ws = testing::WorkspaceWith({});
  const std::vector<int> first = {'A', 0x00, 0xC4, ' ', 'B', 0xFF};
  const std::vector<int> second = {'C', 'D', 'E', 'F', 'G', ' '};
  std::copy(first.begin(), first.end(), ws->image.begin() + 4672);
  std::copy(second.begin(), second.end(), ws->image.begin() + 4680);
  DecodeImage(*ws);
  const TextField<12>& text = ws->document.RadioSettings.OptFeat.PowerOnText;
  EXPECT_EQ(text.raw(), std::string_view("A\0\xC4 B\xFF"
                                         "CDEFG ",
                                         12));
}

// Message line k occupies 16 bytes at 4864 + 16 * k, and the rest of each copied line is the 0xFF
// the image was filled with. Decoding stops at 0x00 or 0xFF and returns the line without trailing
// blanks, while encoding pads the line with zeros.
TEST(SettingsCodec, PowerOnMessageLines) {
  struct Case {
    std::vector<int> bytes;  // 16 bytes of line 2
    const char* line;
  };
  const Case cases[] = {
      {{'A', 'B', ' ', ' ', 0xFF}, "AB"},
      {{'A', 0x00, 'B', 0xFF}, "A"},
      {{0xFF}, ""},
      {{'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', 'A', 'B', 'C', 'D', 'E', 0xC4}, "1234567890ABCDE\xC4"},
  };
  for (const Case& c : cases) {
    auto ws = testing::WorkspaceWith({});
    std::copy(c.bytes.begin(), c.bytes.end(), ws->image.begin() + 4880);
    DecodeImage(*ws);
    EXPECT_EQ(ws->document.RadioSettings.PowerOnMsg.MsgLine[1].Cut(), c.line);
  }

  auto ws = testing::WorkspaceWith({});
  ws->document.RadioSettings.PowerOnMsg.MsgLine[3].Set("HELLO");
  ASSERT_TRUE(EncodeImage(*ws));
  std::vector<int> expected(16, 0);
  std::copy_n(std::string("HELLO").begin(), 5, expected.begin());
  EXPECT_EQ(ImageBytes(*ws, 4912, 16), expected);
}

}  // namespace
}  // namespace veltro::core
