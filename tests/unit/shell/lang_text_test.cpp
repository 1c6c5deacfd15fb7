#include "core/shell/lang_text.h"

#include <gtest/gtest.h>

namespace veltro::core {
namespace {

TEST(LangTextTest, NumberChoosesTheSection) {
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
    EXPECT_EQ(texts.Text(c.number), c.text) << c.number;
  }
}

TEST(LangTextTest, SectionTableMatchesTheThousands) {
  const std::pair<int, const char*> bounds[] = {
      {10999, "Menu"},    {11000, "ToolBar"},  {13500, "Model"},   {14000, "ChannelInfo"}, {15999, "ChannelEdit"},
      {16000, "Option"},  {17000, "Radio"},    {18000, "DTMF"},    {19000, "TestFre"},     {20000, "EMG"},
      {21000, "Local"},   {22000, "Port"},     {23100, "Lang"},    {24000, "About"},       {25000, "CHEdit"},
      {26031, "CHBatch"}, {27000, "AlertSet"}, {28999, "ScanSet"}, {29000, "KeySet"},      {1000000, "Others"},
  };
  for (const auto& [number, section] : bounds) EXPECT_EQ(LangSection(number), section) << number;
}

TEST(LangTextTest, MissingFileOrEmptyValueGivesEmptyText) {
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
