/*
 * Checks the batch edit of channels through the same two calls each test makes:
 * NormaliseBatchSettings for the band of the current workspace, then ApplyBatch with a random
 * source fixed to a given value. Only() picks the fields to change and Range() limits the edit to
 * a channel range given as text. Results are read back as the records' cut text codes, and a
 * missing channel shows as "-". The cases also pin down rounding, wrapping, clipping at the band
 * edge and the widths of numbered names and id codes.
 */
#include "core/channels/batch_apply.h"

#include <gtest/gtest.h>

#include "channel_fixture.h"
#include "core/channels/frequency_text.h"

namespace veltro::core {
namespace {

using test::ChannelTable;

BatchSettings Only(std::initializer_list<int> fields) {
  BatchSettings s;
  // Only the listed indices are set; all other flags stay as a fresh BatchSettings has them.
  for (int f : fields) s.selected[static_cast<std::size_t>(f)] = true;
  return s;
}

BatchSettings Range(BatchSettings s, const char* from, const char* to) {
  // The range ends are text, as typed, and may be given in either order.
  s.allChannels = false;
  s.rangeFrom = from;
  s.rangeTo = to;
  return s;
}

BatchOutcome Apply(ChannelTable& table, const BatchSettings& s, double random = 0) {
  const BatchSettings normalised = NormaliseBatchSettings(s, BandOf(table.ws.current));
  // A fixed random value makes random tones repeatable.
  return ApplyBatch(table.Context(), normalised, [random] { return random; });
}

std::vector<std::string> RxCodes(ChannelTable& table, int from, int to) {
  std::vector<std::string> codes;
  // Channels that do not exist show as "-", so channels created by the batch stand out.
  for (int ch = from; ch <= to; ++ch) codes.push_back(table.Has(ch) ? table.At(ch).RxFreq.Cut() : "-");
  return codes;
}

TEST(ApplyBatch, ReceiveFrequencyStepsAndCreatesTheChannels) {
  struct Case {
    const char* start;
    const char* step;
    bool decrease;
    std::vector<std::string> codes;
  };
  // Codes are in 10 Hz units: 435.000 with a 25 kHz step gives 43500000 and then 43502500. From
  // 469.990 in 5 kHz steps the codes run 469.995 and 470.000, and then stay at 470.000.
  const Case cases[] = {
      {"435.000", "25", false, {"43500000", "43502500", "43505000", "43507500"}},
      // A step of 7 kHz is taken as 5 kHz.
      {"435.000", "7", false, {"43500000", "43500500", "43501000", "43501500"}},
      {"435.000", "6.25", false, {"43500000", "43500625", "43501250", "43501875"}},
      {"435.000", "12.5", true, {"43500000", "43498750", "43497500", "43496250"}},
      // Stepping past the band's edge stays on the edge.
      {"469.990", "5", false, {"46999000", "46999500", "47000000", "47000000"}},
  };
  for (const auto& c : cases) {
    ChannelTable table;
    BatchSettings s = Range(Only({kBatchRxFreq}), "1", "4");
    s.rxStart = c.start;
    s.rxStep = c.step;
    s.rxDecrease = c.decrease;
    EXPECT_EQ(Apply(table, s).created, 4) << c.start << " " << c.step;
    EXPECT_EQ(RxCodes(table, 1, 5), (std::vector<std::string>{c.codes[0], c.codes[1], c.codes[2], c.codes[3], "-"}))
        << c.step;
    // A batch on the receive frequency alone asks no questions.
    EXPECT_TRUE(table.prompter.asked.empty());
  }
}

TEST(ApplyBatch, ReversedRangeIsSwappedAndOnlyItsChannelsChange) {
  ChannelTable table({{1, "440"}, {9, "440"}});
  // "5" to "3" becomes channels 3 to 5, which are created at 435. Channels 1 and 9 keep 440.
  BatchSettings s = Range(Only({kBatchRxFreq}), "5", "3");
  s.rxStart = "435";
  Apply(table, s);
  EXPECT_EQ(RxCodes(table, 1, 6), (std::vector<std::string>{"44000000", "-", "43500000", "43500000", "43500000", "-"}));
  EXPECT_EQ(table.At(9).RxFreq.Cut(), "44000000");
}

TEST(ApplyBatch, FieldsOtherThanTheReceiveFrequencyNeverCreateChannels) {
  ChannelTable table({{2, "440"}});
  BatchSettings s = Only({kBatchTxFreq, kBatchRxTone, kBatchName, kBatchIdCode, kBatchTxPower, kBatchScanSkip});
  s.nameText = "X";
  s.rxToneStart = 3;
  s.scanSkip = true;
  // Channel 2 takes every selected field, but no new channels appear because the receive frequency
  // is not selected.
  EXPECT_EQ(Apply(table, s).created, 0);
  EXPECT_EQ(table.Numbers(), std::vector<int>{2});
  EXPECT_EQ(table.At(2).RxTone, 3);
  EXPECT_EQ(table.At(2).ChName.Cut(), "X");
  EXPECT_EQ(table.At(2).ScanSkip, 1);
}

TEST(ApplyBatch, ClearingRemovesEveryChannelOutsideTheRangeFirst) {
  ChannelTable table({{1, "440"}, {9, "440"}, {10, "440"}, {15, "440"}, {20, "440"}, {21, "440"}, {128, "440"}});
  table.ws.document.RadioSettings.OptFeat.CurrentCh = 128;
  table.ws.document.RadioSettings.OptFeat.RadioWorkMode = 1;
  BatchSettings s = Range(Only({kBatchTxPower}), "10", "20");
  s.clearOutside = true;
  s.txPower = 1;
  // Of the seven channels, 1, 9, 21 and 128 lie outside 10..20, which gives four removed.
  EXPECT_EQ(Apply(table, s).removed, 4);
  EXPECT_EQ(table.Numbers(), (std::vector<int>{10, 15, 20}));
  for (int ch : {10, 15, 20}) EXPECT_EQ(table.At(ch).TxPower, 1);
  // The current channel pointed at a removed channel: the references follow.
  EXPECT_EQ(table.ws.document.RadioSettings.OptFeat.CurrentCh, 20);
}

TEST(ApplyBatch, OpenOptionalFeaturesWindowRevalidatesItsReferences) {
  ChannelTable table({{1, "440"}});
  table.views.optFeatures = true;
  // Only the optional features window is marked open, and it receives a single ReshowByCh call.
  Apply(table, Only({kBatchTxPower}));
  EXPECT_EQ(table.views.calls, std::vector<std::string>{"ReshowByCh"});
}

TEST(ApplyBatch, TransmitSide) {
  struct Case {
    TxSideMode mode;
    const char* offset;
    bool minus;
    const char* start;
    const char* step;
    const char* rx2;                                       // channel 1 receives on 435
    std::vector<std::pair<int, std::string>> dirAndShift;  // channels 1, 2
  };
  // Shift codes use 10 Hz units with seven digits. In the fourth case, 469 + 5 would be 474, is
  // held at 470, and so gives a shift of 0100000. With a start frequency of 440 and a 1000 step,
  // channel 2 transmits on 441 while receiving on 469, which gives direction 1 and a shift of 28
  // MHz (2800000). With a start of 435 and step 0, channel 1 has no shift and channel 2 is 34 MHz
  // below.
  const Case cases[] = {
      {TxSideMode::Default, "5", false, "", "0", "469", {{0, "0000000"}, {0, "0000000"}}},
      {TxSideMode::Offset, "5", false, "", "0", "435", {{2, "0500000"}, {2, "0500000"}}},
      {TxSideMode::Offset, "0.6", true, "", "0", "435", {{1, "0060000"}, {1, "0060000"}}},
      // +5 from 469 would leave the band and stops at its edge.
      {TxSideMode::Offset, "5", false, "", "0", "469", {{2, "0500000"}, {2, "0100000"}}},
      // 440, then 441 for the second channel.
      {TxSideMode::StartFrequency, "0", false, "440", "1000", "469", {{2, "0500000"}, {1, "2800000"}}},
      {TxSideMode::StartFrequency, "0", false, "435", "0", "469", {{0, "0000000"}, {1, "3400000"}}},
  };
  for (const auto& c : cases) {
    ChannelTable table({{1, "435"}, {2, c.rx2}});
    // Channel 1 starts with direction 2 and shift 0100000, so Default mode shows that it is reset
    // to 0 and 0000000.
    table.At(1).ShiftDir = 2;
    table.At(1).ShiftFreq.Set("0100000");
    BatchSettings s = Range(Only({kBatchTxFreq}), "1", "2");
    s.txMode = c.mode;
    s.txOffset = c.offset;
    s.txMinus = c.minus;
    s.txStart = c.start;
    s.txStep = c.step;
    Apply(table, s);
    for (int ch = 1; ch <= 2; ++ch) {
      // The expected pairs are held in channel order, so channel ch is at index ch - 1.
      const auto& expected = c.dirAndShift[static_cast<std::size_t>(ch - 1)];
      const std::string label = std::string(c.offset) + "/" + c.start + " ch " + std::to_string(ch);
      EXPECT_EQ(table.At(ch).ShiftDir, expected.first) << label;
      EXPECT_EQ(table.At(ch).ShiftFreq.Cut(), expected.second) << label;
    }
  }
}

TEST(ApplyBatch, TransmitSideSkipsARecordWithoutReceiveFrequency) {
  ChannelTable table({{1, "435"}, {2, "440"}});
  // With a receive frequency code of FFFFFFFF, channel 2 must stay equal to its copy, while
  // channel 1 still gets the 5 MHz offset.
  table.At(2).RxFreq.Set("FFFFFFFF");
  const ChannelRecord before = table.At(2);
  BatchSettings s = Only({kBatchTxFreq});
  s.txMode = TxSideMode::Offset;
  s.txOffset = "5";
  Apply(table, s);
  EXPECT_EQ(table.At(2), before);
  EXPECT_EQ(table.At(1).ShiftFreq.Cut(), "0500000");
}

TEST(ApplyBatch, TonesStepWrapOrComeFromTheRandomSource) {
  struct Case {
    int start;
    const char* interval;
    bool decrease;
    bool random;
    double randomValue;
    std::vector<int> tones;  // channels 1..3
  };
  // The cases show a ring of tones 0 to 1074: 1070 + 10 wraps to 5 and 1 - 2 wraps to 1074. An
  // interval of "x" counts as no step. A random value r gives the whole part of r × 1075, so 0.5
  // gives 537 and 0.99999999 gives 1074.
  const Case cases[] = {
      {1070, "10", false, false, 0, {1070, 5, 15}}, {3, "2", true, false, 0, {3, 1, 1074}},
      {12, "0", false, false, 0, {12, 12, 12}},     {0, "x", false, false, 0, {0, 0, 0}},
      {0, "0", false, true, 0.5, {537, 537, 537}},  {0, "0", false, true, 0.99999999, {1074, 1074, 1074}},
  };
  for (const auto& c : cases) {
    ChannelTable table({{1, "435"}, {2, "435"}, {3, "435"}});
    BatchSettings s = Range(Only({kBatchRxTone, kBatchTxTone}), "1", "3");
    s.rxToneStart = c.start;
    s.rxToneInterval = c.interval;
    s.rxToneDecrease = c.decrease;
    s.rxToneRandom = c.random;
    Apply(table, s, c.randomValue);
    for (int ch = 1; ch <= 3; ++ch) {
      EXPECT_EQ(table.At(ch).RxTone, c.tones[static_cast<std::size_t>(ch - 1)]) << c.start << " ch " << ch;
      // The encode tone follows the decode tone by default.
      EXPECT_EQ(table.At(ch).TxTone, table.At(ch).RxTone);
    }
  }
}

TEST(ApplyBatch, EncodeToneOfItsOwn) {
  ChannelTable table({{1, "435"}, {2, "435"}});
  BatchSettings s = Only({kBatchRxTone, kBatchTxTone});
  s.rxToneStart = 5;
  // With its own settings, the encode tone starts at 1074 and its interval of 1 wraps channel 2 to
  // 0. The decode tone stays at 5 on both channels.
  s.txToneSameAsRx = false;
  s.txToneStart = 1074;
  s.txToneInterval = "1";
  Apply(table, s);
  EXPECT_EQ(table.At(1).TxTone, 1074);
  EXPECT_EQ(table.At(2).TxTone, 0);
  EXPECT_EQ(table.At(2).RxTone, 5);
}

TEST(ApplyBatch, NamesFixedOrNumbered) {
  struct Case {
    bool numbered;
    const char* text;
    const char* start;
    const char* step;
    bool decrease;
    std::vector<std::string> names;  // channels 1..3
  };
  // Names are at most six characters. Numbered names keep the digits at the width of the start and
  // cut the text to fit, so "CHANNEL" with start "5" gives "CHANN5", and "99" steps round to "00".
  // Fixed names are cut to six, and empty text clears "OLD" on channel 2.
  const Case cases[] = {
      {true, "CH", "01", "1", false, {"CH01", "CH02", "CH03"}},
      {true, "CH", "99", "1", false, {"CH99", "CH00", "CH01"}},
      {true, "CH", "00", "1", true, {"CH00", "CH99", "CH98"}},
      {true, "CHANNEL", "5", "2", false, {"CHANN5", "CHANN7", "CHANN9"}},
      // Six digits leave no room for the text.
      {true, "CH", "123456", "1", false, {"123456", "123457", "123458"}},
      // The step is cut to the width of the start: 15 -> 1.
      {true, "A", "0", "15", false, {"A0", "A1", "A2"}},
      {false, "LOCAL7X", "0", "0", false, {"LOCAL7", "LOCAL7", "LOCAL7"}},
      {false, "", "0", "0", false, {"", "", ""}},
  };
  for (const auto& c : cases) {
    ChannelTable table({{1, "435"}, {2, "435"}, {3, "435"}});
    table.At(2).ChName.Set("OLD");
    BatchSettings s = Range(Only({kBatchName}), "1", "3");
    s.nameNumbered = c.numbered;
    s.nameText = c.text;
    s.nameStart = c.start;
    s.nameStep = c.step;
    s.nameDecrease = c.decrease;
    Apply(table, s);
    for (int ch = 1; ch <= 3; ++ch) {
      EXPECT_EQ(table.At(ch).ChName.Cut(), c.names[static_cast<std::size_t>(ch - 1)]) << c.text << c.start;
    }
  }
}

TEST(ApplyBatch, IdCodesStepWithTheWidthOfTheStart) {
  struct Case {
    const char* start;
    const char* step;
    bool decrease;
    std::vector<std::string> ids;
  };
  // The width of the start sets the width of the code, and stepping wraps within it: "998" runs to
  // "000" and "001" counts down to "999".
  const Case cases[] = {
      {"998", "1", false, {"998", "999", "000"}},
      {"001", "1", true, {"001", "000", "999"}},
      {"12", "1", false, {"000", "001", "002"}},  // too short: "000"
      {"0000000005", "5", false, {"0000000005", "0000000010", "0000000015"}},
  };
  for (const auto& c : cases) {
    ChannelTable table({{1, "435"}, {2, "435"}, {3, "435"}});
    BatchSettings s = Range(Only({kBatchIdCode}), "1", "3");
    s.idStart = c.start;
    s.idStep = c.step;
    s.idDecrease = c.decrease;
    Apply(table, s);
    for (int ch = 1; ch <= 3; ++ch) EXPECT_EQ(table.At(ch).IdCode.Cut(), c.ids[static_cast<std::size_t>(ch - 1)]);
  }
}

TEST(ApplyBatch, ListsAndChecksAreStoredAsChosen) {
  ChannelTable table({{1, "435"}});
  BatchSettings s;
  // Every field is selected except the two frequencies and the two tones, so only the list and
  // check fields change.
  s.selected.fill(true);
  s.selected[kBatchRxFreq] = false;
  s.selected[kBatchTxFreq] = false;
  s.selected[kBatchRxTone] = false;
  s.selected[kBatchTxTone] = false;
  s.txPower = 1;
  s.optSignal = 1;
  s.pttId = 3;
  s.spacing = 2;
  s.revTalkMode = 1;
  s.autoDialMem = 16;
  s.signalRelation = 1;
  s.scanSkip = s.scramble = s.txInhibit = s.talkAround = s.reverse = s.whisper = s.compander = true;
  Apply(table, s);
  // r refers to the stored record, so the second check reads the values after the second Apply.
  const ChannelRecord& r = table.At(1);
  EXPECT_EQ(
      (std::vector<int>{r.TxPower, r.OptSignal, r.PttId, r.Spacing, r.RevTalkMode, r.AutoDialMem, r.SignalRelation}),
      (std::vector<int>{1, 1, 3, 2, 1, 16, 1}));
  EXPECT_EQ((std::vector<int>{r.ScanSkip, r.Scramble, r.TxInhibit, r.TalkAround, r.Reverse, r.Whisper, r.Compander}),
            std::vector<int>(7, 1));

  s.scanSkip = s.scramble = s.txInhibit = s.talkAround = s.reverse = s.whisper = s.compander = false;
  Apply(table, s);
  EXPECT_EQ((std::vector<int>{r.ScanSkip, r.Scramble, r.TxInhibit, r.TalkAround, r.Reverse, r.Whisper, r.Compander}),
            std::vector<int>(7, 0));
}

TEST(ApplyBatch, LockoutOnToneNeedsTheWatchedTone) {
  struct Case {
    int rxTone;
    int txTone;
    bool reverse;
    int busyLock;
  };
  // Busy lock 2 stays only when the watched tone is set: the decode tone normally, the encode tone
  // when the channel is reversed. Otherwise the lock becomes 1.
  const Case cases[] = {
      {0, 5, false, 1},  // decode tone watched, none set
      {5, 0, false, 2},
      {5, 0, true, 1},  // reversed: the encode tone is watched
      {0, 5, true, 2},
  };
  for (const auto& c : cases) {
    ChannelTable table({{1, "435"}});
    table.At(1).RxTone = static_cast<Int16>(c.rxTone);
    table.At(1).TxTone = static_cast<Int16>(c.txTone);
    BatchSettings s = Only({kBatchBusyLock, kBatchReverse});
    s.busyLock = 2;
    s.reverse = c.reverse;
    Apply(table, s);
    EXPECT_EQ(table.At(1).BusyLock, c.busyLock) << c.rxTone << " " << c.txTone << " " << c.reverse;
  }
}

TEST(ApplyBatch, NormalisingTouchesOnlySelectedFields) {
  BatchSettings s = Only({kBatchRxFreq});
  s.rxStart = "480";
  s.rxStep = "7";
  s.txStart = "480";
  s.idStart = "1";
  // The receive start of 480 is held at the 470 edge and written with five decimals, and a step of
  // 7 becomes 5. The transmit start and the id start are not selected and keep their text as
  // given.
  const BatchSettings n = NormaliseBatchSettings(s, BandLimits{400, 470});
  EXPECT_EQ(n.rxStart, "470.00000");
  EXPECT_EQ(n.rxStep, "5");
  EXPECT_EQ(n.txStart, "480");
  EXPECT_EQ(n.idStart, "1");
}

TEST(BatchOverwritesChannels, OnlyWhenAnExistingChannelWouldChange) {
  ChannelTable table({{5, "440"}, {20, "445"}});
  struct Case {
    const char* name;
    BatchSettings settings;
    bool overwrites;
  };
  BatchSettings clearing = Range(Only({kBatchTxPower}), "1", "4");
  clearing.clearOutside = true;
  // Channels 5 and 20 exist. A range counts as overwriting only if it holds one of them, in either
  // order, and any batch over all channels or one that clears the outside also counts. The range
  // 6..19 holds neither channel, and with no field chosen even 1..128 changes nothing.
  const Case cases[] = {
      {"range holds channel 5", Range(Only({kBatchTxPower}), "3", "6"), true},
      {"reversed range holds channel 5", Range(Only({kBatchTxPower}), "6", "3"), true},
      {"range of empty channels", Range(Only({kBatchRxFreq}), "6", "19"), false},
      {"no field chosen", Range(Only({}), "1", "128"), false},
      {"all channels", Only({kBatchName}), true},
      {"clearing the channels outside", clearing, true},
  };
  for (const Case& c : cases) EXPECT_EQ(BatchOverwritesChannels(table.ws.document, c.settings), c.overwrites) << c.name;
}

TEST(ApplyBatch, NamesAreStoredInUpperCase) {
  ChannelTable table({{1, "440"}, {2, "441"}});
  BatchSettings s = Range(Only({kBatchName}), "1", "2");
  // Lower-case input is stored as upper case.
  s.nameText = "abc1";
  Apply(table, s);
  EXPECT_EQ(table.At(1).ChName.Cut(), "ABC1");
  EXPECT_EQ(table.At(2).ChName.Cut(), "ABC1");
}

}  // namespace
}  // namespace veltro::core
