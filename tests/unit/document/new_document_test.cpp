/*
 * Tests NewDocument, which builds a fresh radio document for the workspace's current model and
 * band, taking settings and channels from a template in the program folder's Init subfolder when
 * one loads. The fixture points a Workspace at a temporary directory and writes serialized
 * RadioDocuments there as template files. It calls NewDocument with fake text, prompter,
 * version-table and process-start collaborators. Each test then checks the new document, the saved
 * copy that makes it count as unmodified, the untitled path and the prompt ids asked. A last test
 * loads the templates from a built program folder named by VELTRO_BIN.
 */
#include "core/document/new_document.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/channels/channel_records.h"
#include "core/document/catalogue.h"
#include "support/test_support.h"

namespace veltro::core {
namespace {

// Answers any text id with "T" and the number, so prompt ids can be compared as plain strings.
struct NumberedTexts : TextSource {
  std::string Text(int number) const override { return "T" + std::to_string(number); }
};

// Records each path NewDocument asks to start and reports success, so a hand-over to another
// version can be checked without running anything.
struct RecordingStarter : ProcessStarter {
  bool Start(const std::string& path) override {
    started.push_back(path);
    return true;
  }
  std::vector<std::string> started;
};

// A template document: a marker setting and channels with the given numbers.
RadioDocument Template(int bandCode, std::vector<int> channelNumbers, Int16 squelch = 7) {
  RadioDocument doc;
  doc.DocVersion.Set("V100");
  doc.ModelInfo.ModelName.Set("NB2749");
  doc.ModelInfo.BandIndex = static_cast<Int16>(bandCode);
  // Squelch defaults to 7 while InitSettings sets 0, so a 7 after New shows the template's
  // settings were taken.
  doc.RadioSettings.OptFeat.SquelchLevel = squelch;
  doc.RadioSettings.Dtmf.BotCode.CodeLen = 4;
  doc.RadioSettings.Dtmf.BotCode.Digits.Set("1234");
  doc.TestFreqs[0].TestRxFreq.Set("43599000");
  int position = 0;
  for (int number : channelNumbers) {
    // Positions are 1-based and filled in list order, so ChannelNo can differ from position, as
    // the channel-cutting cases need.
    ChannelRecord& ch = doc.Channel(++position);
    ch.ChannelNo = static_cast<Int16>(number);
    // Channel number 3 gives "4" + "33" + "00000" = "43300000", so each channel has a distinct
    // frequency.
    ch.RxFreq.Set(std::string("4").append(std::to_string(30 + number)).append("00000"));
    ch.ShiftFreq.Set("0000000");
    // The name "T<number>" lets tests tell which template channel survived.
    ch.ChName.Set(std::string("T").append(std::to_string(number)));
    ch.IdCode.SetWithNul("000");
    ch.IdCodeMaxLen = 10;
  }
  // The count is set after the loop so it matches the list size, including 0 for an empty list.
  doc.ChannelCount = static_cast<Int16>(channelNumbers.size());
  return doc;
}

class NewDocumentTest : public ::testing::Test {
 protected:
  NewDocumentTest() {
    // Registering V100 as handling V100 lets V100-tagged templates open without a version
    // question.
    versions.AddPair("V100", "V100");
    ws.programFolder = dir.path().string();
    // The root folder is the temp dir's parent; a hand-over builds its path from it as
    // <root>/<handler folder>/veltro-cps.
    ws.rootFolder = dir.path().parent_path().string();
    std::filesystem::create_directories(dir.path() / "Init");
    // A fixed date keeps the radio information texts predictable: the short date is copied into
    // several texts and month 6 gives the "06-" prefix.
    today.shortDate = "17.06.24";
    today.month = 6;
  }

  // "veltro-cps" is the program file name joined to a handler folder when a hand-over starts
  // another version.
  DocumentIo Io() { return DocumentIo{files, prompter, texts, versions, starter, "veltro-cps"}; }

  void Install(const std::string& name, const RadioDocument& doc) {
    test::WriteBytes((dir.path() / "Init" / name).string(), SerializeDocument(doc));
  }

  // UpdateBandEdges derives the band limits from the band text before NewDocument runs, so the new
  // channel's frequency follows the band.
  NewOutcome New(const char* bandText) {
    ws.current.CurModelName = "NB2749";
    ws.current.CurBandText = bandText;
    UpdateBandEdges(ws.current);
    return NewDocument(ws, Io(), today);
  }

