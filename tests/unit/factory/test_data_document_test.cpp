// The calibration block beside the document: the .ted companion of every
// save, open and template load in the test-data mode, and the block's part
// in the modification test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/document/document_file.h"
#include "core/document/new_document.h"
#include "core/factory/test_data_file.h"
#include "support/test_support.h"

namespace veltro::core {
namespace {

// Runs the document file code against a real temporary folder. The fixture turns the test-data
// mode on, points the program folder at the temporary folder, and gives the document the program's
// version and a model name. Io bundles the disk store, scripted prompter, numbered texts, version
// table and a starter that always fails. SaveAs and Open set CurFilePath first, and the tests then
// check the .ted file, the TestData of both the live and saved document, and IsModified.
struct NumberedTexts : TextSource {
  std::string Text(int number) const override { return std::string("T").append(std::to_string(number)); }
};

struct NoStarter : ProcessStarter {
  bool Start(const std::string&) override { return false; }
};

// Writes succeed except for paths ending in ".ted" (a full disk hit between
// the two files of a save).
struct FailingCompanionWrites : test::DiskFileStore {
  // Other paths go through to the real disk store, so only the companion write reports failure.
  Result<void> WriteAtomic(const std::string& path, const Bytes& bytes) override {
    if (path.ends_with(".ted")) return Fail(ErrorCode::FileError, path + ": disk full");
    return DiskFileStore::WriteAtomic(path, bytes);
  }
};

// Fills the block with consecutive values from first, wrapping past 255 through the cast, so
// blocks built from different starts differ in every byte.
TestDataBlock Block(std::uint8_t first) {
  TestDataBlock block{};
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(first + i);
  return block;
}

Bytes BytesOf(const TestDataBlock& block) {
  return Bytes(block.begin(), block.end());
}

class TestDataDocumentTest : public ::testing::Test {
 protected:
  // A "V100" version pair is registered so the template document below is accepted. Because the
  // mode is on here, every fixture test reads and writes companions unless it turns the mode off.
  TestDataDocumentTest() {
    versions.AddPair("V100", "V100");
    ws.TestDataMode = true;
    ws.programFolder = dir.path().string();
    ws.document.DocVersion.Set(kProgramVersion);
    ws.document.ModelInfo.ModelName.Set("NB2749");
  }

  DocumentIo Io() { return DocumentIo{files, prompter, texts, versions, starter, "veltro-cps"}; }

  // The store is a parameter so a test can swap in FailingCompanionWrites for one save.
  Result<void> SaveAs(const std::string& name, FileStore& store) {
    ws.CurFilePath = dir.File(name);
    return SaveDocumentFile(ws, store);
  }
  Result<OpenOutcome> Open(const std::string& name) {
    ws.CurFilePath = dir.File(name);
    return OpenDocumentFile(ws, Io());
  }

