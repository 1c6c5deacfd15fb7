/*
 * Checks that ImportChannels reads single rows of a channel list into a workspace. Each row is
 * either accepted, adjusted with a note, or rejected, and the test also checks how ChannelsAsCsv
 * writes the result back out. Most cases go through ImportRow, which imports one row under kHeader
 * into a fresh test::Uhf() workspace and then exports it. Later tests cover semicolon and tab
 * files, input that is not a channel list, replacing channels that hold data, and pasted rows
 * through PreviewImport. A randomised round trip requires an all-fields export to import and
 * export again to the same bytes and the same records.
 */
#include "core/interchange/channel_import.h"

#include <gtest/gtest.h>

#include <random>

#include "core/channels/channel_records.h"
#include "core/channels/set_channel_value.h"
#include "core/interchange/channel_export.h"
#include "interchange_fixture.h"
#include "support/test_support.h"

namespace veltro::core {
namespace {

// Sixteen columns, Location at index 0 through Power at 15. In "1,A,446.0,,0,,,,,,,,FM", 446.0 is
// Frequency, 0 is Offset, FM lands at index 12 (Mode) and the rest stay empty.
constexpr const char* kHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,"
    "Mode,TStep,Skip,Power\r\n";

// One row after the header, imported into an empty 400 - 470 MHz document.
struct Imported {
  Workspace ws = test::Uhf();
  RowReport row;
  // Points into ws.document. It stays nullptr when the import failed, gave other than one row
  // report, or wrote nothing at Location 1.
  const ChannelRecord* channel = nullptr;
  std::string exported;  // the channel's row as we write it again
};

// The row is passed without a line end; "\r\n" is appended here. On a failed import or a row count
// other than one, it returns early with channel null and skips the prompter check.
Imported ImportRow(const std::string& row, const std::string& header = kHeader) {
  Imported out;
  test::ScriptedPrompter prompter;
  const auto report = ImportChannels(header + row + "\r\n", ChannelContext{out.ws, prompter});
  EXPECT_TRUE(report) << row;
  if (!report || report->rows.size() != 1) return out;
  out.row = report->rows[0];
  out.channel = FindChannel(out.ws.document, 1);
  const std::string csv = ChannelsAsCsv(out.ws.document, false);
  // The export starts with a header line. Cutting through the first "\r\n" leaves only this
  // channel's row, trailing "\r\n" included, as the cases' exported strings expect.
  out.exported = csv.substr(csv.find("\r\n") + 2);
  // Every row must be settled without asking the user; any prompt fails the case.
  EXPECT_TRUE(prompter.asked.empty()) << row;
  return out;
}

TEST(ChannelImport, ValueTraps) {
  // rxCode is RxFreq.Cut(), eight digits in 10 Hz steps: 446.00625 MHz gives 44600625. Each note's
  // two strings depend on its kind, e.g. the cell and the value used for FrequencyMoved, or the
  // column and the cell for BadValue.
  struct Case {
    const char* what;
    std::string row;
    const char* rxCode;  // nullptr: rejected
    std::vector<ImportNote> notes;
    std::string exported;  // "" = not checked
  };
  // Columns a row leaves empty come back filled in the expected exports: 88.5 in both tone
  // columns, 023, NN and Tone->Tone. TStep is 6.25 for the 446.00625 channel and 5.00 otherwise. A
  // split inside the band becomes a shift: Rx 430.0 with Tx 440.0 exports as + 10.000000.
  const Case cases[] = {
      {"exact 6.25 kHz step",
       "1,A,446.00625,,0,,,,,,,,NFM,,,0.5W",
       "44600625",
       {},
       "1,A,446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,,0.5W,,,,,\r\n"},
      {"six decimals", "1,A,446.006250,,0,,,,,,,,NFM", "44600625", {}, ""},
      {"float noise", "1,A,446.00625000000001,,0,,,,,,,,FM", "44600625", {}, ""},
      {"7 decimals",
       "1,A,446.0062512,,0,,,,,,,,FM",
       "44600625",
       {{NoteKind::FrequencyMoved, "446.006251", "446.00625"}},
       ""},
      {"off the raster",
       "1,A,446.003,,0,,,,,,,,FM",
       "44600000",
       {{NoteKind::FrequencyMoved, "446.00300", "446.00000"}},
       ""},
      {"162.2 stays 162.2",
       "1,A,446.0,,0,TSQL,88.5,162.2,,,,,FM,,,5.0W",
       "44600000",
       {},
       "1,A,446.000000,,0.000000,TSQL,88.5,162.2,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n"},
      {"Off is off", "1,A,446.0,Off,0,,,,,,,,FM", "44600000", {}, ""},
      {"empty Power keeps the default", "1,A,446.0,,0,,,,,,,,FM,,,", "44600000", {}, ""},
      {"a power label", "1,A,446.0,,0,,,,,,,,FM,,,Mid", "44600000", {}, ""},
      {"a power between levels",
       "1,A,446.0,,0,,,,,,,,FM,,,4W",
       "44600000",
       {{NoteKind::PowerNearest, "4W", "5.0W"}},
       ""},
      {"lower-case name cut",
       "1,bavaria1,446.0,,0,,,,,,,,FM",
       "44600000",
       {{NoteKind::NameChanged, "bavaria1", "BAVARI"}, {NoteKind::NameCut, "BAVARI", ""}},
       ""},
      {"repeater",
       "1,R,439.5,-,7.6,Tone,88.5,,,,,,FM",
       "43950000",
       {},
       "1,R,439.500000,-,7.600000,Tone,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n"},
      {"in-band split",
       "1,S,430.0,split,440.0,,,,,,,,FM",
       "43000000",
       {},
       "1,S,430.000000,+,10.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n"},
      {"AM", "1,A,446.0,,0,,,,,,,,AM", nullptr, {{NoteKind::ModeNotSupported, "AM", ""}}, ""},
      {"WFM", "1,A,446.0,,0,,,,,,,,WFM", nullptr, {{NoteKind::ModeNotSupported, "WFM", ""}}, ""},
      {"TSQL-R", "1,A,446.0,,0,TSQL-R,,100.0,,,,,FM", nullptr, {{NoteKind::ToneModeNotSupported, "TSQL-R", ""}}, ""},
      {"DTCS-R", "1,A,446.0,,0,DTCS-R,,,023,NN,,,FM", nullptr, {{NoteKind::ToneModeNotSupported, "DTCS-R", ""}}, ""},
      {"cross-band split",
       "1,A,446.0,split,145.0,,,,,,,,FM",
       nullptr,
       {{NoteKind::TxOutOfBand, "145.00000", "400 - 470 MHz"}},
       ""},
      {"repeater leaving the band",
       "1,A,469.0,+,5.0,,,,,,,,FM",
       nullptr,
       {{NoteKind::TxOutOfBand, "474.00000", "400 - 470 MHz"}},
       ""},
      {"out of band", "1,A,145.0,,0,,,,,,,,FM", nullptr, {{NoteKind::OutOfBand, "145.0", "400 - 470 MHz"}}, ""},
      {"not a frequency", "1,A,446.0.0,,0", nullptr, {{NoteKind::BadValue, "Frequency", "446.0.0"}}, ""},
      {"not a tone", "1,A,446.0,,0,Tone,88.6", nullptr, {{NoteKind::NotATone, "rToneFreq", "88.6"}}, ""},
      {"not octal", "1,A,446.0,,0,DTCS,,,089,NN", nullptr, {{NoteKind::NotATone, "DtcsCode", "089"}}, ""},
      {"bad polarity", "1,A,446.0,,0,DTCS,,,023,NX", nullptr, {{NoteKind::BadValue, "DtcsPolarity", "NX"}}, ""},
      {"no frequency", "1,A,,,0", nullptr, {{NoteKind::NoFrequency, "", ""}}, ""},
      {"Location 0", "0,A,446.0", nullptr, {{NoteKind::LocationZero, "", ""}}, ""},
      {"Location 129", "129,A,446.0", nullptr, {{NoteKind::LocationPast, "129", ""}}, ""},
      {"Location text", "one,A,446.0", nullptr, {{NoteKind::BadLocation, "one", ""}}, ""},
  };
  // Notes must match in order. "lower-case name cut" expects the upper-casing note first, with
  // bavaria1 becoming six-character BAVARI, and then the cut note.
  for (const auto& c : cases) {
    const Imported got = ImportRow(c.row);
    EXPECT_EQ(got.row.notes, c.notes) << c.what;
    // A null rxCode marks a refused row: Rejected, and the document must hold no channel at all.
    if (c.rxCode == nullptr) {
      EXPECT_EQ(got.row.status, RowStatus::Rejected) << c.what;
      EXPECT_EQ(got.ws.document.ChannelCount, 0) << c.what;
      continue;
    }
    ASSERT_NE(got.channel, nullptr) << c.what;
    // Any note turns Accepted into Adjusted; for example, 4W is written as the nearest level,
    // 5.0W, and reported Adjusted.
    EXPECT_EQ(got.row.status, c.notes.empty() ? RowStatus::Accepted : RowStatus::Adjusted) << c.what;
    // "off the raster" expects 446.003 to land on 446.00000, the lower step, although 446.005 lies
    // nearer.
    EXPECT_EQ(got.channel->RxFreq.Cut(), c.rxCode) << c.what;
    if (!c.exported.empty()) {
      EXPECT_EQ(got.exported, c.exported) << c.what;
    }
  }
}

TEST(ChannelImport, FieldValuesThatNeedReading) {
  EXPECT_EQ(ImportRow("1,A,446.0,Off,0").channel->TxInhibit, 1);
  EXPECT_EQ(ImportRow("1,A,446.0,,0,,,,,,,,,,,").channel->TxPower, 2);  // the band's default: High
  EXPECT_EQ(ImportRow("1,A,446.0,,0,,,,,,,,,,,Mid").channel->TxPower, 1);
  EXPECT_EQ(ImportRow("1,A,446.0,,0,,,,,,,,,,,0.5W").channel->TxPower, 0);
  EXPECT_EQ(ImportRow("1,A,446.0,,0,,,,,,,,,,S").channel->ScanSkip, 1);
  const Imported tsql = ImportRow("1,A,446.0,,0,TSQL,100.0,162.2");  // the squelch tone is cToneFreq
  // Index 28 is 162.2 Hz. With TSQL both directions take cToneFreq, and the 100.0 in rToneFreq is
  // not used.
  EXPECT_EQ(tsql.channel->RxTone, 28);
  EXPECT_EQ(tsql.channel->TxTone, 28);
  // 0754 is an octal literal worth 492, so polarity RR expects 563 + 492 = 1055 on both sides.
  const Imported dcs = ImportRow("1,A,446.0,,0,DTCS,,,754,RR,754");
  EXPECT_EQ(dcs.channel->TxTone, 563 + 0754);
  EXPECT_EQ(dcs.channel->RxTone, 563 + 0754);
  // Offsets use 10 Hz steps in seven digits: 0.6 MHz is 60000, padded to 0060000.
  EXPECT_EQ(ImportRow("1,A,446.0,+,0.6").channel->ShiftFreq.Cut(), "0060000");
}

// The tab text mixes a decimal comma in Frequency with "88.5" in rToneFreq and ends lines with LF
// only; both files must give the same channel.
TEST(ChannelImport, SemicolonFilesWithDecimalCommasAndTabText) {
  const std::string semicolon =
      "Location;Name;Frequency;Duplex;Offset;Tone;rToneFreq;Power\r\n3;REP;439,5;-;7,6;Tone;88,5;0,5W\r\n";
  const std::string tabs =
      "Location\tName\tFrequency\tDuplex\tOffset\tTone\trToneFreq\tPower\n"
      "3\tREP\t439,5\t-\t7,6\tTone\t88.5\t0.5W\n";
  for (const std::string& text : {semicolon, tabs}) {
    Workspace ws = test::Uhf();
    test::ScriptedPrompter prompter;
    const auto report = ImportChannels(text, ChannelContext{ws, prompter});
    ASSERT_TRUE(report);
    EXPECT_EQ(report->Count(RowStatus::Accepted), 1);
    const ChannelRecord* r = FindChannel(ws.document, 3);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->RxFreq.Cut(), "43950000");
    EXPECT_EQ(r->ShiftFreq.Cut(), "0760000");
    EXPECT_EQ(r->ShiftDir, 1);
    EXPECT_EQ(r->TxTone, 9);
    EXPECT_EQ(r->TxPower, 0);
  }
}

// Refused whole: no Frequency column, a Frequency column alone, and a quote never closed.
TEST(ChannelImport, NotAChannelListChangesNothing) {
  Workspace ws = test::Uhf();
  test::ScriptedPrompter prompter;
  const auto none = ImportChannels("Name,Comment\r\nA,b\r\n", ChannelContext{ws, prompter});
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error().context, "the first line names no Frequency column");
  EXPECT_FALSE(ImportChannels("Frequency\r\n446.0\r\n", ChannelContext{ws, prompter}));
  EXPECT_FALSE(ImportChannels("Location,Frequency\r\n1,\"446.0\r\n", ChannelContext{ws, prompter}));
  EXPECT_EQ(ws.document.ChannelCount, 0);
}

