/*
 * Checks the fixed-size document file both as a byte layout and through the workspace that opens
 * and saves it. SerializeDocument and ParseDocument are tested against hand-computed offsets, and
 * random files must survive a byte-exact round trip. ParseDocument must refuse files of the wrong
 * size or with an unusable channel table. The DocumentFileTest fixture wires a temporary folder, a
 * disk store, a scripted prompter, numbered texts, a version table and a recording starter into a
 * DocumentIo, so OpenDocumentFile and SaveDocumentFile run against real files. The failing opens
 * and saves are checked to leave the workspace as it was, and IsModified and RestoreFromSaved are
 * tested on the values they compare.
 */
#include "core/document/document_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/document/catalogue.h"
#include "support/test_support.h"

namespace veltro::core {
namespace {

// ---------------------------------------------------------------- layout

int Int16At(const Bytes& bytes, std::size_t offset) {
  // Reads a little-endian 16-bit value and reinterprets it as signed, so the bytes FF FF come back
  // as -1 rather than 65535.
  return static_cast<Int16>(static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8)));
}

// Copies raw bytes without stopping at a NUL, so padding spaces and NULs are part of what the
// tests compare.
std::string TextAt(const Bytes& bytes, std::size_t offset, std::size_t length) {
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                     bytes.begin() + static_cast<std::ptrdiff_t>(offset + length));
}

