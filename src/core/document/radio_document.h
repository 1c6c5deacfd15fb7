#pragma once
// The radio document: everything known about one radio's configuration.
// Field order is the document file's order; integers are 16-bit signed.
#include <array>
#include <cstdint>

#include "core/document/text_field.h"

namespace veltro::core {

using Int16 = std::int16_t;
using Byte = std::uint8_t;

inline constexpr int kChannelCapacity = 128;
inline constexpr int kFmSlots = 20;
inline constexpr int kTestFreqs = 11;
inline constexpr int kAutoDialMemories = 16;

// The factory calibration block the radio keeps at address 0x1FF0: bytes
// 0..10 are the calibration values, 11..14 are carried as they are, byte 15
// is set to 0xA5 when the block is written to a radio.
using TestDataBlock = std::array<std::uint8_t, 16>;

struct ChannelRecord {
  Int16 ChannelNo = 0;
  Int16 IsEmpty = 0;
  TextField<8> RxFreq;
  Byte ShiftDir = 0;
  TextField<7> ShiftFreq;
  Int16 RxTone = 0;
  Int16 TxTone = 0;
  Int16 RxStep625 = 0;
  Int16 ShiftStep625 = 0;
  Int16 Scramble = 0;
  Int16 BusyLock = 0;
  Int16 RevTalkMode = 0;
  Int16 TxInhibit = 0;
  Int16 TalkAround = 0;
  Int16 ChReserved1 = 0;
  Int16 PttId = 0;
  Int16 Whisper = 0;
  Int16 Spacing = 0;
  Int16 OptSignal = 0;
  Int16 Compander = 0;
  Int16 Reverse = 0;
  Int16 TxPower = 0;
  Int16 AutoDialMem = 0;
  Int16 ScanSkip = 0;
  TextField<6> ChName;
  TextField<10> IdCode;
  Int16 IdCodeMaxLen = 0;
  Int16 SignalRelation = 0;

