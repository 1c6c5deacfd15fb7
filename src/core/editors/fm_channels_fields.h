#pragma once
// The FM broadcast channel window (FrmRadio) without its widgets: how a
// typed frequency becomes the stored one, and what a cell shows.
#include <string>
#include <string_view>

#include "core/editors/settings_setters.h"

namespace veltro::core {

inline constexpr double kFmLowMHz = 76;
inline constexpr double kFmHighMHz = 108;

// What the user typed as the normalised frequency "000.00000": empty stays
// empty; a text that is no number gives 76; below 76 gives 76, above 108
// gives 108; otherwise the nearest multiple of 0.05 MHz.
std::string CheckRadioFre(std::string_view typed);

// The nearest multiple of 0.05 MHz (87.52 -> 87.50, 87.53 -> 87.55).
double StepRadio(double megahertz);

// "087.50000" -> "08750000"; "" stays "".
std::string GetSaveRadioFreData(std::string_view normalised);

// What cell n shows: nothing for an empty slot, else the frequency in MHz
// with five decimals ("87.50000").
std::string FmCellText(const FmChannelRecord& record);

// What the cell editor starts with: the cell's text, cut to 6 characters
// when it has 7 or more (87.50000 is edited as 87.500).
std::string FmEditorText(const std::string& cellText);

// Stores a typed frequency into FM slot (0..19): the slot is empty for an
// empty text, else it holds the normalised frequency. The caller then
// re-checks the FM references (RefreshChannelRefs).
void StoreFmChannel(RadioDocument& doc, int slot, std::string_view typed);

// What the cell editor lets the user type: digits and ".".
bool IsFmFrequencyChar(char c);

SetterList FmChannelSetters();

}  // namespace veltro::core