// Sets one distinctive value in each block and checks the file offset where it lands. Channel(i)
// is 1-based, so Channel(128) is the last of the 128 records, at 6 + 78 × 127.
TEST(DocumentLayout, EveryBlockSitsAtItsFileOffset) {
  RadioDocument doc;
  doc.DocVersion.Set("V100");
  doc.ChannelCount = 2;
  doc.Channel(2).ChannelNo = 77;
  doc.Channel(2).RxFreq.Set("43512500");
  doc.Channel(2).ShiftDir = 2;
  doc.Channel(2).ShiftFreq.Set("0500000");
  doc.Channel(2).RxTone = -2;
  doc.Channel(2).ScanSkip = 1;
  doc.Channel(2).ChName.Set("ABCDEF");
  // SetWithNul ends the text with a NUL and pads the rest of the field with spaces, as the 10-byte
  // check below shows: 123, a NUL, then six spaces.
  doc.Channel(2).IdCode.SetWithNul("123");
  doc.Channel(2).SignalRelation = 0x1234;
  doc.Channel(128).ChannelNo = 128;
  doc.FmChannels[19].IsEmpty = 0;
  doc.FmChannels[19].Freq.Set("09050000");
  doc.TestFreqs[10].TestTxFreq.Set("15510000");
  doc.ModelInfo.ModelName.Set("NB2749");
  doc.ModelInfo.BandIndex = 8;
  doc.RadioSettings.OptFeat.FreqStep = 5;
  doc.RadioSettings.OptFeat.NoInitOp = 6;
  doc.RadioSettings.OptFeat.PowerOnText.Set("HELLO");
  doc.RadioSettings.OptFeat.DirectCh2 = 9;
  doc.RadioSettings.Dtmf.AutoResetTime = 255;
  doc.RadioSettings.Dtmf.BotCode.CodeLen = 3;
  doc.RadioSettings.Dtmf.AutoDial[15].Digits.Set("*#0");
  doc.RadioSettings.PowerOnMsg.MsgLine[3].Set("LINE4");
  doc.RadioSettings.Keys.Key6Short = 5;
  doc.RadioSettings.Alert.AlarmCycles = 0xAB;
  doc.RadioSettings.Scan.ScanWaitTime = 0xCD;

  const Bytes bytes = SerializeDocument(doc);
  ASSERT_EQ(bytes.size(), kDocumentFileSize);
  // Channel 2 is the second record: 4 bytes of tag, 2 of count, then one 78-byte record.
  const std::size_t ch2 = 6 + 78;
  EXPECT_EQ(TextAt(bytes, 0, 4), "V100");
  EXPECT_EQ(Int16At(bytes, 4), 2);
  EXPECT_EQ(Int16At(bytes, ch2 + 0), 77);
  EXPECT_EQ(TextAt(bytes, ch2 + 4, 8), "43512500");
  EXPECT_EQ(bytes[ch2 + 12], 2);
  EXPECT_EQ(TextAt(bytes, ch2 + 13, 7), "0500000");
  EXPECT_EQ(Int16At(bytes, ch2 + 20), -2);
  EXPECT_EQ(Int16At(bytes, ch2 + 56), 1);
  EXPECT_EQ(TextAt(bytes, ch2 + 58, 6), "ABCDEF");
  EXPECT_EQ(TextAt(bytes, ch2 + 64, 10), std::string("123\0      ", 10));
  EXPECT_EQ(bytes[ch2 + 76], 0x34);  // little-endian
  EXPECT_EQ(bytes[ch2 + 77], 0x12);
  // With 128 records of 78 bytes, the table ends at 6 + 78 × 128 = 9990, which is where FM slot 0
  // is read. FM slots are 10 bytes, so slot 19 starts 190 bytes in.
  EXPECT_EQ(Int16At(bytes, 6 + 78 * 127), 128);
  EXPECT_EQ(Int16At(bytes, 9990 + 10 * 19), 0);
  EXPECT_EQ(TextAt(bytes, 9990 + 10 * 19 + 2, 8), "09050000");
  // Test frequencies start at 10190 = 9990 + 10 × 20 and are 16 bytes each. The transmit frequency
  // is the second 8 bytes of a slot.
  EXPECT_EQ(TextAt(bytes, 10190 + 16 * 10 + 8, 8), "15510000");
  // Set pads to the field width with spaces, so the 6-character model name fills its 7-byte field
  // with a trailing space. 10366 = 10190 + 16 × 11.
  EXPECT_EQ(TextAt(bytes, 10366, 7), "NB2749 ");
  EXPECT_EQ(Int16At(bytes, 10373), 8);
  EXPECT_EQ(Int16At(bytes, 10375), 5);
  EXPECT_EQ(Int16At(bytes, 10375 + 66), 6);
  EXPECT_EQ(TextAt(bytes, 10375 + 68, 12), "HELLO       ");
  EXPECT_EQ(Int16At(bytes, 10375 + 86), 9);
  // The DTMF block starts at 10463, 88 bytes after the optional-feature block at 10375.
  EXPECT_EQ(Int16At(bytes, 10463 + 22), 255);
  EXPECT_EQ(Int16At(bytes, 10463 + 24), 3);
  // Auto-dial entries are 18 bytes each, starting at DTMF offset 96, with the digits 2 bytes in.
  // 96 + 18 × 16 = 384 = 10847 − 10463, so sixteen entries reach exactly the power-on block at
  // 10847.
  EXPECT_EQ(TextAt(bytes, 10463 + 96 + 18 * 15 + 2, 3), "*#0");
  // Power-on lines are 16 bytes each, so line index 3 is at +48. Four lines end at 10911, where
  // the key block is read.
  EXPECT_EQ(TextAt(bytes, 10847 + 48, 16), "LINE4           ");
  EXPECT_EQ(Int16At(bytes, 10911 + 24), 5);
  EXPECT_EQ(bytes[10937 + 8], 0xAB);
  EXPECT_EQ(bytes[10946 + 11], 0xCD);
}

// Random bytes that still hold a usable channel table.
Bytes RandomDocumentBytes(unsigned seed) {
  std::mt19937 random(seed);
  Bytes bytes(kDocumentFileSize);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  // The count is drawn from 0 to 128 and stored little-endian with a zero high byte, so it is
  // always a valid count.
  const int count = static_cast<int>(random() % 129);
  bytes[4] = static_cast<std::uint8_t>(count);
  bytes[5] = 0;
  std::vector<int> numbers(128);
  std::iota(numbers.begin(), numbers.end(), 1);
  // Shuffling 1..128 and taking the first count entries gives every used record a distinct number
  // in range, which ParseDocument requires. The rest of each record, and every unused record,
  // stays random.
  std::shuffle(numbers.begin(), numbers.end(), random);
  for (int k = 0; k < count; ++k) {
    bytes[6 + 78 * k] = static_cast<std::uint8_t>(numbers[static_cast<std::size_t>(k)]);
    bytes[7 + 78 * k] = 0;
  }
  return bytes;
}