  bool operator==(const ChannelRecord&) const = default;
};

struct FmChannelRecord {
  Int16 IsEmpty = 1;
  TextField<8> Freq;
  bool operator==(const FmChannelRecord&) const = default;
};

struct TestFreqRecord {
  TextField<8> TestRxFreq;
  TextField<8> TestTxFreq;
  bool operator==(const TestFreqRecord&) const = default;
};

struct ModelRecord {
  TextField<7> ModelName;
  Int16 BandIndex = 0;
  bool operator==(const ModelRecord&) const = default;
};

struct OptFeatRecord {
  Int16 FreqStep = 0;
  Int16 SquelchLevel = 0;
  Int16 PriorityCh = 0;
  Int16 ChDisplayMode = 0;
  Int16 ScreenColor = 0;
  Int16 Backlight = 0;
  Int16 BatterySave = 0;
  Int16 CtcssTailMode = 0;
  Int16 VoicePrompt = 0;
  Int16 KeyBeep = 0;
  Int16 BeepVolume = 0;
  Int16 SpareFlag = 0;
  Int16 VoxTone = 0;
  Int16 PowerOnDisplay = 0;
  Int16 WiredClone = 0;
  Int16 FactoryTestMode = 0;
  Int16 WhisperFunction = 0;
  Int16 NoSigTailElim = 0;
  Int16 RadioWorkMode = 0;
  Int16 FmWorkMode = 0;
  Int16 ScanMode = 0;
  Int16 FmRadio = 0;
  Int16 ReverseFreq = 0;
  Int16 CurrentCh = 0;
  Int16 FmCurrentCh = 0;
  Int16 Tot = 0;
  Int16 ScanPause = 0;
  Int16 TotPreAlert = 0;
  Int16 TotRekey = 0;
  Int16 TotReset = 0;
  Int16 Vox = 0;
  Int16 VoxLevel = 0;
  Int16 VoxDelay = 0;
  Int16 NoInitOp = 0;
  TextField<12> PowerOnText;
  Int16 ChLock = 0;
  Int16 Alarm = 0;
  Int16 DirectCh1 = 0;
  Int16 DirectCh2 = 0;
  bool operator==(const OptFeatRecord&) const = default;
};

struct DtmfCode {
  Int16 CodeLen = 0;
  TextField<16> Digits;
  bool operator==(const DtmfCode&) const = default;
};

struct DtmfSet {
  Int16 DtmfRate = 0;
  Int16 FirstDigitTime = 0;
  Int16 FirstDigitDelay = 0;
  Int16 StarHashTime = 0;
  Int16 DKey = 0;
  Int16 SideTone = 0;
  Int16 DtmfSignalling = 0;
  Int16 CallAlert = 0;
  Int16 AutoAnswer = 0;
  Int16 MiddleCode = 0;
  Int16 GroupCode = 0;
  Int16 AutoResetTime = 0;
  DtmfCode BotCode;
  DtmfCode EotCode;
  DtmfCode StunCode;
  DtmfCode KillCode;
  // Memories 1..16 live at indices 0..15.
  std::array<DtmfCode, kAutoDialMemories> AutoDial;
  bool operator==(const DtmfSet&) const = default;
};

struct MessageRecord {
  // Lines 1..4 live at indices 0..3.
  std::array<TextField<16>, 4> MsgLine;
  bool operator==(const MessageRecord&) const = default;
};

struct KeySet {
  Int16 LongPressTime = 0;
  Int16 Pf1Long = 0;
  Int16 Pf1Short = 0;
  Int16 Pf2Long = 0;
  Int16 Pf2Short = 0;
  Int16 Key3Long = 0;
  Int16 Key4Long = 0;
  Int16 Key5Long = 0;
  Int16 Key6Long = 0;
  Int16 Key3Short = 0;
  Int16 Key4Short = 0;
  Int16 Key5Short = 0;
  Int16 Key6Short = 0;
  bool operator==(const KeySet&) const = default;
};

struct AlertSet {
  Byte AlarmType = 0;
  Byte AlarmIdType = 0;
  Byte AlarmIdMemory = 0;
  Byte AlarmTime = 0;
  Byte AlarmTxTime = 0;
  Byte AlarmRxTime = 0;
  Byte AlarmChSel = 0;
  Byte AlarmCh = 0;
  Byte AlarmCycles = 0;
  bool operator==(const AlertSet&) const = default;
};

struct ScanSet {
  Byte ScanWorkMode = 0;
  Byte PriorityMode = 0;
  Byte RevertCh = 0;
  Byte ScanBackTimeA = 0;
  Byte ScanBackTimeB = 0;
  Byte RxResumeDelay = 0;
  Byte TxResumeDelay = 0;
  Byte ScanEnterTone = 0;
  Byte ScanExitTone = 0;
  Byte PriorityCh1 = 0;
  Byte PriorityCh2 = 0;
  Byte ScanWaitTime = 0;
  bool operator==(const ScanSet&) const = default;
};

struct SettingsRecord {
  OptFeatRecord OptFeat;
  DtmfSet Dtmf;
  MessageRecord PowerOnMsg;
  KeySet Keys;
  AlertSet Alert;
  ScanSet Scan;
  bool operator==(const SettingsRecord&) const = default;
};

struct RadioDocument {
  TextField<4> DocVersion;
  Int16 ChannelCount = 0;
  // Table positions 1..128 live at indices 0..127; positions
  // 1..ChannelCount are the used channels, in no particular order.
  std::array<ChannelRecord, kChannelCapacity> Channels;
  std::array<FmChannelRecord, kFmSlots> FmChannels;
  std::array<TestFreqRecord, kTestFreqs> TestFreqs;
  ModelRecord ModelInfo;
  SettingsRecord RadioSettings;
  // Not in the document file: it travels in the .ted file beside it, and
  // only in the factory test-data mode.
  TestDataBlock TestData{};
  bool operator==(const RadioDocument&) const = default;

  // Table position (1-based) to record.
  ChannelRecord& Channel(int position) { return Channels[static_cast<std::size_t>(position - 1)]; }
  const ChannelRecord& Channel(int position) const { return Channels[static_cast<std::size_t>(position - 1)]; }
};

// Radio and dealer information decoded from the information block.
struct RadioInfoRecord {
  Int16 InfoBand = 0;
  TextField<16> InfoText1;
  TextField<16> InfoText2;
  TextField<16> InfoText3;
  TextField<16> InfoText4;
  TextField<96> InfoText96;
  std::string InfoStr1;
  std::string InfoModel;
  std::string InfoStr3;
  TextField<8> InfoText8;
  TextField<4> InfoText4c;
  std::array<TextField<16>, 4> DealerText;
  bool operator==(const RadioInfoRecord&) const = default;
};

}  // namespace veltro::core
