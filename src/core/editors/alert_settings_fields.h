#pragma once
// The rules of the alert settings window (FrmAlert) that are more than a
// list lookup: the identification memories it offers (the DTMF auto-dial
// memories that hold a code, while the ID type is "DTMF code") and which
// controls the alarm type and channel selection leave enabled.
// veltro-cli set ... settings stores through the same functions.
#include <optional>
#include <string>
#include <vector>

#include "core/document/radio_document.h"
#include "core/editors/field_binding.h"
#include "core/editors/settings_setters.h"

namespace veltro::core {

// Every shown control of the window in tab order.
const BindingTable& AlertBindings();

// What opening the window leaves in AlertSet: every value as its control
// shows it, and AlarmIdMemory 0 when the identification list is empty.
void AlertWriteBackOnOpen(RadioDocument& doc, const TextSource& texts);

// What a stored choice does beyond the field (the window's AfterStore and
// the command line alike): a new ID type chooses the memory anew.
void AlertAfterStore(SettingsEdit& edit, const FieldBinding& row);

SetterList AlertSetters();

// The memories 1..16 the identification list offers: with AlarmIdType 1
// those that hold a code, otherwise none.
std::vector<int> OfferedAlarmIdMemories(const RadioDocument& doc);
// Their entries, "M" followed by the memory number ("M2").
std::vector<std::string> AlarmIdMemoryList(const RadioDocument& doc);
// The memory an entry names ("M2" gives 2); nullopt for any other text.
std::optional<int> AlarmIdMemoryOf(const std::string& entry);
// Position of AlarmIdMemory in the offered list: the first entry when the
// memory holds no code; nullopt when the list is empty.
std::optional<int> ShownAlarmIdIndex(const RadioDocument& doc);
// AlarmIdMemory as the list leaves it: the memory shown, or 0 when none is.
Byte AlarmIdMemoryFor(const RadioDocument& doc);

// Stores the ID type; the memory follows what the list then offers.
void StoreAlarmIdType(RadioDocument& doc, Byte type);
// Stores a memory chosen in the list: 0 when the ID type is not 1 or the
// memory is not offered.
void StoreAlarmIdMemory(RadioDocument& doc, int memory);

// Which controls the modes leave enabled; Combo1(7) is never shown and
// takes part only here.
struct AlertEnables {
  bool Combo1_1 = false;  // AlarmIdType
  bool Combo1_2 = false;  // AlarmIdMemory
  bool Combo1_3 = false;  // AlarmTime
  bool Combo1_4 = false;  // AlarmTxTime
  bool Combo1_5 = false;  // AlarmRxTime
  bool Combo1_7 = false;
  bool Combo1_8 = false;  // AlarmCh
  bool operator==(const AlertEnables&) const = default;
};
AlertEnables AlertEnablesOf(const AlertSet& alert);

}  // namespace veltro::core