// Random padding, reserved fields and unused records must all come back unchanged, so the parser
// has to keep every byte, not only the values it uses. The second check confirms that parsing the
// re-serialized bytes gives an equal document.
TEST(DocumentLayout, ParseThenSerializeGivesBackEveryByte) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    const Bytes bytes = RandomDocumentBytes(seed);
    const auto doc = ParseDocument(bytes);
    ASSERT_TRUE(doc) << doc.error().context;
    EXPECT_EQ(SerializeDocument(*doc), bytes) << "seed " << seed;
    EXPECT_EQ(ParseDocument(SerializeDocument(*doc)).value(), *doc);
  }
}

// The channel count and the numbers of the first records of a document file.
void NumberChannels(Bytes& b, const std::vector<int>& numbers) {
  // Only the low byte of each number is written, so the numbers passed must fit in 0..255. The
  // rest of each record is left as it was.
  b[4] = static_cast<std::uint8_t>(numbers.size()), b[5] = 0;
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    b[6 + 78 * k] = static_cast<std::uint8_t>(numbers[k]), b[7 + 78 * k] = 0;
  }
}

// Each case damages a copy of one valid random file, and every case must fail with FileError.
TEST(DocumentLayout, RefusesWhatIsNotOneUsableRecord) {
  const Bytes good = RandomDocumentBytes(7);
  struct Case {
    const char* what;
    std::function<void(Bytes&)> damage;
  };
  // The bytes FF FF as a count read as -1. The two used-channel cases set the count to 3 and put
  // an out-of-range number into a used record.
  const Case cases[] = {
      {"empty", [](Bytes& b) { b.clear(); }},
      {"one byte short", [](Bytes& b) { b.pop_back(); }},
      {"one byte long", [](Bytes& b) { b.push_back(0); }},
      {"negative channel count", [](Bytes& b) { b[4] = 0xFF, b[5] = 0xFF; }},
      {"channel count above 128", [](Bytes& b) { b[4] = 129, b[5] = 0; }},
      {"used channel numbered 0", [](Bytes& b) { b[4] = 3, b[5] = 0, b[6 + 78 * 2] = 0, b[7 + 78 * 2] = 0; }},
      {"used channel numbered 129", [](Bytes& b) { b[4] = 3, b[5] = 0, b[6 + 78] = 129, b[7 + 78] = 0; }},
      {"two used channels of one number",
       [](Bytes& b) {
         // Records 1 and 3 both carry number 9.
         NumberChannels(b, {9, 10, 9});
       }},
  };
  for (const auto& c : cases) {
    Bytes bytes = good;
    c.damage(bytes);
    const auto doc = ParseDocument(bytes);
    ASSERT_FALSE(doc) << c.what;
    EXPECT_EQ(doc.error().code, ErrorCode::FileError) << c.what;
  }
  Bytes distinct = good;
  // The same layout with distinct numbers is accepted, so the duplicate case was refused only for
  // the repeated number.
  NumberChannels(distinct, {9, 10, 11});
  EXPECT_TRUE(ParseDocument(distinct));
  // Records past the channel count are carried whatever they hold.
  Bytes unusedJunk = good;
  unusedJunk[4] = 1, unusedJunk[5] = 0, unusedJunk[6] = 1, unusedJunk[7] = 0;
  // Record 2 lies past the count of 1, so its number 0x7FFF, far above 128, is never checked.
  unusedJunk[6 + 78] = 0xFF, unusedJunk[7 + 78] = 0x7F;
  EXPECT_TRUE(ParseDocument(unusedJunk));
}

