#pragma once
// Sets chosen fields of a range of channels in one step: the same value for
// every channel, a value that steps from channel to channel (frequencies,
// tones, names, ID codes) or a random tone. Works on the channel table
// directly; only the receive frequency creates missing channels.
#include <array>
#include <functional>
#include <string>

#include "core/channels/channel_context.h"

namespace veltro::core {

// The 21 batch fields; the number is also the index into BatchFlags.
enum BatchField : int {
  kBatchRxFreq = 0,
  kBatchTxFreq = 1,
  kBatchRxTone = 2,
  kBatchTxTone = 3,
  kBatchName = 4,
  kBatchIdCode = 5,
  kBatchTxPower = 6,
  kBatchOptSignal = 7,
  kBatchPttId = 8,
  kBatchSpacing = 9,
  kBatchBusyLock = 10,
  kBatchRevTalkMode = 11,
  kBatchAutoDialMem = 12,
  kBatchSignalRelation = 13,
  kBatchScanSkip = 14,
  kBatchScramble = 15,
  kBatchTxInhibit = 16,
  kBatchTalkAround = 17,
  kBatchReverse = 18,
  kBatchWhisper = 19,
  kBatchCompander = 20,
};
inline constexpr int kBatchFieldTotal = 21;

enum class TxSideMode { Default = 0, Offset = 1, StartFrequency = 2 };

// Everything the batch window's value page holds. Texts are as typed;
// NormaliseBatchSettings turns them into the forms ApplyBatch expects.
struct BatchSettings {
  std::array<bool, kBatchFieldTotal> selected{};

  bool allChannels = true;
  std::string rangeFrom = "1";
  std::string rangeTo = "128";
  bool clearOutside = false;

  // 0: receive frequency
  std::string rxStart;       // MHz
  std::string rxStep = "0";  // kHz
  bool rxDecrease = false;
  // 1: transmit side
  TxSideMode txMode = TxSideMode::Default;
  std::string txOffset = "0.00000";  // MHz
  bool txMinus = false;
  std::string txStart;       // MHz
  std::string txStep = "0";  // kHz
  bool txDecrease = false;
  // 2, 3: tones (index into ToneList)
  int rxToneStart = 0;
  std::string rxToneInterval = "0";
  bool rxToneDecrease = false;
  bool rxToneRandom = false;
  int txToneStart = 0;
  std::string txToneInterval = "0";
  bool txToneDecrease = false;
  bool txToneRandom = false;
  bool txToneSameAsRx = true;
  // 4: name
  bool nameNumbered = false;
  std::string nameText;
  std::string nameStart = "0";
  std::string nameStep = "0";
  bool nameDecrease = false;
  // 5: own ID code
  std::string idStart = "000";
  std::string idStep = "0";
  bool idDecrease = false;
  // 6..13: list positions; autoDialMem is the memory number (0 = off)
  int txPower = 0;
  int optSignal = 0;
  int pttId = 0;
  int spacing = 0;
  int busyLock = 0;
  int revTalkMode = 0;
  int autoDialMem = 0;
  int signalRelation = 0;
  // 14..20: check boxes
  bool scanSkip = false;
  bool scramble = false;
  bool txInhibit = false;
  bool talkAround = false;
  bool reverse = false;
  bool whisper = false;
  bool compander = false;
};

// The inputs of the selected fields (and the range) in normalised form.
BatchSettings NormaliseBatchSettings(const BatchSettings& settings, const BandLimits& band);

// The channels the batch covers: all, or the range (swapped when reversed).
struct BatchRange {
  int from = 1;
  int to = 128;
};
BatchRange BatchRangeOf(const BatchSettings& settings);

// True when applying would change or remove channels that exist: a field is
// chosen and the range holds a channel, or channels outside the range are
// to be cleared. The window asks before such an Apply.
bool BatchOverwritesChannels(const RadioDocument& document, const BatchSettings& settings);

// A number in [0, 1) for random tones.
using BatchRandom = std::function<double()>;
// A generator seeded from the clock.
BatchRandom ClockSeededRandom();

struct BatchOutcome {
  int created = 0;
  int removed = 0;
};

// Applies normalised settings to the channel table. random is only called
// for random tones. The channel references of the optional features are
// re-validated afterwards; re-showing the channel windows is the caller's.
BatchOutcome ApplyBatch(const ChannelContext& ctx, const BatchSettings& settings, const BatchRandom& random);

}  // namespace veltro::core
