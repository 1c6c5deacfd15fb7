/*
 * Implements the generic row functions that every settings table relies on. Entries builds a
 * control's list from its EntrySource, and ShownIndex turns a stored value into a list position.
 * StoredValue and StoreChoice turn a position back into a field value. WriteBackOnOpen runs
 * shown-then-stored over each row, so the document ends up holding what an opened window would
 * display. Lookup by control or field name and an empty text source complete the set.
 */
#include "core/editors/field_binding.h"

#include <algorithm>

#include "core/channels/list_fillers.h"
#include "core/common/numeric_text.h"

namespace veltro::core {

namespace {

// Divides by ten once per decimal, then formats with that many decimals: 15 with 1 decimal becomes
// 1.5 and shows as "1.5". Zero or negative decimals give the plain integer text.
std::string NumberText(int value, int decimals) {
  if (decimals <= 0) return std::to_string(value);
  double scaled = value;
  for (int i = 0; i < decimals; ++i) scaled /= 10;
  return FormatFixed(scaled, decimals);
}

// Answers every text number with an empty string, so a list built from it keeps its entry count.
class EmptyTexts : public TextSource {
 public:
  std::string Text(int) const override { return {}; }
};

}  // namespace

EntrySource TextEntries(std::vector<int> numbers) {
  EntrySource source;
  source.kind = EntryKind::Texts;
  source.texts = std::move(numbers);
  return source;
}

// The leading texts go into `texts` and the range into first..last by step; Entries lists the
// texts before the numbers.
EntrySource NumberEntries(int first, int last, int step, std::vector<int> leadingTexts, int decimals) {
  EntrySource source;
  source.kind = EntryKind::Numbers;
  source.texts = std::move(leadingTexts);
  source.first = first;
  source.last = last;
  source.step = step;
  source.decimals = decimals;
  return source;
}

FieldBinding ListRow(std::string control, std::string field, int label, std::string labelDefault,
                     std::string labelControl, EntrySource entries, FieldRef ref) {
  FieldBinding row;
  row.control = std::move(control);
  row.field = std::move(field);
  row.label = label;
  row.labelDefault = std::move(labelDefault);
  row.labelControl = std::move(labelControl);
  row.entries = std::move(entries);
  row.ref = ref;
  return row;
}

// Texts and Numbers share the leading-text loop. A Numbers source with step 0 or less yields only
// its leading texts, and first above last yields no numbers. A Computed source without a function
// gives an empty list. Example: NumberEntries(15, 240, 15, {kOff}) gives the off text, then "15"
// to "240", 17 entries in all.
ListEntries Entries(const FieldBinding& row, const RadioDocument& doc, const TextSource& texts) {
  const EntrySource& source = row.entries;
  ListEntries entries;
  switch (source.kind) {
    case EntryKind::Texts:
    case EntryKind::Numbers:
      for (const int number : source.texts) entries.push_back(texts.Text(number));
      if (source.kind == EntryKind::Numbers && source.step > 0) {
        for (int n = source.first; n <= source.last; n += source.step)
          entries.push_back(NumberText(n, source.decimals));
      }
      break;
    case EntryKind::ChannelNumbers:
      entries = FillChannelNoList(doc);
      break;
    case EntryKind::FmChannelNumbers:
      entries = FillFmChannelNoList(doc);
      break;
    case EntryKind::Computed:
      if (source.compute) entries = source.compute(doc, texts);
      break;
  }
  return entries;
}

// Check ignores the entries and gives 1 only for a stored 1. Number looks for the entry whose text
// equals the decimal value, and no match shows entry 0. Index divides after removing the offset,
// with a factor below 1 taken as 1. With factor 15, a stored 30 gives index 2 and a stored 7 gives
// 0; a position past the list falls back to 0 in ShowListIndex.
int ShownIndex(const FieldBinding& row, const ListEntries& entries, int value) {
  switch (row.mapping) {
    case Mapping::Check:
      return SetCheckValue(value) ? 1 : 0;
    case Mapping::Number:
      return ShowListTextIndex(entries, std::to_string(value));
    case Mapping::Custom:
      return ShowListIndex(entries, row.toIndex ? row.toIndex(value) : value);
    case Mapping::Index:
      break;
  }
  const int factor = std::max(row.factor, 1);
  // A value below the offset lies outside the list.
  const int index = value < row.offset ? -1 : (value - row.offset) / factor;
  return ShowListIndex(entries, index);
}

// A row without a field shows the first entry, or -1 when the list is empty.
int ShownIndex(const FieldBinding& row, const ListEntries& entries, const RadioDocument& doc) {
  return row.ref ? ShownIndex(row, entries, row.ref.get(doc)) : ShowListIndex(entries, 0);
}

// The reverse of ShownIndex. Index gives index * factor + offset, so index 2 with factor 15 stores
// 30. Number reads the entry's text, and an index outside the list leaves 0. Check stores 1 only
// for index 1.
int StoredValue(const FieldBinding& row, const ListEntries& entries, int index) {
  switch (row.mapping) {
    case Mapping::Check:
      return index == 1 ? 1 : 0;
    case Mapping::Number: {
      Int16 value = 0;
      StoreListNumber(entries, index, value);
      return value;
    }
    case Mapping::Custom:
      return row.toValue ? row.toValue(index) : index;
    case Mapping::Index:
      break;
  }
  return index * std::max(row.factor, 1) + row.offset;
}

void StoreChoice(const FieldBinding& row, RadioDocument& doc, const ListEntries& entries, int index) {
  // Check boxes have no entries, so for them only the sign of the index is checked. A list index
  // past its entries stores nothing.
  if (!row.ref || index < 0) return;
  if (row.kind == ControlKind::List && index >= static_cast<int>(entries.size())) return;
  row.ref.set(doc, StoredValue(row, entries, index));
}

// Check rows get an empty entry list, which the Check mapping never reads. ShownIndex falls back
// to 0 for an out-of-range value, so storing its result writes the first entry's value. An empty
// list gives -1, and StoreChoice then leaves the field alone.
void WriteBackOnOpen(const BindingTable& rows, RadioDocument& doc, const TextSource& texts) {
  for (const FieldBinding& row : rows) {
    if (!row.ref || row.kind == ControlKind::Custom) continue;
    // Only a computed list may depend on the words of its entries; for the
    // others the count and the numbers decide, so the texts are not looked up.
    const TextSource& words = row.entries.kind == EntryKind::Computed ? texts : NoTexts();
    const ListEntries entries = row.kind == ControlKind::List ? Entries(row, doc, words) : ListEntries{};
    StoreChoice(row, doc, entries, ShownIndex(row, entries, doc));
  }
}

// A linear search in which the first matching row wins. The pointer points into the table, so it
// stays valid only while the table lives.
const FieldBinding* FindControl(const BindingTable& rows, std::string_view control) {
  const auto found =
      std::find_if(rows.begin(), rows.end(), [&](const FieldBinding& r) { return r.control == control; });
  return found == rows.end() ? nullptr : &*found;
}

const FieldBinding* FindField(const BindingTable& rows, std::string_view field) {
  const auto found = std::find_if(rows.begin(), rows.end(), [&](const FieldBinding& r) { return r.field == field; });
  return found == rows.end() ? nullptr : &*found;
}

// A single function-local instance, shared by every caller.
const TextSource& NoTexts() {
  static const EmptyTexts none;
  return none;
}

}  // namespace veltro::core
