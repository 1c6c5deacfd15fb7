// veltro-cli set as a user runs it: a new document in a temporary folder,
// one value per run, the result read back with veltro-cli show --json, under
// a locale whose decimal separator is ",".
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <string>
#include <vector>

#include "e2e/cli_process.h"
#include "support/test_support.h"

namespace veltro::test {
namespace {

using core::Bytes;

// Message that set prints, after "warning: ", when it moves a typed frequency into the band.
constexpr int kOutOfBand = 9021;

// Each test starts from a document made by veltro-cli new in its own temporary folder. doc is
// built from dir, so dir must stay declared before doc.
class CliSetTest : public ::testing::Test {
 protected:
  // A failed new stops the test here, before any set runs against a missing file.
  void SetUp() override {
    const ProcessResult r = Cli({"new", "-o", doc});
    ASSERT_EQ(r.exitCode, 0) << r.err;
  }

  // Under this locale the decimal separator is ",". Values are still typed and expected with ".",
  // so these expectations hold only if set and show do not follow the locale.
  ProcessResult Cli(const std::vector<std::string>& args) { return RunCli(args, {{"LC_ALL", "de_DE.UTF-8"}}); }

  // Runs set and expects success; returns what it printed on stderr.
  std::string Set(const std::string& ch, const std::string& field, const std::string& value, bool useOffset = false) {
    // field may be a number or a name, such as "1" or "RxFreq"; the tests use both forms.
    std::vector<std::string> args = {"set", doc, ch, field, value};
    if (useOffset) args.push_back("--use-offset");
    const ProcessResult r = Cli(args);
    EXPECT_EQ(r.exitCode, 0) << ch << " " << field << " " << value << "\n" << r.err;
    return r.err;
  }

