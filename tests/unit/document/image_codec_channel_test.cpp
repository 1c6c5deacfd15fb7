// Channel blocks: frequencies, tones, packed flags, names, ID codes, bitmaps.
#include <gtest/gtest.h>

#include <vector>

#include "core/document/image_codec.h"
#include "image_codec_fixtures.h"

namespace veltro::core {
namespace {

using testing::Block;
using testing::Channel;
using testing::WorkspaceWith;

// Widens the bytes to ints, so failed comparisons print numbers rather than characters.
std::vector<int> Bytes(const std::uint8_t* from, int count) {
  return std::vector<int>(from, from + count);
}

// Encodes the workspace, then decodes the image into a fresh document.
std::unique_ptr<Workspace> EncodeThenDecode(Workspace& ws) {
  EXPECT_TRUE(EncodeImage(ws).has_value());
  // Decoding into a fresh workspace means every decoded value must come from the image, not from
  // the original document.
  auto back = std::make_unique<Workspace>();
  back->image = ws.image;
  DecodeImage(*back);
  return back;
}

// At 6.25 kHz steps, 435.01250 MHz is 69602 steps, stored as 0x010FE2 big-endian in b0..b2. The
// step flag is bit 6 of b5.
TEST(ChannelCodec, ReceiveFrequencyAtSixPointTwoFiveKilohertzSteps) {
  ChannelRecord r = Channel(1, "43501250");
  r.RxStep625 = 1;
  auto ws = WorkspaceWith({r});
  auto back = EncodeThenDecode(*ws);
  EXPECT_EQ(Bytes(Block(*ws, 1), 3), (std::vector<int>{0x01, 0x0F, 0xE2}));
  EXPECT_EQ(Block(*ws, 1)[5] & 0x40, 0x40);
  ASSERT_EQ(back->document.ChannelCount, 1);
  EXPECT_EQ(back->document.Channel(1).RxFreq.Cut(), "43501250");
  EXPECT_EQ(back->document.Channel(1).RxStep625, 1);
}

TEST(ChannelCodec, FrequenciesRoundToTheNearestStepTiesToEven) {
  struct Case {
    const char* rx;
    int step625;
    int steps;
    const char* decoded;
  };
  const Case cases[] = {
      {"43500250", 0, 87000, "43500000"},  // 87000.5 -> even below
      {"43500750", 0, 87002, "43501000"},  // 87001.5 -> even above
      {"43500300", 0, 87001, "43500500"}, {"43500200", 0, 87000, "43500000"},
      {"4350125", 1, 69602, "43501250"},  // odd length: read with a 0 appended
      {"14652500", 0, 29305, "14652500"},
  };
  for (const Case& c : cases) {
    ChannelRecord r = Channel(3, c.rx);
    r.RxStep625 = static_cast<Int16>(c.step625);
    auto ws = WorkspaceWith({r});
    auto back = EncodeThenDecode(*ws);
    const std::uint8_t* b = Block(*ws, 3);
    // b0..b2 form one big-endian 24-bit step count.
    EXPECT_EQ(b[0] << 16 | b[1] << 8 | b[2], c.steps) << c.rx;
    EXPECT_EQ(back->document.Channel(1).RxFreq.Cut(), c.decoded) << c.rx;
  }
}

// The offset is a big-endian 16-bit step count in b3..b4. 0500000 is 5000 kHz, 1000 steps of 5
// kHz, and 0060000 is 600 kHz, 96 steps of 6.25 kHz. Empty, non-digit or negative text encodes as
// 0 steps and decodes as seven zeros, and the shift direction is kept.
TEST(ChannelCodec, OffsetStepsAndUnreadableOffsets) {
  struct Case {
    const char* shift;
    int step625;
    int steps;
    const char* decoded;
  };
  const Case cases[] = {
      {"0500000", 0, 1000, "0500000"}, {"0060000", 1, 96, "0060000"}, {"FFFFFFF", 0, 0, "0000000"},
      {"", 0, 0, "0000000"},           {"12AB", 0, 0, "0000000"},     {"-060000", 0, 0, "0000000"},
  };
  for (const Case& c : cases) {
    ChannelRecord r = Channel(2, "43500000");
    r.ShiftDir = 2;
    r.ShiftFreq.Set(c.shift);
    r.ShiftStep625 = static_cast<Int16>(c.step625);
    auto ws = WorkspaceWith({r});
    auto back = EncodeThenDecode(*ws);
    EXPECT_EQ(Block(*ws, 2)[3] << 8 | Block(*ws, 2)[4], c.steps) << '"' << c.shift << '"';
    EXPECT_EQ(back->document.Channel(1).ShiftFreq.Cut(), c.decoded) << '"' << c.shift << '"';
    EXPECT_EQ(back->document.Channel(1).ShiftDir, 2);
  }
}

// Tone 1 to 50 is CTCSS, stored as the number minus 1. 51 to 562 is normal DCS and 563 to 1074
// inverted DCS, stored as a 9-bit index whose high bit sits in b8/b9 bit 0. For 863: 863 − 563 =
// 300 = 0x12C, so the high bit is 1 and the low byte 44.
TEST(ChannelCodec, TonesOnBothSides) {
  struct Case {
    int tone;
    int type;      // b5/b6 bits 1-0
    int inverted;  // b5/b6 bit 7
    int high;      // b8/b9 bit 0
    int ctcss;     // b12/b13
    int dcs;       // b14/b15
    int decoded;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0, 0},         {1, 1, 0, 0, 0, 0, 1},      {50, 1, 0, 0, 49, 0, 50},
      {51, 2, 0, 0, 0, 0, 51},       {74, 2, 0, 0, 0, 23, 74},   {562, 2, 0, 1, 0, 255, 562},
      {563, 2, 1, 0, 0, 0, 563},     {863, 2, 1, 1, 0, 44, 863},                            // DCS 300 inverted
      {1074, 2, 1, 1, 0, 255, 1074}, {-5, 0, 0, 0, 0, 0, 0},     {1075, 0, 0, 0, 0, 0, 0},  // damaged: sent as no tone
  };
  for (const Case& c : cases) {
    // Each tone is tried once on the receive side and once on the transmit side.
    for (const bool transmit : {false, true}) {
      ChannelRecord r = Channel(5, "43500000");
      (transmit ? r.TxTone : r.RxTone) = static_cast<Int16>(c.tone);
      auto ws = WorkspaceWith({r});
      auto back = EncodeThenDecode(*ws);
      const std::uint8_t* b = Block(*ws, 5);
      const int flags = b[transmit ? 6 : 5];
      SCOPED_TRACE(::testing::Message() << "tone " << c.tone << (transmit ? " transmit" : " receive"));
      EXPECT_EQ(flags & 3, c.type);
      EXPECT_EQ(flags >> 7, c.inverted);
      EXPECT_EQ(b[transmit ? 9 : 8], c.high);
      EXPECT_EQ(b[transmit ? 13 : 12], c.ctcss);
      EXPECT_EQ(b[transmit ? 15 : 14], c.dcs);
      // The other side stays empty.
      EXPECT_EQ(b[transmit ? 5 : 6] & 0x83, 0);
      const ChannelRecord& d = back->document.Channel(1);
      EXPECT_EQ(transmit ? d.TxTone : d.RxTone, c.decoded);
      EXPECT_EQ(transmit ? d.RxTone : d.TxTone, 0);
    }
  }
}

// Decoding checks the CTCSS number against its range instead of trusting the type bits, and falls
// back to no tone.
TEST(ChannelCodec, CtcssNumberBeyondTheListDecodesAsNoTone) {
  auto ws = WorkspaceWith({Channel(1, "43500000")});
  ASSERT_TRUE(EncodeImage(*ws));
  Block(*ws, 1)[5] = (Block(*ws, 1)[5] & ~3) | 1;
  Block(*ws, 1)[12] = 60;  // would read as index 61, a DCS code
  DecodeImage(*ws);
  EXPECT_EQ(ws->document.Channel(1).RxTone, 0);
}

// Power sits in b7's low two bits as 2 minus the power. Out-of-range powers encode like power 0
// (stored 2), and a stored 3 decodes as power 0.
TEST(ChannelCodec, TransmitPowerIsStoredInverted) {
  struct Case {
    int power;
    int stored;
  };
  const Case cases[] = {{0, 2}, {1, 1}, {2, 0}, {3, 2}, {-1, 2}};  // out of range: power 0
  for (const Case& c : cases) {
    ChannelRecord r = Channel(1, "43500000");
    r.TxPower = static_cast<Int16>(c.power);
    auto ws = WorkspaceWith({r});
    ASSERT_TRUE(EncodeImage(*ws));
    EXPECT_EQ(Block(*ws, 1)[7], c.stored) << c.power;
  }
  auto ws = WorkspaceWith({Channel(1, "43500000")});
  ASSERT_TRUE(EncodeImage(*ws));
  Block(*ws, 1)[7] |= 3;
  DecodeImage(*ws);
  EXPECT_EQ(ws->document.Channel(1).TxPower, 0);
}

// Each value is masked to its field width, so it cannot spill into neighbouring bits.
TEST(ChannelCodec, DamagedFieldValuesStayInsideTheirBits) {
  ChannelRecord r = Channel(1, "43500000");
  r.Scramble = 2;
  r.BusyLock = 4;
  r.Compander = 2;
  r.ShiftDir = 3;
  r.TxInhibit = 2;
  r.Whisper = 2;
  r.SignalRelation = 2;
  r.OptSignal = 4;
  r.PttId = 4;
  r.Spacing = 4;
  r.TxPower = 2;
  r.RxStep625 = 2;
  r.ShiftStep625 = 2;
  auto ws = WorkspaceWith({r});
  ASSERT_TRUE(EncodeImage(*ws));
  // Every value above is one past its width: nothing may show in the block.
  EXPECT_EQ(Bytes(Block(*ws, 1) + 5, 5), (std::vector<int>{0, 0, 0, 0, 0}));
  // The step flags above 1 are reset in the record too, as they were encoded.
  EXPECT_EQ(ws->document.Channel(1).RxStep625, 0);

  // Spacing occupies b8 bits 5-4, so 7 masks to 3 and gives 0x30. Tone 51 is DCS index 0, which
  // leaves b8 bit 0 clear.
  r.Spacing = 7;  // 3 in its two bits, receive DCS high bit untouched
  r.RxTone = 51;
  ws = WorkspaceWith({r});
  ASSERT_TRUE(EncodeImage(*ws));
  EXPECT_EQ(Block(*ws, 1)[8], 0x30);
}

// b8 = 0x20 is Spacing 2 in bits 5-4, and b11 holds the auto-dial memory number unchanged.
TEST(ChannelCodec, PackedFlagsRoundTrip) {
  ChannelRecord r = Channel(9, "43500000");
  r.Scramble = 1;
  r.BusyLock = 2;
  r.Compander = 1;
  r.ShiftDir = 1;
  r.TxInhibit = 1;
  r.Whisper = 1;
  r.SignalRelation = 1;
  r.OptSignal = 2;
  r.PttId = 3;
  r.Spacing = 2;
  r.TxPower = 1;
  r.AutoDialMem = 12;
  auto ws = WorkspaceWith({r});
  auto back = EncodeThenDecode(*ws);
  const std::uint8_t* b = Block(*ws, 9);
  EXPECT_EQ(b[5], 0x18);
  EXPECT_EQ(b[6], 0x58);
  EXPECT_EQ(b[7], 0xED);
  EXPECT_EQ(b[8], 0x20);
  EXPECT_EQ(b[11], 12);
  const ChannelRecord& d = back->document.Channel(1);
  EXPECT_EQ(d.Scramble, 1);
  EXPECT_EQ(d.BusyLock, 2);
  EXPECT_EQ(d.Compander, 1);
  EXPECT_EQ(d.ShiftDir, 1);
  EXPECT_EQ(d.TxInhibit, 1);
  EXPECT_EQ(d.Whisper, 1);
  EXPECT_EQ(d.SignalRelation, 1);
  EXPECT_EQ(d.OptSignal, 2);
  EXPECT_EQ(d.PttId, 3);
  EXPECT_EQ(d.Spacing, 2);
  EXPECT_EQ(d.TxPower, 1);
  EXPECT_EQ(d.AutoDialMem, 12);
}

TEST(ChannelCodec, ShiftDirectionThreeDecodesAsNone) {
  auto ws = WorkspaceWith({Channel(1, "43500000")});
  ASSERT_TRUE(EncodeImage(*ws));
  // Setting both shift-direction bits in b6 gives the raw value 3.
  Block(*ws, 1)[6] |= 0x30;
  DecodeImage(*ws);
  EXPECT_EQ(ws->document.Channel(1).ShiftDir, 0);
}

// The name is b16..b21. Decoding stops at the first NUL or 0xFF and keeps other bytes, such as
// 0xC4, unchanged. Encoding pads a short name with NULs.
TEST(ChannelCodec, Names) {
  struct Case {
    std::vector<int> bytes;
    const char* name;
  };
  const Case cases[] = {
      {{0x41, 0x42, 0x00, 0xFF, 0xFF, 0xFF}, "AB"},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, ""},
      {{0x41, 0x42, 0x43, 0x44, 0x45, 0x46}, "ABCDEF"},
      {{0x20, 0xC4, 0xFF, 0x41, 0x00, 0x00}, " \xC4"},
  };
  for (const Case& c : cases) {
    auto ws = WorkspaceWith({Channel(1, "43500000")});
    ASSERT_TRUE(EncodeImage(*ws));
    std::copy(c.bytes.begin(), c.bytes.end(), Block(*ws, 1) + 16);
    DecodeImage(*ws);
    EXPECT_EQ(ws->document.Channel(1).ChName.Cut(), c.name);
  }
  ChannelRecord r = Channel(1, "43500000");
  r.ChName.Set("AB");
  auto ws = WorkspaceWith({r});
  ASSERT_TRUE(EncodeImage(*ws));
  EXPECT_EQ(Bytes(Block(*ws, 1) + 16, 6), (std::vector<int>{0x41, 0x42, 0, 0, 0, 0}));
}

