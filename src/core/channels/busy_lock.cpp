/*
 * Clamps a channel's BusyLock to the lockout values its tone allows and builds the edit window's
 * list of shown entries with the selected position; the document overload finds the record by
 * channel number first.
 */
#include "core/channels/busy_lock.h"

#include <algorithm>

#include "core/channels/channel_records.h"

namespace veltro::core {

LockoutList LimitBusyLock(ChannelRecord& record, bool editWindowOpen) {
  const bool toneSet = (record.Reverse != 0 ? record.TxTone : record.RxTone) != 0;
  if (!toneSet && record.BusyLock == 2) record.BusyLock = 1;

  LockoutList list;
  list.entries = toneSet ? std::vector<int>{0, 1, 2} : std::vector<int>{0, 1};
  const auto shown = std::find(list.entries.begin(), list.entries.end(), record.BusyLock);
  // Example: no tone and BusyLock 5, which is not in {0, 1}, selects position 0, so with the
  // window open BusyLock becomes 0.
  list.selected = shown == list.entries.end() ? 0 : static_cast<int>(shown - list.entries.begin());
  if (editWindowOpen) record.BusyLock = static_cast<Int16>(list.entries[static_cast<std::size_t>(list.selected)]);
  return list;
}

std::optional<LockoutList> LimitBusyLock(RadioDocument& doc, int ch, bool editWindowOpen) {
  ChannelRecord* record = FindChannel(doc, ch);
  if (record == nullptr) return std::nullopt;
  return LimitBusyLock(*record, editWindowOpen);
}

}  // namespace veltro::core