  // Collects ChannelNo of positions 1..ChannelCount in order, so a test sees both which channels
  // are kept and their order.
  std::vector<int> ChannelNumbers() const {
    std::vector<int> numbers;
    for (int p = 1; p <= ws.document.ChannelCount; ++p) numbers.push_back(ws.document.Channel(p).ChannelNo);
    return numbers;
  }

  test::TempDir dir;
  test::DiskFileStore files;
  test::ScriptedPrompter prompter;
  NumberedTexts texts;
  VersionTable versions;
  RecordingStarter starter;
  TodayDate today;
  Workspace ws;
};

TEST_F(NewDocumentTest, InitialValuesWithoutAnyTemplate) {
  // Stale document, path and untitled flag are set first to show New replaces all three.
  ws.document.Channel(1).ChName.Set("OLD");
  ws.CurFilePath = "/somewhere/old.dat";
  ws.IsUntitled = false;
  EXPECT_EQ(New("400 - 470 MHz"), NewOutcome::Created);

  EXPECT_TRUE(ws.IsUntitled);
  EXPECT_EQ(ws.CurFilePath, "new.dat");
  ASSERT_EQ(ChannelNumbers(), std::vector<int>{1});
  // With no template the single channel and the test frequency come from the band's edges:
  // "43500000" and "43510000" for 400 - 470 MHz.
  EXPECT_EQ(ws.document.Channel(1).RxFreq.Cut(), "43500000");
  EXPECT_EQ(ws.document.Channel(1).ChName.Cut(), "");
  EXPECT_EQ(ws.document.TestFreqs[0].TestRxFreq.Cut(), "43510000");
  EXPECT_EQ(ws.document.TestFreqs[1].TestRxFreq.Cut(), "");
  EXPECT_EQ(ws.document.ModelInfo.ModelName.Cut(), "NB2749");
  EXPECT_EQ(ws.document.ModelInfo.BandIndex, 0);
  for (const auto& slot : ws.document.FmChannels) EXPECT_EQ(slot.IsEmpty, 1);
  // The saved copy equals the new document, which is what makes IsModified report false.
  EXPECT_EQ(ws.SavedDocument, ws.document);
  EXPECT_FALSE(IsModified(ws));
  // The missing 400 - 470 MHz template is reported like a failed open.
  EXPECT_EQ(prompter.AskedIds(), std::vector<int>{9002});
}

TEST_F(NewDocumentTest, InitSettingsFillsTheListedValues) {
  // BotCode length is 4 in the template and must survive, showing InitSettings touches only its
  // own fields.
  RadioDocument doc = Template(0, {});
  doc.RadioSettings.OptFeat.Tot = 99;
  doc.RadioSettings.Dtmf.AutoDial[3].CodeLen = 5;
  doc.RadioSettings.Alert.AlarmCh = 4;
  doc.RadioSettings.Keys.Pf1Long = 5;
  InitSettings(doc);
  const SettingsRecord& s = doc.RadioSettings;
  struct Case {
    const char* field;
    int actual;
    int expected;
  };
  const Case cases[] = {
      {"ChDisplayMode", s.OptFeat.ChDisplayMode, 1},
      {"CurrentCh", s.OptFeat.CurrentCh, 1},
      {"FmCurrentCh", s.OptFeat.FmCurrentCh, 1},
      {"DirectCh1", s.OptFeat.DirectCh1, 1},
      {"DirectCh2", s.OptFeat.DirectCh2, 1},
      {"CtcssTailMode", s.OptFeat.CtcssTailMode, 3},
      {"SquelchLevel", s.OptFeat.SquelchLevel, 0},
      {"Tot", s.OptFeat.Tot, 0},
      {"AutoDial 4 length", s.Dtmf.AutoDial[3].CodeLen, 0},
      {"AlarmCh", s.Alert.AlarmCh, 0},
      {"ScanBackTimeA", s.Scan.ScanBackTimeA, 20},
      {"ScanBackTimeB", s.Scan.ScanBackTimeB, 30},
      {"RxResumeDelay", s.Scan.RxResumeDelay, 30},
      {"TxResumeDelay", s.Scan.TxResumeDelay, 30},
      {"ScanWaitTime", s.Scan.ScanWaitTime, 6},
      {"LongPressTime", s.Keys.LongPressTime, 20},
      {"Pf1Long", s.Keys.Pf1Long, 0},
      {"BotCode length (kept)", s.Dtmf.BotCode.CodeLen, 4},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.field;
  // The power-on text becomes 12 bytes: a NUL followed by eleven blanks.
  EXPECT_EQ(s.OptFeat.PowerOnText.raw(), std::string("\0           ", 12));
  EXPECT_EQ(s.PowerOnMsg.MsgLine[2].Cut(), "");
}

TEST_F(NewDocumentTest, VhfWithoutItsTemplateTakesTheUhfSettingsOnTheVhfBand) {
  // Only the band 0 template exists, so a 136 - 174 MHz document falls back to it without any
  // prompt.
  Install("NB2749_0.dat", Template(0, {1, 2, 3}, 7));
  EXPECT_EQ(New("136 - 174 MHz"), NewOutcome::Created);

  EXPECT_EQ(ws.document.RadioSettings.OptFeat.SquelchLevel, 7);
  // The fallback keeps the template's settings but the document is stamped with band 8 and a fresh
  // channel at "15500000" for the VHF band.
  EXPECT_EQ(ws.document.ModelInfo.BandIndex, 8);
  EXPECT_EQ(ws.current.CurBandText, "136 - 174 MHz");
  EXPECT_DOUBLE_EQ(ws.current.BandLowMHz, 136);
  ASSERT_EQ(ChannelNumbers(), std::vector<int>{1});
  EXPECT_EQ(ws.document.Channel(1).RxFreq.Cut(), "15500000");
  EXPECT_EQ(ws.document.Channel(1).ChName.Cut(), "") << "a fresh channel, not the template's";
  EXPECT_EQ(ws.SavedDocument, ws.document);
  EXPECT_TRUE(ws.IsUntitled);
  EXPECT_EQ(ws.CurFilePath, "new.dat");
  EXPECT_TRUE(prompter.asked.empty());
}

TEST_F(NewDocumentTest, TemplateChannelsAreCutUnlessInitializeKeepsThem) {
  struct Case {
    const char* what;
    std::vector<int> templateChannels;
    bool keep;
    std::vector<int> expected;
  };
  // Without KeepTemplateChannels only the record whose ChannelNo is 1 is kept, or the first record
  // when none is 1; with it every record stays in template order.
  const Case cases[] = {
      {"New keeps channel 1", {3, 1, 7, 8, 9}, false, {1}},
      {"Initialize keeps all", {3, 1, 7, 8, 9}, true, {3, 1, 7, 8, 9}},
      {"no channel 1: the first record", {3, 7}, false, {3}},
      {"no channels at all", {}, false, {}},
  };
  for (const auto& c : cases) {
    // Each case overwrites the same template and reuses the fixture, so New must fully replace the
    // previous case's document.
    Install("NB2749_0.dat", Template(0, c.templateChannels));
    ws.KeepTemplateChannels = c.keep;
    EXPECT_EQ(New("400 - 470 MHz"), NewOutcome::Created) << c.what;
    EXPECT_EQ(ChannelNumbers(), c.expected) << c.what;
    if (!c.expected.empty()) {
      EXPECT_EQ(ws.document.Channel(1).ChName.Cut(), "T" + std::to_string(c.expected[0])) << c.what;
    }
    EXPECT_EQ(ws.document.RadioSettings.OptFeat.SquelchLevel, 7) << c.what;
    EXPECT_EQ(ws.document.TestFreqs[0].TestRxFreq.Cut(), "43599000") << c.what;
    EXPECT_FALSE(IsModified(ws)) << c.what;
  }
  EXPECT_TRUE(prompter.asked.empty());
}

TEST_F(NewDocumentTest, DamagedTemplateIsPassedOverSilently) {
  // A file of 100 'V' bytes is not a document; unlike a missing template it is skipped without
  // asking anything.
  test::WriteBytes((dir.path() / "Init" / "NB2749_0.dat").string(), Bytes(100, 'V'));
  EXPECT_EQ(New("400 - 470 MHz"), NewOutcome::Created);
  ASSERT_EQ(ChannelNumbers(), std::vector<int>{1});
  EXPECT_EQ(ws.document.Channel(1).RxFreq.Cut(), "43500000");
  EXPECT_EQ(ws.document.RadioSettings.OptFeat.SquelchLevel, 0);
  EXPECT_EQ(ws.SavedDocument, ws.document);
  EXPECT_TRUE(prompter.asked.empty());
}

TEST_F(NewDocumentTest, FallbackTemplateIsOpenedWithTheDocumentRules) {
  RadioDocument notADocument = Template(0, {1});
  // "V1A0" is not a version tag, so the fallback is refused with prompt 9065 and the initial
  // values stay.
  notADocument.DocVersion.Set("V1A0");
  Install("NB2749_0.dat", notADocument);
  EXPECT_EQ(New("136 - 174 MHz"), NewOutcome::Created);
  EXPECT_EQ(prompter.AskedIds(), std::vector<int>{9065});
  EXPECT_EQ(ws.document.RadioSettings.OptFeat.SquelchLevel, 0) << "initial values stay";
  EXPECT_EQ(ws.document.ModelInfo.BandIndex, 8);

  RadioDocument otherVersion = Template(0, {1});
  otherVersion.DocVersion.Set("V101");
  Install("NB2749_0.dat", otherVersion);
  // V200 is now listed as handling V101, so opening the V101 template asks the version question,
  // prompt 9062.
  versions.AddPair("V200", "V101");
  // A new ScriptedPrompter gives a fresh record of asked ids and the single scripted answer.
  prompter = test::ScriptedPrompter({Answer::No});
  EXPECT_EQ(New("136 - 174 MHz"), NewOutcome::Created);
  EXPECT_EQ(prompter.AskedIds(), std::vector<int>{9062});
  EXPECT_EQ(ws.document.RadioSettings.OptFeat.SquelchLevel, 0);
  EXPECT_EQ(ws.SavedDocument, ws.document);

  // Answering Yes hands over to the V200 program instead of creating a document.
  prompter = test::ScriptedPrompter({Answer::Yes});
  EXPECT_EQ(New("136 - 174 MHz"), NewOutcome::HandedOver);
  EXPECT_EQ(starter.started, std::vector<std::string>{ws.rootFolder + "/V200/veltro-cps"});
}

TEST_F(NewDocumentTest, RadioInformationOfANewDocument) {
  Install("NB2749_8.dat", Template(8, {1}));
  ASSERT_EQ(New("136 - 174 MHz"), NewOutcome::Created);
  const RadioInfoRecord& info = ws.RadioInfo;
  EXPECT_EQ(info.InfoBand, 8);
  EXPECT_EQ(info.InfoModel, "NB2749");
  // InfoStr1 is the program version shown with a point, as ShowVersion turns "V100" into "V1.00".
  EXPECT_EQ(info.InfoStr1, "V1.00");
  EXPECT_EQ(info.InfoStr3, "");
  EXPECT_EQ(info.InfoText1.Cut(), "");
  EXPECT_EQ(info.InfoText3.Cut(), "17.06.24");
  EXPECT_EQ(info.InfoText4.Cut(), "17.06.24");
  EXPECT_EQ(info.DealerText[0].Cut(), "");
  EXPECT_EQ(info.DealerText[1].Cut(), "17.06.24");
  EXPECT_EQ(info.DealerText[2].Cut(), "17.06.24");
  EXPECT_EQ(info.DealerText[3].Cut(), "");
  // InfoText8 begins with the month as two digits: 6 gives "06-1-E-1" and, below, 11 gives
  // "11-1-E-1".
  EXPECT_EQ(info.InfoText8.Cut(), "06-1-E-1");
  EXPECT_EQ(info.InfoText4c.Cut(), "001A");

  today.month = 11;
  New("136 - 174 MHz");
  EXPECT_EQ(ws.RadioInfo.InfoText8.Cut(), "11-1-E-1");
}

// The templates the build installs must load as documents of their band.
TEST(InstalledTemplates, AreDocumentsOfTheirModelAndBand) {
  const char* bin = std::getenv("VELTRO_BIN");
  // The test runs only against a built program folder and skips when the variable or a template
  // file is missing.
  if (bin == nullptr) GTEST_SKIP() << "VELTRO_BIN is not set";
  test::DiskFileStore files;
  for (const int band : {0, 8}) {
    const std::string path = std::string(bin) + "/Init/NB2749_" + std::to_string(band) + ".dat";
    if (!files.Exists(path)) GTEST_SKIP() << path << " is not built";
    Workspace ws;
    // ReadDocumentRecord fills ws.SavedDocument, which the checks then read.
    ASSERT_TRUE(ReadDocumentRecord(ws, files, path)) << path;
    const RadioDocument& doc = ws.SavedDocument;
    EXPECT_EQ(doc.DocVersion.Cut(), "V100");
    EXPECT_EQ(doc.ModelInfo.ModelName.Cut(), "NB2749");
    EXPECT_EQ(doc.ModelInfo.BandIndex, band);
    ASSERT_GE(doc.ChannelCount, 1);
    ASSERT_NE(FindChannel(doc, 1), nullptr);
    // Channel 1 of each installed template must match the fresh channel New makes for that band.
    EXPECT_EQ(FindChannel(doc, 1)->RxFreq.Cut(), band == 0 ? "43500000" : "15500000");
  }
}

}  // namespace
}  // namespace veltro::core