// b22..b26 hold the code as packed decimal, two digits per byte, and b27 holds the length. With
// signalling on, every digit is still stored but the length is 3, so only 3 are read back. Codes
// shorter than 3 are padded with 0 digits to length 3.
TEST(ChannelCodec, IdCodes) {
  struct Case {
    const char* code;
    int signalling;
    std::vector<int> bytes;  // b22..b27
    const char* decoded;
  };
  const Case cases[] = {
      {"12345", 1, {0x12, 0x34, 0x50, 0, 0, 3}, "123"},  // the radio reads 3 digits
      {"12345", 0, {0x12, 0x34, 0x50, 0, 0, 5}, "12345"},
      {"1234567890", 0, {0x12, 0x34, 0x56, 0x78, 0x90, 10}, "1234567890"},
      {"123", 0, {0x12, 0x30, 0, 0, 0, 3}, "123"},
      {"12", 0, {0x12, 0x00, 0, 0, 0, 3}, "120"},  // too short: padded with 0
      {"", 0, {0x00, 0x00, 0, 0, 0, 3}, "000"},
  };
  for (const Case& c : cases) {
    ChannelRecord r = Channel(4, "43500000");
    r.IdCode.Set(c.code);
    auto ws = WorkspaceWith({r});
    ws->document.RadioSettings.Dtmf.DtmfSignalling = static_cast<Int16>(c.signalling);
    auto back = EncodeThenDecode(*ws);
    EXPECT_EQ(Bytes(Block(*ws, 4) + 22, 6), c.bytes) << '"' << c.code << '"';
    EXPECT_EQ(back->document.Channel(1).IdCode.Cut(), c.decoded) << '"' << c.code << '"';
  }
}

