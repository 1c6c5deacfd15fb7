/*
 * Turns binding rows into command-line setters and applies a set request. The field name is
 * matched case-insensitively and its index is checked; the value is parsed as a whole number and
 * mapped to the entry the window would select, then stored through StoreChoice and the window's
 * after-store rule. A refused value rolls the whole document back, and the refusal text describes
 * what the field accepts, built from the stored values of its entries.
 */
#include "core/editors/settings_setters.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace veltro::core {

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // Goes through unsigned char because std::tolower is undefined for negative char values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// A whole number written with digits and an optional sign, nothing else.
std::optional<int> WholeNumber(std::string_view text) {
  // The '+' is stripped because std::from_chars does not take one, while "-5" parses. The cap of
  // seven characters keeps any accepted text inside int. "1.5" fails because parsing stops before
  // the end, and "" or "+" alone fail the empty check.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.size() > 7) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The entry a requested value selects, or -1 when the window could not show
// it (the value lies outside the list).
int EntryFor(const FieldBinding& row, const ListEntries& entries, int value) {
  // An empty list refuses every value, whatever the mapping.
  if (entries.empty()) return -1;
  switch (row.mapping) {
    case Mapping::Check:
      return -1;
    case Mapping::Number: {
      const auto found = std::find(entries.begin(), entries.end(), std::to_string(value));
      return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
    }
    case Mapping::Custom: {
      // Without toIndex the value itself is the entry index.
      const int index = row.toIndex ? row.toIndex(value) : value;
      return index >= 0 && index < static_cast<int>(entries.size()) ? index : -1;
    }
    case Mapping::Index:
      break;
  }
  // A factor below 1 counts as 1, so the division cannot be by zero. Example: offset 5, factor 1
  // and value 12 give entry 7, while value 4 is refused before any division.
  const int factor = std::max(row.factor, 1);
  if (value < row.offset) return -1;
  const int index = (value - row.offset) / factor;
  return index < static_cast<int>(entries.size()) ? index : -1;
}

std::string Join(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Example: {"0","1","2"} becomes "0, 1 or 2".
    if (i > 0) text += i + 1 == items.size() ? " or " : ", ";
    text += items[i];
  }
  return text;
}

// FIELD or FIELD[k]: the name and the index (nullopt without one; -1 for a
// malformed index).
struct FieldName {
  std::string name;
  std::optional<int> index;
};

SetSettingResult Refused(std::string problem) {
  SetSettingResult result;
  result.problem = std::move(problem);
  return result;
}

FieldName SplitField(std::string_view field) {
  std::string lower = Lower(field);
  // A "radiosettings." prefix (14 characters) is dropped, so both spellings of a field name match.
  if (lower.rfind("radiosettings.", 0) == 0) lower.erase(0, 14);
  const std::size_t open = lower.find('[');
  // Only a name ending in ']' with a '[' carries an index; "scan.x[abc]" keeps an index of -1, so
  // it still counts as indexed.
  if (open == std::string::npos || lower.back() != ']') return {lower, std::nullopt};
  const auto index = WholeNumber(std::string_view(lower).substr(open + 1, lower.size() - open - 2));
  return {lower.substr(0, open), index.value_or(-1)};
}

}  // namespace

std::string AcceptedValues(const FieldBinding& row, const ListEntries& entries) {
  if (row.mapping == Mapping::Check) return "0 (off) or 1 (on)";
  if (entries.empty()) return "no value while its list is empty";
  std::vector<int> values;
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) values.push_back(StoredValue(row, entries, i));
  // The step comes from the first two values, and the run counts as even only if that step is
  // positive and every neighbouring gap equals it.
  const int step = values.size() > 1 ? values[1] - values[0] : 0;
  bool even = step > 0;
  for (std::size_t i = 1; i < values.size(); ++i) even = even && values[i] - values[i - 1] == step;
  // Example: values 5 to 50 by 1 give "a whole number from 5 to 50"; six or fewer values, or
  // uneven ones, are listed one by one instead.
  if (values.size() > 6 && even) {
    std::string text = "a whole number from " + std::to_string(values.front()) + " to " + std::to_string(values.back());
    if (step > 1) text += " in steps of " + std::to_string(step);
    return text;
  }
  std::vector<std::string> items;
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::string item = std::to_string(values[i]);
    // The entry's own words, where they say more than the number.
    if (!entries[i].empty() && entries[i] != item) item += " (" + entries[i] + ")";
    items.push_back(item);
  }
  return Join(items);
}

SetterList SettersFromBindings(const BindingTable& rows, AfterStoreRule after) {
  SetterList setters;
  for (const FieldBinding& row : rows) {
    // Skips hidden rows, rows without a field reference or name, and Custom rows, whose values
    // need rules of their own.
    if (!row.shown || !row.ref || row.field.empty() || row.kind == ControlKind::Custom) continue;
    setters.push_back({row.field, 0, -1,
                       [&row, after](SettingsEdit& edit, int, std::string_view text) -> std::string {
                         // Entries are rebuilt on each call because computed lists depend on the
                         // document as it stands.
                         const ListEntries entries =
                             row.kind == ControlKind::List ? Entries(row, edit.doc, edit.texts) : ListEntries{};
                         const auto value = WholeNumber(text);
                         int index = -1;
                         // For a check box, 0 or 1 is directly the index.
                         if (value && row.mapping == Mapping::Check && (*value == 0 || *value == 1)) index = *value;
                         if (value && row.mapping != Mapping::Check) index = EntryFor(row, entries, *value);
                         if (index < 0) return AcceptedValues(row, entries);
                         StoreChoice(row, edit.doc, entries, index);
                         if (after) after(edit, row);
                         return {};
                       },
                       [&row](const RadioDocument& doc, int) { return std::to_string(row.ref.get(doc)); }});
  }
  return setters;
}

SetSettingResult SetSetting(const SetterList& setters, SettingsEdit& edit, std::string_view field,
                            std::string_view value) {
  const FieldName wanted = SplitField(field);
  for (const SettingsSetter& setter : setters) {
    if (Lower(setter.field) != wanted.name) continue;
    const std::string shown(field);
    // A field that is indexed must be given an index, and one that is not indexed must not have
    // one.
    if (setter.indexed() != wanted.index.has_value()) {
      return Refused(setter.indexed() ? shown + " needs an index from " + std::to_string(setter.first) + " to " +
                                            std::to_string(setter.last) + ", as in " + setter.field + "[" +
                                            std::to_string(setter.first) + "]"
                                      : shown + " takes no index");
    }
    const int index = wanted.index.value_or(0);
    if (setter.indexed() && (index < setter.first || index > setter.last)) {
      return Refused(shown + ": the index runs from " + std::to_string(setter.first) + " to " +
                     std::to_string(setter.last));
    }
    // The whole document is copied first, so a refused value is undone together with anything the
    // setter or its after-store rule already changed.
    RadioDocument before = edit.doc;
    const std::string accepts = setter.set(edit, index, value);
    // On success, the field's new value is returned as its show function reports it.
    if (accepts.empty()) return {true, {}, setter.show ? setter.show(edit.doc, index) : std::string()};
    edit.doc = std::move(before);
    return Refused(shown + " takes " + accepts + ", not '" + std::string(value) + "'");
  }
  // Reached only when no setter's name matches the requested one.
  return Refused(std::string("'").append(field) + "' is no settings field the windows edit (see veltro-cli show DOC)");
}

}  // namespace veltro::core