// ---------------------------------------------------------- a workspace

struct NumberedTexts : TextSource {
  // Returns T followed by the id, so prompt text shows which message ids were used, as in T9062.
  std::string Text(int number) const override { return "T" + std::to_string(number); }
};

struct RecordingStarter : ProcessStarter {
  // Records each requested path and reports success, so the hand-over can be checked without
  // starting anything.
  bool Start(const std::string& path) override {
    started.push_back(path);
    return true;
  }
  std::vector<std::string> started;
};

// A file store whose writes always fail, to show a failed save changes nothing.
struct FailingWrites : test::DiskFileStore {
  // Refuses every write with FileError.
  Result<void> WriteAtomic(const std::string& path, const Bytes&) override {
    return Fail(ErrorCode::FileError, path + ": disk full");
  }
};

// Holds three channels numbered 5, 1 and 12 in table order, so table slot and channel number
// differ. The opening test expects band index 8 to select the 136 - 174 MHz band, and expects this
// document to pass the ID-code limit unchanged.
RadioDocument SampleDocument() {
  RadioDocument doc;
  doc.DocVersion.Set("V100");
  doc.ChannelCount = 3;
  const int numbers[] = {5, 1, 12};
  for (int k = 0; k < 3; ++k) {
    ChannelRecord& ch = doc.Channel(k + 1);
    ch.ChannelNo = static_cast<Int16>(numbers[k]);
    ch.RxFreq.Set("4350" + std::to_string(k) + "000");
    ch.ShiftFreq.Set("0000000");
    ch.ChName.Set("CH" + std::to_string(numbers[k]));
    ch.IdCode.SetWithNul("000");
    ch.IdCodeMaxLen = 10;
    ch.TxPower = 2;
  }
  doc.ModelInfo.ModelName.Set("NB2749");
  doc.ModelInfo.BandIndex = 8;
  doc.TestFreqs[0].TestRxFreq.Set("15510000");
  doc.RadioSettings.OptFeat.SquelchLevel = 4;
  doc.RadioSettings.PowerOnMsg.MsgLine[0].Set("WELCOME");
  return doc;
}

class DocumentFileTest : public ::testing::Test {
 protected:
  // The version table starts with V100 mapped to V100. In the opening test, a V100-tagged file
  // opens without any question.
  DocumentFileTest() {
    versions.AddPair("V100", "V100");
    ws.rootFolder = "/root-folder";
    ws.document.DocVersion.Set(kProgramVersion);
  }

  // Bundles the fixture's store, prompter, texts, version table and starter with the program name
  // veltro-cps. That name ends the hand-over path checked in the version test.
  DocumentIo Io() { return DocumentIo{files, prompter, texts, versions, starter, "veltro-cps"}; }

  std::string WriteDocument(const std::string& name, const RadioDocument& doc) {
    const std::string path = dir.File(name);
    test::WriteBytes(path, SerializeDocument(doc));
    return path;
  }

  // OpenDocumentFile takes the path from the workspace, so it is stored in ws.CurFilePath before
  // the call.
  Result<OpenOutcome> Open(const std::string& path) {
    ws.CurFilePath = path;
    return OpenDocumentFile(ws, Io());
  }

  test::TempDir dir;
  test::DiskFileStore files;
  test::ScriptedPrompter prompter;
  NumberedTexts texts;
  VersionTable versions;
  RecordingStarter starter;
  Workspace ws;
};

// A file with this program's tag opens without a question and becomes both the working and the
// saved document, so IsModified is false right after.
TEST_F(DocumentFileTest, OpeningTakesTheDocumentAndItsModelAndBand) {
  RadioDocument stored = SampleDocument();
  stored.DocVersion.Set("V100");
  const auto opened = Open(WriteDocument("a.dat", stored));
  ASSERT_TRUE(opened) << opened.error().context;
  EXPECT_EQ(*opened, OpenOutcome::Opened);
  EXPECT_EQ(ws.document, stored);
  EXPECT_EQ(ws.SavedDocument, stored);
  EXPECT_EQ(ws.current.CurBandText, "136 - 174 MHz");
  EXPECT_DOUBLE_EQ(ws.current.BandLowMHz, 136);
  EXPECT_DOUBLE_EQ(ws.current.BandHighMHz, 174);
  EXPECT_FALSE(ws.IsUntitled);
  EXPECT_FALSE(IsModified(ws));
  EXPECT_TRUE(prompter.asked.empty());
}

