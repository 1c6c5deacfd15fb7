/*
 * Pure list helpers built on two rules. ShowListIndex and ShowListTextIndex give -1 for an empty
 * list and 0 for a position or text not found. The item, lookup and store helpers all build on
 * these two.
 */
#include "core/editors/list_choice.h"

#include <algorithm>

#include "core/common/numeric_text.h"

namespace veltro::core {

std::string ListItemAt(const ListEntries& list, int index) {
  const int shown = ShowListIndex(list, index);
  return shown < 0 ? std::string() : list[static_cast<std::size_t>(shown)];
}

int ShowListIndex(const ListEntries& list, int index) {
  if (list.empty()) return -1;
  return index >= 0 && index < static_cast<int>(list.size()) ? index : 0;
}

std::string ListItemMatching(const ListEntries& list, std::string_view text) {
  const int shown = ShowListTextIndex(list, text);
  return shown < 0 ? std::string() : list[static_cast<std::size_t>(shown)];
}

int ShowListTextIndex(const ListEntries& list, std::string_view text) {
  if (list.empty()) return -1;
  const auto found = std::find(list.begin(), list.end(), text);
  return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}

int ListIndexOfText(const ListEntries& list, std::string_view text, int fallback) {
  // An empty text gives the fallback here, where ShowListTextIndex would give 0.
  if (list.empty() || text.empty()) return fallback;
  return ShowListTextIndex(list, text);
}

void StoreListIndex(int selected, Int16& target) {
  if (selected >= 0) target = static_cast<Int16>(selected);
}

void StoreListNumber(const ListEntries& list, int selected, Int16& target) {
  // An index past the list leaves target unchanged, just as -1 does. A text that is no number
  // stores 0.
  if (selected < 0 || selected >= static_cast<int>(list.size())) return;
  target = static_cast<Int16>(NumberOrDefault(list[static_cast<std::size_t>(selected)], 0));
}

int NumberOrDefault(std::string_view text, int defaultValue) {
  return ParseInt16Or(text, defaultValue);
}

// Only exactly 1 ticks; 2 or -1 show unticked.
bool SetCheckValue(int value) {
  return value == 1;
}

}  // namespace veltro::core