TEST(ChannelImport, ReplacesTheNamedChannelsOnlyAndReportsThoseWithData) {
  Workspace ws = test::Uhf();
  test::ScriptedPrompter prompter;
  const ChannelContext ctx{ws, prompter};
  ASSERT_TRUE(ImportChannels(std::string(kHeader) + "1,OLD,440.0,+,5,TSQL,,100.0\r\n2,KEEP,441.0\r\n", ctx));
  // Cleared before the second import so the last check can see whether the import leaves it as
  // found.
  ws.preferences.UseOffset = false;
  const auto report = ImportChannels(std::string(kHeader) + "1,NEW,445.0\r\n1,TWICE,446.0\r\n3,MORE,447.0\r\n", ctx);
  ASSERT_TRUE(report);
  // Channel 3 was empty before, so only channel 1 counts as replaced.
  EXPECT_EQ(report->ReplacedChannels(), std::vector<int>{1});
  // The repeated Location 1 is noted on its second row, and the value 2 matches the file line of
  // the first such row. Channel 1 then holds NEW, so the first row wins.
  EXPECT_EQ(report->rows[1].notes, (std::vector<ImportNote>{{NoteKind::LocationTwice, "1", "2"}}));
  const ChannelRecord* one = FindChannel(ws.document, 1);
  EXPECT_EQ(one->ChName.Cut(), "NEW");
  EXPECT_EQ(one->RxFreq.Cut(), "44500000");
  EXPECT_EQ(one->ShiftDir, 0) << "a replaced channel takes nothing from the old one";
  EXPECT_EQ(one->RxTone, 0);
  EXPECT_EQ(FindChannel(ws.document, 2)->ChName.Cut(), "KEEP");
  EXPECT_EQ(FindChannel(ws.document, 3)->ChName.Cut(), "MORE");
  EXPECT_FALSE(ws.preferences.UseOffset) << "the user's preference is restored";
}