  // The channel as show --json reports it; empty when it has no record.
  QJsonObject Channel(int ch) {
    // show runs again on each call, so the result reflects the file after the latest set.
    const ProcessResult r = Cli({"show", doc, "--json"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const QJsonArray channels =
        QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object()["Channels"].toArray();
    for (const auto& value : channels) {
      // The first entry with that ChannelNo is returned. Output without "Channels" gives an empty
      // array, and so an empty object.
      if (value.toObject()["ChannelNo"].toInt() == ch) return value.toObject();
    }
    return {};
  }

  static std::string Text(const QJsonObject& channel, const char* key) { return channel[key].toString().toStdString(); }

  TempDir dir;
  std::string doc = dir.File("doc.dat");
};

TEST_F(CliSetTest, ReceiveFrequencyIsAlignedAndClampedToTheBand) {
  struct Case {
    const char* ch;
    const char* typed;
    const char* rx;
    int step625;
    bool warned;
  };
  // 435.123 is cut to 435.12000, and 435.00625 is kept with RxStep625 1. 480 is pulled down to
  // 470, and 350 is raised to 400; each of those two prints one warning.
  const Case cases[] = {
      {"7", "435.123", "435.12000", 0, false},
      {"8", "435.00625", "435.00625", 1, false},
      {"9", "480.000", "470.00000", 0, true},
      {"1", "350", "400.00000", 0, true},
  };
  for (const auto& c : cases) {
    const std::string err = Set(c.ch, "1", c.typed);
    const QJsonObject channel = Channel(std::stoi(c.ch));
    EXPECT_EQ(Text(channel, "RxFreq"), c.rx) << c.typed;
    EXPECT_EQ(channel["RxStep625"].toInt(), c.step625) << c.typed;
    const std::string warning = "warning: " + CliMessage(kOutOfBand);
    // stderr must hold exactly the warning line, or nothing at all.
    EXPECT_EQ(Lines(err), c.warned ? std::vector<std::string>{warning} : std::vector<std::string>{}) << c.typed;
  }
  // A created channel transmits on its receive frequency at full power.
  EXPECT_EQ(Channel(7)["ShiftDir"].toInt(), 0);
  EXPECT_EQ(Channel(7)["TxPower"].toInt(), 2);
}

TEST_F(CliSetTest, ReceiveMoveKeepsTransmitOrOffset) {
  struct Case {
    bool useOffset;
    const char* shift;
  };
  // Each case sets receive 435 and transmit 440, which gives shift 5 in direction 2, and then
  // moves receive to 436. Without --use-offset transmit stays at 440, so the shift becomes 4; with
  // it the offset of 5 is kept. Both cases reuse channel 5, and the first two sets rebuild its
  // starting state.
  for (const Case& c : {Case{false, "4.00000"}, Case{true, "5.00000"}}) {
    Set("5", "RxFreq", "435.000");
    Set("5", "2", "440.000");
    ASSERT_EQ(Text(Channel(5), "ShiftFreq"), "5.00000");
    Set("5", "1", "436.000", c.useOffset);
    const QJsonObject channel = Channel(5);
    EXPECT_EQ(Text(channel, "RxFreq"), "436.00000");
    EXPECT_EQ(channel["ShiftDir"].toInt(), 2);
    EXPECT_EQ(Text(channel, "ShiftFreq"), c.shift) << "use offset " << c.useOffset;
  }
}

// 468 plus 5 would transmit at 473, past 470, so the offset is cut to 2 and one warning is
// printed. A signed "-0.6" then gives direction 1 and shift 0.60000.
TEST_F(CliSetTest, SignedOffsetIsLimitedThroughItsTransmitFrequency) {
  Set("1", "1", "468.000");
  const std::string err = Set("1", "2", "+5", true);
  EXPECT_EQ(Lines(err), std::vector<std::string>{"warning: " + CliMessage(kOutOfBand)});
  EXPECT_EQ(Channel(1)["ShiftDir"].toInt(), 2);
  EXPECT_EQ(Text(Channel(1), "ShiftFreq"), "2.00000");
  Set("1", "TxFreq", "-0.6", true);
  EXPECT_EQ(Channel(1)["ShiftDir"].toInt(), 1);
  EXPECT_EQ(Text(Channel(1), "ShiftFreq"), "0.60000");
}

TEST_F(CliSetTest, FirstToneSetsBoth) {
  // Field 4 sets both tones. TxTone alone then changes only the transmit tone, stored as 582 for
  // "D023I".
  Set("1", "4", "12");
  EXPECT_EQ(Channel(1)["RxTone"].toInt(), 12);
  EXPECT_EQ(Channel(1)["TxTone"].toInt(), 12);
  Set("1", "TxTone", "D023I");
  EXPECT_EQ(Channel(1)["RxTone"].toInt(), 12);
  EXPECT_EQ(Channel(1)["TxTone"].toInt(), 582);
}

// Clearing field 1 deletes channel 9's record. The same on channel 1, the only channel of a new
// document, fails with exit 1, one stderr line and an unchanged file.
TEST_F(CliSetTest, ClearingTheReceiveFrequencyRemovesAChannelButNotTheLast) {
  Set("9", "1", "440");
  Set("9", "1", "");
  EXPECT_TRUE(Channel(9).isEmpty());
  const Bytes before = ReadBytes(doc);
  const ProcessResult r = Cli({"set", doc, "1", "1", ""});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(Lines(r.err).size(), 1u);
  EXPECT_EQ(ReadBytes(doc), before);
}

TEST_F(CliSetTest, BadArgumentsAreUsageErrorsAndLeaveTheFileAlone) {
  // Every row must give exit 2 and "Usage". The rows cover channels 0, 129 and "x", fields 0, 22
  // and an unknown name, bad values, a missing value and extra arguments.
  const std::vector<std::vector<std::string>> cases = {
      {"set", doc, "0", "1", "435"},      {"set", doc, "129", "1", "435"},
      {"set", doc, "x", "1", "435"},      {"set", doc, "1", "0", "1"},
      {"set", doc, "1", "22", "1"},       {"set", doc, "1", "Colour", "1"},
      {"set", doc, "1", "6", "high"},     {"set", doc, "1", "6", "3"},
      {"set", doc, "1", "4", "1075"},     {"set", doc, "1", "6", "1.5"},
      {"set", doc, "1", "1", "435.1.2"},  {"set", doc, "1", "2", "-5"},
      {"set", doc, "1", "3", "TOO LONG"}, {"set", doc, "1", "20", "12"},
      {"set", doc, "1", "20", "12a"},     {"set", doc, "1", "1"},
      {"set", doc, "1", "1", "435", "x"}, {"set", doc, "1", "1", "435", "--offset"},
  };
  // One snapshot covers every row, so a row that wrote would fail the final comparison, though
  // without naming the row.
  const Bytes before = ReadBytes(doc);
  for (const auto& args : cases) {
    const ProcessResult r = Cli(args);
    std::string line;
    for (const auto& a : args) line += a + " ";
    EXPECT_EQ(r.exitCode, 2) << line << "\n" << r.err;
    EXPECT_NE(r.err.find("Usage"), std::string::npos) << line;
  }
  EXPECT_EQ(ReadBytes(doc), before);
}

TEST_F(CliSetTest, NothingIsStoredForAChannelWithoutRecord) {
  const Bytes before = ReadBytes(doc);
  // A new document has no record for channel 50, so valid arguments still give exit 1 rather than
  // 2, and nothing is written.
  const ProcessResult r = Cli({"set", doc, "50", "6", "1"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
  EXPECT_EQ(ReadBytes(doc), before);
}

TEST_F(CliSetTest, FileErrorsReportTheMessage) {
  const ProcessResult missing = Cli({"set", dir.File("missing.dat"), "1", "1", "435"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find(CliMessage(9002)), std::string::npos) << missing.err;

  const std::string text = dir.File("notes.dat");
  // A file of 10958 'x' bytes exists but is no document; it must get message 9065 and stay byte
  // for byte the same.
  WriteBytes(text, Bytes(10958, 'x'));
  const ProcessResult notDocument = Cli({"set", text, "1", "1", "435"});
  EXPECT_EQ(notDocument.exitCode, 1);
  EXPECT_NE(notDocument.err.find(CliMessage(9065)), std::string::npos) << notDocument.err;
  EXPECT_EQ(ReadBytes(text), Bytes(10958, 'x'));
}

}  // namespace
}  // namespace veltro::test

namespace veltro::test {
namespace {

// stdout echoes the stored value: Tot 50 is stored as 45, 87.52 as 87.50000 and 200 as 108.00000.
// MsgLine[1] shows up in the JSON at array index 0, while FmChannels[3] shows up at index 3.
TEST_F(CliSetTest, SettingsAreStoredAsTheWindowsStoreThem) {
  for (const auto& [field, value, printed] : std::vector<std::array<std::string, 3>>{
           {"OptFeat.Tot", "50", "OptFeat.Tot = 45"},
           {"FmChannels[2]", "87.52", "FmChannels[2] = 87.50000"},
           {"FmChannels[3]", "200", "FmChannels[3] = 108.00000"},
           {"PowerOnMsg.MsgLine[1]", "HELLO", "PowerOnMsg.MsgLine[1] = HELLO"},
       }) {
    const ProcessResult r = Cli({"set", doc, "settings", field, value});
    EXPECT_EQ(r.exitCode, 0) << field << "\n" << r.err;
    EXPECT_EQ(r.out, printed + "\n");
  }
  const ProcessResult r = Cli({"show", doc, "--json"});
  const QJsonObject all = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
  const QJsonObject settings = all["RadioSettings"].toObject();
  EXPECT_EQ(settings["OptFeat"].toObject()["Tot"].toInt(), 45);
  EXPECT_EQ(all["FmChannels"].toArray()[3].toObject()["Freq"].toString(), "108.00000");
  EXPECT_EQ(settings["PowerOnMsg"].toObject()["MsgLine"].toArray()[0].toString(), "HELLO");
}

TEST_F(CliSetTest, ARefusedSettingIsAUsageErrorAndLeavesTheFile) {
  const Bytes before = ReadBytes(doc);
  // The refusal is a usage error (exit 2). Its message names the field, the allowed range and the
  // refused value.
  const ProcessResult r = Cli({"set", doc, "settings", "OptFeat.SquelchLevel", "12"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("OptFeat.SquelchLevel takes a whole number from 0 to 9, not '12'"), std::string::npos) << r.err;
  EXPECT_EQ(ReadBytes(doc), before);
}

}  // namespace
}  // namespace veltro::test
