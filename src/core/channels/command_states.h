#pragma once
// Which channel menu items and toolbar buttons are enabled for the channel
// grid's current row.
#include "core/document/workspace.h"

namespace veltro::core {

struct ChannelCommandStates {
  bool cut = false;       // MnuCHCut, toolbar "CHCut"
  bool copy = false;      // MnuCHCopy, "CHCopy"
  bool paste = false;     // MnuCHPaste, "CHPaste"
  bool insert = false;    // MnuCHEditInsert, "CHInsert"
  bool remove = false;    // MnuCHDelete, "CHDelete"
  bool moveUp = false;    // MnuCHMoveUp, "CHMoveUp"
  bool moveDown = false;  // MnuCHMoveDown, "CHMoveDown"
  bool operator==(const ChannelCommandStates&) const = default;
};

ChannelCommandStates UpdateChannelCommandStates(const Workspace& ws, int ch);

}  // namespace veltro::core
