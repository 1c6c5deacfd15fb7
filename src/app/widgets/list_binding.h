#pragma once
// The widget half of the list and check-box helpers: core/editors/
// list_choice.h decides, these apply it to a combo box or a check box.
// Setting a control from code emits neither `activated` nor `clicked`, so
// showing a value never stores it by itself.
#include "core/editors/list_choice.h"

class QCheckBox;
class QString;
class QComboBox;

namespace veltro::app {

// Replaces the entries; nothing is selected afterwards.
void FillList(QComboBox* list, const core::ListEntries& entries);
core::ListEntries EntriesOf(const QComboBox* list);

// Selects the item ListItemAt gives (an empty list stays without selection).
void ShowListIndex(QComboBox* list, int index);
// Selects the item ListItemMatching gives.
void ShowListText(QComboBox* list, const QString& text);
// With an item selected, its index (or its text as a number) into target.
void StoreListIndex(const QComboBox* list, core::Int16& target);
void StoreListNumber(const QComboBox* list, core::Int16& target);
// Ticked for 1; unticked for 0 and any other value.
void SetCheckValue(QCheckBox* check, int value);

}  // namespace veltro::app