  test::TempDir dir;
  test::DiskFileStore files;
  test::ScriptedPrompter prompter;
  NumberedTexts texts;
  VersionTable versions;
  NoStarter starter;
  Workspace ws;
};

// Only the last extension is replaced by .ted, and a dot inside a folder name is not an extension.
// A name starting with a dot keeps it and gains .ted. A .ted document gets a second .ted, so the
// companion never overwrites it. "abc" and the empty path get no companion.
TEST(TestDataCompanion, PathBesideTheDocument) {
  struct Case {
    const char* document;
    const char* companion;  // nullptr: none
  };
  const Case cases[] = {
      {"/w/radio.dat", "/w/radio.ted"},
      {"radio.DAT", "radio.ted"},
      {"a.b/radio", "a.b/radio.ted"},  // no extension: added, in the same folder
      {"/tmp/abcd", "/tmp/abcd.ted"},
      {"/w/.hidden", "/w/.hidden.ted"},
      {"/w/block.ted", "/w/block.ted.ted"},  // never the document itself
      {"/w/x.tar.dat", "/w/x.tar.ted"},
      {"xy.d", "xy.ted"},
      {"abc", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    const auto companion = TestDataCompanionPath(c.document);
    if (c.companion == nullptr) {
      EXPECT_FALSE(companion) << c.document;
    } else {
      EXPECT_EQ(companion.value_or("(none)"), c.companion) << c.document;
    }
  }
}

// A longer file yields its first sixteen bytes. Fifteen bytes fail with the count in the error
// context, and a missing file also fails. WriteTestDataFile writes exactly the block.
TEST(TestDataCompanion, ReadTakesTheFirstSixteenBytesAndRefusesLess) {
  test::TempDir dir;
  test::DiskFileStore files;
  const std::string path = dir.File("b.ted");

  Bytes longer = BytesOf(Block(1));
  longer.push_back(0x77);
  test::WriteBytes(path, longer);
  EXPECT_EQ(ReadTestDataFile(files, path).value(), Block(1));

  test::WriteBytes(path, Bytes(15, 0x11));
  const auto shorter = ReadTestDataFile(files, path);
  ASSERT_FALSE(shorter);
  EXPECT_NE(shorter.error().context.find("15"), std::string::npos) << shorter.error().context;
  EXPECT_FALSE(ReadTestDataFile(files, dir.File("missing.ted")));

  ASSERT_TRUE(WriteTestDataFile(files, path, Block(9)));
  EXPECT_EQ(test::ReadBytes(path), BytesOf(Block(9)));
}

// The save puts the block in the companion and in SavedDocument, so nothing counts as modified.
// Both copies are then set to 0x90, so Open must bring 0x40 back from the companion into both,
// without asking anything.
TEST_F(TestDataDocumentTest, SaveWritesTheBlockBesideTheDocumentAndOpenReadsItBack) {
  ws.document.TestData = Block(0x40);
  ASSERT_TRUE(SaveAs("radio.dat", files));
  EXPECT_EQ(test::ReadBytes(dir.File("radio.ted")), BytesOf(Block(0x40)));
  EXPECT_EQ(ws.SavedDocument.TestData, Block(0x40));
  EXPECT_FALSE(IsModified(ws));

  ws.document.TestData = Block(0x90);
  ws.SavedDocument.TestData = Block(0x90);
  ASSERT_TRUE(Open("radio.dat"));
  EXPECT_EQ(ws.document.TestData, Block(0x40));
  EXPECT_EQ(ws.SavedDocument.TestData, Block(0x40));
  EXPECT_FALSE(IsModified(ws));
  EXPECT_TRUE(prompter.asked.empty());
}

// The block alone takes part in IsModified. RestoreFromSaved brings back the saved block, all
// zeros here because none was set before the save. CommitToSaved copies the live block over the
// saved one.
TEST_F(TestDataDocumentTest, AChangedBlockAloneMakesTheDocumentModified) {
  ASSERT_TRUE(SaveAs("radio.dat", files));
  ASSERT_FALSE(IsModified(ws));
  ws.document.TestData[4] = 200;
  EXPECT_TRUE(IsModified(ws));
  RestoreFromSaved(ws);
  EXPECT_EQ(ws.document.TestData[4], 0);
  EXPECT_FALSE(IsModified(ws));
  ws.document.TestData[14] = 1;  // a carried byte counts as much as a value
  CommitToSaved(ws);
  EXPECT_EQ(ws.SavedDocument.TestData[14], 1);
  EXPECT_FALSE(IsModified(ws));
}

// With the mode off no companion is written. When the mode is back on, opening finds none and
// keeps the block already in the workspace, 0x20, without counting it as a change.
TEST_F(TestDataDocumentTest, DocumentWithoutCompanionKeepsTheBlockItHad) {
  ws.document.TestData = Block(0x10);
  ws.TestDataMode = false;
  ASSERT_TRUE(SaveAs("plain.dat", files));
  EXPECT_FALSE(std::filesystem::exists(dir.File("plain.ted")));

  ws.TestDataMode = true;
  ws.document.TestData = Block(0x20);
  CommitToSaved(ws);
  ASSERT_TRUE(Open("plain.dat"));
  EXPECT_EQ(ws.document.TestData, Block(0x20));
  EXPECT_FALSE(IsModified(ws));
}

// With the mode off, Open ignores the companion holding 0x70 and keeps 0x30. The later save leaves
// that companion untouched.
TEST_F(TestDataDocumentTest, ModeOffNeitherReadsNorWritesCompanions) {
  ws.document.TestData = Block(0x30);
  ASSERT_TRUE(SaveAs("radio.dat", files));
  ws.TestDataMode = false;
  test::WriteBytes(dir.File("radio.ted"), BytesOf(Block(0x70)));
  ASSERT_TRUE(Open("radio.dat"));
  EXPECT_EQ(ws.document.TestData, Block(0x30));
  ws.document.TestData = Block(0x50);
  ASSERT_TRUE(SaveAs("radio.dat", files));
  EXPECT_EQ(test::ReadBytes(dir.File("radio.ted")), BytesOf(Block(0x70)));
}

// A three-byte companion cannot be read. The document's fields still load, so SquelchLevel is back
// to 4, and the block keeps the workspace's 0x60. Exactly one message, kTestDataFileUnreadMessage,
// is asked, naming the companion file.
TEST_F(TestDataDocumentTest, DamagedCompanionIsToldAndTheDocumentStillOpens) {
  ws.document.RadioSettings.OptFeat.SquelchLevel = 4;
  ASSERT_TRUE(SaveAs("radio.dat", files));
  test::WriteBytes(dir.File("radio.ted"), Bytes{1, 2, 3});
  ws.document.TestData = ws.SavedDocument.TestData = Block(0x60);
  ws.document.RadioSettings.OptFeat.SquelchLevel = 0;

  ASSERT_TRUE(Open("radio.dat"));
  EXPECT_EQ(ws.document.RadioSettings.OptFeat.SquelchLevel, 4);
  EXPECT_EQ(ws.document.TestData, Block(0x60));
  ASSERT_EQ(prompter.AskedIds(), std::vector<int>{kTestDataFileUnreadMessage});
  EXPECT_NE(prompter.asked[0].text.find("radio.ted"), std::string::npos) << prompter.asked[0].text;
}

// A failed companion write fails the whole save, with message 9002 and a context naming radio.ted.
// The workspace stays untitled and modified.
TEST_F(TestDataDocumentTest, SaveWhoseCompanionFailsIsAFailedSave) {
  FailingCompanionWrites failing;
  ws.document.TestData = Block(0x40);
  const auto saved = SaveAs("radio.dat", failing);
  ASSERT_FALSE(saved);
  EXPECT_EQ(DocumentErrorMessage(saved.error()), 9002);
  EXPECT_NE(saved.error().context.find("radio.ted"), std::string::npos);
  EXPECT_TRUE(ws.IsUntitled);
  EXPECT_TRUE(IsModified(ws));  // the block still counts as unsaved
}

// A new document is loaded from the model's template in the Init folder under the program folder,
// takes its block from the .ted beside that template, and starts unmodified.
TEST_F(TestDataDocumentTest, TemplateLoadTakesTheTemplatesBlock) {
  std::filesystem::create_directories(dir.path() / "Init");
  RadioDocument templ;
  templ.DocVersion.Set("V100");
  templ.ModelInfo.ModelName.Set("NB2749");
  test::WriteBytes(dir.File("Init/NB2749_0.dat"), SerializeDocument(templ));
  test::WriteBytes(dir.File("Init/NB2749_0.ted"), BytesOf(Block(0xA0)));
  TodayDate today;
  ASSERT_EQ(NewDocument(ws, Io(), today), NewOutcome::Created);
  EXPECT_EQ(ws.document.TestData, Block(0xA0));
  EXPECT_FALSE(IsModified(ws));
}

}  // namespace
}  // namespace veltro::core
