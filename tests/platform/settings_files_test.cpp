// mysetup.ini as the start routine meets it on real disks: a full disk, and
// a settings file that is a link.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/shell/setup_store.h"
#include "platform/qt_file_store.h"
#include "support/small_disk.h"
#include "support/test_support.h"

namespace veltro::platform {
namespace {

namespace fs = std::filesystem;
using core::Bytes;

Bytes AsBytes(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

TEST(SettingsFilesTest, StartingOnAFullDiskKeepsMySetup) {
  test::SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.problem();
  // As the last start left it (nothing to write), and a first run (IsFirstRun
  // to be cleared: the write fails).
  const std::string contents[] = {
      "[language]\r\ncomPort=3\r\nCurrentLanguage=2\r\n",
      "[language]\r\nIsFirstRun=1\r\ncomPort=3\r\nCurrentLanguage=2\r\n",
  };
  QtFileStore files;
  for (const std::string& content : contents) {
    const std::string path = disk.File("mysetup.ini");
    test::WriteBytes(path, AsBytes(content));
    disk.Fill();
    const core::SetupSettings settings = core::StartupSetup(files, path, core::LanguageId::English);
    EXPECT_EQ(settings.CommPortNo, 3);
    EXPECT_EQ(test::ReadBytes(path), AsBytes(content));
    disk.Free();
  }
}

TEST(SettingsFilesTest, ALinkedMySetupIsWrittenOnlyWhenItPointsToAFile) {
  test::TempDir dir;
  QtFileStore files;
  // A link to something that is not a file (as root even a device would do):
  // it is left alone, and the program still starts with its defaults.
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  fs::create_symlink(dir.File("fifo"), dir.File("mysetup.ini"));
  core::StartupSetup(files, dir.File("mysetup.ini"), core::LanguageId::English);
  EXPECT_TRUE(fs::is_fifo(dir.File("fifo")));
  EXPECT_TRUE(fs::is_symlink(dir.File("mysetup.ini")));

  // A link to a regular file (a settings file kept elsewhere) updates it.
  fs::remove(dir.File("mysetup.ini"));
  test::WriteBytes(dir.File("kept.ini"), AsBytes("[language]\nIsFirstRun=1\n"));
  fs::create_symlink(dir.File("kept.ini"), dir.File("mysetup.ini"));
  core::StartupSetup(files, dir.File("mysetup.ini"), core::LanguageId::English);
  EXPECT_TRUE(fs::is_symlink(dir.File("mysetup.ini")));
  EXPECT_EQ(test::ReadBytes(dir.File("kept.ini")), AsBytes("[language]\nIsFirstRun=0\ncomPort=1\nCurrentLanguage=1\n"));
}

}  // namespace
}  // namespace veltro::platform
