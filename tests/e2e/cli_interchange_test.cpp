// veltro-cli export and import as a user runs them: real files, the built
// templates, and a locale whose decimal separator is ",".
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <string>

#include "e2e/cli_process.h"
#include "support/test_support.h"

namespace veltro::test {
namespace {

using core::Bytes;

// Every test starts from one new document with channels 3 and 9 set through the CLI, under a
// locale whose decimal separator is ",".
class CliInterchangeTest : public ::testing::Test {
 protected:
  ProcessResult Cli(const std::vector<std::string>& args) { return RunCli(args, {{"LC_ALL", "de_DE.UTF-8"}}); }

  void SetUp() override {
    ASSERT_EQ(Cli({"new", "-o", doc}).exitCode, 0);
    // Channel 3 gets a name and a DCS tone. Channel 9 gets receive and transmit frequencies 5 MHz
    // apart, plus BusyLock.
    for (const auto& [ch, field, value] :
         std::vector<std::tuple<std::string, std::string, std::string>>{{"3", "RxFreq", "446.00625"},
                                                                        {"3", "ChName", "PMR1"},
                                                                        {"3", "RxTone", "D023N"},
                                                                        {"9", "RxFreq", "439.5"},
                                                                        {"9", "TxFreq", "434.5"},
                                                                        {"9", "BusyLock", "1"}}) {
      const ProcessResult r = Cli({"set", doc, ch, field, value});
      ASSERT_EQ(r.exitCode, 0) << r.err;
    }
  }

  void WriteText(const std::string& path, const std::string& text) {
    WriteBytes(path, Bytes(text.begin(), text.end()));
  }
  std::string ReadText(const std::string& path) {
    const Bytes b = ReadBytes(path);
    return std::string(b.begin(), b.end());
  }

