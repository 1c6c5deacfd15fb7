#include "core/document/document_dump.h"

#include <algorithm>
#include <vector>

#include "core/common/numeric_text.h"
#include "core/document/catalogue.h"
#include "core/document/dump_tree.h"

namespace veltro::core {

namespace {

using N = DumpNode;

constexpr int kLastToneIndex = 1074;

// A stored frequency (10 Hz units) in MHz with 5 decimals; "" for no
// frequency; a text that is no number is shown as it stands.
std::string Megahertz(std::string_view stored) {
  const std::string text = CutText(stored);
  if (text.empty() || text.find_first_not_of('F') == std::string::npos) return "";
  const auto value = ParseNumber(text);
  return value ? FormatFixed(*value / 100000.0, 5) : text;
}

std::string Octal3(int code) {
  return {static_cast<char>('0' + (code >> 6 & 7)), static_cast<char>('0' + (code >> 3 & 7)),
          static_cast<char>('0' + (code & 7))};
}

N ToneName(const char* name, int index, const ToneNamer& toneName) {
  return N::Label(name, index >= 0 && index <= kLastToneIndex ? toneName(index) : "invalid");
}

N ChannelNode(const ChannelRecord& r, const ToneNamer& toneName) {
  return N::Object("", {
                           N::Number("ChannelNo", r.ChannelNo),
                           N::Number("IsEmpty", r.IsEmpty),
                           N::Label("RxFreq", Megahertz(r.RxFreq.raw())),
                           N::Number("ShiftDir", r.ShiftDir),
                           N::Label("ShiftFreq", Megahertz(r.ShiftFreq.raw())),
                           N::Number("RxTone", r.RxTone),
                           ToneName("RxToneName", r.RxTone, toneName),
                           N::Number("TxTone", r.TxTone),
                           ToneName("TxToneName", r.TxTone, toneName),
                           N::Number("RxStep625", r.RxStep625),
                           N::Number("ShiftStep625", r.ShiftStep625),
                           N::Number("Scramble", r.Scramble),
                           N::Number("BusyLock", r.BusyLock),
                           N::Number("RevTalkMode", r.RevTalkMode),
                           N::Number("TxInhibit", r.TxInhibit),
                           N::Number("TalkAround", r.TalkAround),
                           N::Number("ChReserved1", r.ChReserved1),
                           N::Number("PttId", r.PttId),
                           N::Number("Whisper", r.Whisper),
                           N::Number("Spacing", r.Spacing),
                           N::Number("OptSignal", r.OptSignal),
                           N::Number("Compander", r.Compander),
                           N::Number("Reverse", r.Reverse),
                           N::Number("TxPower", r.TxPower),
                           N::Number("AutoDialMem", r.AutoDialMem),
                           N::Number("ScanSkip", r.ScanSkip),
                           N::Text("ChName", r.ChName.Cut()),
                           N::Text("IdCode", r.IdCode.Cut()),
                           N::Number("IdCodeMaxLen", r.IdCodeMaxLen),
                           N::Number("SignalRelation", r.SignalRelation),
                       });
}

N Channels(const RadioDocument& doc, const ToneNamer& toneName) {
  const int used = std::clamp<int>(doc.ChannelCount, 0, kChannelCapacity);
  std::vector<const ChannelRecord*> records;
  for (int position = 1; position <= used; ++position) records.push_back(&doc.Channel(position));
  std::stable_sort(records.begin(), records.end(),
                   [](const ChannelRecord* a, const ChannelRecord* b) { return a->ChannelNo < b->ChannelNo; });
  N list = N::Array("Channels");
  for (const ChannelRecord* r : records) list.children.push_back(ChannelNode(*r, toneName));
  return list;
}

N FmChannels(const RadioDocument& doc) {
  N list = N::Array("FmChannels");
  for (std::size_t k = 0; k < doc.FmChannels.size(); ++k) {
    const FmChannelRecord& slot = doc.FmChannels[k];
    list.children.push_back(
        N::Object("", {N::Number("Slot", static_cast<long long>(k)), N::Number("IsEmpty", slot.IsEmpty),
                       N::Label("Freq", Megahertz(slot.Freq.raw()))}));
  }
  return list;
}

N TestFreqs(const RadioDocument& doc) {
  N list = N::Array("TestFreqs");
  for (std::size_t i = 0; i < doc.TestFreqs.size(); ++i) {
    const TestFreqRecord& t = doc.TestFreqs[i];
    list.children.push_back(N::Object(
        "", {N::Number("Index", static_cast<long long>(i)), N::Label("TestRxFreq", Megahertz(t.TestRxFreq.raw())),
             N::Label("TestTxFreq", Megahertz(t.TestTxFreq.raw()))}));
  }
  return list;
}

N OptFeat(const OptFeatRecord& o) {
  return N::Object("OptFeat", {
                                  N::Number("FreqStep", o.FreqStep),
                                  N::Number("SquelchLevel", o.SquelchLevel),
                                  N::Number("PriorityCh", o.PriorityCh),
                                  N::Number("ChDisplayMode", o.ChDisplayMode),
                                  N::Number("ScreenColor", o.ScreenColor),
                                  N::Number("Backlight", o.Backlight),
                                  N::Number("BatterySave", o.BatterySave),
                                  N::Number("CtcssTailMode", o.CtcssTailMode),
                                  N::Number("VoicePrompt", o.VoicePrompt),
                                  N::Number("KeyBeep", o.KeyBeep),
                                  N::Number("BeepVolume", o.BeepVolume),
                                  N::Number("SpareFlag", o.SpareFlag),
                                  N::Number("VoxTone", o.VoxTone),
                                  N::Number("PowerOnDisplay", o.PowerOnDisplay),
                                  N::Number("WiredClone", o.WiredClone),
                                  N::Number("FactoryTestMode", o.FactoryTestMode),
                                  N::Number("WhisperFunction", o.WhisperFunction),
                                  N::Number("NoSigTailElim", o.NoSigTailElim),
                                  N::Number("RadioWorkMode", o.RadioWorkMode),
                                  N::Number("FmWorkMode", o.FmWorkMode),
                                  N::Number("ScanMode", o.ScanMode),
                                  N::Number("FmRadio", o.FmRadio),
                                  N::Number("ReverseFreq", o.ReverseFreq),
                                  N::Number("CurrentCh", o.CurrentCh),
                                  N::Number("FmCurrentCh", o.FmCurrentCh),
                                  N::Number("Tot", o.Tot),
                                  N::Number("ScanPause", o.ScanPause),
                                  N::Number("TotPreAlert", o.TotPreAlert),
                                  N::Number("TotRekey", o.TotRekey),
                                  N::Number("TotReset", o.TotReset),
                                  N::Number("Vox", o.Vox),
                                  N::Number("VoxLevel", o.VoxLevel),
                                  N::Number("VoxDelay", o.VoxDelay),
                                  N::Number("NoInitOp", o.NoInitOp),
                                  N::Text("PowerOnText", o.PowerOnText.Cut()),
                                  N::Number("ChLock", o.ChLock),
                                  N::Number("Alarm", o.Alarm),
                                  N::Number("DirectCh1", o.DirectCh1),
                                  N::Number("DirectCh2", o.DirectCh2),
                              });
}

N Code(std::string name, const DtmfCode& code) {
  return N::Object(std::move(name), {N::Number("CodeLen", code.CodeLen), N::Text("Digits", code.Digits.Cut())});
}

N Dtmf(const DtmfSet& d) {
  N autoDial = N::Array("AutoDial");
  for (std::size_t k = 0; k < d.AutoDial.size(); ++k) {
    N code = Code("", d.AutoDial[k]);
    code.children.insert(code.children.begin(), N::Number("Memory", static_cast<long long>(k + 1)));
    autoDial.children.push_back(std::move(code));
  }
  return N::Object("Dtmf", {
                               N::Number("DtmfRate", d.DtmfRate),
                               N::Number("FirstDigitTime", d.FirstDigitTime),
                               N::Number("FirstDigitDelay", d.FirstDigitDelay),
                               N::Number("StarHashTime", d.StarHashTime),
                               N::Number("DKey", d.DKey),
                               N::Number("SideTone", d.SideTone),
                               N::Number("DtmfSignalling", d.DtmfSignalling),
                               N::Number("CallAlert", d.CallAlert),
                               N::Number("AutoAnswer", d.AutoAnswer),
                               N::Number("MiddleCode", d.MiddleCode),
                               N::Number("GroupCode", d.GroupCode),
                               N::Number("AutoResetTime", d.AutoResetTime),
                               Code("BotCode", d.BotCode),
                               Code("EotCode", d.EotCode),
                               Code("StunCode", d.StunCode),
                               Code("KillCode", d.KillCode),
                               std::move(autoDial),
                           });
}

N PowerOnMsg(const MessageRecord& m) {
  N lines = N::Array("MsgLine");
  for (const auto& line : m.MsgLine) lines.children.push_back(N::Text("", line.Cut()));
  return N::Object("PowerOnMsg", {std::move(lines)});
}

N Keys(const KeySet& k) {
  return N::Object("Keys", {
                               N::Number("LongPressTime", k.LongPressTime),
                               N::Number("Pf1Long", k.Pf1Long),
                               N::Number("Pf1Short", k.Pf1Short),
                               N::Number("Pf2Long", k.Pf2Long),
                               N::Number("Pf2Short", k.Pf2Short),
                               N::Number("Key3Long", k.Key3Long),
                               N::Number("Key4Long", k.Key4Long),
                               N::Number("Key5Long", k.Key5Long),
                               N::Number("Key6Long", k.Key6Long),
                               N::Number("Key3Short", k.Key3Short),
                               N::Number("Key4Short", k.Key4Short),
                               N::Number("Key5Short", k.Key5Short),
                               N::Number("Key6Short", k.Key6Short),
                           });
}

N Alert(const AlertSet& a) {
  return N::Object("Alert", {
                                N::Number("AlarmType", a.AlarmType),
                                N::Number("AlarmIdType", a.AlarmIdType),
                                N::Number("AlarmIdMemory", a.AlarmIdMemory),
                                N::Number("AlarmTime", a.AlarmTime),
                                N::Number("AlarmTxTime", a.AlarmTxTime),
                                N::Number("AlarmRxTime", a.AlarmRxTime),
                                N::Number("AlarmChSel", a.AlarmChSel),
                                N::Number("AlarmCh", a.AlarmCh),
                                N::Number("AlarmCycles", a.AlarmCycles),
                            });
}

N Scan(const ScanSet& s) {
  return N::Object("Scan", {
                               N::Number("ScanWorkMode", s.ScanWorkMode),
                               N::Number("PriorityMode", s.PriorityMode),
                               N::Number("RevertCh", s.RevertCh),
                               N::Number("ScanBackTimeA", s.ScanBackTimeA),
                               N::Number("ScanBackTimeB", s.ScanBackTimeB),
                               N::Number("RxResumeDelay", s.RxResumeDelay),
                               N::Number("TxResumeDelay", s.TxResumeDelay),
                               N::Number("ScanEnterTone", s.ScanEnterTone),
                               N::Number("ScanExitTone", s.ScanExitTone),
                               N::Number("PriorityCh1", s.PriorityCh1),
                               N::Number("PriorityCh2", s.PriorityCh2),
                               N::Number("ScanWaitTime", s.ScanWaitTime),
                           });
}

N DocumentTree(const Workspace& ws, const ToneNamer& toneName) {
  const RadioDocument& doc = ws.document;
  const ModelRecord& model = doc.ModelInfo;
  const SettingsRecord& s = doc.RadioSettings;
  return N::Object("", {
                           N::Object("ModelInfo", {N::Text("ModelName", model.ModelName.Cut()),
                                                   N::Text("DisplayName", ModelDisplayName(model.ModelName.raw())),
                                                   N::Number("BandIndex", model.BandIndex),
                                                   N::Label("BandText", BandText(model.BandIndex))}),
                           N::Text("DocVersion", doc.DocVersion.Cut()),
                           N::Number("ChannelCount", doc.ChannelCount),
                           Channels(doc, toneName),
                           FmChannels(doc),
                           TestFreqs(doc),
                           N::Object("RadioSettings", {OptFeat(s.OptFeat), Dtmf(s.Dtmf), PowerOnMsg(s.PowerOnMsg),
                                                       Keys(s.Keys), Alert(s.Alert), Scan(s.Scan)}),
                       });
}

}  // namespace

std::string ToneShortName(int toneIndex) {
  if (toneIndex >= 1 && toneIndex <= 50) return "CT" + std::to_string(toneIndex);
  if (toneIndex >= 51 && toneIndex <= 562) return "D" + Octal3(toneIndex - 51) + "N";
  if (toneIndex >= 563 && toneIndex <= kLastToneIndex) return "D" + Octal3(toneIndex - 563) + "I";
  return "off";
}

std::string DocumentAsText(const Workspace& ws, const ToneNamer& toneName) {
  return RenderText(DocumentTree(ws, toneName));
}

std::string DocumentAsJson(const Workspace& ws, const ToneNamer& toneName) {
  return RenderJson(DocumentTree(ws, toneName));
}

}  // namespace veltro::core
