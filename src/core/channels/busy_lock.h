#pragma once
// The busy-channel lockout rule: lockout 2 needs a tone in the direction the
// lockout watches (the encode tone when the channel is reversed, else the
// decode tone); without one it falls back to 1.
#include <optional>
#include <vector>

#include "core/document/radio_document.h"

namespace veltro::core {

// The edit window's visible lockout list, built from its hidden master list
// (texts 15030..15033): which master entries it shows and which it selects.
// The window sets WandToSave false before it selects the entry, so that the
// selection is not stored as the user's choice.
struct LockoutList {
  std::vector<int> entries;  // master indexes: 0 and 1 always, 2 when the tone is set
  int selected = 0;          // position in entries
  bool operator==(const LockoutList&) const = default;
};

// Applies the rule to the record. With the edit window open the list is
// rebuilt: a BusyLock the list cannot show selects the first entry and
// becomes 0. Returns the list to show.
LockoutList LimitBusyLock(ChannelRecord& record, bool editWindowOpen);
// The same for channel ch; nullopt when it has no record.
std::optional<LockoutList> LimitBusyLock(RadioDocument& doc, int ch, bool editWindowOpen);

}  // namespace veltro::core