  // dir is declared before doc and csv, so it is built before their initializers call dir.File.
  TempDir dir;
  std::string doc = dir.File("radio.dat");
  std::string csv = dir.File("channels.csv");
};

TEST_F(CliInterchangeTest, ExportThenImportWithAllFieldsGivesTheSameDocument) {
  ASSERT_EQ(Cli({"export", doc, "-o", csv, "--all-fields"}).exitCode, 0);
  const std::string text = ReadText(csv);
  // Rows are searched with a leading "\r\n", so a match starts a row and the file must use CRLF
  // line ends.
  EXPECT_NE(text.find("\r\n3,PMR1,446.006250,,0.000000,DTCS,88.5,88.5,023,NN,023,Tone->Tone,FM,6.25,,5.0W,"),
            std::string::npos)
      << text;
  // For channel 9, 439.5 receive and 434.5 transmit give duplex "-" and an offset of 439.5 - 434.5
  // = 5.000000.
  EXPECT_NE(text.find("\r\n9,,439.500000,-,5.000000,"), std::string::npos) << text;

  const Bytes before = ReadBytes(doc);
  const ProcessResult imported = Cli({"import", doc, csv});
  ASSERT_EQ(imported.exitCode, 0) << imported.err;
  EXPECT_NE(imported.out.find("line 2, Location "), std::string::npos) << imported.out;
  EXPECT_EQ(ReadBytes(doc), before) << "importing a document's own channels changes no byte";

  // The plain export leaves our extra columns out.
  ASSERT_EQ(Cli({"export", doc, "-o", csv}).exitCode, 0);
  // Only the header is compared: the text up to the first CRLF must equal the column list exactly.
  EXPECT_EQ(ReadText(csv).substr(0, ReadText(csv).find("\r\n")),
            "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,"
            "CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE");
}

TEST_F(CliInterchangeTest, ImportReportsEveryRowAndDryRunChangesNothing) {
  // Row 5 has a name longer than 6 letters and a frequency off the step, row 6 uses AM, and row 7
  // fits. That gives one adjusted, one rejected and one accepted row.
  WriteText(csv, "Location,Name,Frequency,Mode\r\n5,LONGNAME,446.003,FM\r\n6,AIR,446.0,AM\r\n7,OK,447.0,NFM\r\n");
  const Bytes before = ReadBytes(doc);
  const ProcessResult dry = Cli({"import", doc, csv, "--dry-run", "--json"});
  ASSERT_EQ(dry.exitCode, 0) << dry.err;
  EXPECT_EQ(ReadBytes(doc), before);
  const QJsonObject report = QJsonDocument::fromJson(QByteArray::fromStdString(dry.out)).object();
  EXPECT_EQ(report.value("accepted").toInt(), 1);
  EXPECT_EQ(report.value("adjusted").toInt(), 1);
  EXPECT_EQ(report.value("rejected").toInt(), 1);
  const QJsonArray rows = report.value("rows").toArray();
  ASSERT_EQ(rows.size(), 3);
  // A row's notes come in order: first the name cut to LONGNA, then 446.003 moved to 446.000.
  EXPECT_EQ(rows[0].toObject().value("notes").toArray()[0].toString(), "name cut to 6 letters (LONGNA)");
  EXPECT_EQ(rows[0].toObject().value("notes").toArray()[1].toString(), "446.00300 moved to 446.00000");
  EXPECT_EQ(rows[1].toObject().value("notes").toArray()[0].toString(), "mode AM is not available on this radio");

  const ProcessResult real = Cli({"import", doc, csv});
  ASSERT_EQ(real.exitCode, 0) << real.err;
  EXPECT_NE(real.out.find("1 accepted, 1 adjusted, 1 rejected"), std::string::npos) << real.out;
  const ProcessResult shown = Cli({"show", doc, "--json"});
  // The real import must have stored the shortened name.
  EXPECT_NE(shown.out.find("LONGNA"), std::string::npos);
}

TEST_F(CliInterchangeTest, AFileWithoutAUsableRowFailsAndLeavesTheDocument) {
  const Bytes before = ReadBytes(doc);
  struct Case {
    const char* text;
    const char* error;
  };
  // In the first file, the rows at locations 0 and 200 are both rejected, so nothing is left to
  // import. The second file has no Frequency column and is refused as a whole. Both must exit 1
  // and leave the document unchanged.
  const Case cases[] = {
      {"Location,Frequency\r\n0,446.0\r\n200,446.0\r\n", "no row could be imported"},
      {"Name,Comment\r\nA,B\r\n", "not a channel list: the first line names no Frequency column"},
  };
  for (const auto& c : cases) {
    WriteText(csv, c.text);
    const ProcessResult r = Cli({"import", doc, csv});
    EXPECT_EQ(r.exitCode, 1) << c.text;
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    EXPECT_EQ(ReadBytes(doc), before) << c.text;
  }
  // A missing input file is a failure (1), while export without -o is a usage error (2).
  EXPECT_EQ(Cli({"import", doc, dir.File("missing.csv")}).exitCode, 1);
  EXPECT_EQ(Cli({"export", doc}).exitCode, 2);
}

TEST_F(CliInterchangeTest, PrintedSheetReadsBackAsTheChannelTable) {
  struct Case {
    const char* paper;
    const char* pageSize;
  };
  // Each paper choice must reach the PDF as the page size that pdfinfo reports.
  for (const Case& c : {Case{"A4", "595 x 842 pts (A4)"}, Case{"Letter", "612 x 792 pts (letter)"}}) {
    const std::string pdf = dir.File(std::string("sheet-") + c.paper + ".pdf");
    const ProcessResult printed = Cli({"print", doc, "-o", pdf, "--paper", c.paper});
    ASSERT_EQ(printed.exitCode, 0) << printed.err;
    // pdftotext -layout turns the sheet back into text, so the channel values can be searched for.
    const ProcessResult text = RunProgram("/usr/bin/pdftotext", {"-layout", pdf, "-"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // Channel 3: 446.00625 MHz named PMR1 with DCS 023 both ways; channel 9: 439.5 -> 434.5.
    EXPECT_NE(text.out.find("446.00625"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("PMR1"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("D023N"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("439.50000"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("434.50000"), std::string::npos) << text.out;
    const ProcessResult info = RunProgram("/usr/bin/pdfinfo", {pdf});
    EXPECT_NE(info.out.find(c.pageSize), std::string::npos) << info.out;
  }
  // A3 is not an accepted paper, so the run is a usage error.
  EXPECT_EQ(Cli({"print", doc, "-o", dir.File("x.pdf"), "--paper", "A3"}).exitCode, 2);
}

}  // namespace
}  // namespace veltro::test
