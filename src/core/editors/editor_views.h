#pragma once
// What a settings change needs from the other open windows, beside the
// channel windows: the app implements it over the main window's children;
// the defaults ("no window open") serve the command line and core tests.
#include "core/channels/channel_views.h"

namespace veltro::core {

class EditorViews : public ChannelViews {
 public:
  // The channel edit window lists the auto-dial memories again (a DTMF
  // memory changed); its chosen entry stays when it is still there.
  virtual void RefillAutoDialList() {}
  // The key window shows the key functions again (scanning was switched
  // off and key function 5 cleared).
  virtual void ReshowKeys() {}
  // The alert window builds its memory list again (the auto-dial codes
  // changed).
  virtual void ReshowAlertMemories() {}
};

inline EditorViews& NoEditorViews() {
  static EditorViews none;
  return none;
}

}  // namespace veltro::core