// A length byte outside 3..10 is read as 3 digits. A nibble above 9 among the digits read gives
// 000.
TEST(ChannelCodec, DamagedIdCodeBytes) {
  struct Case {
    std::vector<int> bytes;  // b22..b27
    const char* decoded;
  };
  const Case cases[] = {
      {{0x98, 0x76, 0x54, 0, 0, 0}, "987"},                                              // length below 3
      {{0x98, 0x76, 0x54, 0, 0, 11}, "987"},                                             // above 10
      {{0x98, 0x76, 0x54, 0x32, 0x10, 0xFF}, "987"}, {{0x9A, 0x76, 0, 0, 0, 4}, "000"},  // not a number
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "000"},
  };
  for (const Case& c : cases) {
    auto ws = WorkspaceWith({Channel(1, "43500000")});
    ASSERT_TRUE(EncodeImage(*ws));
    std::copy(c.bytes.begin(), c.bytes.end(), Block(*ws, 1) + 22);
    DecodeImage(*ws);
    EXPECT_EQ(ws->document.Channel(1).IdCode.Cut(), c.decoded);
  }
}

// Image bytes 4128..4143 and 4144..4159 are two 128-bit maps. Channel n is bit n−1, counted from
// the lowest bit of the first byte. A cleared bit marks a used channel in the first map and a
// scanned channel in the second. Channel 10 is bit 9, bit 1 of the second byte, hence 0xFD.
TEST(ChannelCodec, BitmapsAndTablePlacement) {
  ChannelRecord high = Channel(128, "43500000");
  ChannelRecord low = Channel(1, "43600000");
  low.ScanSkip = 1;
  ChannelRecord mid = Channel(10, "43700000");
  auto ws = WorkspaceWith({high, low, mid});  // table order is not channel order
  auto back = EncodeThenDecode(*ws);

  // Empty bitmap: bits 0, 9 and 127 clear. Scan-skip: bits 9 and 127 clear.
  EXPECT_EQ(ws->image[4128], 0xFE);
  EXPECT_EQ(ws->image[4129], 0xFD);
  EXPECT_EQ(ws->image[4143], 0x7F);
  EXPECT_EQ(ws->image[4144], 0xFF);
  EXPECT_EQ(ws->image[4145], 0xFD);
  EXPECT_EQ(ws->image[4159], 0x7F);
  // The bytes in between cover only unused channels, so all their bits stay set.
  for (int i = 4130; i < 4143; ++i) EXPECT_EQ(ws->image[i], 0xFF) << i;

  // Decoding fills the table in channel order.
  const RadioDocument& d = back->document;
  ASSERT_EQ(d.ChannelCount, 3);
  EXPECT_EQ(d.Channel(1).ChannelNo, 1);
  EXPECT_EQ(d.Channel(1).RxFreq.Cut(), "43600000");
  EXPECT_EQ(d.Channel(1).ScanSkip, 1);
  EXPECT_EQ(d.Channel(2).ChannelNo, 10);
  EXPECT_EQ(d.Channel(2).ScanSkip, 0);
  EXPECT_EQ(d.Channel(3).ChannelNo, 128);
  EXPECT_EQ(d.Channel(3).IsEmpty, 0);
}

