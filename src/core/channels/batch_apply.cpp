/*
 * Applies the batch window's settings to the channel table. ApplyBatch first removes channels
 * outside the range when asked. It then walks each channel number of the range with k counting
 * from 0: the receive frequency, when selected, creates or retunes the channel, and ApplyFields
 * sets the other selected fields, using k for stepped values and the BatchRandom for random tones.
 * Stepped names, ID codes and tones wrap modulo their range, while frequencies are clamped to the
 * band. The settings are expected in the form NormaliseBatchSettings gives, and the channel
 * references are refreshed at the end.
 */
#include "core/channels/batch_apply.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>

#include "core/channels/batch_values.h"
#include "core/channels/channel_records.h"
#include "core/channels/channel_refs.h"
#include "core/channels/tone_list.h"
#include "core/common/numeric_text.h"

namespace veltro::core {

namespace {

// Frequencies are counted in 10 Hz units, so 1 MHz is 100000.
constexpr double kUnitsPerMHz = 100000;
constexpr int kMaxNameLength = 6;

// A text that is not a number counts as 0.
double NumberOf(std::string_view text) {
  return ParseNumber(text).value_or(0);
}
long long IntegerOf(std::string_view text) {
  return static_cast<long long>(std::trunc(NumberOf(text)));
}

// value reduced into [0, modulus).
long long Wrapped(long long value, long long modulus) {
  // C++ % keeps the sign of value, so a negative remainder is moved up: -3 modulo 10 gives 7.
  const long long r = value % modulus;
  return r < 0 ? r + modulus : r;
}

// The k-th value of a stepped sequence, wrapped into [0, modulus).
long long Stepped(long long start, long long step, int k, bool decrease, long long modulus) {
  // Start 5, step 3, k 2 decreasing, modulus 10: 5 - 6 = -1, wrapped to 9.
  return Wrapped(decrease ? start - k * step : start + k * step, modulus);
}

std::string Digits(long long value, std::size_t width) {
  std::string text = FormatNumber(static_cast<double>(value));
  // Zero-padded on the left up to width; a number longer than width is left as it is.
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

long long PowerOfTen(std::size_t exponent) {
  long long m = 1;
  for (std::size_t i = 0; i < exponent; ++i) m *= 10;
  return m;
}

// The frequency f = start +/- k x step (kHz), clamped to the band.
std::string SteppedFrequency(std::string_view start, std::string_view stepKhz, int k, bool decrease,
                             const BandLimits& band) {
  // The step is in kHz and the start in MHz: a 12.5 kHz step at k 4 adds 0.05 MHz before the band
  // clamp.
  const double delta = k * NumberOf(stepKhz) / 1000;
  const double f = NumberOf(start) + (decrease ? -delta : delta);
  return LimitFreText(f, band, nullptr);
}

int ToneIndex(int start, std::string_view interval, bool random, bool decrease, int k, const BatchRandom& next) {
  // A random r is scaled to the tone count; the clamp and min keep an r of 1 or more on the last
  // tone. Otherwise the interval's integer part steps from start and wraps around the tone list.
  if (random) {
    const double r = std::clamp(next(), 0.0, 1.0);
    return std::min(static_cast<int>(r * kToneCount), kToneCount - 1);
  }
  return static_cast<int>(Stepped(start, IntegerOf(interval), k, decrease, kToneCount));
}

// The transmit side from a transmit frequency text: direction and offset
// magnitude relative to the receive frequency rx (MHz).
void StoreTxSide(ChannelRecord& r, double rx, std::string_view txText) {
  // Both sides are rounded to 10 Hz units first: rx 145.000 and tx 145.600 give d = 60000,
  // direction 2 and ShiftFreq "0060000"; a lower tx gives 1, an equal one gives 0.
  const long long d = RoundHalfEven(NumberOf(txText) * kUnitsPerMHz) - RoundHalfEven(rx * kUnitsPerMHz);
  r.ShiftDir = d > 0 ? 2 : (d < 0 ? 1 : 0);
  r.ShiftFreq.Set(Digits(std::llabs(d), 7));
}

void ApplyTxSide(const ChannelContext& ctx, const BatchSettings& s, ChannelRecord& r, int k) {
  const BandLimits band = ctx.band();
  // The record's receive frequency, decoded to MHz text and parsed.
  const auto rx = ParseNumber(FreCodeToText(r.RxFreq.Cut(), band, ctx.prompter));
  // Without a receive frequency there is nothing to count the offset from.
  if (!rx) return;
  switch (s.txMode) {
    case TxSideMode::Default:
      r.ShiftDir = 0;
      r.ShiftFreq.Set("0000000");
      break;
    case TxSideMode::Offset: {
      const double offset = NumberOf(s.txOffset);
      // The offset result is rounded to 10 Hz before the band clamp, then stored as a shift from
      // rx.
      const double tx =
          static_cast<double>(RoundHalfEven((s.txMinus ? *rx - offset : *rx + offset) * kUnitsPerMHz)) / kUnitsPerMHz;
      StoreTxSide(r, *rx, LimitFreText(tx, band, nullptr));
      break;
    }
    case TxSideMode::StartFrequency:
      // The stepped transmit frequency does not depend on rx; only the stored shift does.
      StoreTxSide(r, *rx, SteppedFrequency(s.txStart, s.txStep, k, s.txDecrease, band));
      break;
  }
  // Runs after every mode, since each one can change the shift.
  AlignChannelStep(r, band, ctx.prompter);
}

void ApplyName(const BatchSettings& s, ChannelRecord& r, int k) {
  if (!s.nameNumbered) {
    r.ChName.Set(s.nameText);
    return;
  }
  // The digits take the start's width, at most 6, and the prefix takes what is left: text ALPHA,
  // start 01, step 1 gives ALPH01, ALPH02 and so on, with k 99 wrapping to ALPH00.
  const std::size_t width = std::min<std::size_t>(s.nameStart.size(), kMaxNameLength);
  const std::string prefix = s.nameText.substr(0, kMaxNameLength - width);
  const long long n = Stepped(IntegerOf(s.nameStart), IntegerOf(s.nameStep), k, s.nameDecrease, PowerOfTen(width));
  r.ChName.Set(prefix + Digits(n, width));
}

void ApplyIdCode(const BatchSettings& s, ChannelRecord& r, int k) {
  // The width follows the start text, capped at the ID field's size, and the number wraps modulo
  // 10 to that width.
  const std::size_t width = std::min<std::size_t>(s.idStart.size(), decltype(r.IdCode)::size());
  const long long n = Stepped(IntegerOf(s.idStart), IntegerOf(s.idStep), k, s.idDecrease, PowerOfTen(width));
  r.IdCode.Set(Digits(n, width));
}

Int16 Flag(bool on) {
  return on ? 1 : 0;
}

// Every field but the receive frequency and the lockout, for one channel.
void ApplyFields(const ChannelContext& ctx, const BatchSettings& s, ChannelRecord& r, int k,
                 const BatchRandom& random) {
  const auto& on = s.selected;
  if (on[kBatchTxFreq]) ApplyTxSide(ctx, s, r, k);
  if (on[kBatchRxTone]) {
    r.RxTone =
        static_cast<Int16>(ToneIndex(s.rxToneStart, s.rxToneInterval, s.rxToneRandom, s.rxToneDecrease, k, random));
  }
  if (on[kBatchTxTone]) {
    // A tone copied from the receive side uses RxTone as just set, or the record's existing one
    // when the receive tone is not selected.
    r.TxTone = s.txToneSameAsRx ? r.RxTone
                                : static_cast<Int16>(ToneIndex(s.txToneStart, s.txToneInterval, s.txToneRandom,
                                                               s.txToneDecrease, k, random));
  }
  if (on[kBatchName]) ApplyName(s, r, k);
  if (on[kBatchIdCode]) ApplyIdCode(s, r, k);
  if (on[kBatchTxPower]) r.TxPower = static_cast<Int16>(s.txPower);
  if (on[kBatchOptSignal]) r.OptSignal = static_cast<Int16>(s.optSignal);
  if (on[kBatchPttId]) r.PttId = static_cast<Int16>(s.pttId);
  if (on[kBatchSpacing]) r.Spacing = static_cast<Int16>(s.spacing);
  if (on[kBatchRevTalkMode]) r.RevTalkMode = static_cast<Int16>(s.revTalkMode);
  if (on[kBatchAutoDialMem]) r.AutoDialMem = static_cast<Int16>(s.autoDialMem);
  if (on[kBatchSignalRelation]) r.SignalRelation = static_cast<Int16>(s.signalRelation);
  if (on[kBatchScanSkip]) r.ScanSkip = Flag(s.scanSkip);
  if (on[kBatchScramble]) r.Scramble = Flag(s.scramble);
  if (on[kBatchTxInhibit]) r.TxInhibit = Flag(s.txInhibit);
  if (on[kBatchTalkAround]) r.TalkAround = Flag(s.talkAround);
  if (on[kBatchReverse]) r.Reverse = Flag(s.reverse);
  if (on[kBatchWhisper]) r.Whisper = Flag(s.whisper);
  if (on[kBatchCompander]) r.Compander = Flag(s.compander);
  // Last: lockout 2 needs a tone in the direction the lockout watches.
  if (on[kBatchBusyLock]) {
    r.BusyLock = static_cast<Int16>(s.busyLock);
    // With Reverse set the transmit tone is the watched one, else the receive tone; Reverse was
    // set above, so its new value counts.
    const Int16 watched = r.Reverse != 0 ? r.TxTone : r.RxTone;
    if (r.BusyLock == 2 && watched == 0) r.BusyLock = 1;
  }
}

int ClearOutside(Workspace& ws, const BatchRange& range) {
  // Removing a record moves the next one into the same position, so position only advances when
  // nothing was removed, and the count is re-read on every pass; numbers above kLastChannel are
  // kept.
  int removed = 0;
  int position = 1;
  while (position <= UsedChannelCount(ws.document)) {
    const int no = ws.document.Channel(position).ChannelNo;
    if (no <= kLastChannel && (no < range.from || no > range.to)) {
      RemoveRecordAt(ws, position, false);
      ++removed;
    } else {
      ++position;
    }
  }
  return removed;
}

}  // namespace

BatchSettings NormaliseBatchSettings(const BatchSettings& settings, const BandLimits& band) {
  // Only the selected fields' texts are normalised; the range texts always are.
  BatchSettings s = settings;
  s.rangeFrom = BatchRangeText(s.rangeFrom);
  s.rangeTo = BatchRangeText(s.rangeTo);
  const auto& on = s.selected;
  if (on[kBatchRxFreq]) {
    s.rxStart = StepDataFre(s.rxStart, band);
    s.rxStep = StepData(s.rxStep);
  }
  if (on[kBatchTxFreq]) {
    s.txOffset = StepDataFree(s.txOffset);
    s.txStart = StepDataFre(s.txStart, band);
    s.txStep = StepData(s.txStep);
  }
  if (on[kBatchRxTone]) s.rxToneInterval = DefaultData(s.rxToneInterval);
  if (on[kBatchTxTone]) s.txToneInterval = DefaultData(s.txToneInterval);
  if (on[kBatchName]) {
    // Names are stored in upper case, as every name entry stores them.
    for (char& c : s.nameText) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    s.nameStart = DefaultData(s.nameStart);
    // The step is cut to the length of the start just normalised.
    s.nameStep = NumberedStepText(s.nameStep, s.nameStart);
  }
  if (on[kBatchIdCode]) {
    s.idStart = IdStartText(s.idStart);
    s.idStep = NumberedStepText(s.idStep, s.idStart);
  }
  return s;
}

BatchRange BatchRangeOf(const BatchSettings& settings) {
  if (settings.allChannels) return {kFirstChannel, kLastChannel};
  const int from = static_cast<int>(IntegerOf(BatchRangeText(settings.rangeFrom)));
  const int to = static_cast<int>(IntegerOf(BatchRangeText(settings.rangeTo)));
  // Reversed boxes are swapped: 50 and 10 give the range 10..50.
  return to < from ? BatchRange{to, from} : BatchRange{from, to};
}

bool BatchOverwritesChannels(const RadioDocument& document, const BatchSettings& settings) {
  const BatchRange range = BatchRangeOf(settings);
  const bool anyField = std::find(settings.selected.begin(), settings.selected.end(), true) != settings.selected.end();
  for (int n = kFirstChannel; n <= kLastChannel; ++n) {
    if (!FindChannel(document, n)) continue;
    const bool inside = n >= range.from && n <= range.to;
    // An existing channel inside the range counts when any field is chosen; one outside counts
    // only when clearOutside is set.
    if (inside ? anyField : settings.clearOutside) return true;
  }
  return false;
}

BatchRandom ClockSeededRandom() {
  const auto seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  // The engine is held by a shared_ptr, so every copy of the returned function draws from the same
  // sequence.
  auto engine = std::make_shared<std::mt19937_64>(seed);
  return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

BatchOutcome ApplyBatch(const ChannelContext& ctx, const BatchSettings& s, const BatchRandom& random) {
  BatchOutcome outcome;
  const BatchRange range = BatchRangeOf(s);
  const BandLimits band = ctx.band();
  // Removal only touches numbers outside the range, so the channels the loop then visits are
  // unaffected.
  if (s.clearOutside) outcome.removed = ClearOutside(ctx.ws, range);

  for (int n = range.from; n <= range.to; ++n) {
    const int k = n - range.from;
    ChannelRecord* record = FindChannel(ctx.doc(), n);
    if (s.selected[kBatchRxFreq]) {
      const std::string f = SteppedFrequency(s.rxStart, s.rxStep, k, s.rxDecrease, band);
      if (record == nullptr) {
        // A null from NewChannelRecord leaves this number without a channel; it is not counted and
        // its other fields are skipped.
        record = NewChannelRecord(ctx.ws, n, f);
        if (record != nullptr) ++outcome.created;
      } else {
        record->RxFreq.Set(FreTextToCode(f, band));
      }
      if (record != nullptr) AlignChannelStep(*record, band, ctx.prompter);
    }
    // Only the receive frequency creates a channel.
    if (record == nullptr) continue;
    ApplyFields(ctx, s, *record, k, random);
  }
  // Runs after all removals and creations, so the references match the final table.
  RefreshChannelRefs(ctx.doc(), ctx.views);
  return outcome;
}

}  // namespace veltro::core
