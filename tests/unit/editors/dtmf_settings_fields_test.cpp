/*
 * Tests the DTMF settings helpers: filtering typed code characters and whole code texts, showing
 * and storing DtmfCode records, and the timing lists that map stored step values to list entries.
 * It also checks which controls DTMF signalling and call alert enable. Last come the stores with
 * side effects: StoreDtmfSignalling changes the channels' ID code limit and codes, and
 * StoreAutoDial refreshes the windows that list memories. Both report their window calls through
 * RecordingEditorViews.
 */
#include "core/editors/dtmf_settings_fields.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/channels/channel_records.h"
#include "core/document/workspace.h"
#include "editor_fixture.h"

namespace veltro::core {
namespace {

// Digits, '*', '#' and A-D are kept, a-d are turned into upper case, and anything else, including
// E and blanks, is refused.
TEST(DtmfCodeBox, KeepsCodeCharactersAndTurnsLowerCaseAToDUp) {
  struct Case {
    char typed;
    std::optional<char> kept;
  } cases[] = {
      {'0', '0'},          {'9', '9'},          {'*', '*'},          {'#', '#'},          {'A', 'A'},
      {'D', 'D'},          {'a', 'A'},          {'d', 'D'},          {'E', std::nullopt}, {'e', std::nullopt},
      {'[', std::nullopt}, {' ', std::nullopt}, {'+', std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(DtmfCodeChar(c.typed), c.kept) << "typed '" << c.typed << "'";
}

TEST(DtmfCodeBox, TextIsTakenWholeOrRefused) {
  // Text is taken whole or refused: up to 16 code characters pass in upper case, while a 17th
  // character or any bad character refuses it all.
  EXPECT_EQ(DtmfCodeText("12ab*#"), "12AB*#");
  EXPECT_EQ(DtmfCodeText(""), "");
  EXPECT_EQ(DtmfCodeText("1234567890ABCD*#"), "1234567890ABCD*#");
  EXPECT_EQ(DtmfCodeText("1234567890ABCD*#1"), std::nullopt);
  EXPECT_EQ(DtmfCodeText("12E"), std::nullopt);
  EXPECT_EQ(DtmfCodeText("12 3"), std::nullopt);
}

TEST(DtmfCode, ShowsStoredLengthAndTreatsABadLengthAsEmpty) {
  struct Case {
    Int16 length;
    const char* digits;
    const char* shown;
  } cases[] = {
      {3, "12345", "123"}, {0, "12345", ""},  {16, "1234567890ABCD*#", "1234567890ABCD*#"},
      {20, "12345", ""},   {-1, "12345", ""},
  };
  for (const Case& c : cases) {
    DtmfCode code;
    code.CodeLen = c.length;
    code.Digits.Set(c.digits);
    EXPECT_EQ(ShownDtmfCode(code), c.shown) << "length " << c.length;
  }
}

TEST(DtmfCode, StoresTheBoxTextWithoutTrailingBlanks) {
  DtmfCode code;
  code.CodeLen = 20;
  code.Digits.SetWithNul("999");
  // The trailing blank is dropped, so the length is 2 and the digits are padded with blanks to 16.
  StoreDtmfCode(code, "12 ");
  EXPECT_EQ(code.CodeLen, 2);
  EXPECT_EQ(code.Digits.raw(), std::string("12") + std::string(14, ' '));

  StoreDtmfCode(code, "");
  EXPECT_EQ(code.CodeLen, 0);
  EXPECT_EQ(code.Digits.raw(), std::string(16, ' '));
}

TEST(DtmfTimingLists, ShowTheEntryOfTheStoredStepsOrTheFirst) {
  struct Case {
    DtmfTiming list;
    int stored;
    int index;  // -1: not offered, the first entry shows
    Int16 writtenBack;
  } cases[] = {
      {DtmfTiming::Rate, 4, 3, 4},                // "200"
      {DtmfTiming::Rate, 10, 9, 10},              // "500", the last entry
      {DtmfTiming::Rate, 0, -1, 1},               // 0 ms is not offered: "50"
      {DtmfTiming::FirstDigitTime, 3, -1, 0},     // 150 ms is not offered: "0"
      {DtmfTiming::FirstDigitTime, 20, 10, 20},   // "1000"
      {DtmfTiming::FirstDigitDelay, 50, 24, 50},  // "2500"
      {DtmfTiming::FirstDigitDelay, 1, -1, 2},    // 50 ms is not offered: "100"
      {DtmfTiming::StarHashTime, 10, 2, 10},      // "500"
      {DtmfTiming::StarHashTime, 4, -1, 0},       // 200 ms is not offered: "0"
      {DtmfTiming::Rate, -3, -1, 1},
  };
  for (const Case& c : cases) {
    const int index = DtmfTimingIndex(c.list, c.stored);
    EXPECT_EQ(index, c.index) << "list " << static_cast<int>(c.list) << " stored " << c.stored;
    // An index of -1 is clamped to 0, so a value not offered is written back as the list's first
    // entry.
    EXPECT_EQ(StoredDtmfTiming(c.list, std::max(index, 0)), c.writtenBack)
        << "list " << static_cast<int>(c.list) << " stored " << c.stored;
  }
  EXPECT_EQ(DtmfTimingEntries(DtmfTiming::Rate).size(), 10u);
  EXPECT_EQ(DtmfTimingEntries(DtmfTiming::FirstDigitTime).size(), 11u);
  EXPECT_EQ(DtmfTimingEntries(DtmfTiming::FirstDigitDelay).size(), 25u);
}

TEST(DtmfEnables, SeparatorFollowsSignallingAndAutoAnswerFollowsCallAlert) {
  struct Case {
    Int16 signalling, callAlert;
    bool separator, autoAnswer;
  } cases[] = {
      {0, 0, false, false}, {1, 0, true, false}, {0, 2, false, true}, {1, 1, true, false}, {5, 7, false, false},
  };
  for (const Case& c : cases) {
    DtmfSet dtmf;
    dtmf.DtmfSignalling = c.signalling;
    dtmf.CallAlert = c.callAlert;
    const DtmfEnables e = DtmfEnablesOf(dtmf);
    EXPECT_EQ(e.Combo2_3, c.separator) << c.signalling << "/" << c.callAlert;
    EXPECT_EQ(e.Combo2_2, c.autoAnswer) << c.signalling << "/" << c.callAlert;
  }
}

class DtmfSignallingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // ID codes of 5, 3 and 10 characters, so switching signalling on shows which codes are cut.
    NewChannelRecord(ws, 1, "43500000")->IdCode.Set("12345");
    NewChannelRecord(ws, 2, "43600000")->IdCode.Set("123");
    NewChannelRecord(ws, 3, "43700000")->IdCode.Set("1234567890");
  }
  const ChannelRecord& At(int position) const { return ws.document.Channel(position); }

  Workspace ws;
  test::RecordingEditorViews views;
};

TEST_F(DtmfSignallingTest, SwitchingOnCutsLongIdCodesAndRefreshesTheEditWindow) {
  views.edit = true;
  // Switching on sets a limit of 3 on every channel, replaces longer codes with "000" and keeps a
  // 3-character code; with the edit view open it is refreshed once.
  EXPECT_TRUE(StoreDtmfSignalling(ws.document, 1, views));
  EXPECT_EQ(ws.document.RadioSettings.Dtmf.DtmfSignalling, 1);
  for (int position = 1; position <= 3; ++position) EXPECT_EQ(At(position).IdCodeMaxLen, 3);
  EXPECT_EQ(At(1).IdCode.Cut(), "000");
  EXPECT_EQ(At(2).IdCode.Cut(), "123");
  EXPECT_EQ(At(3).IdCode.Cut(), "000");
  EXPECT_EQ(views.calls, std::vector<std::string>{"SetGridEditData false"});
}

TEST_F(DtmfSignallingTest, SwitchingBackWidensTheLimitAndKeepsTheCodes) {
  StoreDtmfSignalling(ws.document, 1, views);
  ws.document.Channel(2).IdCode.Set("456");
  // Switching back widens the limit to 10 and keeps the codes as they now are.
  EXPECT_TRUE(StoreDtmfSignalling(ws.document, 0, views));
  for (int position = 1; position <= 3; ++position) EXPECT_EQ(At(position).IdCodeMaxLen, 10);
  EXPECT_EQ(At(2).IdCode.Cut(), "456");
}

TEST_F(DtmfSignallingTest, NoChangeAsksNoWindow) {
  views.edit = true;
  EXPECT_FALSE(StoreDtmfSignalling(ws.document, 0, views));  // the channels already have limit 10
  EXPECT_TRUE(views.calls.empty());
  EXPECT_EQ(At(1).IdCode.Cut(), "12345");
}

TEST(AutoDialMemory, StoringRefreshesTheWindowsThatListTheMemories) {
  RadioDocument doc;
  test::RecordingEditorViews views;
  // Memory 3 is stored at AutoDial[2], and the auto-dial and alert windows that list the memories
  // are refreshed.
  StoreAutoDial(doc, 3, "123#", views);
  EXPECT_EQ(ShownDtmfCode(doc.RadioSettings.Dtmf.AutoDial[2]), "123#");
  EXPECT_EQ(views.calls, (std::vector<std::string>{"RefillAutoDialList", "ReshowAlertMemories"}));
  StoreAutoDial(doc, 3, "", views);
  EXPECT_EQ(doc.RadioSettings.Dtmf.AutoDial[2].CodeLen, 0);

  views.calls.clear();
  // Memory 17 is outside 1..16, so no window is called and the DTMF settings stay at their
  // defaults.
  StoreAutoDial(doc, 17, "1", views);  // no such memory: nothing happens
  EXPECT_TRUE(views.calls.empty());
  EXPECT_EQ(doc.RadioSettings.Dtmf, DtmfSet{});
}

}  // namespace
}  // namespace veltro::core
