/*
 * Tests ProfileFile, the INI reader and writer. Parse splits the text into sections and lines; Get
 * and Has find keys case-blind with blanks trimmed, and a value ends at a NUL. Set changes a value
 * in place, appends a new key to its section or a new section at the end, and Serialize gives back
 * every other line as it was, line ends included.
 */
#include "core/shell/profile_file.h"

#include <gtest/gtest.h>

namespace veltro::core {
namespace {

TEST(ProfileFileTest, ReadsValuesWithProfileSemantics) {
  const ProfileFile file = ProfileFile::Parse(
      "; installation settings\r\n"
      "[Language]\r\n"
      "  CurrentLanguage =  2  \r\n"
      "IsFirstRun=0\r\n"
      "Formula=a=b=c\r\n"
      "Empty=\r\n"
      "NoEquals line\r\n"
      "[Other]\n"
      "comPort=7\n");

  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  } const cases[] = {
      {"language", "currentlanguage", "2"},  // case-blind names, blanks dropped
      {"LANGUAGE", "IsFirstRun", "0"},
      {"language", "Formula", "a=b=c"},  // the value keeps further '='
      {"language", "Empty", ""},
      {"language", "comPort", "<none>"},  // a key of another section
      {"other", "COMPORT", "7"},          // LF-only lines are accepted too
      {"missing", "comPort", "<none>"},
      {"language", "NoEquals line", "<none>"},
  };
  for (const Case& c : cases) {
    // The third argument is what Get gives back when there is no such key.
    EXPECT_EQ(file.Get(c.section, c.key, "<none>"), c.expected) << c.section << "/" << c.key;
  }
  // An empty value still counts as present, while a key of another section does not.
  EXPECT_TRUE(file.Has("language", "EMPTY"));
  EXPECT_FALSE(file.Has("language", "comPort"));
}

TEST(ProfileFileTest, ParsesEmbeddedNulAndBom) {
  // Starts with the UTF-8 byte order mark; sizeof - 1 keeps the embedded NUL, which a plain const
  // char* constructor would cut at.
  static constexpr char kRaw[] = "\xEF\xBB\xBF[Msg]\r\n9017=OK\r\n9018=Can\0cel\r\n9019=after\r\n";
  const std::string content(kRaw, sizeof kRaw - 1);
  const ProfileFile file = ProfileFile::Parse(content);
  EXPECT_EQ(file.Get("Msg", "9017"), "OK");
  EXPECT_EQ(file.Get("Msg", "9018"), "Can");  // the value ends at the NUL
  EXPECT_EQ(file.Get("Msg", "9019"), "after");
}

TEST(ProfileFileTest, WriteUpdatesOneKeyAndKeepsTheRest) {
  ProfileFile file = ProfileFile::Parse(
      "; keep me\r\n"
      "[language]\r\n"
      "IsFirstRun=1\r\n"
      "  ComPort = 3\r\n"
      "\r\n"
      "[other]\r\n"
      "x=1\r\n");
  // The key keeps its own spelling and leading blanks ("  ComPort ="), and only the text after '='
  // changes.
  file.Set("LANGUAGE", "comport", "5");
  // A new key goes after the section's last key line, before the blank line that ends it.
  file.Set("language", "CurrentLanguage", "1");
  // An unknown section is appended at the end of the file.
  file.Set("new", "k", "v");
  EXPECT_EQ(file.Serialize(),
            "; keep me\r\n"
            "[language]\r\n"
            "IsFirstRun=1\r\n"
            "  ComPort =5\r\n"
            "CurrentLanguage=1\r\n"
            "\r\n"
            "[other]\r\n"
            "x=1\r\n"
            "[new]\r\n"
            "k=v\r\n");
  // The edited text parses back to the new value.
  EXPECT_EQ(ProfileFile::Parse(file.Serialize()).Get("language", "comPort"), "5");
}

TEST(ProfileFileTest, WriteKeepsLfLineEndsAndStartsEmptyFiles) {
  ProfileFile lf = ProfileFile::Parse("[a]\nx=1\n");
  lf.Set("a", "y", "2");
  // The appended line takes the file's LF line end.
  EXPECT_EQ(lf.Serialize(), "[a]\nx=1\ny=2\n");

  ProfileFile empty;
  empty.Set("language", "IsFirstRun", "0");
  // A file with no lines to copy uses CR LF.
  EXPECT_EQ(empty.Serialize(), "[language]\r\nIsFirstRun=0\r\n");
}

TEST(ProfileFileTest, WriteCannotInjectLines) {
  ProfileFile file;
  // Only the text up to the first line break is kept, so the value reads back as "1" and no [evil]
  // section appears.
  file.Set("language", "comPort", "1\r\n[evil]\r\nx=2");
  EXPECT_EQ(file.Get("language", "comPort"), "1");
  EXPECT_FALSE(file.Has("evil", "x"));
  file.Set("language", "a=b", "1");  // a key with '=' could never be read back
  // The '=' splits the key when the file is read back, so no key "a" appears.
  EXPECT_FALSE(file.Has("language", "a"));
}

}  // namespace
}  // namespace veltro::core
