// veltro-cli new, encode, decode and show as a user runs them: real files in
// a temporary folder, the built templates and language file, and a locale
// whose decimal separator is ",".
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "e2e/cli_process.h"
#include "support/test_support.h"

namespace veltro::test {
namespace {

namespace fs = std::filesystem;
using core::Bytes;

// These are the exact sizes the CLI writes for a document and for an image; decode refuses an
// image of any other size.
constexpr std::size_t kDocSize = 10958;
constexpr std::size_t kImageSize = 5120;

// Offsets of the document file.
constexpr std::size_t kChannelCount = 4;
// Channel records are 78 bytes long and start at byte 6. Position 1 is at 6, position 64 at 6 + 78
// * 63 = 4920, and position 128 at 9912, whose record ends at 9990, where kFm begins.
constexpr std::size_t ChannelAt(int position) {
  return 6 + 78 * static_cast<std::size_t>(position - 1);
}
constexpr std::size_t kFm = 9990;
constexpr std::size_t kTestFreqs = 10190;
constexpr std::size_t kBand = 10373;
constexpr std::size_t kOptFeat = 10375;
constexpr std::size_t kDtmf = 10463;
constexpr std::size_t kPowerOnMsg = 10847;
constexpr std::size_t kKeys = 10911;
constexpr std::size_t kAlert = 10937;
constexpr std::size_t kScan = 10946;

// Stores the low 8 bits at offset and the next 8 bits at offset + 1 (little-endian); any bits
// above 16 are dropped.
void PutInt(Bytes& b, std::size_t offset, int value) {
  b[offset] = static_cast<std::uint8_t>(value & 0xFF);
  b[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}
// Reads the two bytes back as a signed 16-bit value, so 0xFF 0xFF gives -1, not 65535.
int IntAt(const Bytes& b, std::size_t offset) {
  return static_cast<std::int16_t>(b[offset] | (b[offset + 1] << 8));
}
// Fills exactly length bytes, padding with spaces or cutting text that is longer.
void PutText(Bytes& b, std::size_t offset, std::size_t length, const std::string& text) {
  for (std::size_t i = 0; i < length; ++i) b[offset + i] = static_cast<std::uint8_t>(i < text.size() ? text[i] : ' ');
}
// Trailing spaces are stripped before the cut at the first NUL, so both space-padded and NUL-ended
// text come back bare.
std::string TextAt(const Bytes& b, std::size_t offset, std::size_t length) {
  std::string text(b.begin() + static_cast<std::ptrdiff_t>(offset),
                   b.begin() + static_cast<std::ptrdiff_t>(offset + length));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text.substr(0, text.find('\0'));
}

// The fields follow the order of the initializers in RichDocument, not the byte order; PutChannel
// places each one in the file.
struct ChannelValues {
  int number;
  const char* rx;
  int shiftDir;
  const char* shift;
  int rxTone, txTone, rxStep625;
  int scramble, busyLock, txInhibit, pttId, whisper, spacing, optSignal, compander, txPower, autoDial, scanSkip;
  const char* name;
  const char* idCode;
  int signalRelation;
  int revTalkMode, talkAround, reverse, reserved;  // kept only by the document
};

// Writes one 78-byte record: the number, a zero, the 8-character receive frequency, a
// shift-direction byte, the 7-character shift, nineteen 16-bit fields from +20 to +57, the name at
// +58, the ID code at +64, a fixed 10 at +74 and signalRelation at +76.
void PutChannel(Bytes& b, int position, const ChannelValues& v) {
  const std::size_t c = ChannelAt(position);
  PutInt(b, c + 0, v.number);
  PutInt(b, c + 2, 0);
  PutText(b, c + 4, 8, v.rx);
  b[c + 12] = static_cast<std::uint8_t>(v.shiftDir);
  PutText(b, c + 13, 7, v.shift);
  // This array follows file order, which interleaves the document-only fields with the rest. For
  // example, index 9, at +20 + 2 * 9 = +38, holds reserved, which the round-trip test reads back
  // as 7.
  const int ints[] = {v.rxTone,    v.txTone,     v.rxStep625, 0,          v.scramble, v.busyLock, v.revTalkMode,
                      v.txInhibit, v.talkAround, v.reserved,  v.pttId,    v.whisper,  v.spacing,  v.optSignal,
                      v.compander, v.reverse,    v.txPower,   v.autoDial, v.scanSkip};
  for (std::size_t i = 0; i < std::size(ints); ++i) PutInt(b, c + 20 + 2 * i, ints[i]);
  PutText(b, c + 58, 6, v.name);
  PutText(b, c + 64, 10, v.idCode);
  PutInt(b, c + 74, 10);
  PutInt(b, c + 76, v.signalRelation);
}

// show --json without what an image cannot carry: the frequency of an FM
// slot that is not in use (the radio keeps no frequency for it).
QJsonObject CarriedFields(const std::string& json) {
  QJsonObject doc = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
  QJsonArray fmSlots = doc.value("FmChannels").toArray();
  for (qsizetype i = 0; i < fmSlots.size(); ++i) {
    QJsonObject slot = fmSlots[i].toObject();
    // QJsonObject and QJsonArray hand out copies, so the edited slot is stored back into the array
    // and the array back into doc. Only slots whose IsEmpty is non-zero lose Freq.
    if (slot.value("IsEmpty").toInt() != 0) slot.remove("Freq");
    fmSlots[i] = slot;
  }
  doc.insert("FmChannels", fmSlots);
  return doc;
}

class CliDocumentTest : public ::testing::Test {
 protected:
  // Every command runs under a locale whose decimal separator is ",", so number formatting and
  // parsing are tested under it.
  ProcessResult Cli(const std::vector<std::string>& args) { return RunCli(args, {{"LC_ALL", "de_DE.UTF-8"}}); }

  // Runs a command that must succeed and returns the file it wrote.
  Bytes Produce(const std::vector<std::string>& args, const std::string& out) {
    const ProcessResult r = Cli(args);
    // This is EXPECT, not ASSERT, so the file is still read and the caller's size check reports
    // what came out.
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return ReadBytes(out);
  }

  // A document with something in every part the image carries, built from a
  // new document of the 400 - 470 MHz band.
  Bytes RichDocument() {
    const std::string path = dir.File("fresh.dat");
    Bytes b = Produce({"new", "-o", path}, path);
    // A new document of the wrong size is returned untouched, so the caller's size check fails
    // before the writes below can run past its end.
    if (b.size() != kDocSize) return b;
    // Positions 1, 2, 64 and 128 reach both the first and the last record. Channel 1 sets every
    // document-only field, including 7 in reserved.
    const ChannelValues channels[] = {
        {1, "43512500", 2, "0500000", 12, 60, 0, 1, 1, 1, 3, 1, 1, 2, 1, 1, 5, 1, "ALPHA", "12345", 1, 1, 1, 1, 7},
        {2, "44000625", 1, "1000000", 600, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, "B", "999", 0, 0, 0, 0, 0},
        {64, "46997500", 0,  "0000000", 50,       1074,         0, 0, 0, 0, 1, 0, 3, 1,
         0,  0,          16, 0,         "ZULU99", "0123456789", 0, 0, 0, 0, 0},
        {128, "40000000", 0, "0000000", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, "", "000", 0, 0, 0, 0, 0},
    };
    // The channel count is set to 4 to match the four records written below.
    PutInt(b, kChannelCount, 4);
    for (int k = 0; k < 4; ++k) PutChannel(b, k + 1, channels[k]);
    PutInt(b, kFm + 0, 0);
    PutText(b, kFm + 2, 8, "08800000");
    PutInt(b, kFm + 190, 0);
    PutText(b, kFm + 192, 8, "10800000");
    // The image does not carry this test frequency. A decode without a base leaves it blank, and a
    // decode with the base gets it back.
    PutText(b, kTestFreqs + 48, 8, "44444444");
    PutInt(b, kOptFeat + 2, 9);     // SquelchLevel
    PutInt(b, kOptFeat + 46, 64);   // CurrentCh
    PutInt(b, kOptFeat + 50, 240);  // Tot
    PutText(b, kOptFeat + 68, 12, "HELLO WORLD!");
    PutInt(b, kOptFeat + 84, 2);    // DirectCh1
    PutInt(b, kOptFeat + 86, 128);  // DirectCh2
    PutInt(b, kDtmf + 0, 3);        // DtmfRate
    PutInt(b, kDtmf + 24, 3);       // BotCode
    PutText(b, kDtmf + 26, 16, "123");
    PutInt(b, kDtmf + 78, 4);  // KillCode
    PutText(b, kDtmf + 80, 16, "AB*#");
    PutInt(b, kDtmf + 96 + 18 * 15, 8);  // AutoDial 16
    PutText(b, kDtmf + 98 + 18 * 15, 16, "12345678");
    PutText(b, kPowerOnMsg + 0, 16, "LINE ONE");
    PutText(b, kPowerOnMsg + 32, 16, "LINE THREE");
    PutInt(b, kKeys + 2, 5);   // Pf1Long
    PutInt(b, kKeys + 24, 3);  // Key6Short
    b[kAlert + 7] = 2;         // AlarmCh
    b[kScan + 9] = 64;         // PriorityCh1
    b[kScan + 11] = 9;         // ScanWaitTime
    return b;
  }

  // A failure must exit 1 with exactly one stderr line that holds the text of messageId; what
  // labels the case in the failure output. The ASSERT returns only from this helper.
  void ExpectFailureLine(const ProcessResult& r, int messageId, const std::string& what) {
    EXPECT_EQ(r.exitCode, 1) << what << "\n" << r.err;
    const auto lines = Lines(r.err);
    ASSERT_EQ(lines.size(), 1u) << what << "\n" << r.err;
    EXPECT_NE(lines[0].find(CliMessage(messageId)), std::string::npos) << what << "\n" << r.err;
  }

  TempDir dir;
};

TEST_F(CliDocumentTest, NewWritesADocumentOfTheChosenBand) {
  struct Case {
    std::vector<std::string> bandArgs;
    int band;
    const char* channel1;
  };
  const Case cases[] = {{{}, 0, "43500000"}, {{"--band", "0"}, 0, "43500000"}, {{"--band", "8"}, 8, "15500000"}};
  for (const auto& c : cases) {
    // The name joins band and argument count, giving new00.dat, new02.dat and new82.dat, so the
    // two band-0 cases write separate files.
    const std::string out = dir.File("new" + std::to_string(c.band) + std::to_string(c.bandArgs.size()) + ".dat");
    std::vector<std::string> args = {"new", "-o", out};
    args.insert(args.end(), c.bandArgs.begin(), c.bandArgs.end());
    const Bytes doc = Produce(args, out);
    ASSERT_EQ(doc.size(), kDocSize);
    EXPECT_EQ(TextAt(doc, 0, 4), "V100");
    EXPECT_EQ(IntAt(doc, kBand), c.band);
    EXPECT_EQ(IntAt(doc, kChannelCount), 1);
    EXPECT_EQ(IntAt(doc, ChannelAt(1)), 1);
    EXPECT_EQ(TextAt(doc, ChannelAt(1) + 4, 8), c.channel1);
  }
}

TEST_F(CliDocumentTest, UsageErrorsExitTwoAndWriteNothing) {
  const std::string out = dir.File("out.dat");
  const std::string doc = dir.File("doc.dat");
  Produce({"new", "-o", doc}, doc);
  // All cases share out, so any case that created it fails its own check. doc exists, so each
  // encode, decode and show failure comes from the arguments alone.
  const std::vector<std::vector<std::string>> cases = {
      {"new"},
      {"new", "-o", out, "--band", "3"},
      {"new", "-o", out, "--band", "15"},
      {"new", "-o", out, "--band", "eight"},
      {"new", "-o", out, "extra"},
      {"encode", doc},
      {"encode", "-o", out},
      {"decode", doc, doc, "-o", out},
      {"show", doc, "--yaml"},
      {"show"},
      {"frobnicate"},
  };
  for (const auto& args : cases) {
    const ProcessResult r = Cli(args);
    std::string line;
    for (const auto& a : args) line += a + " ";
    EXPECT_EQ(r.exitCode, 2) << line << "\n" << r.err;
    EXPECT_NE(r.err.find("Usage"), std::string::npos) << line;
    EXPECT_FALSE(fs::exists(out)) << line;
  }
}

TEST_F(CliDocumentTest, EncodeThenDecodeKeepsEverythingTheImageCarries) {
  const Bytes rich = RichDocument();
  ASSERT_EQ(rich.size(), kDocSize);
  const std::string doc = dir.File("rich.dat");
  WriteBytes(doc, rich);

  const std::string image = dir.File("rich.bin");
  const Bytes encoded = Produce({"encode", doc, "-o", image}, image);
  ASSERT_EQ(encoded.size(), kImageSize);

  // Over the same document the decode gives it back as it was.
  const std::string back = dir.File("back.dat");
  // With --base, the document-only fields come from doc, so the JSON view and a second encode must
  // both match the original.
  const Bytes decoded = Produce({"decode", image, "-o", back, "--base", doc}, back);
  ASSERT_EQ(decoded.size(), kDocSize);
  const ProcessResult before = Cli({"show", doc, "--json"});
  const ProcessResult after = Cli({"show", back, "--json"});
  ASSERT_EQ(before.exitCode, 0) << before.err;
  // An empty object would make the comparison below pass trivially, so the JSON must first be
  // shown to hold something.
  ASSERT_FALSE(CarriedFields(before.out).isEmpty()) << before.out;
  EXPECT_EQ(CarriedFields(after.out), CarriedFields(before.out)) << after.out;
  // Re-encoding the decoded document must give the first image byte for byte.
  EXPECT_EQ(Produce({"encode", back, "-o", dir.File("back.bin")}, dir.File("back.bin")), encoded);

  // Without a base the image alone gives the same image again; what only the
  // document holds comes from a new document.
  const std::string alone = dir.File("alone.dat");
  // Without a base, the decoded document must still encode to the same image, while data that only
  // a document holds, such as the test frequency, is blank.
  const Bytes fromImage = Produce({"decode", image, "-o", alone}, alone);
  ASSERT_EQ(fromImage.size(), kDocSize);
  EXPECT_EQ(Produce({"encode", alone, "-o", dir.File("alone.bin")}, dir.File("alone.bin")), encoded);
  EXPECT_EQ(IntAt(fromImage, kChannelCount), 4);
  EXPECT_EQ(TextAt(fromImage, ChannelAt(1) + 58, 6), "ALPHA");
  EXPECT_EQ(TextAt(fromImage, kTestFreqs + 48, 8), "");
  EXPECT_EQ(TextAt(decoded, kTestFreqs + 48, 8), "44444444");
  // Offset +38 of channel 1 is reserved, which RichDocument set to 7; only the base can supply it.
  EXPECT_EQ(IntAt(decoded, ChannelAt(1) + 38), 7) << "document-only fields come from the base";
}

TEST_F(CliDocumentTest, DecodeRefusesAnImageOfAnyOtherSize) {
  const std::string out = dir.File("out.dat");
  // Zero bytes, one byte short, one byte long and a whole document's size are all refused. The
  // message must name 5120 and the given size; the leading space keeps size 0 from matching the 0
  // inside 5120.
  for (const std::size_t size : {std::size_t{0}, kImageSize - 1, kImageSize + 1, kDocSize}) {
    const std::string image = dir.File(std::string("image").append(std::to_string(size)).append(".bin"));
    WriteBytes(image, Bytes(size, 0xFF));
    const ProcessResult r = Cli({"decode", image, "-o", out});
    ExpectFailureLine(r, 9002, std::string("size ").append(std::to_string(size)));
    EXPECT_NE(r.err.find("5120"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(std::string(" ").append(std::to_string(size))), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(out));
  }
}

TEST_F(CliDocumentTest, BadDocumentsFailWithOneLineAndLeaveOutputsAlone) {
  const std::string good = dir.File("good.dat");
  const Bytes doc = Produce({"new", "-o", good}, good);
  ASSERT_EQ(doc.size(), kDocSize);
  const std::string image = dir.File("good.bin");
  Produce({"encode", good, "-o", image}, image);

  struct Case {
    const char* what;
    std::function<std::string()> make;
    int message;
  };
  // The outer lambda copies the bytes into the inner one, which writes the file only when called
  // inside the loop below.
  const auto file = [&](const char* name, Bytes bytes) {
    return [this, name, bytes] {
      WriteBytes(dir.File(name), bytes);
      return dir.File(name);
    };
  };
  Bytes longer = doc;
  longer.push_back(0);
  Bytes badTag = doc;
  // Changing byte 2 turns the tag V100 into V1A0.
  badTag[2] = 'A';
  const std::string text = "not a radio document\n";
  std::vector<Case> cases = {
      {"one byte short", file("short.dat", Bytes(doc.begin(), doc.end() - 1)), 9002},
      {"truncated", file("trunc.dat", Bytes(doc.begin(), doc.begin() + 4000)), 9002},
      {"one byte long", file("long.dat", longer), 9002},
      {"V1A0 tag", file("v1a0.dat", badTag), 9065},
      {"text file", file("text.dat", Bytes(text.begin(), text.end())), 9065},
      {"a folder",
       [&] {
         fs::create_directory(dir.path() / "folder.dat");
         return dir.File("folder.dat");
       },
       9002},
      {"missing", [&] { return dir.File("missing.dat"); }, 9002},
  };
  // Root ignores permission bits, so the unreadable case would be readable there and is left out.
  if (geteuid() != 0) {
    cases.push_back({"unreadable",
                     [&] {
                       WriteBytes(dir.File("locked.dat"), doc);
                       chmod(dir.File("locked.dat").c_str(), 0);
                       return dir.File("locked.dat");
                     },
                     9002});
  }
  const std::string out = dir.File("out.any");
  const Bytes old = {'O', 'L', 'D'};
  for (const auto& c : cases) {
    const std::string bad = c.make();
    // Each bad file is tried as the input of show and of encode, and as the base of a decode of a
    // good image.
    const std::vector<std::vector<std::string>> commands = {
        {"show", bad}, {"encode", bad, "-o", out}, {"decode", image, "-o", out, "--base", bad}};
    for (const auto& args : commands) {
      // out is reset to OLD before every command, so a command that truncated or rewrote it is
      // caught.
      WriteBytes(out, old);
      const ProcessResult r = Cli(args);
      ExpectFailureLine(r, c.message, std::string(c.what) + " / " + args[0]);
      EXPECT_TRUE(r.out.empty()) << c.what;
      EXPECT_EQ(ReadBytes(out), old) << c.what << " / " << args[0];
    }
  }
}

TEST_F(CliDocumentTest, AFailedSaveReportsAndWritesNothing) {
  const ProcessResult missingFolder = Cli({"new", "-o", dir.File("no/such/folder/x.dat")});
  // None of the missing folders may be created along the way.
  ExpectFailureLine(missingFolder, 9002, "missing folder");
  EXPECT_FALSE(fs::exists(dir.path() / "no"));

  fs::create_directory(dir.path() / "taken.dat");
  ExpectFailureLine(Cli({"new", "-o", dir.File("taken.dat")}), 9002, "a folder in the way");
  EXPECT_TRUE(fs::is_directory(dir.path() / "taken.dat"));
}

TEST_F(CliDocumentTest, AFailedSaveIntoAReadOnlyFolderKeepsTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const fs::path locked = dir.path() / "locked";
  fs::create_directory(locked);
  const std::string path = (locked / "old.dat").string();
  const Bytes old = {'O', 'L', 'D'};
  WriteBytes(path, old);
  // The folder keeps read and search but loses write, so nothing can be created in it. Its
  // permissions are restored right after the command so the temporary folder can be removed
  // afterwards.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  ExpectFailureLine(Cli({"new", "-o", path}), 9002, "read-only folder");
  fs::permissions(locked, fs::perms::owner_all);
  EXPECT_EQ(ReadBytes(path), old);
}

TEST_F(CliDocumentTest, AnotherVersionsDocumentIsNotOpened) {
  const std::string good = dir.File("good.dat");
  Bytes doc = Produce({"new", "-o", good}, good);
  ASSERT_EQ(doc.size(), kDocSize);
  doc[3] = '1';  // "V101": no pair of the installed table handles it
  const std::string other = dir.File("other.dat");
  WriteBytes(other, doc);
  const ProcessResult r = Cli({"show", other});
  ExpectFailureLine(r, 9062, "V101");
  // Besides message 9062, the line must show the version as V1.01 and include message 9064.
  EXPECT_NE(r.err.find("V1.01"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(CliMessage(9064)), std::string::npos) << r.err;
}

TEST_F(CliDocumentTest, ShowPrintsTheDocumentAsTextOrJson) {
  const std::string doc = dir.File("doc.dat");
  Produce({"new", "-o", doc, "--band", "8"}, doc);
  const ProcessResult text = Cli({"show", doc});
  EXPECT_EQ(text.exitCode, 0) << text.err;
  // Channel 1 of a band-8 document has a receive frequency starting with 155, so the text listing
  // must show it.
  EXPECT_NE(text.out.find("155"), std::string::npos) << text.out;
  const ProcessResult json = Cli({"show", doc, "--json"});
  EXPECT_EQ(json.exitCode, 0) << json.err;
  // fromJson fills error, which must report NoError, and the result must be an object rather than
  // an array.
  QJsonParseError error;
  const QJsonDocument parsed = QJsonDocument::fromJson(QByteArray::fromStdString(json.out), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  EXPECT_TRUE(parsed.isObject());
}

// encode and decode turn one kind of file into the other: written over its
// own input, the document (or the radio's image) would be gone.
TEST_F(CliDocumentTest, WritingOverTheInputIsRefusedAndKeepsIt) {
  const std::string doc = dir.File("doc.dat");
  const std::string image = dir.File("image.bin");
  Produce({"new", "-o", doc}, doc);
  Produce({"encode", doc, "-o", image}, image);
  fs::create_symlink(image, dir.File("link.bin"));
  const Bytes docBytes = ReadBytes(doc);
  const Bytes imageBytes = ReadBytes(image);
  // The same file named through "." must be caught, and so must the symlink to the image; the
  // check has to compare files, not path strings.
  const std::string sameDoc = (dir.path() / "." / "doc.dat").string();
  // The read case names no real radio. The same-file check has to come before any use of the port,
  // or the run would fail on the port instead, and new.dat must never appear.
  const std::vector<std::vector<std::string>> cases = {
      {"encode", doc, "-o", doc},
      {"encode", doc, "-o", sameDoc},
      {"decode", image, "-o", image},
      {"decode", dir.File("link.bin"), "-o", image},
      {"read", "--port", dir.File("no-radio"), "-o", dir.File("new.dat"), "--image", dir.File("new.dat"), "--yes"},
  };
  for (const auto& args : cases) {
    const ProcessResult r = Cli(args);
    EXPECT_EQ(r.exitCode, 2) << args[0] << " " << args[1] << "\n" << r.err;
    EXPECT_NE(r.err.find("same file"), std::string::npos) << r.err;
  }
  EXPECT_EQ(ReadBytes(doc), docBytes);
  EXPECT_EQ(ReadBytes(image), imageBytes);
  EXPECT_FALSE(fs::exists(dir.File("new.dat")));
  // A document decoded over its own base is the ordinary update in place.
  EXPECT_EQ(Cli({"decode", image, "-o", doc, "--base", doc}).exitCode, 0);
}

// A listing redirected to a full disk is cut short: that must not exit 0.
TEST_F(CliDocumentTest, OutputThatCannotBeWrittenIsAFailure) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  const std::string doc = dir.File("doc.dat");
  Produce({"new", "-o", doc}, doc);
  const std::string cli = BinFolder() + "/veltro-cli";
  const std::vector<std::vector<std::string>> commands = {{"show", doc}, {"show", doc, "--json"}, {"--help"}};
  for (const auto& command : commands) {
    // Builds exec "$0" "$1" ... with one positional parameter per argument, so paths reach the CLI
    // without shell quoting. For {"show", doc} it is exec "$0" "$1" "$2".
    std::string line = "exec \"$0\"";
    for (std::size_t i = 0; i < command.size(); ++i) line += " \"$" + std::to_string(i + 1) + "\"";
    // sh -c takes the script first, then $0 (the CLI path) and the arguments. stdout goes to
    // /dev/full, where every write fails for lack of space.
    std::vector<std::string> args = {"-c", line + " >/dev/full", cli};
    args.insert(args.end(), command.begin(), command.end());
    const ProcessResult full = RunProgram("/bin/sh", args, {{"LC_ALL", "de_DE.UTF-8"}});
    EXPECT_EQ(full.exitCode, 1) << command.back() << "\n" << full.err;
    EXPECT_NE(full.err.find("cannot write the output"), std::string::npos) << full.err;
    // The same run into /dev/null must exit 0, which shows the failure above came from the output
    // alone.
    args[1] = line + " >/dev/null";
    const ProcessResult discarded = RunProgram("/bin/sh", args, {{"LC_ALL", "de_DE.UTF-8"}});
    EXPECT_EQ(discarded.exitCode, 0) << command.back() << "\n" << discarded.err;
  }
}

}  // namespace
}  // namespace veltro::test
