/*
 * Tests version handling: which strings count as version tags, how a tag is shown with a point,
 * and how VersionTable reads handler/handled pairs from the [Firm] section of profile text.
 * VersionHandled and HandlerFolder answer from those pairs alone. VersionQuestion builds the
 * prompt text for another version, and StartHandler starts the handling program from its subfolder
 * or tells the user there is none.
 */
#include "core/document/version_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

namespace veltro::core {
namespace {

struct NumberedTexts : TextSource {
  std::string Text(int number) const override { return std::string("T").append(std::to_string(number)); }
};

struct RecordingStarter : ProcessStarter {
  bool Start(const std::string& path) override {
    started.push_back(path);
    return true;
  }
  std::vector<std::string> started;
};

TEST(VersionTag, WhatCountsAsATag) {
  struct Case {
    std::string text;
    bool tag;
  };
  // A tag is "V" plus three characters, digits or a point, and trailing blanks are allowed; a
  // lower-case "v", a letter, a NUL, too few or too many characters are refused.
  const Case cases[] = {
      {"V100", true},
      {"V001", true},
      {"V1.5", true},
      {"V100  ", true},
      {"V10", false},
      {"VABC", false},
      {"X100", false},
      {"v100", false},
      {"V1A0", false},
      {"", false},
      {"V10 ", false},
      {"V1000", false},
      {std::string("V10\0", 4), false},
      {"    ", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsVersionTag(c.text), c.tag) << '"' << c.text << '"';
}

TEST(VersionTag, ShownWithAPointAfterTheMajorDigit) {
  EXPECT_EQ(ShowVersion("V100"), "V1.00");
  EXPECT_EQ(ShowVersion("V101"), "V1.01");
  EXPECT_EQ(ShowVersion("V230"), "V2.30");
}

// Each Firm value holds a handler tag followed by a handled tag; the last value is short to test
// how it is split.
constexpr const char* kTable = R"([Version]
CurrentVersion=V100
SoftVersionCount=2
FirmVersionCount=4
[Soft]
Version0=V100
Version1=V200
[Firm]
Firm0=V100V100
Firm1=V200V101
Firm2=V300V101
Firm3=V100V1
)";

TEST(VersionTable, PairsComeFromTheFirmSectionInFileOrder) {
  const VersionTable table = VersionTable::FromProfileText(kTable);
  // The four pairs follow FirmVersionCount; the [Soft] entries add none.
  ASSERT_EQ(table.pairs().size(), 4u);
  EXPECT_TRUE(table.VersionHandled("V100", "V100"));
  EXPECT_FALSE(table.VersionHandled("V100", "V101"));
  EXPECT_TRUE(table.VersionHandled("V200", "V101"));
  EXPECT_FALSE(table.VersionHandled("v100", "V100")) << "letter case counts";
  // The first pair that handles a version names the folder.
  EXPECT_EQ(table.HandlerFolder("V101"), "V200");
  EXPECT_EQ(table.HandlerFolder("V999"), "");
  // A short value gives overlapping halves: "V100" and "00V1".
  EXPECT_EQ(table.pairs()[3].handler, "V100");
  EXPECT_EQ(table.pairs()[3].handled, "00V1");
}

TEST(VersionTable, OnlyTheListedPairDecides) {
  const VersionTable onlyNewer =
      VersionTable::FromProfileText("[Version]\nFirmVersionCount=1\n[Firm]\nFirm0=V100V101\n");
  EXPECT_FALSE(onlyNewer.VersionHandled(kProgramVersion, "V100"));
  EXPECT_TRUE(onlyNewer.VersionHandled(kProgramVersion, "V101"));
}

TEST(VersionTable, MissingOrBadCountsGiveAnEmptyTable) {
  // A missing, non-numeric, negative or zero FirmVersionCount yields no pairs even though Firm0 is
  // present.
  const char* texts[] = {
      "",
      "[Version]\nFirmVersionCount=abc\n[Firm]\nFirm0=V100V100\n",
      "[Version]\nFirmVersionCount=-3\n[Firm]\nFirm0=V100V100\n",
      "[Version]\nFirmVersionCount=0\n[Firm]\nFirm0=V100V100\n",
  };
  for (const char* text : texts) {
    const VersionTable table = VersionTable::FromProfileText(text);
    EXPECT_TRUE(table.pairs().empty()) << text;
    EXPECT_FALSE(table.VersionHandled(kProgramVersion, kProgramVersion)) << text;
  }
}

TEST(VersionQuestion, NamesTheOtherVersionThenThisOne) {
  const NumberedTexts texts;
  // The lines are joined by CRLF: text 9062, then the other version's label (9064 for a document,
  // 9060 for a radio) with that version shown, then 9061 with this version.
  EXPECT_EQ(VersionQuestion(texts, "V100", "V101", VersionKind::Document), "T9062\r\nT9064 V1.01\r\nT9061 V1.00");
  EXPECT_EQ(VersionQuestion(texts, "V100", "V200", VersionKind::Radio), "T9062\r\nT9060 V2.00\r\nT9061 V1.00");
}

TEST(StartHandler, StartsTheRegisteredVersionFromItsSubfolder) {
  const VersionTable table = VersionTable::FromProfileText(kTable);
  RecordingStarter starter;
  test::ScriptedPrompter prompter;
  // V101 is first handled by Firm1, so the program is started from "<root>/V200/<program name>"
  // and nothing is asked.
  StartHandler(table, "V101", "/opt/veltro", "veltro-cps", starter, prompter);
  EXPECT_EQ(starter.started, std::vector<std::string>{"/opt/veltro/V200/veltro-cps"});
  EXPECT_TRUE(prompter.asked.empty());
}

TEST(StartHandler, WithoutAHandlerTellsTheUserAndStartsNothing) {
  const VersionTable table = VersionTable::FromProfileText(kTable);
  RecordingStarter starter;
  test::ScriptedPrompter prompter;
  // No pair handles V555, so prompt 9063 is shown and no program is started.
  StartHandler(table, "V555", "/opt/veltro", "veltro-cps", starter, prompter);
  EXPECT_TRUE(starter.started.empty());
  EXPECT_EQ(prompter.AskedIds(), std::vector<int>{9063});
}

}  // namespace
}  // namespace veltro::core
