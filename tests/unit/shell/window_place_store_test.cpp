/*
 * Checks how the window place is read from and stored in a settings file under a temporary home
 * folder. Reading takes each of the four keys from the section named by the title and keeps the
 * matching default for any key that is missing or not a number. Storing writes the four keys of
 * one title's section and leaves other sections and lines in place. A path that cannot be read as
 * a file yields the defaults, and storing to it fails.
 */
#include "core/shell/window_place_store.h"

#include <gtest/gtest.h>

#include "core/shell/settings_paths.h"
#include "support/test_support.h"

namespace veltro::core {
namespace {

using test::ReadText;
using test::WriteText;

// Defaults that differ from every value the files hold, so a kept default is easy to tell from a
// read one.
const WindowPlace kDefaults{1000, 1000, 16200, 9500};
constexpr const char* kTitle = "Veltro CPS";

class WindowPlaceStoreTest : public ::testing::Test {
 protected:
  test::TempDir home;
  test::DiskFileStore files;
  std::string path = WindowPlaceFilePath(home.path().string());
};

TEST_F(WindowPlaceStoreTest, ReadsWhatIsThereAndKeepsDefaultsForTheRest) {
  struct Case {
    const char* what;
    const char* text;  // nullptr: no file
    WindowPlace expected;
  };
  // In the third case only left and top are given, so width and height keep 16200 and 9500. 1234.9
  // becomes 1234 and -45 stays negative. In the fourth case 1e300 counts as no number, so the
  // default is kept.
  const Case cases[] = {
      {"no file", nullptr, kDefaults},
      {"all four", "[Veltro CPS]\nMainLeft=15\nMainTop=30\nMainWidth=15000\nMainHeight=9000\n", {15, 30, 15000, 9000}},
      {"decimals cut, case and blanks ignored",
       "[veltro cps]\nmainleft = 1234.9 \nMAINTOP=-45\n",
       {1234, -45, 16200, 9500}},
      {"no numbers", "[Veltro CPS]\nMainLeft=abc\nMainWidth=\nMainHeight=1e300\n", kDefaults},
      {"another title's place", "[Other]\nMainLeft=15\n", kDefaults},
  };
  for (const Case& c : cases) {
    // Removes the previous case's file so the "no file" case and each later case start from
    // nothing.
    std::filesystem::remove(path);
    if (c.text) WriteText(path, c.text);
    EXPECT_EQ(ReadWindowPlace(files, path, kTitle, kDefaults), c.expected) << c.what;
  }
}

TEST_F(WindowPlaceStoreTest, StoresTheFourKeysKeepingTheRestAndReadsThemBack) {
  // A comment line, a foreign section and CRLF line ends, which the store must keep.
  WriteText(path, "; kept\r\n[Other]\r\nKey=1\r\n");
  ASSERT_TRUE(StoreWindowPlace(files, path, kTitle, {15, 30, 15000, 9000}));
  EXPECT_EQ(ReadWindowPlace(files, path, kTitle, kDefaults), (WindowPlace{15, 30, 15000, 9000}));
  // The other language's title keeps a place of its own.
  ASSERT_TRUE(StoreWindowPlace(files, path, "\xE5\xB0\x8F", {1, 2, 3, 4}));
  // A second title gets its own section in the same file, and the first title's place must still
  // read back unchanged.
  EXPECT_EQ(ReadWindowPlace(files, path, "\xE5\xB0\x8F", kDefaults), (WindowPlace{1, 2, 3, 4}));
  EXPECT_EQ(ReadWindowPlace(files, path, kTitle, kDefaults), (WindowPlace{15, 30, 15000, 9000}));
  const std::string text = ReadText(path);
  EXPECT_NE(text.find("; kept"), std::string::npos);
  EXPECT_NE(text.find("Key=1"), std::string::npos);
}

TEST_F(WindowPlaceStoreTest, AFileThatCannotBeReadIsNeitherReadNorReplaced) {
  // A directory at the file's path makes both reading and storing fail.
  std::filesystem::create_directory(path);  // unreadable as a file, even for root
  EXPECT_EQ(ReadWindowPlace(files, path, kTitle, kDefaults), kDefaults);
  EXPECT_FALSE(StoreWindowPlace(files, path, kTitle, {1, 2, 3, 4}));
  // A failed store must not have replaced the directory.
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

}  // namespace
}  // namespace veltro::core
