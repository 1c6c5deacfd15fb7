// The channel lists that radio owners share, read from shared/fixtures.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/channels/channel_records.h"
#include "core/interchange/channel_export.h"
#include "core/interchange/channel_import.h"
#include "core/interchange/csv_table.h"
#include "interchange_fixture.h"
#include "support/test_support.h"

namespace veltro::core {
namespace {

using test::ChannelListFixture;

// Data rows of a fixture are the parsed rows less the header. Comment and blank lines are not rows
// at all.
std::size_t DataRows(const std::string& bytes) {
  return ParseCsv(bytes)->rows.size() - 1;
}

// Collects every note of one kind across all rows, in row order.
std::vector<ImportNote> NotesOf(const ImportReport& report, NoteKind kind) {
  std::vector<ImportNote> found;
  for (const auto& row : report.rows) {
    for (const auto& note : row.notes) {
      if (note.kind == kind) found.push_back(note);
    }
  }
  return found;
}

// Matches the Location cell as text, so refused rows such as "0" or "129" can be found too.
const RowReport& RowAt(const ImportReport& report, const std::string& location) {
  const auto row =
      std::find_if(report.rows.begin(), report.rows.end(), [&](const RowReport& r) { return r.location == location; });
  EXPECT_NE(row, report.rows.end()) << location;
  return *row;
}

// Each stock file is imported into an empty workspace on its band.
TEST(ChannelListFixtures, EveryStockFileImportsWithEveryRowAccountedFor) {
  struct Case {
    const char* file;
    Workspace ws;
    int accepted;  // accepted + adjusted: the channels written
  };
  Case cases[] = {
      {"US FRS and GMRS Channels.csv", test::Uhf(), 52},
      {"GR Marine VHF Channels.csv", test::Vhf(), 57},
      {"PL Calling Frequencies and Simplex.csv", test::Vhf(), 31},
      {"US CA Railroad Channels.csv", test::Vhf(), 128},
      {"Generic_CSV.csv", test::Uhf(), 12},
  };
  for (auto& c : cases) {
    const std::string bytes = ChannelListFixture(c.file);
    test::ScriptedPrompter prompter;
    const auto report = ImportChannels(bytes, ChannelContext{c.ws, prompter});
    ASSERT_TRUE(report) << c.file;
    // Every data row gets exactly one report, refused rows included.
    EXPECT_EQ(report->rows.size(), DataRows(bytes)) << c.file;
    const int written = report->Count(RowStatus::Accepted) + report->Count(RowStatus::Adjusted);
    EXPECT_EQ(written, c.accepted) << c.file;
    // Written rows equal the channel count only when no two written rows share a Location.
    EXPECT_EQ(c.ws.document.ChannelCount, written) << c.file;
    for (const auto& row : report->rows) {
      // A rejected or adjusted row says why; a row that was written holds data.
      EXPECT_EQ(row.status == RowStatus::Accepted, row.notes.empty()) << c.file << " line " << row.line;
      if (row.status != RowStatus::Rejected) {
        EXPECT_TRUE(ChannelHasData(c.ws.document, row.channel)) << c.file << " line " << row.line;
      }
    }
  }
}

TEST(ChannelListFixtures, RailroadFileReportsItsOverflowAndItsMovedFrequencies) {
  Workspace ws = test::Vhf();
  test::ScriptedPrompter prompter;
  const auto report = ImportChannels(ChannelListFixture("US CA Railroad Channels.csv"), ChannelContext{ws, prompter});
  ASSERT_TRUE(report);
  // Of 186 rows, 58 have a Location past 128, leaving 186 - 58 = 128 written, the count the
  // stock-file test expects.
  ASSERT_EQ(report->rows.size(), 186u);
  EXPECT_EQ(NotesOf(*report, NoteKind::LocationPast).size(), 58u);
  EXPECT_EQ(RowAt(*report, "129").notes, (std::vector<ImportNote>{{NoteKind::LocationPast, "129", ""}}));

  // 160.2225 lies on neither raster counted from 136 MHz: it goes down to the 5 kHz step.
  const auto moved = NotesOf(*report, NoteKind::FrequencyMoved);
  EXPECT_EQ(moved.size(), 25u);
  EXPECT_EQ(RowAt(*report, "97").notes,
            (std::vector<ImportNote>{{NoteKind::FrequencyMoved, "160.22250", "160.22000"}}));
  // 160.22000 MHz is stored as 16022000, in 10 Hz steps.
  EXPECT_EQ(FindChannel(ws.document, 97)->RxFreq.Cut(), "16022000");
  EXPECT_EQ(RowAt(*report, "97").status, RowStatus::Adjusted);
  // Neither the overflow nor the moved frequencies may ask the user anything.
  EXPECT_TRUE(prompter.asked.empty());
}

TEST(ChannelListFixtures, GenericFileReportsDtcsRowsWhoseCodesDiffer) {
  Workspace ws = test::Uhf();
  // PreviewImport takes no prompter and is expected to report without writing.
  const auto report = PreviewImport(ChannelListFixture("Generic_CSV.csv"), ws);
  ASSERT_TRUE(report);
  const RowReport& row = RowAt(*report, "25");
  EXPECT_EQ(row.status, RowStatus::Adjusted);
  // The 50 W and the name with a hyphen are reported too.
  EXPECT_EQ(row.notes, (std::vector<ImportNote>{{NoteKind::DtcsDiffers, "032", "023"},
                                                {NoteKind::PowerNearest, "50W", "5.0W"},
                                                {NoteKind::NameChanged, "H-TAC1", "HTAC1"}}));
  // NoteText puts a note into words: for DtcsDiffers, the first value is the DtcsCode used and the
  // second the RxDtcsCode that differs.
  EXPECT_EQ(NoteText(row.notes[0]), "DtcsCode 032 used, RxDtcsCode 023 differs");

  // The same file on the VHF band: the 2 m rows are read, the aviation rows are refused.
  Workspace vhf = test::Vhf();
  const auto onVhf = PreviewImport(ChannelListFixture("Generic_CSV.csv"), vhf);
  ASSERT_TRUE(onVhf);
  // OutOfBand keeps the Frequency cell as written, here with six decimals. Notes on values the
  // import computes, such as 435.75000 or 474.00000, use five.
  EXPECT_EQ(RowAt(*onVhf, "88").notes, (std::vector<ImportNote>{{NoteKind::OutOfBand, "119.300000", "136 - 174 MHz"}}));
  EXPECT_EQ(RowAt(*onVhf, "53").status, RowStatus::Rejected);  // 440.35 MHz
  EXPECT_EQ(RowAt(*onVhf, "54").notes,                         // 145.33 -0.6, tone 186.2
            (std::vector<ImportNote>{{NoteKind::PowerNearest, "50W", "5.0W"}}));
  // ws is the UHF workspace previewed first; it must still hold no channel.
  EXPECT_EQ(ws.document.ChannelCount, 0) << "a preview changes nothing";
}

TEST(ChannelListFixtures, PolishFileWithLfEndsLocationZeroEmptyNamesAndUtf8Comments) {
  const std::string bytes = ChannelListFixture("PL Calling Frequencies and Simplex.csv");
  // Guards the premise: with CRLF line ends this test would no longer exercise LF-only reading.
  ASSERT_EQ(bytes.find('\r'), std::string::npos) << "the file is expected to have LF line ends";
  Workspace ws = test::Vhf();
  test::ScriptedPrompter prompter;
  const auto report = ImportChannels(bytes, ChannelContext{ws, prompter});
  ASSERT_TRUE(report);
  EXPECT_EQ(RowAt(*report, "0").notes, (std::vector<ImportNote>{{NoteKind::LocationZero, "", ""}}));
  EXPECT_EQ(RowAt(*report, "1").notes, (std::vector<ImportNote>{{NoteKind::NameCut, "VHF AP", ""}}));
  // An empty name stays empty; the UTF-8 comment does not disturb the row.
  EXPECT_EQ(RowAt(*report, "11").status, RowStatus::Accepted);
  // The empty name is accepted as is, with no note.
  EXPECT_EQ(FindChannel(ws.document, 11)->ChName.Cut(), "");
  EXPECT_EQ(FindChannel(ws.document, 11)->RxFreq.Cut(), "14521250");
  EXPECT_EQ(FindChannel(ws.document, 11)->Spacing, 2);
  EXPECT_EQ(RowAt(*report, "7").status, RowStatus::Rejected);  // 432.5 MHz on a VHF radio
  // The quoted comment with a comma (row 5) keeps the columns after it in place.
  EXPECT_EQ(RowAt(*report, "5").status, RowStatus::Adjusted);
  // 14555000 shows Frequency was read from its own column, so the comma inside the quoted comment
  // did not shift the cells.
  EXPECT_EQ(FindChannel(ws.document, 5)->RxFreq.Cut(), "14555000");
}

// The columns Duplex, Offset and Tone .. CrossMode of the golden file, as
// that program's writer produced them for these twelve channels.
TEST(ChannelListFixtures, ExportReproducesTheGoldenToneColumnsByteForByte) {
  // One golden row's settings, in the forms the record holds. rx and shift are 10 Hz digit
  // strings, dir is ShiftDir, and tones are indexes.
  struct Channel {
    const char* rx;
    Byte dir;
    const char* shift;
    int txTone;
    int rxTone;
    Int16 inhibit;
  };
  // DTCS codes are added to these bases as octal literals: kDcs + 023 is 51 + 19 = 70. 563 - 51 =
  // 512 leaves room for codes up to 0777.
  constexpr int kDcs = 51;
  constexpr int kDcsInverted = 563;
  // CTCSS indexes: 1 = 67.0, 9 = 88.5, 13 = 100.0, 14 = 103.5, 19 = 123.0, 50 = 254.1.
  const Channel channels[11] = {
      {"44600625", 0, "0000000", 0, 0, 0},
      {"43950000", 1, "0500000", 9, 0, 0},
      {"14560000", 1, "0060000", 14, 14, 0},
      {"43350000", 0, "0000000", kDcs + 023, kDcs + 023, 0},
      {"43352500", 0, "0000000", kDcsInverted + 0754, kDcsInverted + 0754, 0},
      {"14562500", 0, "0000000", 1, kDcs + 071, 0},
      {"14565000", 0, "0000000", kDcs + 025, 50, 0},
      {"14567500", 0, "0000000", 0, 13, 0},
      {"14570000", 0, "0000000", 13, 19, 0},
      {"14572500", 0, "0000000", kDcs + 023, kDcsInverted + 047, 0},
      {"16255000", 0, "0000000", 0, 0, 1},
  };
  // Slots 1 to 11 are filled directly, not through the write path, so the export sees exactly the
  // table's values.
  RadioDocument doc;
  for (int i = 0; i < 11; ++i) {
    ChannelRecord& r = doc.Channel(i + 1);
    r.ChannelNo = static_cast<Int16>(i + 1);
    r.RxFreq.Set(channels[i].rx);
    r.ShiftDir = channels[i].dir;
    r.ShiftFreq.Set(channels[i].shift);
    r.TxTone = static_cast<Int16>(channels[i].txTone);
    r.RxTone = static_cast<Int16>(channels[i].rxTone);
    r.TxInhibit = channels[i].inhibit;
  }
  doc.ChannelCount = 11;

  const auto golden = ParseCsv(ChannelListFixture("chirp-writer-golden.csv"));
  const auto ours = ParseCsv(ChannelsAsCsv(doc, false));
  ASSERT_TRUE(golden && ours);
  ASSERT_EQ(ours->rows.size(), 12u);
  ASSERT_GE(golden->rows.size(), 12u);  // a missing fixture: a failure, not a crash
  // The whole header must match cell for cell, while data rows are compared only in the tone
  // columns below.
  EXPECT_EQ(ours->rows[0].cells, golden->rows[0].cells) << "the header";
  for (std::size_t row = 1; row <= 11; ++row) {
    // Indexes 3 to 11 are Duplex through CrossMode in kHeader order; other columns are not
    // compared.
    for (std::size_t column = 3; column <= 11; ++column) {  // Duplex .. CrossMode
      EXPECT_EQ(ours->rows[row].cells.at(column), golden->rows[row].cells.at(column))
          << "row " << row << " column " << golden->rows[0].cells[column];
    }
  }
}

// Reads the golden file back on the VHF band and checks six channels' (TxTone, RxTone) pairs
// against the indexes the export test wrote for them.
TEST(ChannelListFixtures, GoldenFileImportsBackToTheSameTones) {
  Workspace ws = test::Vhf();
  test::ScriptedPrompter prompter;
  const auto report = ImportChannels(ChannelListFixture("chirp-writer-golden.csv"), ChannelContext{ws, prompter});
  ASSERT_TRUE(report);
  const std::map<int, std::pair<int, int>> tones = {
      {3, {14, 14}}, {6, {1, 51 + 071}}, {7, {51 + 025, 50}}, {8, {0, 13}}, {9, {13, 19}}, {10, {51 + 023, 563 + 047}},
  };
  for (const auto& [ch, txRx] : tones) {
    const ChannelRecord* r = FindChannel(ws.document, ch);
    ASSERT_NE(r, nullptr) << ch;
    EXPECT_EQ(r->TxTone, txRx.first) << ch;
    EXPECT_EQ(r->RxTone, txRx.second) << ch;
  }
  EXPECT_EQ(FindChannel(ws.document, 11)->TxInhibit, 1);
  // The 290 MHz split cannot be held by the radio.
  EXPECT_EQ(RowAt(*report, "12").notes,
            (std::vector<ImportNote>{{NoteKind::TxOutOfBand, "435.75000", "136 - 174 MHz"}}));
  // The refused row leaves slot 12 without a channel.
  EXPECT_EQ(FindChannel(ws.document, 12), nullptr);
}

}  // namespace
}  // namespace veltro::core
