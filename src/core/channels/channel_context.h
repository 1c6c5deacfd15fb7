#pragma once
// What every channel edit works on: the state, where warnings go, and the
// windows to re-show.
#include "core/channels/channel_views.h"
#include "core/channels/frequency_text.h"
#include "core/common/prompter.h"
#include "core/document/workspace.h"

namespace veltro::core {

struct ChannelContext {
  Workspace& ws;
  Prompter& prompter;
  ChannelViews& views = NoChannelViews();

  RadioDocument& doc() const { return ws.document; }
  BandLimits band() const { return BandOf(ws.current); }
  bool useOffset() const { return ws.preferences.UseOffset; }
};

}  // namespace veltro::core
