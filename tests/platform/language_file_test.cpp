/*
 * Checks that language files are turned into UTF-8 before they are parsed. Legacy GBK bytes give
 * the same texts as UTF-8, and UTF-8 passes through with only a leading byte order mark dropped.
 * Texts load by language from the language folder, and a missing file gives empty texts.
 */
#include "platform/language_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_support.h"

namespace veltro::platform {
namespace {

TEST(LanguageFileTest, LegacyGbkFileReadsLikeItsUtf8Twin) {
  // "确定" and "取消" in GBK.
  const QByteArray gbk("[Msg]\r\n9017=\xC8\xB7\xB6\xA8\r\n9018=\xC8\xA1\xCF\xFB\r\n");
  const core::LanguageTexts texts = core::LanguageTexts::FromProfileText(LanguageBytesToUtf8(gbk));
  EXPECT_EQ(texts.LangText(9017), "确定");
  EXPECT_EQ(texts.LangText(9018), "取消");
}

TEST(LanguageFileTest, Utf8StaysAsItIs) {
  struct Case {
    QByteArray bytes;
    std::string expected;
  } const cases[] = {
      {QByteArray("[Msg]\n9017=OK\n"), "[Msg]\n9017=OK\n"},
      {QByteArray("\xEF\xBB\xBF[Lang]\n23003=中文\n"), "[Lang]\n23003=中文\n"},
      {QByteArray(), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageBytesToUtf8(c.bytes), c.expected);
}

TEST(LanguageFileTest, LoadsFromTheLanguageFolderAndMissingFileGivesNoTexts) {
  test::TempDir program;
  std::filesystem::create_directories(program.path() / "language");
  const std::string text = "[Main]\r\n12000=Veltro CPS\r\n";
  test::WriteBytes(program.File("language/english.ini"), core::Bytes(text.begin(), text.end()));

  // English reads english.ini. No file exists for Chinese here, so its lookup gives an empty text
  // rather than an error.
  EXPECT_EQ(LoadLanguageTexts(program.path().string(), core::LanguageId::English).LangText(12000), "Veltro CPS");
  EXPECT_EQ(LoadLanguageTexts(program.path().string(), core::LanguageId::Chinese).LangText(12000), "");
}

}  // namespace
}  // namespace veltro::platform
