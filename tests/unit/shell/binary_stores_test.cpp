/*
 * Tests the three binary settings stores and the confirm-answer rule against real files in a
 * temporary folder. The habit record is read and written as five two-byte words, the feature flags
 * as raw bytes, and the batch flags as one byte per field. Each store's load falls back to its
 * default when its file is missing, empty, the wrong length or not a file at all.
 * ApplyConfirmAnswer is checked on its own, with no files involved.
 */
#include <gtest/gtest.h>

#include "core/shell/batch_flag_store.h"
#include "core/shell/feature_flag_store.h"
#include "core/shell/settings_paths.h"
#include "core/shell/user_preferences_store.h"
#include "support/test_support.h"

namespace veltro::core {
namespace {

using test::DiskFileStore;
using test::TempDir;

// Compares all five preference flags one by one so whole records can go into EXPECT_TRUE; a flag
// that is not listed here is never compared.
bool operator==(const Preferences& a, const Preferences& b) {
  return a.PasteNoPrompt == b.PasteNoPrompt && a.PasteInsert == b.PasteInsert && a.DeleteNoPrompt == b.DeleteNoPrompt &&
         a.DeleteShift == b.DeleteShift && a.UseOffset == b.UseOffset;
}

// How a store file may look on disk before the program starts.
struct FileShape {
  // Shown through SCOPED_TRACE, so a failure names the shape that caused it.
  const char* name;
  // False means Place writes nothing and the store file stays absent.
  bool exists;
  Bytes content;
};

class BinaryStoresTest : public ::testing::Test {
 protected:
  // Writes the shape's bytes only when it should exist, so "missing" and "empty" stay two
  // different cases.
  void Place(const std::string& path, const FileShape& shape) {
    if (shape.exists) test::WriteBytes(path, shape.content);
  }
  // Each test gets its own folder; DiskFileStore goes to real files in it.
  TempDir dir;
  DiskFileStore files;
};

TEST_F(BinaryStoresTest, HabitRecordReadsEachPreferenceFromItsWord) {
  const std::string path = HabitFilePath(dir.path().string());
  // Ten bytes are five words, one per flag in the order PasteNoPrompt, PasteInsert,
  // DeleteNoPrompt, DeleteShift, UseOffset, so 0xFF 0xFF in words 0 and 4 sets only the first and
  // last flags.
  test::WriteBytes(path, {0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF});
  const Preferences prefs = LoadUserPreferences(files, path);
  EXPECT_TRUE(prefs.PasteNoPrompt);
  EXPECT_FALSE(prefs.PasteInsert);
  EXPECT_FALSE(prefs.DeleteNoPrompt);
  EXPECT_FALSE(prefs.DeleteShift);
  EXPECT_TRUE(prefs.UseOffset);

  // A stray nonzero byte in either half of a word still reads as true.
  const Preferences odd = ParseUserPreferences({0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00});
  EXPECT_TRUE(odd.PasteInsert);
  EXPECT_TRUE(odd.DeleteShift);
  EXPECT_FALSE(odd.PasteNoPrompt || odd.DeleteNoPrompt || odd.UseOffset);
}

TEST_F(BinaryStoresTest, HabitRoundTripWritesMinusOneAndZero) {
  const std::string path = HabitFilePath(dir.path().string());
  Preferences prefs;
  prefs.PasteInsert = true;
  prefs.DeleteShift = true;
  ASSERT_TRUE(SaveUserPreferences(files, path, prefs));
  // A true flag is written as 0xFF 0xFF, the 16-bit -1, and a false one as 0 0, so PasteInsert and
  // DeleteShift land in words 1 and 3.
  EXPECT_EQ(test::ReadBytes(path), (Bytes{0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0}));
  EXPECT_TRUE(LoadUserPreferences(files, path) == prefs);
}

TEST_F(BinaryStoresTest, DamagedStoresFallBackToTheirDefaults) {
  // Lengths 0, 1, 9 and 40 all miss the ten-byte habit record; the text garbage is thirteen bytes
  // of INI-like text.
  const FileShape shapes[] = {
      {"missing", false, {}},
      {"empty", true, {}},
      {"one byte", true, {0xFF}},
      {"too short", true, Bytes(9, 0xFF)},
      {"too long", true, Bytes(40, 0xFF)},
      {"text garbage", true, Bytes{'[', 'x', ']', '\r', '\n', 'a', '=', '1', '\r', '\n', 0x00, 0xFE, 0x7F}},
  };
  for (const FileShape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    // A fresh folder for each shape, so no file left by the previous shape can hide a missing-file
    // case.
    TempDir fresh;
    const std::string folder = fresh.path().string();
    Place(HabitFilePath(folder), shape);
    Place(FeatureFlagFilePath(folder), shape);
    Place(BatchFunFilePath(folder), shape);

    // Damage gives default preferences and four zero feature flags.
    EXPECT_TRUE(LoadUserPreferences(files, HabitFilePath(folder)) == Preferences{});
    EXPECT_EQ(LoadFeatureFlags(files, FeatureFlagFilePath(folder)), (FeatureFlags{0, 0, 0, 0}));
    // A new or empty batch file offers nothing; a damaged one offers everything.
    BatchFlags expected{};
    // This covers every existing shape except "empty", the text garbage included.
    if (shape.exists && !shape.content.empty()) expected.fill(1);
    EXPECT_EQ(LoadBatchFlags(files, BatchFunFilePath(folder)), expected);
  }
}

TEST_F(BinaryStoresTest, UnreadableStoresFallBackToTheirDefaults) {
  // A folder where the file should be cannot be read as a file.
  const std::string folder = dir.path().string();
  // Directories put in the two store paths make both reading and writing those files fail.
  std::filesystem::create_directory(BatchFunFilePath(folder));
  std::filesystem::create_directory(HabitFilePath(folder));
  EXPECT_TRUE(LoadUserPreferences(files, HabitFilePath(folder)) == Preferences{});
  // A failed save reports the error and leaves nothing behind.
  EXPECT_FALSE(SaveUserPreferences(files, HabitFilePath(folder), Preferences{}));
  EXPECT_FALSE(SaveBatchFlags(files, BatchFunFilePath(folder), BatchFlags{}));
  // The directory is still there, so the failed save did not remove or replace it.
  EXPECT_TRUE(std::filesystem::is_directory(HabitFilePath(folder)));
}

TEST_F(BinaryStoresTest, FeatureFlagsKeepTheirBytes) {
  const std::string path = FeatureFlagFilePath(dir.path().string());
  // The four bytes come back as stored; 0xFF is not turned into 1.
  test::WriteBytes(path, {0x00, 0x01, 0x00, 0xFF});
  EXPECT_EQ(LoadFeatureFlags(files, path), (FeatureFlags{0x00, 0x01, 0x00, 0xFF}));
  ASSERT_TRUE(SaveFeatureFlags(files, path, FeatureFlags{1, 0, 1, 0}));
  EXPECT_EQ(test::ReadBytes(path), (Bytes{1, 0, 1, 0}));
}

TEST_F(BinaryStoresTest, BatchFlagsRoundTripAsZeroOrOne) {
  const std::string path = BatchFunFilePath(dir.path().string());
  // A record of the right length, so only the byte values are being tested.
  Bytes stored(kBatchFieldCount, 0);
  stored[0] = 1;
  stored[5] = 7;  // garbage: reads as offered, never as a value a check box cannot take
  stored[20] = 0xFF;
  test::WriteBytes(path, stored);
  const BatchFlags flags = LoadBatchFlags(files, path);
  BatchFlags expected{};
  expected[0] = expected[5] = expected[20] = 1;
  EXPECT_EQ(flags, expected);

  ASSERT_TRUE(SaveBatchFlags(files, path, flags));
  // Save writes exactly one byte per field, and what it writes loads back the same.
  EXPECT_EQ(test::ReadBytes(path).size(), kBatchFieldCount);
  EXPECT_EQ(LoadBatchFlags(files, path), expected);
}

// ApplyConfirmAnswer changes the preferences and returns whether they must be saved.
TEST(ConfirmAnswerTest, AnswerSetsTheModesTwoPreferences) {
  struct Case {
    ConfirmMode mode;
    ConfirmResult result;
    bool dontAsk;
    bool saved;
    Preferences after;
  };
  // Start from the opposite of what each answer sets, so every write shows.
  Preferences start;
  // UseOffset is set here and no case changes it, so an answer that touched it would fail the
  // comparison.
  start.PasteNoPrompt = start.DeleteNoPrompt = false;
  start.PasteInsert = start.DeleteShift = true;
  start.UseOffset = true;
  // Gives a copy of start with a single change applied, so each expected record differs from start
  // only where that answer writes.
  const auto with = [&](auto change) {
    Preferences p = start;
    change(p);
    return p;
  };
  // In the last three cases the record stays as start: Delete/Yes still reports a save, while
  // Closed reports none whatever dontAsk says.
  const Case cases[] = {
      {ConfirmMode::Paste, ConfirmResult::Yes, true, true, with([](Preferences& p) { p.PasteNoPrompt = true; })},
      {ConfirmMode::Paste, ConfirmResult::No, false, true, with([](Preferences& p) { p.PasteInsert = false; })},
      {ConfirmMode::Delete, ConfirmResult::No, true, true,
       with([](Preferences& p) { p.DeleteShift = false, p.DeleteNoPrompt = true; })},
      {ConfirmMode::Delete, ConfirmResult::Yes, false, true, start},
      {ConfirmMode::Paste, ConfirmResult::Closed, true, false, start},
      {ConfirmMode::Delete, ConfirmResult::Closed, true, false, start},
  };
  for (const Case& c : cases) {
    Preferences prefs = start;
    EXPECT_EQ(ApplyConfirmAnswer(prefs, c.mode, c.result, c.dontAsk), c.saved);
    // On a failure the mode and result are printed as numbers, which identifies the failing case.
    EXPECT_TRUE(prefs == c.after) << static_cast<int>(c.mode) << "/" << static_cast<int>(c.result);
  }
}

}  // namespace
}  // namespace veltro::core
