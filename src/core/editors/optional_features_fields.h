#pragma once
// The optional-features window (FrmOptFeatures) without its widgets: the
// control table over OptFeat, what opening the window leaves in the record,
// the channel lists' re-check after the channel or FM table changed, the
// enable rules and the twelve power-on text boxes.
#include <array>
#include <string>
#include <string_view>

#include "core/editors/field_binding.h"
#include "core/editors/settings_setters.h"

namespace veltro::core {

// Every control of the window, shown ones in tab order, then the hidden
// ones whose values opening the window still normalises.
const BindingTable& OptFeatBindings();

// The controls of the four channel lists.
inline constexpr std::array<const char*, 4> kOptFeatChannelLists = {"Combo1_17", "Combo1_18", "Combo1_31",
                                                                    "Combo1_32"};

struct OptFeatEnables {
  bool Combo1_17 = true;  // current channel: only while a channel exists
  bool Combo1_18 = true;  // FM current channel: only while an FM channel is in use
};
OptFeatEnables OptFeatEnabling(const RadioDocument& doc);

// What opening the window leaves in OptFeat: every value as its control
// shows it, ChLock 0 unless the display mode is 1, and the work modes 0
// when there is no channel (RadioWorkMode) or no FM channel (FmWorkMode).
void OptFeatWriteBackOnOpen(RadioDocument& doc, const TextSource& texts);

// ReshowByCh: the channel lists follow the tables again. A current or
// direct channel that is gone becomes the first one in use, the work modes
// follow the enable rules, and a priority channel that can no longer be
// used is cleared, as when the window is closed.
void OptFeatReshowChannels(RadioDocument& doc);

// The power-on text, one character per box ("" for a space).
inline constexpr int kPowerOnTextBoxes = 12;
std::array<std::string, kPowerOnTextBoxes> PowerOnTextBoxes(const OptFeatRecord& opt);
// The text the boxes make: a box gives its first character, an empty box a
// space.
void StorePowerOnText(OptFeatRecord& opt, const std::array<std::string, kPowerOnTextBoxes>& boxes);
// What a power-on box lets the user type: letters and digits.
bool IsPowerOnTextChar(char c);

SetterList OptFeatSetters();

}  // namespace veltro::core