// Saving replaces the tag with V100 and writes the band from ws.current, not from the document.
// The 400 - 470 MHz selection is stored as band index 0, although the document holds 8.
TEST_F(DocumentFileTest, SavedFileIsOneRecordTaggedWithThisVersion) {
  ws.document = SampleDocument();
  ws.document.DocVersion.Set("V0  ");
  ws.current.CurBandText = "400 - 470 MHz";
  ws.CurFilePath = dir.File("saved.dat");
  ASSERT_TRUE(SaveDocumentFile(ws, files));

  const Bytes bytes = test::ReadBytes(ws.CurFilePath);
  ASSERT_EQ(bytes.size(), kDocumentFileSize);
  EXPECT_EQ(TextAt(bytes, 0, 4), "V100");
  // Model and band are written as currently selected.
  EXPECT_EQ(Int16At(bytes, 10373), 0);
  EXPECT_FALSE(ws.IsUntitled);
  EXPECT_FALSE(IsModified(ws));

  // The saved copy now matches the file, so a single later edit (channel 2 was named CH1) shows as
  // a change.
  ws.document.Channel(2).ChName.Set("OTHER");
  EXPECT_TRUE(IsModified(ws));
}

// The workspace starts untitled and modified. A failed write must leave the document, the saved
// copy, the untitled flag and the modified state as they were, and the error maps to message 9002.
TEST_F(DocumentFileTest, FailedSaveLeavesTheWorkspaceAndTheChangesUnsaved) {
  ws.document = SampleDocument();
  CommitToSaved(ws);
  ws.document.Channel(1).ChName.Set("EDITED");
  const Workspace before = ws;
  FailingWrites failing;
  ws.CurFilePath = dir.File("x.dat");
  const auto saved = SaveDocumentFile(ws, failing);
  ASSERT_FALSE(saved);
  EXPECT_EQ(saved.error().code, ErrorCode::FileError);
  EXPECT_EQ(DocumentErrorMessage(saved.error()), 9002);
  EXPECT_EQ(ws.document, before.document);
  EXPECT_EQ(ws.SavedDocument, before.SavedDocument);
  EXPECT_TRUE(ws.IsUntitled);
  EXPECT_TRUE(IsModified(ws)) << "a failed save must not make the edit look saved";
}

// The store does not create missing folders: nothing appears under the temporary folder.
TEST_F(DocumentFileTest, SaveIntoAMissingFolderFailsAndWritesNothing) {
  ws.document = SampleDocument();
  ws.CurFilePath = dir.File("no-such-folder/x.dat");
  EXPECT_FALSE(SaveDocumentFile(ws, files));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "no-such-folder"));
}

// The file itself stays writable; only its folder is read-only. A failing save therefore shows
// that the store does not rewrite the existing file in place, and the old bytes must survive.
TEST_F(DocumentFileTest, SaveIntoAReadOnlyFolderKeepsTheOldFile) {
  // Root ignores permission bits, so the save would succeed.
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const std::string path = WriteDocument("old.dat", SampleDocument());
  const Bytes old = test::ReadBytes(path);
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  ws.document = SampleDocument();
  ws.document.Channel(1).ChName.Set("NEW");
  ws.CurFilePath = path;
  EXPECT_FALSE(SaveDocumentFile(ws, files));
  // Permissions are restored before reading back, so the temporary folder can still be cleaned up
  // whatever the save did.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
  EXPECT_EQ(test::ReadBytes(path), old);
}

