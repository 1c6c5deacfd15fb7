#pragma once
// The record primitives of the channel table: find, create and remove one
// channel. The table is not kept in channel order; every reader finds a
// channel by its ChannelNo.
#include <string_view>

#include "core/channels/channel_views.h"
#include "core/document/radio_document.h"
#include "core/document/workspace.h"

namespace veltro::core {

inline constexpr int kFirstChannel = 1;
inline constexpr int kLastChannel = 128;

inline bool IsChannelNumber(int ch) {
  return ch >= kFirstChannel && ch <= kLastChannel;
}

// Table position (1-based) of the first record whose ChannelNo is ch, or 0.
int FindChannelPosition(const RadioDocument& doc, int ch);
// The record of channel ch, or nullptr.
ChannelRecord* FindChannel(RadioDocument& doc, int ch);
const ChannelRecord* FindChannel(const RadioDocument& doc, int ch);

// Appends a used record for channel ch with the new-channel defaults (band
// dependent power and spacing, ID code "000") and receive frequency rxText,
// then refreshes the channel references of the optional features. Returns
// the new record, or nullptr (and changes nothing) when ch is not 1..128,
// already has a record, or the table is full.
ChannelRecord* NewChannelRecord(Workspace& ws, int ch, std::string_view rxText, ChannelViews& views = NoChannelViews());

// Removes table position i (1..ChannelCount; anything else is ignored); with
// refresh, the channel references of the optional features follow.
void RemoveRecordAt(Workspace& ws, int position, bool refresh, ChannelViews& views = NoChannelViews());

// Removes the record of channel ch, if any (no reference refresh).
void RemoveChannel(Workspace& ws, int ch);

// A record for ch exists, is not empty and has a receive frequency.
bool ChannelHasData(const RadioDocument& doc, int ch);

}  // namespace veltro::core
