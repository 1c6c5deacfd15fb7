#pragma once
// The pure half of the list and check-box helpers every settings window
// uses. A list is its entries in order; "selected" is an index, -1 for none.
// The widget half (app/widgets/list_binding.h) applies these to a combo box
// or a check box.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/document/radio_document.h"

namespace veltro::core {

using ListEntries = std::vector<std::string>;

// "" for an empty list; the item at index, or the first item when index lies
// outside the list.
std::string ListItemAt(const ListEntries& list, int index);

// The index ShowListIndex selects: -1 for an empty list; index when it lies
// inside the list, else 0.
int ShowListIndex(const ListEntries& list, int index);

// "" for an empty list; the first item equal to text, or the first item.
std::string ListItemMatching(const ListEntries& list, std::string_view text);

// The index ShowListText selects: -1 for an empty list; the first item equal
// to text, else 0.
int ShowListTextIndex(const ListEntries& list, std::string_view text);

// fallback for an empty list or an empty text; else the index of the first
// equal item, 0 when there is none.
int ListIndexOfText(const ListEntries& list, std::string_view text, int fallback);

// With an item selected, its index; without, target stays as it is.
void StoreListIndex(int selected, Int16& target);

// With an item selected, its text read as a 16-bit integer (0 for a text
// that is no number); without, target stays as it is.
void StoreListNumber(const ListEntries& list, int selected, Int16& target);

// defaultValue for an empty or non-numeric text, else the number (truncated,
// and defaultValue when outside the 16-bit range).
int NumberOrDefault(std::string_view text, int defaultValue);

// A check box shows ticked for 1 only; 0 and anything else show unticked
// (and a shown box stores 0 or 1).
bool SetCheckValue(int value);

}  // namespace veltro::core