// 199999 × 5 kHz is 999.995 MHz, while 160000 × 6.25 kHz would be 1000 MHz. A dropped block lets
// the next channel take slot 1, and records past the decoded count keep their old contents, as
// KEEP shows.
TEST(ChannelCodec, BlocksTheRadioCannotUseAreDropped) {
  struct Case {
    int steps;
    int step625;
    bool kept;
  };
  const Case cases[] = {
      {199999, 0, true},                        // 999.99500 MHz
      {200000, 0, false},                       // beyond the radio's step counter
      {0xFFFFFF, 0, false}, {159999, 1, true},  // 999.99375 MHz
      {160000, 1, false},                       // 1000 MHz does not fit eight digits
  };
  for (const Case& c : cases) {
    auto ws = WorkspaceWith({Channel(1, "43500000"), Channel(2, "43600000")});
    ASSERT_TRUE(EncodeImage(*ws));
    std::uint8_t* b = Block(*ws, 1);
    b[0] = static_cast<std::uint8_t>(c.steps >> 16);
    b[1] = static_cast<std::uint8_t>(c.steps >> 8);
    b[2] = static_cast<std::uint8_t>(c.steps);
    b[5] = static_cast<std::uint8_t>(c.step625 << 6);
    ws->document.Channel(2).ChName.Set("KEEP");  // beyond the decoded count
    DecodeImage(*ws);
    const RadioDocument& d = ws->document;
    EXPECT_EQ(d.ChannelCount, c.kept ? 2 : 1) << c.steps;
    EXPECT_EQ(d.Channel(1).ChannelNo, c.kept ? 1 : 2) << c.steps;
    if (!c.kept) {
      EXPECT_EQ(d.Channel(2).ChName.Cut(), "KEEP");
    }
  }
}

