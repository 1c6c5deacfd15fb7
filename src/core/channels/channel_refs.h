#pragma once
// The channel references held by the optional features (priority, current,
// FM current and the two direct channels), re-validated after the channel or
// FM table changed.
#include "core/channels/channel_views.h"
#include "core/document/radio_document.h"

namespace veltro::core {

// Records 1..UsedChannelCount are the used channels; a damaged count is
// clamped to the table.
int UsedChannelCount(const RadioDocument& doc);

// Channel n exists, has a receive frequency and is not skipped by scan.
bool PriorityUsable(const RadioDocument& doc, int n);
// n when channel n has a record; else the channel of the table's last
// record; -1 for an empty table.
int ChannelRef(const RadioDocument& doc, int n);
// n when FM channel n (1..20) is in use; else the lowest FM channel in use;
// -1 when none is.
int FmRef(const RadioDocument& doc, int n);

// When the optional-features window is open it re-validates its own lists
// (ReshowByCh); otherwise the references in OptFeat are corrected here.
void RefreshChannelRefs(RadioDocument& doc, ChannelViews& views = NoChannelViews());

}  // namespace veltro::core
