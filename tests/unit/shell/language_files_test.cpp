// The installed language files against the text numbers the program asks for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "core/shell/lang_text.h"
#include "core/shell/text_numbers.h"

namespace veltro::core {
namespace {

// Empty when VELTRO_SOURCE is unset; the parameterized test stops on that.
std::string LanguageFolder() {
  const char* source = std::getenv("VELTRO_SOURCE");
  return source ? std::string(source) + "/data/program/language/" : std::string();
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Number of code points, or -1 when the text is not well-formed UTF-8.
long Utf8Length(const std::string& text) {
  // The lead byte gives how many continuation bytes follow: 110xxxxx one, 1110xxxx two, 11110xxx
  // three. Any other byte at or above 0x80 gives -1; for example "中", E4 B8 AD, counts as one.
  long count = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    if (lead >= 0x80) {
      if ((lead & 0xE0) == 0xC0) {
        extra = 1;
      } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
      } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
      } else {
        return -1;
      }
    }
    // The last continuation byte, at i + extra, must lie inside the text, or the sequence is cut
    // short.
    if (i + extra >= text.size() && extra > 0) return -1;
    for (std::size_t k = 1; k <= extra; ++k) {
      // Each continuation byte must have the form 10xxxxxx.
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return -1;
    }
    i += extra + 1;
    ++count;
  }
  return count;
}

// Runs once for each LanguageId named below.
class LanguageFilesTest : public ::testing::TestWithParam<LanguageId> {};

TEST_P(LanguageFilesTest, EveryNumberTheProgramAsksForHasAText) {
  ASSERT_FALSE(LanguageFolder().empty()) << "VELTRO_SOURCE is not set";
  const std::string content = ReadFile(LanguageFolder() + LanguageFileName(GetParam()));
  // Empty content also means the file is missing.
  ASSERT_FALSE(content.empty()) << LanguageFileName(GetParam());
  ASSERT_GE(Utf8Length(content), 0) << "not UTF-8";
  const LanguageTexts texts = LanguageTexts::FromProfileText(content);

  int checked = 0;
  // Every number from first to last, both included, must have a non-empty text in each language.
  for (const TextNumberRange& range : TextNumberRanges()) {
    for (int n = range.first; n <= range.last; ++n, ++checked) {
      const std::string text = texts.LangText(n);
      // The message names the section where the number was looked for.
      EXPECT_FALSE(text.empty()) << LanguageFileName(GetParam()) << ": no text " << n << " in [" << LangSection(n)
                                 << "]";
      // The radio-era readers stop at 254 characters.
      EXPECT_LE(Utf8Length(text), 254) << n;
    }
  }
  // Counts every number in every range.
  EXPECT_GT(checked, 400);  // the table is not accidentally cut short
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LanguageFilesTest, ::testing::Values(LanguageId::English, LanguageId::Chinese));

TEST(LanguageFilesContentTest, TitleAndStandardButtons) {
  // With no folder set, the names below are read from the working directory instead.
  const LanguageTexts english = LanguageTexts::FromProfileText(ReadFile(LanguageFolder() + "english.ini"));
  const LanguageTexts chinese = LanguageTexts::FromProfileText(ReadFile(LanguageFolder() + "chinese.ini"));
  EXPECT_EQ(english.LangText(12000), "Veltro CPS");
  EXPECT_EQ(english.LangText(9017), "OK");
  EXPECT_EQ(chinese.LangText(9017), "确定");
  EXPECT_EQ(chinese.LangText(9018), "取消");
  // The six programmable keys are told apart by their frame captions.
  for (const LanguageTexts* texts : {&english, &chinese}) {
    std::set<std::string> keyNames;
    // The set keeps only distinct captions, so a size below six means two keys share a name.
    for (int n : {29003, 29004, 29007, 29008, 29009, 29010}) keyNames.insert(texts->LangText(n));
    EXPECT_EQ(keyNames.size(), 6u);
  }
}

}  // namespace
}  // namespace veltro::core