// With no header the first column still gives the channel, 6 on the second line. Without a
// Location column, rows are numbered from the option's 127, giving 127 and 128.
TEST(ChannelImport, PastedRowsWithoutHeaderOrLocation) {
  Workspace ws = test::Uhf();
  const auto noHeader = PreviewImport("5\tA\t446.0\n6\tB\t447.0\n", ws, ImportOptions{true, 0});
  ASSERT_TRUE(noHeader);
  EXPECT_EQ(noHeader->Count(RowStatus::Accepted), 2);
  EXPECT_EQ(noHeader->rows[1].channel, 6);
  const auto noLocation = PreviewImport("Name\tFrequency\nA\t446.0\nB\t447.0\n", ws, ImportOptions{true, 127});
  ASSERT_TRUE(noLocation);
  EXPECT_EQ(noLocation->rows[0].channel, 127);
  EXPECT_EQ(noLocation->rows[1].channel, 128);
}

// A document whose channels were typed with random values through the
// write path, as a user would have made it.
Workspace RandomDocument(std::mt19937& random, const std::string& band, double low, double high) {
  Workspace ws = test::WorkspaceOnBand(band, low, high);
  // The round-trip test copies RadioSettings into its target, so this draw is the same on both
  // sides.
  ws.document.RadioSettings.Dtmf.DtmfSignalling = static_cast<Int16>(random() % 2);
  test::ScriptedPrompter prompter;
  const ChannelContext ctx{ws, prompter};
  const auto pick = [&](int low_, int high_) { return low_ + static_cast<int>(random() % (high_ - low_ + 1)); };
  // Band width in 10 Hz steps: 446 - 447 MHz gives 100000.
  const int span = static_cast<int>((high - low) * 100000);
  for (int n = pick(1, 40); n > 0; --n) {
    const int ch = pick(1, 128);
    const long long rx = static_cast<long long>(low * 100000) + pick(0, span);
    // Five decimals: rx 44600625 gives "446", and 100625 with its leading 1 dropped gives "00625",
    // so "446.00625".
    SetChannelValue(ctx, ch, kFieldRxFreq,
                    std::to_string(rx / 100000) + "." + std::to_string(100000 + rx % 100000).substr(1));
    // With no channel at ch after the frequency write, the other fields are skipped.
    if (FindChannel(ws.document, ch) == nullptr) continue;
    // Only the TxSide write runs with UseOffset set. Values look like "-12.30625", with a minus
    // one time in three.
    ws.preferences.UseOffset = true;
    SetChannelValue(ctx, ch, kFieldTxSide,
                    std::string(pick(0, 2) == 0 ? "-" : "+") + std::to_string(pick(0, 30)) + "." +
                        std::to_string(pick(0, 9)) + "0625");
    ws.preferences.UseOffset = false;
    SetChannelValue(ctx, ch, kFieldChName, std::string("CH") + std::to_string(pick(0, 9999)));
    // 0 .. 1074 spans every tone index: 563 + 0777 (511) is 1074.
    SetChannelValue(ctx, ch, kFieldRxTone, pick(0, 1074));
    SetChannelValue(ctx, ch, kFieldTxTone, pick(0, 1074));
    // IdCode gets a three-digit string, and fields with a range get a value inside it. Other codes
    // are left untouched.
    for (int code = kFieldTxPower; code <= kFieldSignalRelation; ++code) {
      if (code == kFieldIdCode) {
        SetChannelValue(ctx, ch, code, std::to_string(pick(100, 999)));
      } else if (const auto range = ChannelFieldRange(code)) {
        SetChannelValue(ctx, ch, code, pick(range->low, range->high));
      }
    }
  }
  return ws;
}