// Each case opens a bad path into an edited, untitled workspace. The open must fail and leave the
// document, the saved copy, the band text and the untitled flag unchanged.
TEST_F(DocumentFileTest, BadFilesAreRefusedAndChangeNothing) {
  const Bytes good = SerializeDocument(SampleDocument());
  struct Case {
    const char* what;
    std::function<std::string(const test::TempDir&)> make;
    ErrorCode code;
  };
  const auto file = [](const char* name, Bytes bytes) {
    return [name, bytes](const test::TempDir& d) {
      test::WriteBytes(d.File(name), bytes);
      return d.File(name);
    };
  };
  // A 5000-byte prefix keeps the V100 tag and fails as FileError, while the empty file fails as
  // NotADocument. So the tag is checked before the size.
  Bytes truncated(good.begin(), good.begin() + 5000);
  Bytes longer = good;
  longer.push_back(0);
  Bytes badTag = good;
  badTag[2] = 'A';  // "V1A0"
  Bytes damaged = good;
  // A count of 200 exceeds the 128-record table.
  damaged[4] = 200;  // channel count
  const std::string text = "Hello, this is not a radio document.\n";
  const Case cases[] = {
      {"missing", [](const test::TempDir& d) { return d.File("missing.dat"); }, ErrorCode::FileError},
      {"a folder",
       [](const test::TempDir& d) {
         std::filesystem::create_directory(d.path() / "folder.dat");
         return d.File("folder.dat");
       },
       ErrorCode::FileError},
      {"truncated", file("short.dat", truncated), ErrorCode::FileError},
      {"one byte too long", file("long.dat", longer), ErrorCode::FileError},
      {"damaged channel table", file("damaged.dat", damaged), ErrorCode::FileError},
      {"V1A0 tag", file("v1a0.dat", badTag), ErrorCode::NotADocument},
      {"text file", file("text.dat", Bytes(text.begin(), text.end())), ErrorCode::NotADocument},
      {"empty file", file("empty.dat", {}), ErrorCode::NotADocument},
  };
  for (const auto& c : cases) {
    ws.document = SampleDocument();
    CommitToSaved(ws);
    ws.document.Channel(1).ChName.Set("EDITED");
    ws.IsUntitled = true;
    const Workspace before = ws;
    const auto opened = Open(c.make(dir));
    ASSERT_FALSE(opened) << c.what;
    EXPECT_EQ(opened.error().code, c.code) << c.what;
    // NotADocument maps to message 9065, and FileError to 9002.
    EXPECT_EQ(DocumentErrorMessage(opened.error()), c.code == ErrorCode::NotADocument ? 9065 : 9002) << c.what;
    EXPECT_EQ(ws.document, before.document) << c.what;
    EXPECT_EQ(ws.SavedDocument, before.SavedDocument) << c.what;
    EXPECT_EQ(ws.current.CurBandText, before.current.CurBandText) << c.what;
    EXPECT_TRUE(ws.IsUntitled) << c.what;
  }
}

TEST_F(DocumentFileTest, UnreadableFileIsAFileError) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads files without read permission";
  const std::string path = WriteDocument("locked.dat", SampleDocument());
  // Mode 0 removes every permission, so the read itself fails.
  chmod(path.c_str(), 0);
  const auto opened = Open(path);
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.error().code, ErrorCode::FileError);
}

