/*
 * Covers the basic table operations: appending a channel record with band defaults, refusing
 * numbers or frequencies that would damage the table, and removing records by table position or by
 * channel number. Each change may also refresh the settings that refer to channels, such as
 * CurrentCh. The tests also check when a channel counts as holding data.
 */
#include "core/channels/channel_records.h"

#include <gtest/gtest.h>

#include "channel_fixture.h"

namespace veltro::core {
namespace {

using test::ChannelTable;

TEST(NewChannelRecord, AppendsAUsedChannelWithTheBandDefaults) {
  struct Case {
    const char* band;
    double low;
    double high;
    int dtmfSignalling;
    Int16 power;
    Int16 spacing;
    Int16 idLimit;
  };
  // Band text, limits and DTMF signalling are inputs. The expected TX power, spacing and ID-code
  // length limit are outputs. Only the 136 - 174 case turns DTMF signalling on, and it also
  // expects a limit of 3 instead of 10.
  const Case cases[] = {
      {"400 - 470 MHz", 400, 470, 0, 2, 0, 10},
      {"446 - 447 MHz", 446, 447, 0, 0, 2, 10},
      {"136 - 174 MHz", 136, 174, 1, 2, 0, 3},
  };
  for (const auto& c : cases) {
    ChannelTable table({{3, "440"}});
    table.UseBand(c.band, c.low, c.high);
    table.ws.document.RadioSettings.Dtmf.DtmfSignalling = static_cast<Int16>(c.dtmfSignalling);
    ChannelRecord* record = NewChannelRecord(table.ws, 7, "446.00625");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record, &table.ws.document.Channel(2)) << "appended after the last record";
    EXPECT_EQ(table.ws.document.ChannelCount, 2);
    EXPECT_EQ(record->ChannelNo, 7);
    EXPECT_EQ(record->IsEmpty, 0);
    // "446.00625" is stored as the digits without the dot: "44600625".
    EXPECT_EQ(record->RxFreq.Cut(), "44600625");
    EXPECT_EQ(record->ShiftFreq.Cut(), "0000000");
    EXPECT_EQ(record->ShiftDir, 0);
    EXPECT_EQ(record->ChName.raw(), "      ");
    // The ID code starts as "000" plus a zero byte, padded with spaces to ten bytes. It is
    // compared byte for byte, so the zero is part of the expected value.
    EXPECT_EQ(record->IdCode.raw(), std::string("000\0      ", 10));
    EXPECT_EQ(record->TxPower, c.power) << c.band;
    EXPECT_EQ(record->Spacing, c.spacing) << c.band;
    EXPECT_EQ(record->IdCodeMaxLen, c.idLimit) << c.band;
    EXPECT_EQ(record->RxTone + record->TxTone + record->BusyLock + record->ScanSkip, 0);
  }
}

TEST(NewChannelRecord, ReusedSlotCarriesNothingOver) {
  ChannelTable table({{1, "435"}, {2, "436"}});
  table.At(2).RxTone = 12;
  table.At(2).ChReserved1 = 7;
  // Channel 2 leaves the second slot free, and the new channel 4 is written there. The
  // expectations below require that none of the old channel 2's fields survive, reserved ones
  // included.
  RemoveChannel(table.ws, 2);
  const ChannelRecord* record = NewChannelRecord(table.ws, 4, "437");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->RxTone, 0);
  EXPECT_EQ(record->ChReserved1, 0);
}

TEST(NewChannelRecord, RefusesWhatWouldBreakTheTable) {
  ChannelTable table({{5, "435"}});
  // Only 1..128 are accepted. A number already in use and an empty frequency are refused too, and
  // the table must stay as it was.
  EXPECT_EQ(NewChannelRecord(table.ws, 5, "436"), nullptr) << "duplicate number";
  EXPECT_EQ(NewChannelRecord(table.ws, 0, "436"), nullptr);
  EXPECT_EQ(NewChannelRecord(table.ws, 129, "436"), nullptr);
  EXPECT_EQ(NewChannelRecord(table.ws, 6, ""), nullptr) << "a used channel needs a frequency";
  EXPECT_EQ(table.Numbers(), std::vector<int>{5});

  ChannelTable full;
  for (int ch = 1; ch <= 128; ++ch) ASSERT_NE(NewChannelRecord(full.ws, ch, "435"), nullptr);
  // The slot count is checked on its own, not through the channel numbers: 128 is no longer used
  // as a number, but a full table still refuses it.
  full.ws.document.Channel(128).ChannelNo = 200;  // damaged: number 128 is free but the table is full
  EXPECT_EQ(NewChannelRecord(full.ws, 128, "435"), nullptr);
  EXPECT_EQ(full.ws.document.ChannelCount, 128);
}

TEST(NewChannelRecord, RefreshesTheChannelReferences) {
  ChannelTable table;
  table.ws.document.RadioSettings.OptFeat.CurrentCh = 40;
  // The new channel 9 is the only record, so CurrentCh 40 has nothing else to fall back to.
  NewChannelRecord(table.ws, 9, "435");
  EXPECT_EQ(table.ws.document.RadioSettings.OptFeat.CurrentCh, 9);
}

TEST(RemoveRecord, ClosesTheGapInTableOrder) {
  ChannelTable table({{4, "435"}, {8, "436"}, {2, "437"}, {6, "438"}});
  // The position is 1-based in storage order, so 2 removes channel 8. The records after it move
  // down and keep their order.
  RemoveRecordAt(table.ws, 2, false);
  EXPECT_EQ(table.Numbers(), (std::vector<int>{4, 2, 6}));
  RemoveChannel(table.ws, 6);
  EXPECT_EQ(table.Numbers(), (std::vector<int>{4, 2}));
  RemoveChannel(table.ws, 99);
  // Position 0 and positions beyond ChannelCount are ignored, and so is RemoveChannel for a number
  // with no record.
  RemoveRecordAt(table.ws, 0, true);
  RemoveRecordAt(table.ws, 3, true);
  EXPECT_EQ(table.Numbers(), (std::vector<int>{4, 2}));
}

TEST(RemoveRecord, RefreshOnlyWhenAsked) {
  ChannelTable table({{4, "435"}, {8, "436"}});
  table.ws.document.RadioSettings.OptFeat.CurrentCh = 8;
  // Without the refresh flag, CurrentCh still points at the removed channel 8.
  RemoveRecordAt(table.ws, 2, false);
  EXPECT_EQ(table.ws.document.RadioSettings.OptFeat.CurrentCh, 8);
  // Channel 9 takes position 2. Removing it with refresh on moves CurrentCh to 4, the only record
  // left.
  NewChannelRecord(table.ws, 9, "435");
  RemoveRecordAt(table.ws, 2, true);
  EXPECT_EQ(table.ws.document.RadioSettings.OptFeat.CurrentCh, 4);
}

TEST(ChannelHasData, NeedsAUsedRecordWithAFrequency) {
  ChannelTable table({{1, "435"}, {2, "436"}, {3, "437"}});
  table.At(2).IsEmpty = 1;
  // An all-F frequency counts as no frequency, just like a record marked empty or a missing
  // record.
  table.At(3).RxFreq.Set("FFFFFFFF");
  EXPECT_TRUE(ChannelHasData(table.ws.document, 1));
  EXPECT_FALSE(ChannelHasData(table.ws.document, 2));
  EXPECT_FALSE(ChannelHasData(table.ws.document, 3));
  EXPECT_FALSE(ChannelHasData(table.ws.document, 4));
}

}  // namespace
}  // namespace veltro::core
