/*
 * Checks the optional-features editor rules against a workspace with two channels and two filled
 * FM slots. OptFeatWriteBackOnOpen replaces each stored value its list does not offer, and
 * OptFeatEnabling disables the channel lists when there are no channels. OptFeatReshowChannels
 * reselects the channel fields after the channel or FM tables change. PowerOnTextBoxes and
 * StorePowerOnText split the twelve-character power-on text into one box per character and join it
 * back.
 */
#include "core/editors/optional_features_fields.h"

#include <gtest/gtest.h>

#include "core/channels/channel_records.h"
#include "core/document/workspace.h"

namespace veltro::core {
namespace {

// Channels 3 and 7 exist, FM channels 2 and 5 are in use.
Workspace TwoChannels() {
  // Channel 7 is created before channel 3.
  Workspace ws;
  NewChannelRecord(ws, 7, "435.00000");
  NewChannelRecord(ws, 3, "436.00000");
  // FM slots are indexed from 0 here, while the FmCurrentCh list offers the values 2 and 5 for
  // these slots: a stored 1 is moved to 2 below.
  for (int slot : {1, 4}) {
    ws.document.FmChannels[static_cast<std::size_t>(slot)].IsEmpty = 0;
    ws.document.FmChannels[static_cast<std::size_t>(slot)].Freq.Set("08750000");
  }
  return ws;
}

// Each case starts from a fresh workspace, writes one field through a member pointer, runs the
// write-back and reads the field again. Tot 50 becomes 45, the step of 15 below it, while 255 and
// -15 lie outside 0 to 240 and become 0. CurrentCh 5 names no channel and moves to 3. PriorityCh
// 99 and SpareFlag 77 stay as stored.
TEST(OptFeatFieldsTest, OpeningBringsEveryValueIntoItsList) {
  struct Case {
    Int16 OptFeatRecord::*field;
    int stored;
    int after;
  } cases[] = {
      {&OptFeatRecord::Tot, 45, 45},          {&OptFeatRecord::Tot, 50, 45},
      {&OptFeatRecord::Tot, 240, 240},        {&OptFeatRecord::Tot, 255, 0},
      {&OptFeatRecord::Tot, -15, 0},          {&OptFeatRecord::SquelchLevel, 12, 0},
      {&OptFeatRecord::SquelchLevel, 9, 9},   {&OptFeatRecord::BeepVolume, 4, 4},
      {&OptFeatRecord::BeepVolume, 5, 0},     {&OptFeatRecord::VoxDelay, 9, 9},
      {&OptFeatRecord::VoxDelay, 10, 0},      {&OptFeatRecord::TotRekey, 60, 60},
      {&OptFeatRecord::TotReset, 31, 0},      {&OptFeatRecord::VoxTone, 2, 0},
      {&OptFeatRecord::NoInitOp, 1, 1},       {&OptFeatRecord::FreqStep, 9, 0},
      {&OptFeatRecord::ScanPause, 3, 0},      {&OptFeatRecord::Alarm, 5, 0},
      {&OptFeatRecord::CurrentCh, 5, 3},      {&OptFeatRecord::CurrentCh, 7, 7},
      {&OptFeatRecord::DirectCh2, 0, 3},      {&OptFeatRecord::FmCurrentCh, 5, 5},
      {&OptFeatRecord::FmCurrentCh, 1, 2},    {&OptFeatRecord::PriorityCh, 99, 99},
      {&OptFeatRecord::SpareFlag, 77, 77},
  };
  for (const Case& c : cases) {
    Workspace ws = TwoChannels();
    ws.document.RadioSettings.OptFeat.*c.field = static_cast<Int16>(c.stored);
    OptFeatWriteBackOnOpen(ws.document, NoTexts());
    EXPECT_EQ(ws.document.RadioSettings.OptFeat.*c.field, c.after) << "stored " << c.stored;
  }
}

// ChLock survives the write-back only when ChDisplayMode is 1. In modes 0 and 2 it is cleared.
TEST(OptFeatFieldsTest, ChannelLockOnlyInDisplayModeOne) {
  for (const int mode : {0, 1, 2}) {
    Workspace ws = TwoChannels();
    ws.document.RadioSettings.OptFeat.ChDisplayMode = static_cast<Int16>(mode);
    ws.document.RadioSettings.OptFeat.ChLock = 1;
    OptFeatWriteBackOnOpen(ws.document, NoTexts());
    EXPECT_EQ(ws.document.RadioSettings.OptFeat.ChLock, mode == 1 ? 1 : 0) << mode;
  }
}

// With no channels, RadioWorkMode and FmWorkMode drop to 0 and both Combo1_17 and Combo1_18 are
// disabled. With the two channels both lists are enabled.
TEST(OptFeatFieldsTest, WithoutChannelsTheWorkModesFallToZeroAndTheListsAreDisabled) {
  Workspace ws;
  OptFeatRecord& opt = ws.document.RadioSettings.OptFeat;
  opt.CurrentCh = 9;
  opt.DirectCh1 = 4;
  opt.RadioWorkMode = 1;
  opt.FmWorkMode = 1;
  OptFeatWriteBackOnOpen(ws.document, NoTexts());
  EXPECT_EQ(opt.RadioWorkMode, 0);
  EXPECT_EQ(opt.FmWorkMode, 0);
  // An empty list leaves its field alone.
  EXPECT_EQ(opt.CurrentCh, 9);
  EXPECT_EQ(opt.DirectCh1, 4);
  const OptFeatEnables enables = OptFeatEnabling(ws.document);
  EXPECT_FALSE(enables.Combo1_17);
  EXPECT_FALSE(enables.Combo1_18);
  EXPECT_TRUE(OptFeatEnabling(TwoChannels().document).Combo1_17);
  EXPECT_TRUE(OptFeatEnabling(TwoChannels().document).Combo1_18);
}

TEST(OptFeatFieldsTest, ReshowFollowsTheTablesAndLeavesTheOtherFields) {
  Workspace ws = TwoChannels();
  OptFeatRecord& opt = ws.document.RadioSettings.OptFeat;
  opt.CurrentCh = 7;
  opt.DirectCh1 = 7;
  opt.PriorityCh = 7;
  opt.Tot = 50;  // not a channel list: left as stored
  // Copying the second record over the first and cutting the count to 1 leaves only channel 3.
  // CurrentCh and DirectCh1 move from 7 to 3, but PriorityCh moves to 0.
  ws.document.Channel(1) = ws.document.Channel(2);  // channel 7 is gone
  ws.document.ChannelCount = 1;
  // Emptying FM slot 1 takes the value 2 out of the FM list, so FmCurrentCh moves to 5, the only
  // value left.
  ws.document.FmChannels[1].IsEmpty = 1;
  opt.FmCurrentCh = 2;
  OptFeatReshowChannels(ws.document);
  EXPECT_EQ(opt.CurrentCh, 3);
  EXPECT_EQ(opt.DirectCh1, 3);
  EXPECT_EQ(opt.PriorityCh, 0);
  EXPECT_EQ(opt.FmCurrentCh, 5);
  EXPECT_EQ(opt.Tot, 50);
}

// The text "AB" with a NUL gives one character per box and empty boxes after it. Storing pads the
// text to twelve with blanks. In a full text an emptied box is stored as a blank in place, so the
// other characters keep their positions. Letters and digits are accepted, while '-' and a blank
// are refused.
TEST(OptFeatFieldsTest, PowerOnTextBoxes) {
  OptFeatRecord opt;
  opt.PowerOnText.SetWithNul("AB");
  const auto boxes = PowerOnTextBoxes(opt);
  EXPECT_EQ(boxes[0], "A");
  EXPECT_EQ(boxes[1], "B");
  for (std::size_t k = 2; k < boxes.size(); ++k) EXPECT_EQ(boxes[k], "") << k;
  StorePowerOnText(opt, boxes);
  EXPECT_EQ(opt.PowerOnText.raw(), std::string("AB          "));

  opt.PowerOnText.Set("ABCDEFGHIJKL");
  auto full = PowerOnTextBoxes(opt);
  full[5] = "";
  StorePowerOnText(opt, full);
  EXPECT_EQ(opt.PowerOnText.raw(), std::string("ABCDE GHIJKL"));

  EXPECT_TRUE(IsPowerOnTextChar('z'));
  EXPECT_TRUE(IsPowerOnTextChar('7'));
  EXPECT_FALSE(IsPowerOnTextChar('-'));
  EXPECT_FALSE(IsPowerOnTextChar(' '));
}

}  // namespace
}  // namespace veltro::core
