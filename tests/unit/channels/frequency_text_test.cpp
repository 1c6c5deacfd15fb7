/*
 * Checks the conversions between stored frequency codes and the text shown or typed for a channel,
 * plus clamping to a band and snapping to the channel step raster. Each case uses a fresh
 * ScriptedPrompter, which records every message raised, so a test asserts both the returned text
 * and whether a prompt appeared.
 */
#include "core/channels/frequency_text.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace veltro::core {
namespace {

using test::ScriptedPrompter;

// Most cases use this 400 to 470 band; its lower edge is the fallback for unreadable input.
const BandLimits kUhf{400, 470};

TEST(FreCodeToText, ShowsStoredFrequencies) {
  struct Case {
    const char* code;
    const char* text;
  };
  // Codes hold three integer digits and five decimals, so "09050000" reads 90.50000; all-F, empty
  // and blank codes mean no frequency and show as empty text without a prompt.
  const Case cases[] = {
      {"43512500", "435.12500"}, {"09050000", "90.50000"},  {"FFFFFFFF", ""}, {"", ""},
      {"        ", ""},          {"44000000", "440.00000"},
  };
  for (const auto& c : cases) {
    ScriptedPrompter prompter;
    EXPECT_EQ(FreCodeToText(c.code, kUhf, prompter), c.text) << c.code;
    EXPECT_TRUE(prompter.asked.empty()) << c.code;
  }
}

TEST(FreCodeToText, GarbageShowsTheFixedDiagnosticAndGivesTheLowerEdge) {
  // Even "435.1250", which holds a point, is rejected as a code; the result is the lower edge
  // without decimals.
  for (const char* code : {"43X12500", "435.1250", "--------"}) {
    ScriptedPrompter prompter;
    EXPECT_EQ(FreCodeToText(code, kUhf, prompter), "400") << code;
    ASSERT_EQ(prompter.asked.size(), 1u) << code;
    EXPECT_EQ(prompter.asked[0].text, "Not IsNumeric");
    EXPECT_EQ(prompter.asked[0].buttons, Buttons::Ok);
  }
}

TEST(FreTextToCode, SplitsAfterTheThirdDigitAndKeepsEightDigits) {
  struct Case {
    const char* text;
    const char* code;
  };
  // The integer part is padded to three digits and the fraction to five; extra decimals are cut,
  // not rounded, so "435.123456789" keeps 12345. Empty text stays empty, while "abc" becomes the
  // lower edge.
  const Case cases[] = {
      {"435.125", "43512500"},       {"435", "43500000"},       {"435.1234567", "43512345"},
      {"435.123456789", "43512345"}, {"000.00000", "00000000"}, {"", ""},
      {"abc", "40000000"},           {"090.50000", "09050000"}, {"90.5", "09050000"},
  };
  for (const auto& c : cases) EXPECT_EQ(FreTextToCode(c.text, kUhf), c.code) << c.text;
}

TEST(OffsetCodeToText, SignFollowsTheDirection) {
  struct Case {
    const char* code;
    int dir;
    const char* text;
  };
  // Offset codes hold two integer digits and five decimals ("1234567" is 12.34567); direction 2
  // adds a plus, 1 a minus, 0 no sign, and an empty or all-F code shows zero.
  const Case cases[] = {
      {"0500000", 2, "+5.00000"}, {"0060000", 1, "-0.60000"}, {"0000000", 0, "0.00000"},   {"0500000", 0, "5.00000"},
      {"", 2, "+0.00000"},        {"FFFFFFF", 1, "-0.00000"}, {"1234567", 2, "+12.34567"},
  };
  for (const auto& c : cases) EXPECT_EQ(OffsetCodeToText(c.code, c.dir), c.text) << c.code << " dir " << c.dir;
}

// The result is receive plus the offset for direction 2, minus it for 1, and receive alone for 0,
// so 435.125 + 0.00625 gives 435.13125. With useOffset true the signed offset is returned instead.
TEST(TxFreText, TransmitFrequencyOrSignedOffset) {
  ScriptedPrompter prompter;
  EXPECT_EQ(TxFreText("43500000", "0500000", 2, false, kUhf, prompter), "440.00000");
  EXPECT_EQ(TxFreText("43500000", "0500000", 1, false, kUhf, prompter), "430.00000");
  EXPECT_EQ(TxFreText("43500000", "0500000", 0, false, kUhf, prompter), "435.00000");
  EXPECT_EQ(TxFreText("43512500", "0000625", 2, false, kUhf, prompter), "435.13125");
  EXPECT_EQ(TxFreText("43500000", "0500000", 1, true, kUhf, prompter), "-5.00000");
  EXPECT_EQ(TxFreText("FFFFFFFF", "0500000", 2, false, kUhf, prompter), "");
}

TEST(OffsetFromTx, TypedTransmitSideToDirectionAndOffset) {
  struct Case {
    const char* entry;
    bool relative;
    const char* oldShift;
    Byte oldDir;
    const char* shift;
    Byte dir;
  };
  // An unsigned relative entry such as "5" stores its magnitude but sets simplex.
  const Case cases[] = {
      // Absolute transmit frequencies against receive 435.000.
      {"440.000", false, "0000000", 0, "0500000", 2},
      {"430.000", false, "0000000", 0, "0500000", 1},
      {"435.000", false, "0700000", 2, "0700000", 0},  // same frequency: the magnitude stays
      {"435.00625", false, "0000000", 0, "0000625", 2},
      // Signed offsets.
      {"-5", true, "0000000", 0, "0500000", 1},
      {"+0.6", true, "0000000", 0, "0060000", 2},
      {"5", true, "0000000", 2, "0500000", 0},
      // Nothing usable typed: simplex, magnitude unchanged.
      {"", false, "0300000", 2, "0300000", 0},
      {"x", true, "0300000", 1, "0300000", 0},
  };
  for (const auto& c : cases) {
    ScriptedPrompter prompter;
    // dir is an in-out argument, so it starts at the old direction; the cases going from 2 to 0
    // prove it is overwritten.
    Byte dir = c.oldDir;
    EXPECT_EQ(OffsetFromTx("43500000", c.entry, c.relative, c.oldShift, dir, kUhf, prompter), c.shift) << c.entry;
    EXPECT_EQ(dir, c.dir) << c.entry;
  }
}

TEST(LimitFreText, ClampsToTheBandAndWarnsOnlyWhenAsked) {
  struct Case {
    const char* value;
    const char* text;
    bool warned;
  };
  // Out-of-band, unparseable and empty input each warn once and clamp, the last two to the lower
  // edge; 400 and 470 themselves pass silently. Output is rounded to five decimals, so
  // "435.123456" gives 435.12346.
  const Case cases[] = {
      {"480.000", "470.00000", true}, {"399.99999", "400.00000", true},   {"435.12345", "435.12345", false},
      {"470", "470.00000", false},    {"400", "400.00000", false},        {"abc", "400.00000", true},
      {"", "400.00000", true},        {"435.123456", "435.12346", false},
  };
  for (const auto& c : cases) {
    ScriptedPrompter prompter;
    EXPECT_EQ(LimitFreText(c.value, kUhf, &prompter), c.text) << c.value;
    EXPECT_EQ(prompter.AskedIds(), c.warned ? std::vector<int>{9021} : std::vector<int>{}) << c.value;
    EXPECT_EQ(LimitFreText(c.value, kUhf, nullptr), c.text) << c.value;
  }
  ScriptedPrompter prompter;
  // The numeric form clamps the same way; only 500 warns, and it uses the warning icon.
  EXPECT_DOUBLE_EQ(LimitFreToBand(500, kUhf, &prompter), 470);
  EXPECT_DOUBLE_EQ(LimitFreToBand(420.5, kUhf, &prompter), 420.5);
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].icon, Icon::Warning);
}

