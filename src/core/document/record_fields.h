/*
 * Pairs each document record type with the list of its members and their names, so one generic
 * visitor can read, write or compare any record without naming fields itself. The overload is
 * chosen by the record's own type through RecordOf. A visitor that meets a nested record calls
 * VisitFields on it again, and one that meets a std::array walks its elements itself. The calls
 * follow the document file's order, so a member added to a record in radio_document.h needs a line
 * here at the same position.
 */
#pragma once
// Every field of every document record, by name, in declaration order (which
// is the document file's order). VisitFields(v, record) calls
// v("FieldName", record.FieldName) once per member; a nested record or an
// array is handed over whole, and the visitor decides whether to go into it.
// The record may be const or not; the fields are passed with the same
// constness.
#include <concepts>
#include <type_traits>

#include "core/document/radio_document.h"

namespace veltro::core {

// Matches the record type with or without const and nothing else, so a type derived from a record
// picks no overload, each VisitFields below stays unambiguous, and one template serves both
// reading and writing visitors.
template <class C, class Record>
concept RecordOf = std::same_as<std::remove_const_t<C>, Record>;

// The visitor is taken by non-const lvalue reference, so a temporary lambda cannot be passed
// directly, and any state it gathers stays in the caller's object. Text fields arrive as TextField
// objects and numbers as Int16 or Byte (ShiftDir), so the visitor needs an overload for each.
template <class V, RecordOf<ChannelRecord> C>
void VisitFields(V& v, C& c) {
  v("ChannelNo", c.ChannelNo);
  v("IsEmpty", c.IsEmpty);
  v("RxFreq", c.RxFreq);
  v("ShiftDir", c.ShiftDir);
  v("ShiftFreq", c.ShiftFreq);
  v("RxTone", c.RxTone);
  v("TxTone", c.TxTone);
  v("RxStep625", c.RxStep625);
  v("ShiftStep625", c.ShiftStep625);
  v("Scramble", c.Scramble);
  v("BusyLock", c.BusyLock);
  v("RevTalkMode", c.RevTalkMode);
  v("TxInhibit", c.TxInhibit);
  v("TalkAround", c.TalkAround);
  v("ChReserved1", c.ChReserved1);
  v("PttId", c.PttId);
  v("Whisper", c.Whisper);
  v("Spacing", c.Spacing);
  v("OptSignal", c.OptSignal);
  v("Compander", c.Compander);
  v("Reverse", c.Reverse);
  v("TxPower", c.TxPower);
  v("AutoDialMem", c.AutoDialMem);
  v("ScanSkip", c.ScanSkip);
  v("ChName", c.ChName);
  v("IdCode", c.IdCode);
  v("IdCodeMaxLen", c.IdCodeMaxLen);
  v("SignalRelation", c.SignalRelation);
}

// IsEmpty repeats a name from ChannelRecord; names are unique only within one record, so a visitor
// that needs a full path must track the enclosing names.
template <class V, RecordOf<FmChannelRecord> C>
void VisitFields(V& v, C& c) {
  v("IsEmpty", c.IsEmpty);
  v("Freq", c.Freq);
}

template <class V, RecordOf<TestFreqRecord> C>
void VisitFields(V& v, C& c) {
  v("TestRxFreq", c.TestRxFreq);
  v("TestTxFreq", c.TestTxFreq);
}

template <class V, RecordOf<ModelRecord> C>
void VisitFields(V& v, C& c) {
  v("ModelName", c.ModelName);
  v("BandIndex", c.BandIndex);
}

template <class V, RecordOf<OptFeatRecord> C>
void VisitFields(V& v, C& c) {
  v("FreqStep", c.FreqStep);
  v("SquelchLevel", c.SquelchLevel);
  v("PriorityCh", c.PriorityCh);
  v("ChDisplayMode", c.ChDisplayMode);
  v("ScreenColor", c.ScreenColor);
  v("Backlight", c.Backlight);
  v("BatterySave", c.BatterySave);
  v("CtcssTailMode", c.CtcssTailMode);
  v("VoicePrompt", c.VoicePrompt);
  v("KeyBeep", c.KeyBeep);
  v("BeepVolume", c.BeepVolume);
  v("SpareFlag", c.SpareFlag);
  v("VoxTone", c.VoxTone);
  v("PowerOnDisplay", c.PowerOnDisplay);
  v("WiredClone", c.WiredClone);
  v("FactoryTestMode", c.FactoryTestMode);
  v("WhisperFunction", c.WhisperFunction);
  v("NoSigTailElim", c.NoSigTailElim);
  v("RadioWorkMode", c.RadioWorkMode);
  v("FmWorkMode", c.FmWorkMode);
  v("ScanMode", c.ScanMode);
  v("FmRadio", c.FmRadio);
  v("ReverseFreq", c.ReverseFreq);
  v("CurrentCh", c.CurrentCh);
  v("FmCurrentCh", c.FmCurrentCh);
  v("Tot", c.Tot);
  v("ScanPause", c.ScanPause);
  v("TotPreAlert", c.TotPreAlert);
  v("TotRekey", c.TotRekey);
  v("TotReset", c.TotReset);
  v("Vox", c.Vox);
  v("VoxLevel", c.VoxLevel);
  v("VoxDelay", c.VoxDelay);
  v("NoInitOp", c.NoInitOp);
  v("PowerOnText", c.PowerOnText);
  v("ChLock", c.ChLock);
  v("Alarm", c.Alarm);
  v("DirectCh1", c.DirectCh1);
  v("DirectCh2", c.DirectCh2);
}

template <class V, RecordOf<DtmfCode> C>
void VisitFields(V& v, C& c) {
  v("CodeLen", c.CodeLen);
  v("Digits", c.Digits);
}

// The four named codes arrive as DtmfCode records and AutoDial as an array of sixteen of them, so
// the visitor sees nested records and an array here rather than digits.
template <class V, RecordOf<DtmfSet> C>
void VisitFields(V& v, C& c) {
  v("DtmfRate", c.DtmfRate);
  v("FirstDigitTime", c.FirstDigitTime);
  v("FirstDigitDelay", c.FirstDigitDelay);
  v("StarHashTime", c.StarHashTime);
  v("DKey", c.DKey);
  v("SideTone", c.SideTone);
  v("DtmfSignalling", c.DtmfSignalling);
  v("CallAlert", c.CallAlert);
  v("AutoAnswer", c.AutoAnswer);
  v("MiddleCode", c.MiddleCode);
  v("GroupCode", c.GroupCode);
  v("AutoResetTime", c.AutoResetTime);
  v("BotCode", c.BotCode);
  v("EotCode", c.EotCode);
  v("StunCode", c.StunCode);
  v("KillCode", c.KillCode);
  v("AutoDial", c.AutoDial);
}

template <class V, RecordOf<MessageRecord> C>
void VisitFields(V& v, C& c) {
  // The four lines arrive as one std::array of TextField<16>, not as four named fields.
  v("MsgLine", c.MsgLine);
}

template <class V, RecordOf<KeySet> C>
void VisitFields(V& v, C& c) {
  v("LongPressTime", c.LongPressTime);
  v("Pf1Long", c.Pf1Long);
  v("Pf1Short", c.Pf1Short);
  v("Pf2Long", c.Pf2Long);
  v("Pf2Short", c.Pf2Short);
  v("Key3Long", c.Key3Long);
  v("Key4Long", c.Key4Long);
  v("Key5Long", c.Key5Long);
  v("Key6Long", c.Key6Long);
  v("Key3Short", c.Key3Short);
  v("Key4Short", c.Key4Short);
  v("Key5Short", c.Key5Short);
  v("Key6Short", c.Key6Short);
}

template <class V, RecordOf<AlertSet> C>
void VisitFields(V& v, C& c) {
  v("AlarmType", c.AlarmType);
  v("AlarmIdType", c.AlarmIdType);
  v("AlarmIdMemory", c.AlarmIdMemory);
  v("AlarmTime", c.AlarmTime);
  v("AlarmTxTime", c.AlarmTxTime);
  v("AlarmRxTime", c.AlarmRxTime);
  v("AlarmChSel", c.AlarmChSel);
  v("AlarmCh", c.AlarmCh);
  v("AlarmCycles", c.AlarmCycles);
}

template <class V, RecordOf<ScanSet> C>
void VisitFields(V& v, C& c) {
  v("ScanWorkMode", c.ScanWorkMode);
  v("PriorityMode", c.PriorityMode);
  v("RevertCh", c.RevertCh);
  v("ScanBackTimeA", c.ScanBackTimeA);
  v("ScanBackTimeB", c.ScanBackTimeB);
  v("RxResumeDelay", c.RxResumeDelay);
  v("TxResumeDelay", c.TxResumeDelay);
  v("ScanEnterTone", c.ScanEnterTone);
  v("ScanExitTone", c.ScanExitTone);
  v("PriorityCh1", c.PriorityCh1);
  v("PriorityCh2", c.PriorityCh2);
  v("ScanWaitTime", c.ScanWaitTime);
}

template <class V, RecordOf<SettingsRecord> C>
void VisitFields(V& v, C& c) {
  v("OptFeat", c.OptFeat);
  v("Dtmf", c.Dtmf);
  v("PowerOnMsg", c.PowerOnMsg);
  v("Keys", c.Keys);
  v("Alert", c.Alert);
  v("Scan", c.Scan);
}

// TestData is not visited, so anything built on this visit leaves the calibration block out. All
// 128 channel slots are handed over whatever ChannelCount says, and ChannelCount comes first, so a
// reader has it before the table.
template <class V, RecordOf<RadioDocument> C>
void VisitFields(V& v, C& c) {
  v("DocVersion", c.DocVersion);
  v("ChannelCount", c.ChannelCount);
  v("Channels", c.Channels);
  v("FmChannels", c.FmChannels);
  v("TestFreqs", c.TestFreqs);
  v("ModelInfo", c.ModelInfo);
  v("RadioSettings", c.RadioSettings);
}

}  // namespace veltro::core
