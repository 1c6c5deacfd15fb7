/*
 * Builds the fully populated workspace that the codec round-trip tests start from, and copies back
 * the fields a decode cannot restore. RichWorkspace puts four channels numbered 1, 7, 64 and 128
 * into table records 1..4. It also fills FM slots, test frequencies and model identity, and gives
 * every settings group values away from their defaults. The tests encode it, decode the image into
 * a fresh workspace, then call CopyDocumentOnlyFields before comparing documents, so only fields
 * the image carries can differ.
 */
#include "image_codec_fixtures.h"

namespace veltro::core::testing {

std::unique_ptr<Workspace> RichWorkspace() {
  ChannelRecord a = Channel(1, "43501250");
  a.RxStep625 = 1;
  a.ShiftDir = 2;
  a.ShiftFreq.Set("0500000");
  a.RxTone = 12;
  a.TxTone = 863;
  a.Scramble = 1;
  a.BusyLock = 2;
  a.TxInhibit = 1;
  a.PttId = 3;
  a.Whisper = 1;
  a.Spacing = 2;
  a.OptSignal = 3;
  a.Compander = 1;
  a.TxPower = 1;
  a.AutoDialMem = 16;
  a.ScanSkip = 1;
  a.ChName.SetWithNul("AB\xC4\"\\");
  a.IdCode.SetWithNul("123");
  // RevTalkMode, TalkAround, ChReserved1 and Reverse are copied over by CopyDocumentOnlyFields, so
  // their values here need not survive the image.
  a.SignalRelation = 1;
  a.RevTalkMode = 1;
  a.TalkAround = 1;
  a.ChReserved1 = 7;
  a.Reverse = 1;

  ChannelRecord b = Channel(7, "14652500");
  b.ShiftDir = 1;
  b.ShiftFreq.Set("0060000");
  b.ShiftStep625 = 1;
  b.RxTone = 74;
  b.TxTone = 50;
  b.BusyLock = 1;
  b.PttId = 1;
  b.OptSignal = 1;
  b.Spacing = 1;
  b.AutoDialMem = 1;
  b.ChName.Set("ABCDEF");
  b.IdCode.SetWithNul("907");

  // Channel 64 has an empty name and ID code 000, which covers a blank text field and an all-zero
  // code.
  ChannelRecord c = Channel(64, "44600625");
  c.RxStep625 = 1;
  c.RxTone = 1074;
  c.TxPower = 2;
  c.ScanSkip = 1;
  c.ChName.SetWithNul("");
  c.IdCode.SetWithNul("000");

  // Channel 128 is also DirectCh2 below, and 64 is DirectCh1, AlarmCh and PriorityCh2, so these
  // settings point at channels that exist in the table.
  ChannelRecord d = Channel(128, "40000000");
  d.RxTone = 562;
  d.TxTone = 563;
  d.Spacing = 3;
  d.ChName.SetWithNul("Z");
  d.IdCode.SetWithNul("555");

  auto ws = WorkspaceWith({a, b, c, d});
  RadioDocument& doc = ws->document;
  doc.DocVersion.Set("V100");
  // This must run after WorkspaceWith, because ChannelCount is only set there; the limit of 3
  // matches DtmfSignalling = 1 below.
  for (int i = 1; i <= doc.ChannelCount; ++i) doc.Channel(i).IdCodeMaxLen = 3;

  // Unused slots get the eight zero digits the decoder gives an empty slot, so they compare equal
  // after a round trip.
  for (auto& slot : doc.FmChannels) slot.Freq.Set("00000000");
  // The first member is IsEmpty, with 0 meaning used; the braces also clear the frequency before
  // it is set.
  doc.FmChannels[0] = {0, {}};
  doc.FmChannels[0].Freq.Set("09050000");
  doc.FmChannels[3] = {0, {}};
  doc.FmChannels[3].Freq.Set("10800000");
  doc.FmChannels[19] = {0, {}};
  doc.FmChannels[19].Freq.Set("08750000");
  // Test frequencies, like DocVersion above, are document-only and are restored by
  // CopyDocumentOnlyFields.
  doc.TestFreqs[0].TestRxFreq.Set("40000000");
  doc.TestFreqs[10].TestTxFreq.Set("47000000");

  // Band index 8 is the index the decoder maps to the band text 136 - 174 MHz, so the model bytes
  // and the current selection agree.
  doc.ModelInfo.ModelName.SetWithNul("NB2749");
  doc.ModelInfo.BandIndex = 8;
  ws->current.CurModelName = "NB2749";
  ws->current.CurBandText = "136 - 174 MHz";

  // Designated initializers must follow the declaration order of OptFeatRecord; PowerOnText is
  // left empty here and set afterwards.
  OptFeatRecord& o = doc.RadioSettings.OptFeat;
  o = {.FreqStep = 3,
       .SquelchLevel = 9,
       .PriorityCh = 7,
       .ChDisplayMode = 2,
       .ScreenColor = 3,
       .Backlight = 1,
       .BatterySave = 2,
       .CtcssTailMode = 3,
       .VoicePrompt = 2,
       .KeyBeep = 1,
       .BeepVolume = 4,
       .SpareFlag = 1,
       .VoxTone = 1,
       .PowerOnDisplay = 2,
       .WiredClone = 1,
       .FactoryTestMode = 1,
       .WhisperFunction = 1,
       .NoSigTailElim = 1,
       .RadioWorkMode = 1,
       .FmWorkMode = 1,
       .ScanMode = 2,
       .FmRadio = 1,
       .ReverseFreq = 3,
       .CurrentCh = 7,
       .FmCurrentCh = 3,
       .Tot = 12,
       .ScanPause = 2,
       .TotPreAlert = 15,
       .TotRekey = 200,
       .TotReset = 33,
       .Vox = 1,
       .VoxLevel = 3,
       .VoxDelay = 9,
       .NoInitOp = 1,
       .PowerOnText = {},
       .ChLock = 1,
       .Alarm = 1,
       .DirectCh1 = 64,
       .DirectCh2 = 128};
  o.PowerOnText.Set("WELCOME 7");

  DtmfSet& t = doc.RadioSettings.Dtmf;
  t.DtmfRate = 3;
  t.FirstDigitTime = 4;
  t.FirstDigitDelay = 5;
  t.StarHashTime = 6;
  t.DKey = 2;
  t.SideTone = 1;
  t.DtmfSignalling = 1;
  t.CallAlert = 3;
  t.AutoAnswer = 2;
  t.MiddleCode = 10;
  t.GroupCode = 15;
  t.AutoResetTime = 255;
  t.BotCode = Code("12*#A");
  t.EotCode = Code("D0");
  t.StunCode = Code("#########");
  // Sixteen digits is the longest count the encoder keeps; longer counts encode as an empty code.
  t.KillCode = Code("0123456789ABCD*#");
  // Every auto-dial memory first becomes an empty code with length 0, so the slots not set below
  // compare equal after decoding.
  for (int k = 0; k < kAutoDialMemories; ++k) t.AutoDial[static_cast<std::size_t>(k)] = Code("");
  t.AutoDial[0] = Code("1");
  t.AutoDial[15] = Code("*#*#");

  MessageRecord& m = doc.RadioSettings.PowerOnMsg;
  m.MsgLine[0].SetWithNul("LINE ONE");
  m.MsgLine[1].SetWithNul("");
  m.MsgLine[2].SetWithNul("16 CHARS EXACTLY");
  m.MsgLine[3].SetWithNul("\xB0\xB2 x");

  doc.RadioSettings.Keys = {13, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  doc.RadioSettings.Alert = {.AlarmType = 2,
                             .AlarmIdType = 1,
                             .AlarmIdMemory = 16,
                             .AlarmTime = 30,
                             .AlarmTxTime = 20,
                             .AlarmRxTime = 10,
                             .AlarmChSel = 1,
                             .AlarmCh = 64,
                             .AlarmCycles = 5};
  doc.RadioSettings.Scan = {.ScanWorkMode = 1,
                            .PriorityMode = 3,
                            .RevertCh = 5,
                            .ScanBackTimeA = 20,
                            .ScanBackTimeB = 30,
                            .RxResumeDelay = 4,
                            .TxResumeDelay = 6,
                            .ScanEnterTone = 1,
                            .ScanExitTone = 1,
                            .PriorityCh1 = 7,
                            .PriorityCh2 = 64,
                            .ScanWaitTime = 9};
  return ws;
}

void CopyDocumentOnlyFields(const RadioDocument& from, RadioDocument& to) {
  to.DocVersion = from.DocVersion;
  to.TestFreqs = from.TestFreqs;
  for (std::size_t i = 0; i < from.Channels.size(); ++i) {
    const ChannelRecord& f = from.Channels[i];
    ChannelRecord& r = to.Channels[i];
    r.RevTalkMode = f.RevTalkMode;
    r.TalkAround = f.TalkAround;
    r.ChReserved1 = f.ChReserved1;
    r.Reverse = f.Reverse;
  }
  const OptFeatRecord& fo = from.RadioSettings.OptFeat;
  OptFeatRecord& o = to.RadioSettings.OptFeat;
  o.FreqStep = fo.FreqStep;
  o.PriorityCh = fo.PriorityCh;
  o.WiredClone = fo.WiredClone;
  o.FactoryTestMode = fo.FactoryTestMode;
  o.WhisperFunction = fo.WhisperFunction;
  o.ScanMode = fo.ScanMode;
  // AutoAnswer is the one DTMF field copied, matching what DecodeLeavesDocumentOnlyFieldsAlone
  // checks.
  to.RadioSettings.Dtmf.AutoAnswer = from.RadioSettings.Dtmf.AutoAnswer;
}

}  // namespace veltro::core::testing
