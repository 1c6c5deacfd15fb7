/*
 * Cut and Copy need a valid row whose channel holds data, Paste a full clipboard, the other
 * commands just a valid row.
 */
#include "core/channels/command_states.h"

#include "core/channels/channel_records.h"

namespace veltro::core {

ChannelCommandStates UpdateChannelCommandStates(const Workspace& ws, int ch) {
  const bool row = IsChannelNumber(ch);
  const bool data = row && ChannelHasData(ws.document, ch);
  return ChannelCommandStates{data, data, ws.ClipFull, row, row, row, row};
}

}  // namespace veltro::core
