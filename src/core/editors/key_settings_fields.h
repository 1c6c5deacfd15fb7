#pragma once
// The rules of the key settings window (FrmKey): the functions each list
// offers and how a list position translates to a function code. A short
// press cannot take code 11, so its list skips it: from code 12 on, the
// position is code - 1. The scan function (code 5) can only be chosen while
// scanning is on.
#include <array>
#include <string>
#include <vector>

#include "core/common/text_source.h"
#include "core/document/radio_document.h"
#include "core/editors/field_binding.h"
#include "core/editors/settings_setters.h"

namespace veltro::core {

inline constexpr int kKeyFunctions = 26;   // codes 0..25, texts 29040 + code
inline constexpr int kLongPressOnly = 11;  // not offered for a short press
inline constexpr int kScanFunction = 5;

// One function list of the window: its control, field and press.
struct KeyFunctionField {
  const char* control;  // "Combo1_11"
  const char* name;     // "Key5Short"
  Int16 KeySet::*field;
  bool shortPress;
  int frame;  // the frame's caption text: the key's name
};
// The twelve lists in control order (Combo1(0)..(8), (11)..(13)).
const std::array<KeyFunctionField, 12>& KeyFunctionFields();

// Every control of the window: the long-press time, then each key's frame
// with its long- and short-press list.
const BindingTable& KeyBindings();

// What a stored choice does beyond the field (the window's AfterStore and
// the command line alike): the scan function while scanning is off goes
// back to 0.
void KeyAfterStore(SettingsEdit& edit, const FieldBinding& row);

SetterList KeySetters();

// The names a list offers: all 26 for a long press, 25 for a short one.
std::vector<std::string> KeyFunctionList(const TextSource& texts, bool shortPress);
// The list position of a stored code; -1 for a code outside 0..25 or a
// short press holding 11, and the list then shows its first function.
int KeyFunctionIndex(int code, bool shortPress);
// The code at a list position (0 for a position outside the list).
Int16 KeyFunctionCode(int index, bool shortPress);
// The code a choice stores: the scan function while scanning is off snaps
// back to 0.
Int16 StoredKeyFunction(Int16 code, const ScanSet& scan);

// Takes the scan function from every key (both presses of all six keys).
// True when a key held it.
bool ClearScanKeyFunctions(KeySet& keys);

// Long-press time list "1.0".."2.5": stored value = index + 10.
inline constexpr int kLongPressTimeFirst = 10;
inline constexpr int kLongPressTimeLast = 25;

}  // namespace veltro::core
