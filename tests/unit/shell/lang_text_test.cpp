/*
 * Tests LanguageTexts, which maps a text number to a section name with LangSection and gives back
 * that number's trimmed value from that section, or empty text. FromProfileText indexes the file
 * once. One test holds that index against ProfileFile lookups on the same content, and another
 * walks the section table at its boundaries.
 */
#include "core/shell/lang_text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/shell/profile_file.h"

namespace veltro::core {
namespace {

TEST(LangTextTest, NumberChoosesTheSection) {
  // The section names differ in case from those LangSection gives, and 9017 under [OTHER] sits in
  // the wrong section, so it must not be found there.
  const LanguageTexts texts = LanguageTexts::FromProfileText(
      "[OTHER]\r\n8999=other\r\n9017=wrong section\r\n"
      "[msg]\r\n9017= OK \r\n9000=first msg\r\n"
      "[Menu]\r\n10000=File\r\n"
      "[KeySet]\r\n29999=last key\r\n"
      "[Others]\r\n30000=others\r\n"
      "[Lang]\r\n23003=  中文  \r\n");
  struct Case {
    int number;
    const char* section;
    const char* text;
  } const cases[] = {
      {8999, "OTHER", "other"}, {9000, "Msg", "first msg"},    {9017, "Msg", "OK"},
      {10000, "Menu", "File"},  {29999, "KeySet", "last key"}, {30000, "Others", "others"},
      {23003, "Lang", "中文"},  {12000, "Main", ""},           {-5, "OTHER", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LangSection(c.number), c.section) << c.number;
    EXPECT_EQ(texts.LangText(c.number), c.text) << c.number;
    // Text and LangText must agree for every number.
    EXPECT_EQ(texts.Text(c.number), c.text) << c.number;
  }
}

// The texts are indexed once; each must be found exactly where a look-up of
// its number by name in the file finds it.
TEST(LangTextTest, IndexAgreesWithLookUpByName) {
  // The traps: a key before any section, blanks around key and value, a repeated key and a
  // reopened section, a leading zero, a comment line, signed numbers and a value that holds '='.
  const std::string content =
      "9001=before any section\n"
      "[msg]\n 9002 = spaced \n9003=first\n9003=second\n09004=leading zero\n; 9005=comment\n"
      "[Menu]\n9006=in the wrong section\n10000=menu\n"
      "[MSG]\n9006=section again\n9003=third\n"
      "[OTHER]\n0=zero\n-5=minus\n+7=plus\n"
      "[Others]\n30000=a=b\n";
  const LanguageTexts texts = LanguageTexts::FromProfileText(content);
  const ProfileFile file = ProfileFile::Parse(content);
  for (const int number : {9001, 9002, 9003, 9004, 9005, 9006, 10000, 0, -5, 7, 30000}) {
    // ProfileFile::Get is the reference, so the index must trim, match case-blind and pick
    // duplicates in the same way.
    EXPECT_EQ(texts.LangText(number), file.Get(LangSection(number), std::to_string(number))) << number;
  }
  // When a key is repeated the first one wins, even over a later copy in the reopened [MSG].
  EXPECT_EQ(texts.LangText(9003), "first");
  EXPECT_EQ(texts.LangText(9006), "section again");
  // "09004" is not the key "9004", so the number has no text.
  EXPECT_EQ(texts.LangText(9004), "");
  EXPECT_EQ(texts.LangText(30000), "a=b");
}

TEST(LangTextTest, SectionTableMatchesTheThousands) {
  // Each pair is a number at or near the edge of a section's range.
  const std::pair<int, const char*> bounds[] = {
      {10999, "Menu"},    {11000, "ToolBar"},  {13500, "Model"},   {14000, "ChannelInfo"}, {15999, "ChannelEdit"},
      {16000, "Option"},  {17000, "Radio"},    {18000, "DTMF"},    {19000, "TestFre"},     {20000, "EMG"},
      {21000, "Local"},   {22000, "Port"},     {23100, "Lang"},    {24000, "About"},       {25000, "CHEdit"},
      {26031, "CHBatch"}, {27000, "AlertSet"}, {28999, "ScanSet"}, {29000, "KeySet"},      {1000000, "Others"},
  };
  for (const auto& [number, section] : bounds) EXPECT_EQ(LangSection(number), section) << number;
}

TEST(LangTextTest, MissingFileOrEmptyValueGivesEmptyText) {
  // A default LanguageTexts behaves like an empty file.
  EXPECT_EQ(LanguageTexts().LangText(9017), "");
  EXPECT_EQ(LanguageTexts::FromProfileText("").LangText(9017), "");
  const LanguageTexts texts = LanguageTexts::FromProfileText("[Msg]\n9017=\n");
  EXPECT_EQ(texts.LangText(9017), "");
  EXPECT_EQ(texts.LangText(9018), "");
}

TEST(LangTextTest, FileNames) {
  EXPECT_EQ(LanguageFileName(LanguageId::English), "english.ini");
  EXPECT_EQ(LanguageFileName(LanguageId::Chinese), "chinese.ini");
}

}  // namespace
}  // namespace veltro::core
