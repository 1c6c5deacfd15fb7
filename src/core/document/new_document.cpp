/*
 * Builds a new working document. NewDocument marks the workspace untitled as "new.dat", fills
 * settings, one channel, empty FM slots, test frequencies and radio information with initial
 * values, and copies the result to SavedDocument; LoadTemplate then replaces it with the model's
 * template for the current band when one exists. The order matters: CurrentToModel runs before
 * InitRadioInfo reads ModelInfo, and the saved buffer is set before the template is tried, so a
 * missing or damaged template still leaves the document unmodified. For the model kModelId, a
 * missing band template falls back to the band-0 file opened through OpenDocumentAt, which can
 * hand over to another program version.
 */
#include "core/document/new_document.h"

#include <string>

#include "core/channels/channel_records.h"
#include "core/common/numeric_text.h"
#include "core/document/catalogue.h"
#include "core/document/id_code_limit.h"
#include "core/document/version_table.h"

namespace veltro::core {

namespace {

// Compared with CurBandText to choose the first test frequency pair.
constexpr const char* kVhfBandText = "136 - 174 MHz";
// The band code in the fallback template's file name.
constexpr int kFallbackBandCode = 0;

// "Empty" as the initial values write it: a NUL, then spaces.
template <std::size_t N>
void SetEmpty(TextField<N>& field) {
  field.SetWithNul("");
}

// A negative value gives "00"; otherwise only the last two digits count, so 7 gives "07" and 123
// gives "23".
std::string TwoDigits(int value) {
  const int clamped = value < 0 ? 0 : value % 100;
  return std::string{static_cast<char>('0' + clamped / 10), static_cast<char>('0' + clamped % 10)};
}

// Unless the Initialize command asked for all of them, a template gives the
// new document one channel: number 1 when it has one, else its first record.
void CutTemplateChannels(RadioDocument& doc) {
  // A zero or damaged negative count is normalised to an empty table.
  if (doc.ChannelCount <= 0) {
    doc.ChannelCount = 0;
    return;
  }
  int keep = 1;
  // The first record numbered 1 wins; when none is numbered 1, keep stays at position 1.
  for (int position = 1; position <= doc.ChannelCount; ++position) {
    if (doc.Channel(position).ChannelNo == 1) {
      keep = position;
      break;
    }
  }
  doc.Channel(1) = doc.Channel(keep);
  doc.ChannelCount = 1;
}

// A critical prompt with only OK; the answer is not used.
void Report(Prompter& prompter, int messageId) {
  Prompt prompt;
  prompt.textId = messageId;
  prompt.buttons = Buttons::Ok;
  prompt.icon = Icon::Critical;
  prompter.Ask(prompt);
}

// The model has no template for the selected band: take the settings of its
// 400 - 470 MHz template, with no channels and the selected model and band.
NewOutcome LoadFallbackTemplate(Workspace& ws, const DocumentIo& io) {
  // Captured first so that adjust can replace the template's own model and band with the user's
  // selection.
  CurrentToModel(ws);
  const ModelRecord selected = ws.document.ModelInfo;
  const auto opened = OpenDocumentAt(ws, io, TemplatePath(ws, kFallbackBandCode), [&](RadioDocument& doc) {
    doc.ChannelCount = 0;
    doc.ModelInfo = selected;
  });
  // On an error the user is told, and the initial values stay as the working document, since a
  // failed open changes nothing.
  if (!opened) {
    Report(io.prompter, DocumentErrorMessage(opened.error()));
    return NewOutcome::Created;
  }
  if (*opened == OpenOutcome::HandedOver) return NewOutcome::HandedOver;
  // Only an actual open gets a fresh channel and a new saved buffer; after a declined switch the
  // initial document stays.
  if (*opened == OpenOutcome::Opened) {
    InitChannels(ws);
    ws.SavedDocument = ws.document;
  }
  return NewOutcome::Created;
}

}  // namespace

// With programFolder "/p", model "M" and band code 2 the path is "/p/Init/M_2.dat".
std::string TemplatePath(const Workspace& ws, int bandCode) {
  return ws.programFolder + "/Init/" + ws.current.CurModelName + "_" + std::to_string(bandCode) + ".dat";
}

void InitSettings(RadioDocument& doc) {
  SettingsRecord& settings = doc.RadioSettings;

  // Reset to the record's defaults first, so any field not set below takes that default value.
  settings.OptFeat = OptFeatRecord{};
  OptFeatRecord& opt = settings.OptFeat;
  opt.ChDisplayMode = 1;
  opt.CurrentCh = 1;
  opt.FmCurrentCh = 1;
  opt.DirectCh1 = 1;
  opt.DirectCh2 = 1;
  opt.CtcssTailMode = 3;
  SetEmpty(opt.PowerOnText);

  for (auto& line : settings.PowerOnMsg.MsgLine) SetEmpty(line);

  // The PTT ID, stun and kill codes are left as they are; the template
  // brings its own.
  DtmfSet& dtmf = settings.Dtmf;
  dtmf.DtmfRate = dtmf.FirstDigitTime = dtmf.FirstDigitDelay = dtmf.StarHashTime = 0;
  dtmf.DKey = dtmf.SideTone = dtmf.DtmfSignalling = dtmf.CallAlert = 0;
  dtmf.AutoAnswer = dtmf.MiddleCode = dtmf.GroupCode = dtmf.AutoResetTime = 0;
  for (auto& memory : dtmf.AutoDial) {
    memory.CodeLen = 0;
    SetEmpty(memory.Digits);
  }

  settings.Alert = AlertSet{};

  settings.Scan = ScanSet{};
  settings.Scan.ScanBackTimeA = 20;
  settings.Scan.ScanBackTimeB = 30;
  settings.Scan.RxResumeDelay = 30;
  settings.Scan.TxResumeDelay = 30;
  settings.Scan.ScanWaitTime = 6;

  settings.Keys = KeySet{};
  settings.Keys.LongPressTime = 20;
}

void InitChannels(Workspace& ws) {
  // Clears the table, then asks NewChannelRecord for channel 1 at the middle of the current band;
  // a band of 136..174 MHz gives 155.
  ws.document.ChannelCount = 0;
  const double middle = (ws.current.BandLowMHz + ws.current.BandHighMHz) / 2;
  NewChannelRecord(ws, 1, FormatNumber(middle));
}

void InitFm(RadioDocument& doc) {
  // Every slot is marked empty with an empty frequency text.
  for (auto& slot : doc.FmChannels) {
    slot.IsEmpty = 1;
    slot.Freq.Set("");
  }
}

void InitTestFreqs(Workspace& ws) {
  // The VHF band text selects one first pair and any other band selects the other; every other
  // pair is left empty.
  const char* first = ws.current.CurBandText == kVhfBandText ? "15510000" : "43510000";
  ws.document.TestFreqs[0].TestRxFreq.Set(first);
  ws.document.TestFreqs[0].TestTxFreq.Set(first);
  for (std::size_t k = 1; k < ws.document.TestFreqs.size(); ++k) {
    SetEmpty(ws.document.TestFreqs[k].TestRxFreq);
    SetEmpty(ws.document.TestFreqs[k].TestTxFreq);
  }
}

void InitRadioInfo(Workspace& ws, const TodayDate& today) {
  RadioInfoRecord& info = ws.RadioInfo;
  // Only some fields are reset here: DealerText 0 and 3 are emptied, DealerText 1 and 2 take
  // today's date.
  info.InfoBand = ws.document.ModelInfo.BandIndex;
  SetEmpty(info.InfoText1);
  SetEmpty(info.InfoText2);
  SetEmpty(info.InfoText96);
  SetEmpty(info.DealerText[0]);
  SetEmpty(info.DealerText[3]);
  info.InfoText3.Set(today.shortDate);
  info.InfoText4.Set(today.shortDate);
  info.DealerText[1].Set(today.shortDate);
  info.DealerText[2].Set(today.shortDate);
  info.InfoStr1 = "V1.00";
  info.InfoStr3.clear();
  info.InfoModel = ws.document.ModelInfo.ModelName.Cut();
  // The month as two digits leads this text.
  info.InfoText8.Set(TwoDigits(today.month) + "-1-E-1");
  info.InfoText4c.Set("001A");
}

NewOutcome LoadTemplate(Workspace& ws, const DocumentIo& io) {
  // The file name uses the band code of the selected band text.
  const std::string path = TemplatePath(ws, BandCode(ws.current.CurBandText));
  if (!io.files.Exists(path)) {
    // Only the model kModelId has a fallback; any other model keeps the initial values.
    if (ws.current.CurModelName == kModelId) return LoadFallbackTemplate(ws, io);
    return NewOutcome::Created;
  }
  // ReadDocumentRecord loads into SavedDocument, so the working document is untouched until the
  // copy below.
  if (!ReadDocumentRecord(ws, io.files, path)) {
    // A damaged template is passed over in silence: the initial values stay.
    ws.SavedDocument = ws.document;
    return NewOutcome::Created;
  }
  // The channel cut is applied to the saved buffer first, so the copy below carries the same
  // table.
  if (!ws.KeepTemplateChannels) CutTemplateChannels(ws.SavedDocument);
  ws.document = ws.SavedDocument;
  ModelToCurrent(ws);
  // Runs after the copy and on the working document only.
  ApplyIdCodeLimit(ws.document);
  return NewOutcome::Created;
}

NewOutcome NewDocument(Workspace& ws, const DocumentIo& io, const TodayDate& today) {
  // The workspace state is reset before any values are built, so nothing of a previous document or
  // link operation carries over.
  ws.IsUntitled = true;
  ws.CurFilePath = "new.dat";
  ws.linkOperation = LinkOperation::None;
  ws.document.DocVersion.Set(kProgramVersion);
  InitSettings(ws.document);
  InitChannels(ws);
  InitFm(ws.document);
  InitTestFreqs(ws);
  CurrentToModel(ws);
  InitRadioInfo(ws, today);
  ws.SavedDocument = ws.document;
  return LoadTemplate(ws, io);
}

}  // namespace veltro::core
