// How the settings files are written: only when their content changes, a
// damaged binary store kept aside before a fresh one replaces it, and
// mysetup.ini understood with CR, LF or CR LF line ends.
#include <gtest/gtest.h>

#include <functional>

#include "core/shell/batch_flag_store.h"
#include "core/shell/feature_flag_store.h"
#include "core/shell/fixed_record.h"
#include "core/shell/settings_paths.h"
#include "core/shell/setup_store.h"
#include "support/test_support.h"

namespace veltro::core {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// Real files; counts the writes and fails those `refuse` picks.
class CountingStore : public test::DiskFileStore {
 public:
  // Each call counts as a write, refused ones too; a refused call leaves the disk as it was and
  // fails with the path in its message.
  Result<void> WriteAtomic(const std::string& path, const Bytes& bytes) override {
    ++writes;
    if (refuse && refuse(path)) return Fail(ErrorCode::FileError, path + ": No space left on device");
    return DiskFileStore::WriteAtomic(path, bytes);
  }
  int writes = 0;
  // When unset, no write is refused.
  std::function<bool(const std::string&)> refuse;
};

Bytes AsBytes(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

class SettingsWritesTest : public ::testing::Test {
 protected:
  // A file name inside the test's temporary folder.
  std::string Path(const std::string& name) const { return dir.File(name); }
  test::TempDir dir;
  CountingStore files;
};

TEST_F(SettingsWritesTest, AnUnchangedSettingIsNotWritten) {
  const std::string setup = Path("mysetup.ini");
  WriteBytes(setup, AsBytes("[language]\r\ncomPort=4\r\nCurrentLanguage=2\r\n"));
  // The file already holds what startup needs, so nothing is written.
  StartupSetup(files, setup, LanguageId::English);
  EXPECT_EQ(files.writes, 0);
  // The same port as on disk leaves the file alone; a different one costs one write.
  ASSERT_TRUE(StoreComPort(files, setup, 4));
  EXPECT_EQ(files.writes, 0);
  ASSERT_TRUE(StoreComPort(files, setup, 5));
  EXPECT_EQ(files.writes, 1);

  const std::string flags = FeatureFlagFilePath(dir.path().string());
  WriteBytes(flags, {1, 0, 0, 1});
  // The store compares with the bytes on disk, so an equal record is not written again.
  ASSERT_TRUE(SaveFeatureFlags(files, flags, FeatureFlags{1, 0, 0, 1}));
  EXPECT_EQ(files.writes, 1);
  ASSERT_TRUE(SaveFeatureFlags(files, flags, FeatureFlags{1, 1, 0, 1}));
  EXPECT_EQ(files.writes, 2);
  EXPECT_EQ(ReadBytes(flags), (Bytes{1, 1, 0, 1}));
}

TEST_F(SettingsWritesTest, MySetupIsUnderstoodWithAnyLineEnd) {
  struct Case {
    const char* name;
    const char* end;
  };
  // Bare CR counts as a line end too.
  const Case cases[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};
  for (const Case& c : cases) {
    const std::string e = c.end;
    const std::string setup = Path(std::string("mysetup-") + c.name + ".ini");
    WriteBytes(setup, AsBytes("; kept" + e + "[language]" + e + "IsFirstRun=0" + e + "comPort=5" + e +
                              "CurrentLanguage=2" + e));
    const SetupSettings s = StartupSetup(files, setup, LanguageId::English);
    EXPECT_EQ(s.CommPortNo, 5) << c.name;
    // CurrentLanguage=2 stands for Chinese.
    EXPECT_EQ(s.language, LanguageId::Chinese) << c.name;

    // A changed key is replaced in place; nothing is appended and the line
    // ends stay as they were.
    ASSERT_TRUE(StoreComPort(files, setup, 9)) << c.name;
    EXPECT_EQ(ReadBytes(setup),
              AsBytes("; kept" + e + "[language]" + e + "IsFirstRun=0" + e + "comPort=9" + e + "CurrentLanguage=2" + e))
        << c.name;
  }
}

TEST_F(SettingsWritesTest, ADamagedStoreIsKeptAsideBeforeAFreshOneIsWritten) {
  const std::string folder = dir.path().string();
  struct Case {
    const char* name;
    std::string path;
    std::function<Result<void>()> save;
    std::size_t length;
  };
  // Each store is given with its record length and a save that writes a default record.
  const Case cases[] = {
      {"Setting.ini", FeatureFlagFilePath(folder),
       [&] { return SaveFeatureFlags(files, FeatureFlagFilePath(folder), {}); }, kFeatureFlagRecordSize},
      {"BatchFun.ini", BatchFunFilePath(folder), [&] { return SaveBatchFlags(files, BatchFunFilePath(folder), {}); },
       kBatchFieldCount},
  };
  for (const Case& c : cases) {
    // Text and a NUL that neither store takes as its record.
    const Bytes damaged = {'d', 'a', 'm', 'a', 'g', 'e', 'd', '\n', 0};
    WriteBytes(c.path, damaged);

    // Kept aside once; asking again finds the copy and tells nothing new.
    const auto first = KeepDamagedRecordAside(files, c.path, c.length);
    ASSERT_TRUE(first) << c.name;
    // The first copy goes next to the store with ".damaged" appended.
    EXPECT_EQ(first->keptAs, c.path + ".damaged") << c.name;
    EXPECT_TRUE(first->newlyKept) << c.name;
    const auto again = KeepDamagedRecordAside(files, c.path, c.length);
    ASSERT_TRUE(again) << c.name;
    // The copy is already there, so the second call keeps nothing new.
    EXPECT_FALSE(again->newlyKept) << c.name;

    ASSERT_TRUE(c.save()) << c.name;
    // The save replaced the store with a zero record of the store's length and left the copy as it
    // was.
    EXPECT_EQ(ReadBytes(c.path), Bytes(c.length, 0)) << c.name;
    EXPECT_EQ(ReadBytes(c.path + ".damaged"), damaged) << c.name;

    // A later, different damage does not overwrite the first copy.
    const Bytes other = {'x'};
    WriteBytes(c.path, other);
    ASSERT_TRUE(c.save()) << c.name;
    EXPECT_EQ(ReadBytes(c.path + ".damaged"), damaged) << c.name;
    // The new damage goes to the next free name, ".damaged.2".
    EXPECT_EQ(ReadBytes(c.path + ".damaged.2"), other) << c.name;
  }
}

TEST_F(SettingsWritesTest, ADamagedStoreThatCannotBeKeptAsideIsNotReplaced) {
  const std::string path = FeatureFlagFilePath(dir.path().string());
  const Bytes damaged = {1, 2, 3, 4, 5, 6};
  WriteBytes(path, damaged);
  // Only writes of the ".damaged" copy are refused.
  files.refuse = [](const std::string& p) { return p.ends_with(".damaged"); };
  const auto saved = SaveFeatureFlags(files, path, FeatureFlags{1, 1, 1, 1});
  ASSERT_FALSE(saved);
  // The error names the copy that could not be written, and the store keeps its damaged bytes.
  EXPECT_EQ(saved.error().context, path + ".damaged: No space left on device");
  EXPECT_EQ(ReadBytes(path), damaged);
}

}  // namespace
}  // namespace veltro::core