TEST(ChannelImport, ExportWithAllFieldsThenImportIsByteIdentical) {
  // A fixed seed draws the same documents on each run, so a failing round can be replayed.
  std::mt19937 random(20261212);
  for (int round = 0; round < 40; ++round) {
    const bool vhf = round % 2 == 1;
    const Workspace original =
        vhf ? RandomDocument(random, "136 - 174 MHz", 136, 174) : RandomDocument(random, "446 - 447 MHz", 446, 447);
    const std::string csv = ChannelsAsCsv(original.document, true);

    // Same band and radio settings, no channels: every channel in the copy comes from the CSV.
    Workspace copy =
        test::WorkspaceOnBand(original.current.CurBandText, original.current.BandLowMHz, original.current.BandHighMHz);
    copy.document.RadioSettings = original.document.RadioSettings;
    test::ScriptedPrompter prompter;
    const auto report = ImportChannels(csv, ChannelContext{copy, prompter});
    ASSERT_TRUE(report);
    EXPECT_EQ(report->Count(RowStatus::Rejected), 0) << csv;
    EXPECT_EQ(ChannelsAsCsv(copy.document, true), csv) << "round " << round;
    ASSERT_EQ(copy.document.ChannelCount, original.document.ChannelCount);
    // Channel(i) walks the original's first ChannelCount slots, and the copy is searched by
    // ChannelNo, so slot order does not matter.
    for (int i = 1; i <= original.document.ChannelCount; ++i) {
      const ChannelRecord& want = original.document.Channel(i);
      const ChannelRecord* got = FindChannel(copy.document, want.ChannelNo);
      ASSERT_NE(got, nullptr);
      EXPECT_TRUE(*got == want) << "round " << round << " channel " << want.ChannelNo;
    }
  }
}

}  // namespace
}  // namespace veltro::core
