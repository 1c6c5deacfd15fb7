/*
 * Validates the channel numbers stored in the optional-feature settings against the current
 * channel and FM tables. RefreshChannelRefs either leaves the check to the open optional-features
 * window or rewrites each reference: it clears an unusable priority channel, redirects current and
 * direct channels through ChannelRef and the FM channel through FmRef, and turns off a work mode
 * whose reference has nothing to point at.
 */
#include "core/channels/channel_refs.h"

#include <algorithm>

#include "core/channels/channel_records.h"

namespace veltro::core {

int UsedChannelCount(const RadioDocument& doc) {
  return std::clamp<int>(doc.ChannelCount, 0, kChannelCapacity);
}

bool PriorityUsable(const RadioDocument& doc, int n) {
  const ChannelRecord* record = FindChannel(doc, n);
  if (record == nullptr || record->ScanSkip != 0) return false;
  const std::string rx = record->RxFreq.Cut();
  return !rx.empty() && rx != "FFFFFFFF";
}

int ChannelRef(const RadioDocument& doc, int n) {
  if (FindChannel(doc, n) != nullptr) return n;
  const int count = UsedChannelCount(doc);
  // Example: channel 7 has no record and the last used position holds channel 40, so 40 is
  // returned.
  return count == 0 ? -1 : doc.Channel(count).ChannelNo;
}

int FmRef(const RadioDocument& doc, int n) {
  const auto inUse = [&](int slot) { return doc.FmChannels[static_cast<std::size_t>(slot - 1)].IsEmpty == 0; };
  // A stored value outside 1..20 is an FM channel that is not in use.
  if (n >= 1 && n <= kFmSlots && inUse(n)) return n;
  for (int slot = 1; slot <= kFmSlots; ++slot) {
    if (inUse(slot)) return slot;
  }
  return -1;
}

void RefreshChannelRefs(RadioDocument& doc, ChannelViews& views) {
  if (views.OptFeaturesOpen()) {
    views.ReshowByCh();
    return;
  }
  OptFeatRecord& opt = doc.RadioSettings.OptFeat;
  if (opt.PriorityCh > 0 && !PriorityUsable(doc, opt.PriorityCh)) opt.PriorityCh = 0;

  const int current = ChannelRef(doc, opt.CurrentCh);
  if (current < 0) {
    opt.RadioWorkMode = 0;
  } else {
    opt.CurrentCh = static_cast<Int16>(current);
  }

  const int fm = FmRef(doc, opt.FmCurrentCh);
  if (fm < 0) {
    opt.FmWorkMode = 0;
  } else {
    opt.FmCurrentCh = static_cast<Int16>(fm);
  }

  // An empty table gives -1, which is stored as 0.
  opt.DirectCh1 = static_cast<Int16>(std::max(0, ChannelRef(doc, opt.DirectCh1)));
  opt.DirectCh2 = static_cast<Int16>(std::max(0, ChannelRef(doc, opt.DirectCh2)));
}

}  // namespace veltro::core
