/*
 * Tests the mysetup.ini store: StartupSetup reads SetupSettings and writes back the startup keys,
 * and ReadSetupSettings parses values with their fallbacks. StoreComPort and StoreCurrentLanguage
 * each change one key and keep the rest of the file. The last test maps a system locale to a
 * LanguageId, and the system's language is passed in whenever a value is missing or unusable.
 */
#include "core/shell/setup_store.h"

#include <gtest/gtest.h>

#include "core/shell/settings_paths.h"
#include "support/test_support.h"

namespace veltro::core {
namespace {

using test::ReadText;
using test::WriteText;

class SetupStoreTest : public ::testing::Test {
 protected:
  // Each test gets a root with a language subfolder, and the settings file path is built from that
  // root.
  SetupStoreTest() {
    std::filesystem::create_directories(root.path() / "language");
    path = SetupFilePath(root.path().string());
  }
  test::TempDir root;
  test::DiskFileStore files;
  std::string path;
};

TEST_F(SetupStoreTest, FirstRunKeepsSystemLanguageAndWritesBack) {
  // IsFirstRun=1 with CurrentLanguage=2 (Chinese) while the system language is English.
  WriteText(path,
            "; installed\r\n[language]\r\nIsFirstRun=1\r\ncomPort=3\r\nHandshaking=0\r\nStopBit=1\r\n"
            "CurrentLanguage=2\r\n");
  const SetupSettings s = StartupSetup(files, path, LanguageId::English);
  EXPECT_TRUE(s.IsFirstRun);
  EXPECT_EQ(s.CommPortNo, 3);
  EXPECT_EQ(s.StopBitSetting, 1);
  EXPECT_EQ(s.language, LanguageId::English);  // CurrentLanguage is not read on the first run
  // On the first run IsFirstRun becomes 0 and CurrentLanguage is set to 1, the system's English,
  // each in its own line, while every other line is kept.
  EXPECT_EQ(ReadText(path),
            "; installed\r\n[language]\r\nIsFirstRun=0\r\ncomPort=3\r\nHandshaking=0\r\nStopBit=1\r\n"
            "CurrentLanguage=1\r\n");

  // The next start takes the language from the file.
  const SetupSettings next = StartupSetup(files, path, LanguageId::Chinese);
  EXPECT_FALSE(next.IsFirstRun);
  // The file's CurrentLanguage=1 now wins over the system's Chinese.
  EXPECT_EQ(next.language, LanguageId::English);
}

TEST_F(SetupStoreTest, ValuesAndTheirFallbacks) {
  struct Case {
    const char* content;
    bool firstRun;
    int port;
    LanguageId language;
  } const cases[] = {
      {"[language]\nIsFirstRun=False\ncomPort=16\nCurrentLanguage=2\n", false, 16, LanguageId::Chinese},
      {"[LANGUAGE]\nisfirstrun = TRUE\nCOMPORT = 7 \n", true, 7, LanguageId::English},
      {"[language]\nIsFirstRun=-1\ncomPort=2.5\n", true, 2, LanguageId::English},  // rounded half to even
      {"[language]\nIsFirstRun=yes\ncomPort=17\nCurrentLanguage=3\n", false, 1, LanguageId::English},
      {"[language]\ncomPort=0\nCurrentLanguage=\n", false, 1, LanguageId::English},
      {"[language]\ncomPort=COM4\nCurrentLanguage=chinese\n", false, 1, LanguageId::English},
      {"[other]\ncomPort=5\nCurrentLanguage=2\n", false, 1, LanguageId::English},
      {"", false, 1, LanguageId::English},
      {"\x01\xFF garbage \x00\n[[[\n=\n", false, 1, LanguageId::English},
  };
  for (const Case& c : cases) {
    // The system language passed here is English, the fallback in every case below.
    const SetupSettings s = ReadSetupSettings(ProfileFile::Parse(c.content), LanguageId::English);
    EXPECT_EQ(s.IsFirstRun, c.firstRun) << c.content;
    EXPECT_EQ(s.CommPortNo, c.port) << c.content;
    EXPECT_EQ(s.language, c.language) << c.content;
  }
  // Without a usable CurrentLanguage the system's language stays.
  EXPECT_EQ(ReadSetupSettings(ProfileFile::Parse("[language]\nCurrentLanguage=9\n"), LanguageId::Chinese).language,
            LanguageId::Chinese);
}

TEST_F(SetupStoreTest, MissingFileIsCreatedWithTheStartupKeys) {
  // No file: port 1 and the system language, and both keys are written, Chinese as 2.
  const SetupSettings s = StartupSetup(files, path, LanguageId::Chinese);
  EXPECT_EQ(s.CommPortNo, 1);
  EXPECT_EQ(s.language, LanguageId::Chinese);
  const ProfileFile written = ProfileFile::Parse(ReadText(path));
  EXPECT_EQ(written.Get("language", "comPort"), "1");
  EXPECT_EQ(written.Get("language", "CurrentLanguage"), "2");
}

TEST_F(SetupStoreTest, UnreadableFileIsNeverOverwritten) {
  // Larger than any settings file the program accepts.
  const std::string huge = "[language]\r\ncomPort=4\r\n; " + std::string(2 << 20, 'x') + "\r\n";
  WriteText(path, huge);
  const SetupSettings s = StartupSetup(files, path, LanguageId::Chinese);
  // A file that cannot be read gives the defaults, and the store refuses to write over it.
  EXPECT_EQ(s.CommPortNo, 1);
  EXPECT_EQ(s.language, LanguageId::Chinese);
  EXPECT_FALSE(StoreComPort(files, path, 5));
  EXPECT_EQ(ReadText(path), huge);
}

// Each store writes only its own key, and the [extra] section survives.
TEST_F(SetupStoreTest, DialogsStoreOneKeyAndKeepTheRest) {
  WriteText(path, "[language]\r\nIsFirstRun=0\r\ncomPort=3\r\nCurrentLanguage=1\r\n[extra]\r\nk=v\r\n");
  ASSERT_TRUE(StoreComPort(files, path, 12));
  ASSERT_TRUE(StoreCurrentLanguage(files, path, LanguageId::Chinese));
  EXPECT_EQ(ReadText(path), "[language]\r\nIsFirstRun=0\r\ncomPort=12\r\nCurrentLanguage=2\r\n[extra]\r\nk=v\r\n");
}

// The port dialog remembers the cable's by-id name beside the number; a
// port without one clears it, and a file that never had it stays without.
TEST_F(SetupStoreTest, PortKeepsTheCablesByIdName) {
  const std::string cable = "/dev/serial/by-id/usb-1a86_USB_Serial-if00-port0";
  WriteText(path, "[language]\r\ncomPort=3\r\n");
  // The by-id name is written as comPortId right after comPort.
  ASSERT_TRUE(StoreComPort(files, path, 2, cable));
  EXPECT_EQ(ReadText(path), "[language]\r\ncomPort=2\r\ncomPortId=" + cable + "\r\n");
  EXPECT_EQ(StartupSetup(files, path, LanguageId::English).CommPortId, cable);
  // A port given without a name leaves CommPortId empty on the next start.
  ASSERT_TRUE(StoreComPort(files, path, 4));
  EXPECT_EQ(StartupSetup(files, path, LanguageId::English).CommPortId, "");
  EXPECT_EQ(StartupSetup(files, path, LanguageId::English).CommPortNo, 4);
}

TEST(SystemLanguageTest, OnlyThePrcLocaleIsChinese) {
  // 0x0804 is Chinese; 0x0404 and 0x0409 stay English.
  EXPECT_EQ(LanguageFromLcid(0x0804), LanguageId::Chinese);
  EXPECT_EQ(LanguageFromLcid(0x0404), LanguageId::English);  // Taiwan
  EXPECT_EQ(LanguageFromLcid(0x0409), LanguageId::English);
  // Only the zh_CN locale name, whatever follows it, gives Chinese.
  EXPECT_EQ(LanguageFromLocaleName("zh_CN.UTF-8"), LanguageId::Chinese);
  EXPECT_EQ(LanguageFromLocaleName("zh_TW"), LanguageId::English);
  EXPECT_EQ(LanguageFromLocaleName("de_DE"), LanguageId::English);
}

}  // namespace
}  // namespace veltro::core