TEST(ChannelCodec, OffsetTooLargeForItsDigitsDecodesAsNone) {
  auto ws = WorkspaceWith({Channel(1, "43500000")});
  ASSERT_TRUE(EncodeImage(*ws));
  // 327.675 MHz is 32767500 in 10 Hz units, eight digits against the seven-digit offset field.
  Block(*ws, 1)[3] = 0xFF;  // 65535 steps of 5 kHz: 327.675 MHz
  Block(*ws, 1)[4] = 0xFF;
  DecodeImage(*ws);
  EXPECT_EQ(ws->document.Channel(1).ShiftFreq.Cut(), "0000000");
}

// A record numbered outside 1..128 has no block. It is skipped without an error, and the image
// equals one encoded with channel 5 alone.
TEST(ChannelCodec, ChannelNumberOutsideTheTableWritesNothing) {
  auto reference = WorkspaceWith({Channel(5, "43500000")});
  ASSERT_TRUE(EncodeImage(*reference));
  for (const int number : {0, 129, -1, 32767, -32768}) {
    auto ws = WorkspaceWith({Channel(5, "43500000"), Channel(number, "44000000")});
    ASSERT_TRUE(EncodeImage(*ws)) << number;
    EXPECT_EQ(ws->image, reference->image) << number;
  }
}

