/*
 * Applies one edited value to one channel's record. SetChannelValue checks frequency texts and
 * limits them to the band, then looks the channel up by its number. It then removes the record
 * (empty receive frequency), creates it (a receive frequency for a channel without a record), or
 * hands the value to SetChannelField; in every case it re-shows the open grid and edit windows at
 * the end. SetChannelField stores text fields directly and integer fields through IntegerOf and
 * IntegerField, adjusting dependent fields such as the tone pair and BusyLock. All shared state
 * comes through the ChannelContext: document, workspace, views, prompter, band and the UseOffset
 * setting.
 */
#include "core/channels/set_channel_value.h"

#include <cmath>
#include <limits>

#include "core/channels/channel_records.h"
#include "core/channels/channel_refs.h"
#include "core/channels/tone_list.h"
#include "core/common/numeric_text.h"

namespace veltro::core {

namespace {

// An int becomes its decimal text, so list index 3 reads as "3"; a text is passed on as it is.
std::string TextOf(const ChannelValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return std::to_string(std::get<int>(value));
}

// Only an empty text counts as empty; the int 0 (the first list entry or an unchecked box) is a
// real value.
bool IsEmptyValue(const ChannelValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  return text != nullptr && text->empty();
}

// An integer field takes a number (a list index, a check value, or a
// numeric text) that fits the 16-bit field; anything else is not stored.
std::optional<Int16> IntegerOf(const ChannelValue& value) {
  double number = 0;
  if (const auto* integer = std::get_if<int>(&value)) {
    number = *integer;
  } else if (const auto parsed = ParseNumber(std::get<std::string>(value))) {
    // A numeric text is truncated toward zero: "2.9" stores 2 and "-1.5" stores -1.
    number = std::trunc(*parsed);
  } else {
    return std::nullopt;
  }
  // Both paths go through this check, so the int 40000 and the text "40000" are both refused
  // instead of wrapping.
  if (number < std::numeric_limits<Int16>::min() || number > std::numeric_limits<Int16>::max()) return std::nullopt;
  return static_cast<Int16>(number);
}

// Maps a field code to its 16-bit member. The two tone codes are absent because SetChannelField
// handles them before this point, and any other code yields nullptr, which makes SetChannelField
// refuse the value.
Int16* IntegerField(ChannelRecord& record, int code) {
  switch (code) {
    case kFieldTxPower:
      return &record.TxPower;
    case kFieldScanSkip:
      return &record.ScanSkip;
    case kFieldOptSignal:
      return &record.OptSignal;
    case kFieldSpacing:
      return &record.Spacing;
    case kFieldPttId:
      return &record.PttId;
    case kFieldBusyLock:
      return &record.BusyLock;
    case kFieldRevTalkMode:
      return &record.RevTalkMode;
    case kFieldAutoDialMem:
      return &record.AutoDialMem;
    case kFieldScramble:
      return &record.Scramble;
    case kFieldTxInhibit:
      return &record.TxInhibit;
    case kFieldTalkAround:
      return &record.TalkAround;
    case kFieldReverse:
      return &record.Reverse;
    case kFieldWhisper:
      return &record.Whisper;
    case kFieldCompander:
      return &record.Compander;
    case kFieldSignalRelation:
      return &record.SignalRelation;
    default:
      return nullptr;
  }
}

// A new receive frequency: with UseOffset off the transmit frequency stays
// where it was, with it on the signed offset stays; a transmit frequency that
// left the band is pulled back to the nearest edge.
void StoreRxFreq(const ChannelContext& ctx, ChannelRecord& r, const std::string& value) {
  const BandLimits band = ctx.band();
  // The transmit frequency has to be taken from the old receive frequency before RxFreq is
  // overwritten; afterwards it could no longer be rebuilt.
  const std::string oldTx =
      TxFreText(r.RxFreq.Cut(), r.ShiftFreq.Cut(), r.ShiftDir, ctx.useOffset(), band, ctx.prompter);
  r.RxFreq.Set(FreTextToCode(value, band));
  r.ShiftFreq.Set(
      OffsetFromTx(r.RxFreq.Cut(), oldTx, ctx.useOffset(), r.ShiftFreq.Cut(), r.ShiftDir, band, ctx.prompter));
  // Recomputed as an absolute frequency (UseOffset false) whatever the setting, so the band limit
  // applies to the real transmit frequency; the offset is then rebuilt from the limited value.
  const std::string tx = LimitFreText(
      TxFreText(r.RxFreq.Cut(), r.ShiftFreq.Cut(), r.ShiftDir, false, band, ctx.prompter), band, &ctx.prompter);
  r.ShiftFreq.Set(OffsetFromTx(r.RxFreq.Cut(), tx, false, r.ShiftFreq.Cut(), r.ShiftDir, band, ctx.prompter));
  // Runs last, once both frequencies are final.
  AlignChannelStep(r, band, ctx.prompter);
}

// A signed offset is limited through the transmit frequency it produces and
// keeps the sign the user typed.
std::string LimitSignedOffset(const ChannelContext& ctx, const ChannelRecord& r, const std::string& value) {
  const std::string typed = TrimBlanks(value);
  const auto offset = ParseNumber(typed);
  // A text without a leading sign, such as "5", is returned untouched. Example with the band 400
  // to 470: receive 435 and typed "+50" give 485, which is limited to 470, so the result is "+35".
  if (!offset || (typed[0] != '-' && typed[0] != '+')) return value;
  const BandLimits band = ctx.band();
  const auto rx = ParseNumber(FreCodeToText(r.RxFreq.Cut(), band, ctx.prompter));
  if (!rx) return value;
  const auto tx = ParseNumber(LimitFreText(*offset + *rx, band, &ctx.prompter));
  return typed[0] + FormatNumber(std::fabs(*tx - *rx));
}

void ReshowAfterChange(const ChannelContext& ctx, int ch) {
  // Each window is refreshed only when it is open; this runs after every outcome, rejections
  // included.
  if (ctx.views.GridOpen()) ctx.views.reShowGrid(ch);
  if (ctx.views.EditOpen()) ctx.views.SetGridEditData(true);
}

}  // namespace

// Every integer range starts at 0; the tone range 0..1074 covers off, CTCSS and both DCS sets.
std::optional<FieldRange> ChannelFieldRange(int code) {
  switch (code) {
    case kFieldRxTone:
    case kFieldTxTone:
      return FieldRange{0, kToneCount - 1};
    case kFieldTxPower:
    case kFieldBusyLock:
      return FieldRange{0, 2};
    case kFieldOptSignal:
    case kFieldSpacing:
    case kFieldPttId:
      return FieldRange{0, 3};
    case kFieldAutoDialMem:
      return FieldRange{0, kAutoDialMemories};
    case kFieldScanSkip:
    case kFieldRevTalkMode:
    case kFieldScramble:
    case kFieldTxInhibit:
    case kFieldTalkAround:
    case kFieldReverse:
    case kFieldWhisper:
    case kFieldCompander:
    case kFieldSignalRelation:
      return FieldRange{0, 1};
    default:
      return std::nullopt;
  }
}

bool SetChannelField(const ChannelContext& ctx, ChannelRecord& r, int code, const ChannelValue& value) {
  const BandLimits band = ctx.band();
  switch (code) {
    case kFieldRxFreq:
      // An empty receive frequency removes the channel; that is SetChannelValue's.
      if (IsEmptyValue(value)) return false;
      StoreRxFreq(ctx, r, TextOf(value));
      return true;
    case kFieldTxSide:
      // The text is a transmit frequency or a signed offset depending on UseOffset; OffsetFromTx
      // turns either one into the stored ShiftFreq.
      r.ShiftFreq.Set(OffsetFromTx(r.RxFreq.Cut(), TextOf(value), ctx.useOffset(), r.ShiftFreq.Cut(), r.ShiftDir, band,
                                   ctx.prompter));
      AlignChannelStep(r, band, ctx.prompter);
      return true;
    case kFieldChName:
      r.ChName.Set(TextOf(value));
      return true;
    case kFieldIdCode:
      r.IdCode.Set(CutText(TextOf(value)));
      return true;
    default:
      break;
  }

  // The text fields have all returned by now; everything below needs a 16-bit number.
  const auto number = IntegerOf(value);
  if (!number) return false;
  switch (code) {
    case kFieldRxTone:
      // BusyLock 2 is kept only while a receive tone is set, so clearing the receive tone lowers
      // it to 1.
      if (*number == 0 && r.BusyLock == 2) r.BusyLock = 1;
      // The first tone set on a channel without tones sets both.
      if (r.RxTone == 0 && r.TxTone == 0) r.TxTone = *number;
      r.RxTone = *number;
      return true;
    case kFieldTxTone:
      if (r.TxTone == 0 && r.RxTone == 0) r.RxTone = *number;
      r.TxTone = *number;
      return true;
    default:
      break;
  }
  // Values are not compared with ChannelFieldRange here; any number that fits 16 bits is stored.
  Int16* field = IntegerField(r, code);
  if (field == nullptr) return false;
  *field = *number;
  // Scan skip changes which channels the reference lists hold, so they are rebuilt at once.
  if (code == kFieldScanSkip) RefreshChannelRefs(ctx.doc(), ctx.views);
  // The same BusyLock rule as for the receive tone: with no receive tone, setting OptSignal lowers
  // a BusyLock above 1 to 1.
  if (code == kFieldOptSignal && r.RxTone == 0 && r.BusyLock > 1) r.BusyLock = 1;
  return true;
}

SetOutcome SetChannelValue(const ChannelContext& ctx, int ch, int code, const ChannelValue& input) {
  // A working copy, because frequency texts are replaced by their band-limited form.
  ChannelValue value = input;
  const BandLimits band = ctx.band();
  // Only the two frequency columns are checked; an empty text is let through because for the
  // receive frequency it means removal.
  if ((code == kFieldRxFreq || code == kFieldTxSide) && !IsEmptyValue(value) && !IsNumeric(TextOf(value))) {
    // A typo must not turn the channel into the band's lower edge (or simplex).
    ctx.prompter.Ask(Prompt{0, kNotNumericText, Buttons::Ok, Icon::Warning});
    ReshowAfterChange(ctx, ch);
    return SetOutcome::Rejected;
  }
  // An absolute frequency is clamped here; a signed offset needs the record's receive frequency
  // and is limited later by LimitSignedOffset.
  if (!IsEmptyValue(value) && (code == kFieldRxFreq || (code == kFieldTxSide && !ctx.useOffset()))) {
    value = LimitFreText(TextOf(value), band, &ctx.prompter);
  }

  SetOutcome outcome = SetOutcome::Dropped;
  // Position 0 means channel ch has no record.
  const int position = FindChannelPosition(ctx.doc(), ch);
  if (position != 0) {
    ChannelRecord& record = ctx.doc().Channel(position);
    if (code == kFieldRxFreq && IsEmptyValue(value)) {
      // The last remaining channel cannot be removed this way.
      if (UsedChannelCount(ctx.doc()) > 1) {
        RemoveRecordAt(ctx.ws, position, true, ctx.views);
        outcome = SetOutcome::Removed;
      } else {
        outcome = SetOutcome::KeptLast;
      }
    } else {
      if (code == kFieldTxSide && ctx.useOffset()) value = LimitSignedOffset(ctx, record, TextOf(value));
      outcome = SetChannelField(ctx, record, code, value) ? SetOutcome::Stored : SetOutcome::Rejected;
    }
  } else if (code == kFieldRxFreq && !IsEmptyValue(value)) {
    if (ChannelRecord* record = NewChannelRecord(ctx.ws, ch, TextOf(value), ctx.views)) {
      AlignChannelStep(*record, band, ctx.prompter);
      outcome = SetOutcome::Created;
    }
  }
  ReshowAfterChange(ctx, ch);
  return outcome;
}

}  // namespace veltro::core
