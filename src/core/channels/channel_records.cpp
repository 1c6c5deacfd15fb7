/*
 * Searches, appends and removes records in the document's channel table, which keeps used records
 * packed in positions 1..ChannelCount in any channel order. Lookups scan positions for the first
 * matching ChannelNo and give position 0 or nullptr when none matches. Appending fills the next
 * free position with new-channel defaults; removal shifts later positions down by one.
 */
#include "core/channels/channel_records.h"

#include "core/channels/channel_refs.h"
#include "core/channels/frequency_text.h"

namespace veltro::core {

namespace {
// The one band whose radios default to narrow spacing and low power.
constexpr std::string_view kLowPowerBand = "446 - 447 MHz";
}  // namespace

int FindChannelPosition(const RadioDocument& doc, int ch) {
  const int count = UsedChannelCount(doc);
  for (int position = 1; position <= count; ++position) {
    if (doc.Channel(position).ChannelNo == ch) return position;
  }
  return 0;
}

ChannelRecord* FindChannel(RadioDocument& doc, int ch) {
  const int position = FindChannelPosition(doc, ch);
  return position == 0 ? nullptr : &doc.Channel(position);
}

const ChannelRecord* FindChannel(const RadioDocument& doc, int ch) {
  const int position = FindChannelPosition(doc, ch);
  return position == 0 ? nullptr : &doc.Channel(position);
}

ChannelRecord* NewChannelRecord(Workspace& ws, int ch, std::string_view rxText, ChannelViews& views) {
  RadioDocument& doc = ws.document;
  const int count = UsedChannelCount(doc);
  // A used record always has a receive frequency and a unique number 1..128.
  if (!IsChannelNumber(ch) || rxText.empty() || count >= kChannelCapacity || FindChannel(doc, ch) != nullptr) {
    return nullptr;
  }
  // The position past the used ones is reset to a default record first, because a removal leaves a
  // stale copy there that would otherwise leak into the new channel.
  ChannelRecord& record = doc.Channel(count + 1);
  record = ChannelRecord{};
  record.ChannelNo = static_cast<Int16>(ch);
  record.IsEmpty = 0;
  record.RxFreq.Set(FreTextToCode(rxText, BandOf(ws.current)));
  record.ShiftDir = 0;
  record.ShiftFreq.Set("0000000");
  record.IdCode.SetWithNul("000");
  record.IdCodeMaxLen = doc.RadioSettings.Dtmf.DtmfSignalling != 0 ? 3 : 10;
  const bool lowPowerBand = ws.current.CurBandText == kLowPowerBand;
  record.Spacing = lowPowerBand ? 2 : 0;
  record.TxPower = lowPowerBand ? 0 : 2;
  doc.ChannelCount = static_cast<Int16>(count + 1);
  RefreshChannelRefs(doc, views);
  return &record;
}

void RemoveRecordAt(Workspace& ws, int position, bool refresh, ChannelViews& views) {
  RadioDocument& doc = ws.document;
  const int count = UsedChannelCount(doc);
  if (position < 1 || position > count) return;
  // Example: with count 5, removing position 2 copies 3..5 into 2..4; position 5 still holds a
  // copy that only the lowered ChannelCount hides.
  for (int i = position; i < count; ++i) doc.Channel(i) = doc.Channel(i + 1);
  doc.ChannelCount = static_cast<Int16>(count - 1);
  if (refresh) RefreshChannelRefs(doc, views);
}

void RemoveChannel(Workspace& ws, int ch) {
  const int position = FindChannelPosition(ws.document, ch);
  // No reference refresh here; the channel commands refresh afterwards themselves.
  if (position != 0) RemoveRecordAt(ws, position, false);
}

bool ChannelHasData(const RadioDocument& doc, int ch) {
  const ChannelRecord* record = FindChannel(doc, ch);
  if (record == nullptr || record->IsEmpty != 0) return false;
  const std::string rx = record->RxFreq.Cut();
  return !rx.empty() && rx != "FFFFFFFF";
}

}  // namespace veltro::core