// Every receive frequency is checked before anything is written. Channel 1 was valid, yet the
// image keeps its fill and the model name stays OLD, and the error names channel 6.
TEST(ChannelCodec, RecordWithoutANumericReceiveFrequencyStopsTheEncoder) {
  for (const char* rx : {"FFFFFFFF", "", "43A00000", "-4350000"}) {
    ChannelRecord bad = Channel(6, "");
    bad.RxFreq.Set(rx);
    auto ws = WorkspaceWith({Channel(1, "43500000"), bad});
    ws->document.ModelInfo.ModelName.Set("OLD");
    const auto result = EncodeImage(*ws);
    ASSERT_FALSE(result) << rx;
    EXPECT_EQ(result.error().code, ErrorCode::InvalidArgument);
    EXPECT_NE(result.error().context.find("channel 6"), std::string::npos) << result.error().context;
    // Nothing was written: the image is still as ClearImage left it.
    for (const std::uint8_t byte : ws->image) ASSERT_EQ(byte, 0xFF) << rx;
    EXPECT_EQ(ws->document.ModelInfo.ModelName.Cut(), "OLD");
  }
}

// A negative count encodes no channels, leaving the first used-channel byte at 0xFF. Counts above
// 128 are clamped to the full table, so every channel is marked used and the byte is 0x00.
TEST(ChannelCodec, DamagedChannelCountIsBoundedByTheTable) {
  for (const Int16 count : {Int16{-3}, Int16{129}, Int16{32767}}) {
    auto ws = WorkspaceWith({});
    for (int i = 1; i <= kChannelCapacity; ++i) ws->document.Channel(i) = Channel(i, "43500000");
    ws->document.ChannelCount = count;
    ASSERT_TRUE(EncodeImage(*ws)) << count;
    EXPECT_EQ(ws->image[4128], count < 0 ? 0xFF : 0x00) << count;
  }
}

}  // namespace
}  // namespace veltro::core
