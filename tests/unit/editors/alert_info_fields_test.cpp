/*
 * Tests the alert-settings and radio-information helpers. The alarm ID memory list offers "M<n>"
 * for each auto-dial memory that holds a code, and only for ID type 1 in these cases. The show and
 * store functions map the stored memory to a list index and write back only an offered memory,
 * falling back to the first offered or 0. AlertEnablesOf picks the enabled controls from the alarm
 * type and channel selection, and RadioInformationOf turns a RadioInfoRecord into display texts
 * and a band list index.
 */
#include <gtest/gtest.h>

#include "core/editors/alert_settings_fields.h"
#include "core/editors/dtmf_settings_fields.h"
#include "core/editors/radio_information_fields.h"

namespace veltro::core {
namespace {

class AlarmIdMemoryTest : public ::testing::Test {
 protected:
  // Memories are numbered 1..16 and stored at AutoDial[memory - 1].
  void Code(int memory, const char* text) {
    StoreDtmfCode(doc.RadioSettings.Dtmf.AutoDial[static_cast<std::size_t>(memory - 1)], text);
  }
  AlertSet& alert() { return doc.RadioSettings.Alert; }
  RadioDocument doc;
};

TEST_F(AlarmIdMemoryTest, OffersTheMemoriesThatHoldACode) {
  Code(2, "123");
  Code(9, "#");
  Code(16, "1");
  alert().AlarmIdType = 1;
  // Only memories with a code are listed, in memory order.
  EXPECT_EQ(AlarmIdMemoryList(doc), (std::vector<std::string>{"M2", "M9", "M16"}));
  alert().AlarmIdType = 0;
  EXPECT_TRUE(AlarmIdMemoryList(doc).empty());
}

TEST_F(AlarmIdMemoryTest, AnEmptyMemoryShowsTheFirstThatHoldsACode) {
  struct Case {
    Byte type;
    Byte stored;
    std::optional<int> shown;
    Byte writtenBack;
  } cases[] = {
      {1, 4, 0, 2},             // memory 4 is empty: "M2"
      {1, 5, 1, 5},             // memory 5 holds a code: "M5"
      {1, 0, 0, 2},             // none chosen
      {0, 5, std::nullopt, 0},  // the ID type offers no memories
      {3, 5, std::nullopt, 0},  // nor does a type outside its list
  };
  // Only memories 2 and 5 hold codes, so the offered list is M2, M5 and index 1 stands for M5.
  Code(2, "123");
  Code(5, "45");
  for (const Case& c : cases) {
    alert().AlarmIdType = c.type;
    alert().AlarmIdMemory = c.stored;
    EXPECT_EQ(ShownAlarmIdIndex(doc), c.shown) << int{c.type} << "/" << int{c.stored};
    EXPECT_EQ(AlarmIdMemoryFor(doc), c.writtenBack) << int{c.type} << "/" << int{c.stored};
  }
}

TEST_F(AlarmIdMemoryTest, WithoutCodesTheListIsEmptyAndTheMemoryBecomes0) {
  alert().AlarmIdMemory = 3;
  // With type 1 and no codes there is nothing to offer, so the stored memory 3 becomes 0.
  StoreAlarmIdType(doc, 1);
  EXPECT_FALSE(ShownAlarmIdIndex(doc).has_value());
  EXPECT_EQ(alert().AlarmIdMemory, 0);
}

TEST_F(AlarmIdMemoryTest, StoringTheTypeOrAMemoryKeepsOnlyOfferedMemories) {
  Code(7, "7");
  // Memory 7 is the only one with a code, so choosing type 1 picks it.
  StoreAlarmIdType(doc, 1);
  EXPECT_EQ(alert().AlarmIdMemory, 7);
  StoreAlarmIdMemory(doc, 3);  // holds no code
  EXPECT_EQ(alert().AlarmIdMemory, 0);
  StoreAlarmIdMemory(doc, 7);
  EXPECT_EQ(alert().AlarmIdMemory, 7);
  StoreAlarmIdType(doc, 0);
  EXPECT_EQ(alert().AlarmIdMemory, 0);
}

TEST(AlarmIdMemoryEntry, NamesItsMemory) {
  EXPECT_EQ(AlarmIdMemoryOf("M2"), 2);
  EXPECT_EQ(AlarmIdMemoryOf("M16"), 16);
  // Only "M" followed by 1..16 parses; a lower-case "m", a trailing character, a bare number or an
  // empty string give nothing.
  for (const char* bad : {"M17", "M0", "M", "2", "m2", "M2x", ""}) EXPECT_EQ(AlarmIdMemoryOf(bad), std::nullopt) << bad;
}

TEST(AlertEnables, AlarmTypeAndChannelSelectionChooseTheLists) {
  struct Case {
    Byte type, chSel;
    bool local, channel;
  } cases[] = {
      {0, 0, true, true},
      {2, 0, false, true},
      {3, 1, false, false},
      {9, 5, true, true},
  };
  for (const Case& c : cases) {
    AlertSet alert;
    alert.AlarmType = c.type;
    alert.AlarmChSel = c.chSel;
    const AlertEnables e = AlertEnablesOf(alert);
    // Local enables Combo1_3 and disables 1_1, 1_2, 1_4 and 1_5; channel enables 1_7 and 1_8.
    // Codes 9 and 5 behave like 0 and 0.
    const AlertEnables expected{.Combo1_1 = !c.local,
                                .Combo1_2 = !c.local,
                                .Combo1_3 = c.local,
                                .Combo1_4 = !c.local,
                                .Combo1_5 = !c.local,
                                .Combo1_7 = c.channel,
                                .Combo1_8 = c.channel};
    EXPECT_EQ(e, expected) << int{c.type} << "/" << int{c.chSel};
  }
}

TEST(RadioInformation, ShowsTheCutTextsModelAndBand) {
  RadioInfoRecord info;
  info.InfoModel = "NB2749";
  info.InfoBand = 32;
  info.InfoText2.Set("");  // 16 blanks
  info.InfoText3.SetWithNul("2026-01-02");
  // A full 96-character text must come back whole, not shortened.
  const std::string reason(96, 'r');
  info.InfoText96.Set(reason);
  info.InfoStr1 = "V1.00";
  info.InfoStr3 = "0086";
  info.InfoText8.Set("12-1-E-1");
  info.InfoText4c.Set("001A");
  info.DealerText[3].SetWithNul("Lee");

  // Texts are cut, so InfoText2's 16 blanks show as "" and the NUL-ended InfoText3 shows just its
  // date.
  const RadioInformationView view = RadioInformationOf(info);
  // The shown model name differs from the stored "NB2749".
  EXPECT_EQ(view.model, "VELTRO-7KT");
  EXPECT_EQ(view.bandIndex, 16);  // "450 - 520 MHz", the last of the seventeen
  EXPECT_EQ(view.Text1[0], "0086");
  EXPECT_EQ(view.Text1[1], "");
  EXPECT_EQ(view.Text1[2], "2026-01-02");
  EXPECT_EQ(view.Text1[4], reason);
  EXPECT_EQ(view.Text1[5], "V1.00");
  EXPECT_EQ(view.Text1[6], "12-1-E-1");
  EXPECT_EQ(view.Text1[7], "001A");
  EXPECT_EQ(view.Text1[11], "Lee");

  info.InfoBand = 15;  // no band has code 15
  EXPECT_EQ(RadioInformationOf(info).bandIndex, std::nullopt);
  // The band list has seventeen entries and entry 8 is "136 - 174 MHz".
  EXPECT_EQ(RadioInfoBandList().size(), 17u);
  EXPECT_EQ(RadioInfoBandList()[8], "136 - 174 MHz");
}

}  // namespace
}  // namespace veltro::core