// V101 is listed under folder V200, and a Yes answer starts the program from there. Resizing the
// file to 12000 bytes shows that the version question is reached before any size check.
TEST_F(DocumentFileTest, AnotherVersionsFileAsksBeforeAnythingElse) {
  versions = VersionTable();
  versions.AddPair("V100", "V100");
  versions.AddPair("V200", "V101");
  // Another version's file may have another size: the question comes first.
  Bytes other = SerializeDocument(SampleDocument());
  other[3] = '1';
  other.resize(12000, 0);
  const std::string path = dir.File("other.dat");
  test::WriteBytes(path, other);

  ws.document = SampleDocument();
  CommitToSaved(ws);
  const Workspace before = ws;
  prompter = test::ScriptedPrompter({Answer::No});
  auto opened = Open(path);
  ASSERT_TRUE(opened);
  EXPECT_EQ(*opened, OpenOutcome::NotHandledDeclined);
  ASSERT_EQ(prompter.asked.size(), 1u);
  // Through the numbered texts, the prompt reads as ids 9062, 9064 with the file's tag shown as
  // V1.01, then 9061 with V1.00, joined by CR LF.
  EXPECT_EQ(prompter.asked[0].text, "T9062\r\nT9064 V1.01\r\nT9061 V1.00");
  EXPECT_EQ(prompter.asked[0].buttons, Buttons::YesNo);
  EXPECT_EQ(ws.document, before.document);
  EXPECT_EQ(ws.SavedDocument, before.SavedDocument);
  EXPECT_TRUE(starter.started.empty());

  // Answering Yes starts the program from the listed folder and still leaves the document alone.
  // Answering No, above, started nothing.
  prompter = test::ScriptedPrompter({Answer::Yes});
  opened = Open(path);
  ASSERT_TRUE(opened);
  EXPECT_EQ(*opened, OpenOutcome::HandedOver);
  EXPECT_EQ(starter.started, std::vector<std::string>{"/root-folder/V200/veltro-cps"});
  EXPECT_EQ(ws.document, before.document);
}

// The table holds no V100-to-V100 pair, so even a file with this program's own tag brings up the
// question.
TEST_F(DocumentFileTest, OwnVersionNotListedStillAsks) {
  versions = VersionTable();
  versions.AddPair("V100", "V101");
  prompter = test::ScriptedPrompter({Answer::No});
  const auto opened = Open(WriteDocument("own.dat", SampleDocument()));
  ASSERT_TRUE(opened);
  EXPECT_EQ(*opened, OpenOutcome::NotHandledDeclined);
  EXPECT_EQ(prompter.AskedIds(), std::vector<int>{9062});
}

// With DtmfSignalling on, opening lowers each used channel's limit from 10 to 3. The 5-digit code
// is reset to 000, while the 3-digit code survives.
TEST_F(DocumentFileTest, OpeningAppliesTheIdCodeLimitOfTheFile) {
  RadioDocument stored = SampleDocument();
  stored.RadioSettings.Dtmf.DtmfSignalling = 1;
  stored.Channel(1).IdCode.Set("12345");
  stored.Channel(2).IdCode.Set("123");
  ASSERT_TRUE(Open(WriteDocument("dtmf.dat", stored)));
  EXPECT_EQ(ws.document.Channel(1).IdCode.Cut(), "000");
  EXPECT_EQ(ws.document.Channel(2).IdCode.Cut(), "123");
  EXPECT_EQ(ws.document.Channel(1).IdCodeMaxLen, 3);
}

// ReadDocumentRecord loads a file into SavedDocument only. It accepts any tag, such as XXXX, and
// leaves the working document alone. A failed read keeps the previous saved copy.
TEST_F(DocumentFileTest, ReadDocumentRecordSkipsTheTagCheckAndFillsOnlyTheBuffer) {
  RadioDocument stored = SampleDocument();
  stored.DocVersion.Set("XXXX");
  const RadioDocument working = ws.document;
  ASSERT_TRUE(ReadDocumentRecord(ws, files, WriteDocument("t.dat", stored)));
  EXPECT_EQ(ws.SavedDocument, stored);
  EXPECT_EQ(ws.document, working);
  EXPECT_FALSE(ReadDocumentRecord(ws, files, dir.File("none.dat")));
  EXPECT_EQ(ws.SavedDocument, stored);
}

// ---------------------------------------------------------- IsModified