// Band lower edge (the upper is lower + 70), the receive code, offset and direction put in, then
// the aligned codes and step flags expected.
struct AlignCase {
  double lower;
  const char* rx;
  const char* shift;
  Byte dir;
  const char* alignedRx;
  Int16 rxStep625;
  const char* alignedShift;
  Int16 shiftStep625;
};

TEST(AlignChannelStep, PutsReceiveAndOffsetOnTheRaster) {
  // Values off the 6.25 kHz raster drop to the 5 kHz one below: 136.0075 gives 136.005, and offset
  // 1.23456 gives 1.23. A value on both rasters, such as 435.025, takes flag 0.
  const AlignCase cases[] = {
      {400, "43512300", "0000000", 0, "43512000", 0, "0000000", 0},  // 435.123 down onto 5 kHz
      {400, "43500625", "0000000", 0, "43500625", 1, "0000000", 0},  // 6.25 kHz kept
      {400, "43501250", "0000000", 0, "43501250", 1, "0000000", 0},
      {400, "43502500", "0000000", 0, "43502500", 0, "0000000", 0},  // on both rasters counts as 5 kHz
      {136, "13600750", "0000000", 0, "13600500", 0, "0000000", 0},
      {400, "43500000", "0000625", 2, "43500000", 0, "0000625", 1},  // offset 0.00625 kept
      {400, "43500000", "0123456", 1, "43500000", 0, "0123000", 0},  // offset 1.23456 -> 1.23
      {400, "43500000", "0000000", 2, "43500000", 0, "0000000", 0},  // direction kept with zero offset
  };
  for (const auto& c : cases) {
    ScriptedPrompter prompter;
    ChannelRecord record;
    record.RxFreq.Set(c.rx);
    record.ShiftFreq.Set(c.shift);
    record.ShiftDir = c.dir;
    // Flags start at the opposite of the expected value, so a case passes only if AlignChannelStep
    // writes them.
    record.RxStep625 = 1 - c.rxStep625;
    record.ShiftStep625 = 1 - c.shiftStep625;
    AlignChannelStep(record, BandLimits{c.lower, c.lower + 70}, prompter);
    EXPECT_EQ(record.RxFreq.Cut(), c.alignedRx) << c.rx;
    EXPECT_EQ(record.RxStep625, c.rxStep625) << c.rx;
    EXPECT_EQ(record.ShiftFreq.Cut(), c.alignedShift) << c.shift;
    EXPECT_EQ(record.ShiftStep625, c.shiftStep625) << c.shift;
    EXPECT_EQ(record.ShiftDir, c.dir) << c.shift;
  }
}

TEST(AlignChannelStep, LeavesAChannelWithoutFrequencyAlone) {
  for (const char* rx : {"FFFFFFFF", ""}) {
    ScriptedPrompter prompter;
    ChannelRecord record;
    record.RxFreq.Set(rx);
    record.ShiftFreq.Set("0123456");
    record.ShiftStep625 = 1;
    // A record without a receive frequency must stay identical, its unaligned offset and set flag
    // included.
    const ChannelRecord before = record;
    AlignChannelStep(record, kUhf, prompter);
    EXPECT_EQ(record, before) << rx;
  }
}

}  // namespace
}  // namespace veltro::core
