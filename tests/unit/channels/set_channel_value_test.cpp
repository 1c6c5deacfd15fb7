/*
 * Checks SetChannelValue, which stores one edited field of one channel into the workspace document
 * and reports a SetOutcome, along with ChannelFieldRange. Each test builds a ChannelTable from
 * channel numbers with receive text; it holds the workspace, a prompter recording every message
 * and a views stub listing the refresh calls. Several tests store one field first and then change
 * a preference or another field, because the later result depends on the offset and direction
 * already stored.
 */
#include "core/channels/set_channel_value.h"

#include <gtest/gtest.h>

#include "channel_fixture.h"
#include "core/channels/frequency_text.h"

namespace veltro::core {
namespace {

using test::ChannelTable;

// Gives the transmit text of a stored channel through TxFreText, with the band taken from the
// workspace's current entry, so edits can be checked as displayed text.
std::string Tx(ChannelTable& table, int ch, bool useOffset) {
  const ChannelRecord& r = table.At(ch);
  return TxFreText(r.RxFreq.Cut(), r.ShiftFreq.Cut(), r.ShiftDir, useOffset, BandOf(table.ws.current), table.prompter);
}

TEST(SetChannelValue, TypedReceiveFrequencyIsClampedAndAligned) {
  struct Case {
    const char* typed;
    const char* rxCode;
    Int16 step625;
    std::vector<int> warnings;
  };
  // Typed receive text is clamped, then aligned: 435.123 drops to 435.120, 435.00625 stays with
  // its 6.25 kHz flag, and 480 and 350 clamp to 470 and 400 with one warning each, yet every case
  // still counts as stored.
  const Case cases[] = {
      {"435.12300", "43512000", 0, {}},
      {"435.00625", "43500625", 1, {}},
      {"480.00000", "47000000", 0, {9021}},
      {"350.00000", "40000000", 0, {9021}},
  };
  for (const auto& c : cases) {
    ChannelTable table({{1, "440"}});
    EXPECT_EQ(SetChannelValue(table.Context(), 1, kFieldRxFreq, std::string(c.typed)), SetOutcome::Stored);
    EXPECT_EQ(table.At(1).RxFreq.Cut(), c.rxCode) << c.typed;
    EXPECT_EQ(table.At(1).RxStep625, c.step625) << c.typed;
    EXPECT_EQ(table.prompter.AskedIds(), c.warnings) << c.typed;
  }
}

TEST(SetChannelValue, TypedFrequencyThatIsNoNumberChangesNothing) {
  struct Case {
    int ch;
    int code;
    bool useOffset;
    const char* typed;
  };
  // Malformed numbers on both frequency columns, including a receive edit for channel 2, which
  // does not exist and is rejected rather than created.
  const Case cases[] = {
      {1, kFieldRxFreq, false, "435.1.2"}, {1, kFieldRxFreq, false, "  "}, {2, kFieldRxFreq, false, "abc"},
      {1, kFieldTxSide, false, "440..0"},  {1, kFieldTxSide, true, "+"},
  };
  for (const auto& c : cases) {
    ChannelTable table({{1, "435"}});
    SetChannelValue(table.Context(), 1, kFieldTxSide, std::string("440"));
    table.ws.preferences.UseOffset = c.useOffset;
    // With the grid marked open, the single view call must reshow the edited row, even for the
    // absent channel 2.
    table.views.grid = true;
    const RadioDocument before = table.ws.document;
    EXPECT_EQ(SetChannelValue(table.Context(), c.ch, c.code, std::string(c.typed)), SetOutcome::Rejected) << c.typed;
    EXPECT_EQ(table.ws.document, before) << c.typed;
    ASSERT_EQ(table.prompter.asked.size(), 1u) << c.typed;
    EXPECT_EQ(table.prompter.asked[0].text, "Not IsNumeric");
    EXPECT_EQ(table.views.calls, std::vector<std::string>{"reShowGrid " + std::to_string(c.ch)})
        << "the cell shows the old value";
  }
}

TEST(SetChannelValue, ReceiveFrequencyCreatesAMissingChannelAtTheEnd) {
  ChannelTable table({{1, "440"}, {3, "441"}});
  // Channel 7 does not exist, so the receive edit appends it after channel 3 with TxPower 2,
  // Spacing 0 and no offset, making transmit equal receive.
  EXPECT_EQ(SetChannelValue(table.Context(), 7, kFieldRxFreq, std::string("435.12300")), SetOutcome::Created);
  EXPECT_EQ(table.Numbers(), (std::vector<int>{1, 3, 7}));
  EXPECT_EQ(table.At(7).RxFreq.Cut(), "43512000");
  EXPECT_EQ(table.At(7).TxPower, 2);
  EXPECT_EQ(table.At(7).Spacing, 0);
  EXPECT_EQ(Tx(table, 7, false), "435.12000");
}

TEST(SetChannelValue, ReceiveMoveKeepsTransmitOrOffsetByPreference) {
  struct Case {
    bool useOffset;
    const char* tx;
    const char* shift;
  };
  // Channel 1 starts at receive 435 with transmit 440 (offset 5, direction 2), then moves to 436.
  // With UseOffset false the transmit stays 440 and the offset shrinks to 4; with it true the
  // offset stays 5 and transmit becomes 441.
  const Case cases[] = {{false, "440.00000", "0400000"}, {true, "441.00000", "0500000"}};
  for (const auto& c : cases) {
    ChannelTable table({{1, "435"}});
    SetChannelValue(table.Context(), 1, kFieldTxSide, std::string("440.000"));
    ASSERT_EQ(table.At(1).ShiftFreq.Cut(), "0500000");
    ASSERT_EQ(table.At(1).ShiftDir, 2);
    table.ws.preferences.UseOffset = c.useOffset;
    SetChannelValue(table.Context(), 1, kFieldRxFreq, std::string("436.000"));
    EXPECT_EQ(table.At(1).RxFreq.Cut(), "43600000");
    EXPECT_EQ(Tx(table, 1, false), c.tx) << "UseOffset " << c.useOffset;
    EXPECT_EQ(table.At(1).ShiftFreq.Cut(), c.shift);
    EXPECT_EQ(table.At(1).ShiftDir, 2);
    EXPECT_TRUE(table.prompter.asked.empty());
  }
}

TEST(SetChannelValue, TransmitSideIsLimitedToTheBand) {
  struct Case {
    const char* rx;
    bool useOffset;
    const char* typed;
    Byte dir;
    const char* shift;
    std::vector<int> warnings;
  };
  // Worked limits: 468 + 5 = 473 clamps to 470, leaving offset 2; 402 - 5 = 397 clamps to 400,
  // offset 2; an absolute 480 clamps to 470, offset 35. Equal receive and transmit give simplex
  // with zero offset.
  const Case cases[] = {
      {"468", true, "+5", 2, "0200000", {9021}},  // signed offset limited through its transmit frequency
      {"402", true, "-5", 1, "0200000", {9021}},   {"435", true, "-5", 1, "0500000", {}},
      {"435", true, "5", 0, "0500000", {}},  // no sign: simplex, the magnitude is kept
      {"435", false, "480", 2, "3500000", {9021}}, {"435", false, "430.000", 1, "0500000", {}},
      {"435", false, "435.000", 0, "0000000", {}}, {"435", true, "+0.00625", 2, "0000625", {}},
  };
  for (const auto& c : cases) {
    ChannelTable table({{1, c.rx}});
    table.ws.preferences.UseOffset = c.useOffset;
    SetChannelValue(table.Context(), 1, kFieldTxSide, std::string(c.typed));
    EXPECT_EQ(table.At(1).ShiftDir, c.dir) << c.typed;
    EXPECT_EQ(table.At(1).ShiftFreq.Cut(), c.shift) << c.typed;
    EXPECT_EQ(table.prompter.AskedIds(), c.warnings) << c.typed;
  }
}

TEST(SetChannelValue, ReceiveMovePullsTransmitBackIntoTheBand) {
  ChannelTable table({{1, "465"}});
  table.ws.preferences.UseOffset = true;
  SetChannelValue(table.Context(), 1, kFieldTxSide, std::string("+5"));
  ASSERT_TRUE(table.prompter.asked.empty());
  // Transmit 470 fits at receive 465, but moving receive to 468 with the offset kept would give
  // 473, so transmit is pulled to 470 and the offset cut to 2, with one warning.
  SetChannelValue(table.Context(), 1, kFieldRxFreq, std::string("468.000"));
  EXPECT_EQ(Tx(table, 1, false), "470.00000");
  EXPECT_EQ(table.At(1).ShiftFreq.Cut(), "0200000");
  EXPECT_EQ(table.prompter.AskedIds(), std::vector<int>{9021});
}

// Clearing receive removes a channel unless it is the only one left, which stays unchanged as
// KeptLast; clearing an absent channel is dropped, and none of this prompts.
TEST(SetChannelValue, EmptyReceiveFrequencyRemovesAllButTheLastChannel) {
  ChannelTable table({{5, "435"}, {9, "436"}});
  EXPECT_EQ(SetChannelValue(table.Context(), 5, kFieldRxFreq, std::string()), SetOutcome::Removed);
  EXPECT_EQ(table.Numbers(), std::vector<int>{9});
  const ChannelRecord before = table.At(9);
  EXPECT_EQ(SetChannelValue(table.Context(), 9, kFieldRxFreq, std::string()), SetOutcome::KeptLast);
  EXPECT_EQ(table.At(9), before);
  EXPECT_EQ(SetChannelValue(table.Context(), 20, kFieldRxFreq, std::string()), SetOutcome::Dropped);
  EXPECT_TRUE(table.prompter.asked.empty());
}

TEST(SetChannelValue, ToneDependencies) {
  ChannelTable table({{1, "435"}});
  ChannelRecord& r = table.At(1);
  SetChannelValue(table.Context(), 1, kFieldRxTone, 12);
  EXPECT_EQ(r.RxTone, 12);
  EXPECT_EQ(r.TxTone, 12) << "the first tone sets both";
  // This later transmit edit leaves receive at 12, so setting a second tone copies nothing.
  SetChannelValue(table.Context(), 1, kFieldTxTone, 60);
  EXPECT_EQ(r.RxTone, 12);
  EXPECT_EQ(r.TxTone, 60);
  r.BusyLock = 2;
  SetChannelValue(table.Context(), 1, kFieldRxTone, 0);
  EXPECT_EQ(r.RxTone, 0);
  EXPECT_EQ(r.BusyLock, 1) << "lockout 2 needs a decode tone";

  // The copy works the other way too: a first transmit tone of 600 sets receive as well.
  ChannelTable encodeFirst({{1, "435"}});
  SetChannelValue(encodeFirst.Context(), 1, kFieldTxTone, 600);
  EXPECT_EQ(encodeFirst.At(1).RxTone, 600);
  EXPECT_EQ(encodeFirst.At(1).TxTone, 600);
}

TEST(SetChannelValue, OptionalSignallingAlsoEnforcesTheLockoutRule) {
  ChannelTable table({{1, "435"}});
  table.At(1).BusyLock = 2;
  // Storing optional signalling 1 lowers BusyLock 2 to 1, the same as turning the receive tone
  // off.
  SetChannelValue(table.Context(), 1, kFieldOptSignal, 1);
  EXPECT_EQ(table.At(1).OptSignal, 1);
  EXPECT_EQ(table.At(1).BusyLock, 1);
}

TEST(SetChannelValue, IntegerAndTextFields) {
  struct Case {
    int code;
    ChannelValue value;
    Int16 ChannelRecord::*field;
    Int16 stored;
  };
  // Values arrive as an integer or as text; the Spacing text "3" is parsed into the field.
  const Case cases[] = {
      {kFieldTxPower, 1, &ChannelRecord::TxPower, 1},
      {kFieldSpacing, std::string("3"), &ChannelRecord::Spacing, 3},
      {kFieldPttId, 2, &ChannelRecord::PttId, 2},
      {kFieldBusyLock, 1, &ChannelRecord::BusyLock, 1},
      {kFieldRevTalkMode, 1, &ChannelRecord::RevTalkMode, 1},
      {kFieldAutoDialMem, 16, &ChannelRecord::AutoDialMem, 16},
      {kFieldScramble, 1, &ChannelRecord::Scramble, 1},
      {kFieldTxInhibit, 1, &ChannelRecord::TxInhibit, 1},
      {kFieldTalkAround, 1, &ChannelRecord::TalkAround, 1},
      {kFieldReverse, 1, &ChannelRecord::Reverse, 1},
      {kFieldWhisper, 1, &ChannelRecord::Whisper, 1},
      {kFieldCompander, 1, &ChannelRecord::Compander, 1},
      {kFieldSignalRelation, 1, &ChannelRecord::SignalRelation, 1},
  };
  for (const auto& c : cases) {
    ChannelTable table({{1, "435"}});
    table.At(1).TxPower = 2;
    EXPECT_EQ(SetChannelValue(table.Context(), 1, c.code, c.value), SetOutcome::Stored) << c.code;
    EXPECT_EQ(table.At(1).*c.field, c.stored) << c.code;
  }

  // ChName holds six characters, truncated or padded with spaces; IdCode holds ten, keeping typed
  // trailing spaces and padding the rest.
  ChannelTable table({{1, "435"}});
  SetChannelValue(table.Context(), 1, kFieldChName, std::string("ABCDEFGH"));
  EXPECT_EQ(table.At(1).ChName.raw(), "ABCDEF");
  SetChannelValue(table.Context(), 1, kFieldChName, std::string("AB"));
  EXPECT_EQ(table.At(1).ChName.raw(), "AB    ");
  SetChannelValue(table.Context(), 1, kFieldIdCode, std::string("12345   "));
  EXPECT_EQ(table.At(1).IdCode.raw(), "12345     ");
}

TEST(SetChannelValue, UnusableValuesAreNotStored) {
  ChannelTable table({{1, "435"}});
  const ChannelRecord before = table.At(1);
  // Text that is no integer, 70000 for ScanSkip, and field codes 22 and 0 are all rejected, and
  // the record stays as it was.
  EXPECT_EQ(SetChannelValue(table.Context(), 1, kFieldTxPower, std::string("high")), SetOutcome::Rejected);
  EXPECT_EQ(SetChannelValue(table.Context(), 1, kFieldScanSkip, 70000), SetOutcome::Rejected);
  EXPECT_EQ(SetChannelValue(table.Context(), 1, 22, 1), SetOutcome::Rejected);
  EXPECT_EQ(SetChannelValue(table.Context(), 1, 0, 1), SetOutcome::Rejected);
  EXPECT_EQ(table.At(1), before);
}

TEST(SetChannelValue, ValuesForAChannelWithoutRecordAreDropped) {
  ChannelTable table({{1, "435"}});
  const RadioDocument before = table.ws.document;
  // Every field from the transmit side to the last is dropped for the absent channel 2. The
  // receive frequency, which would create a channel, is tried with numbers 0 and 129 instead, and
  // those are dropped too.
  for (int code = kFieldTxSide; code <= kLastField; ++code) {
    EXPECT_EQ(SetChannelValue(table.Context(), 2, code, std::string("1")), SetOutcome::Dropped) << code;
  }
  EXPECT_EQ(SetChannelValue(table.Context(), 0, kFieldRxFreq, std::string("435")), SetOutcome::Dropped);
  EXPECT_EQ(SetChannelValue(table.Context(), 129, kFieldRxFreq, std::string("435")), SetOutcome::Dropped);
  EXPECT_EQ(table.ws.document, before);
}

TEST(SetChannelValue, ScanSkipRevalidatesThePriorityChannel) {
  ChannelTable table({{1, "435"}, {2, "436"}});
  table.ws.document.RadioSettings.OptFeat.PriorityCh = 2;
  // Setting ScanSkip on channel 2 while it is the priority channel resets PriorityCh to 0.
  SetChannelValue(table.Context(), 2, kFieldScanSkip, 1);
  EXPECT_EQ(table.ws.document.RadioSettings.OptFeat.PriorityCh, 0);
}

TEST(SetChannelValue, ReshowsTheOpenWindows) {
  ChannelTable table({{1, "435"}});
  SetChannelValue(table.Context(), 1, kFieldTxPower, 1);
  EXPECT_TRUE(table.views.calls.empty());
  table.views.grid = true;
  table.views.edit = true;
  // The open grid and edit windows are refreshed in this order whatever the outcome, here for the
  // absent channel 4.
  SetChannelValue(table.Context(), 4, kFieldTxPower, 1);  // also after a dropped value
  EXPECT_EQ(table.views.calls, (std::vector<std::string>{"reShowGrid 4", "SetGridEditData true"}));
}

TEST(ChannelFieldRange, CoversEveryIntegerField) {
  for (int code = kFirstField; code <= kLastField; ++code) {
    // Only text fields lack a range; the tone limit 1074 is the last index of the 1075-entry tone
    // list.
    EXPECT_EQ(ChannelFieldRange(code).has_value(), !IsTextField(code)) << code;
  }
  EXPECT_EQ(ChannelFieldRange(kFieldRxTone)->high, 1074);
  EXPECT_EQ(ChannelFieldRange(kFieldAutoDialMem)->high, 16);
  EXPECT_EQ(ChannelFieldRange(kFieldBusyLock)->high, 2);
}

}  // namespace
}  // namespace veltro::core