TEST(IsModified, ComparesValuesNotPaddingAndMatchesChannelsByNumber) {
  Workspace ws;
  ws.document = SampleDocument();
  ws.SavedDocument = ws.document;
  struct Case {
    const char* what;
    std::function<void(RadioDocument&)> change;
    bool modified;
  };
  const Case cases[] = {
      {"nothing", [](RadioDocument&) {}, false},
      {"trailing spaces of a name", [](RadioDocument& d) { d.Channel(1).ChName.Set("CH5   "); }, false},
      {"NUL form of the same name", [](RadioDocument& d) { d.Channel(1).ChName.SetWithNul("CH5"); }, false},
      {"bytes after a NUL", [](RadioDocument& d) { d.Channel(1).ChName.bytes = {'C', 'H', '5', '\0', 'Z', 'Z'}; },
       false},
      {"NUL form of a power-on line",
       [](RadioDocument& d) {
         auto& line = d.RadioSettings.PowerOnMsg.MsgLine[0];
         line.SetWithNul(line.Cut());
       },
       false},
      {"NUL form of an auto-dial code",
       [](RadioDocument& d) {
         auto& digits = d.RadioSettings.Dtmf.AutoDial[0].Digits;
         digits.SetWithNul(digits.Cut());
       },
       false},
      {"table order only", [](RadioDocument& d) { std::swap(d.Channel(1), d.Channel(3)); }, false},
      {"record past the count", [](RadioDocument& d) { d.Channel(4).ChName.Set("GHOST"); }, false},
      {"version tag", [](RadioDocument& d) { d.DocVersion.Set("V999"); }, false},
      {"a name", [](RadioDocument& d) { d.Channel(2).ChName.Set("CH2"); }, true},
      {"a channel number", [](RadioDocument& d) { d.Channel(3).ChannelNo = 13; }, true},
      {"channel count", [](RadioDocument& d) { d.ChannelCount = 2; }, true},
      {"reserved channel field", [](RadioDocument& d) { d.Channel(1).ChReserved1 = 1; }, true},
      {"band", [](RadioDocument& d) { d.ModelInfo.BandIndex = 0; }, true},
      {"power-on line", [](RadioDocument& d) { d.RadioSettings.PowerOnMsg.MsgLine[3].Set("X"); }, true},
      {"FM slot", [](RadioDocument& d) { d.FmChannels[7].IsEmpty = 0; }, true},
      {"optional feature", [](RadioDocument& d) { d.RadioSettings.OptFeat.SpareFlag = 1; }, true},
      {"test frequency", [](RadioDocument& d) { d.TestFreqs[10].TestTxFreq.Set("1"); }, true},
      {"DTMF code", [](RadioDocument& d) { d.RadioSettings.Dtmf.AutoDial[15].Digits.Set("9"); }, true},
      {"key", [](RadioDocument& d) { d.RadioSettings.Keys.Key6Short = 5; }, true},
      {"scan", [](RadioDocument& d) { d.RadioSettings.Scan.ScanWaitTime = 1; }, true},
      {"alert", [](RadioDocument& d) { d.RadioSettings.Alert.AlarmCycles = 1; }, true},
  };
  for (const auto& c : cases) {
    // Resetting before each case keeps one case's change from leaking into the next.
    ws.document = ws.SavedDocument;
    c.change(ws.document);
    EXPECT_EQ(IsModified(ws), c.modified) << c.what;
  }
}

// RestoreFromSaved copies the saved document back, takes the band from it, then applies the
// ID-code limit, and returns whether that changed any channel. It returns false for the sample.
TEST(RestoreFromSaved, BringsBackTheSavedDocumentAndItsBand) {
  Workspace ws;
  ws.SavedDocument = SampleDocument();
  ws.document.Channel(1).ChName.Set("JUNK");
  EXPECT_FALSE(RestoreFromSaved(ws));
  EXPECT_EQ(ws.document, ws.SavedDocument);
  EXPECT_EQ(ws.current.CurBandText, "136 - 174 MHz");

  // With signalling on, the sample's limit of 10 drops to 3, so the restore reports a change.
  ws.SavedDocument.RadioSettings.Dtmf.DtmfSignalling = 1;
  EXPECT_TRUE(RestoreFromSaved(ws)) << "the ID-code limit changed the channels";
}

}  // namespace
}  // namespace veltro::core
