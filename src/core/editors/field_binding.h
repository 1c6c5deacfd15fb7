#pragma once
// One row per control of a settings window: the control's name, its label,
// where its entries come from, the record field it carries, how an entry
// maps to a stored value, and whether the control is shown. The generic
// functions below answer, for any row, what the control lists, which entry
// it shows for a stored value, what choosing an entry stores, and what an
// opened window leaves behind (WriteBackOnOpen). The windows and
// `veltro-cli set DOC settings ...` both work from these tables.
#include <string>
#include <type_traits>
#include <vector>

#include "core/common/text_source.h"
#include "core/document/radio_document.h"
#include "core/editors/list_choice.h"

namespace veltro::core {

// A settings field, read and written as an int (16-bit and byte fields alike).
struct FieldRef {
  int (*get)(const RadioDocument&) = nullptr;
  void (*set)(RadioDocument&, int) = nullptr;
  explicit operator bool() const { return get != nullptr; }
};

// FieldOf<&SettingsRecord::OptFeat, &OptFeatRecord::Tot>().
template <auto Record, auto Member>
constexpr FieldRef FieldOf() {
  return {[](const RadioDocument& doc) -> int { return doc.RadioSettings.*Record.*Member; },
          [](RadioDocument& doc, int value) {
            auto& field = doc.RadioSettings.*Record.*Member;
            field = static_cast<std::remove_reference_t<decltype(field)>>(value);
          }};
}

enum class ControlKind {
  List,    // a drop-down list (QComboBox), stores on activation
  Check,   // a check box, stores on click
  Custom,  // the window builds the control itself; the row gives its label
};

enum class EntryKind {
  Texts,             // language texts, by number
  Numbers,           // `texts` first (e.g. "off"), then first..last by step
  ChannelNumbers,    // the numbers of the channels in use
  FmChannelNumbers,  // the numbers 1..20 of the FM channels in use
  Computed,          // computed from the document by `compute`
};

struct EntrySource {
  EntryKind kind = EntryKind::Texts;
  std::vector<int> texts;
  int first = 0;
  int last = -1;
  int step = 1;
  // Numbers shown with this many decimals: 5 with 1 decimal is "0.5".
  int decimals = 0;
  ListEntries (*compute)(const RadioDocument&, const TextSource&) = nullptr;
};

// Language texts as entries.
EntrySource TextEntries(std::vector<int> numbers);
// Numbers first..last (by step), after the given texts.
EntrySource NumberEntries(int first, int last, int step = 1, std::vector<int> leadingTexts = {}, int decimals = 0);

enum class Mapping {
  Index,   // stored = index * factor + offset; shown = (stored - offset) / factor
  Number,  // stored = the entry's text as a number; shown = the equal entry
  Check,   // 1 ticked, 0 not
  Custom,  // toIndex / toValue below
};

struct FieldBinding {
  ControlKind kind = ControlKind::List;
  // objectName of the control: "Combo1_19" for Combo1(19).
  std::string control;
  // The field as `veltro-cli show` names it: "OptFeat.Tot". Empty for a
  // control that carries no field.
  std::string field;
  // Label text number and the caption used when the language lacks it; for
  // a check box its own caption. 0: no label. The label's objectName
  // ("Label1_19"; "Label_" + control when empty).
  int label = 0;
  std::string labelDefault;
  std::string labelControl;
  EntrySource entries;
  FieldRef ref;
  Mapping mapping = Mapping::Index;
  int factor = 1;
  int offset = 0;
  // Mapping::Custom: the entry shown for a stored value (may lie outside the
  // list: the first entry is then shown) and the value an entry stores.
  int (*toIndex)(int value) = nullptr;
  int (*toValue)(int index) = nullptr;
  // Hidden controls are never built but still take part in WriteBackOnOpen.
  bool shown = true;
  // Layout: the column of the window the row sits in, and the caption of the
  // frame it shares with its neighbours of the same frame (0: none).
  int column = 0;
  int frame = 0;
  // The caption text of the tab page the row sits on (0: no tab pages).
  int page = 0;
};

using BindingTable = std::vector<FieldBinding>;

// A list row: its control, the field it carries, its label (text number,
// default caption, label control), what it lists and where the value lies.
// Each window's table adds its own layout (column, page) and mapping.
FieldBinding ListRow(std::string control, std::string field, int label, std::string labelDefault,
                     std::string labelControl, EntrySource entries, FieldRef ref);

// The entries the control lists for this document.
ListEntries Entries(const FieldBinding& row, const RadioDocument& doc, const TextSource& texts);

// The entry shown for the stored value: -1 for an empty list; the first
// entry for a value outside the list. A check box: 1 ticked, 0 not.
int ShownIndex(const FieldBinding& row, const ListEntries& entries, int value);

// The entry shown for what the document holds now.
int ShownIndex(const FieldBinding& row, const ListEntries& entries, const RadioDocument& doc);

// The value choosing entry `index` stores (a check box: 1 ticked, 0 not).
int StoredValue(const FieldBinding& row, const ListEntries& entries, int index);

// Stores the choice of entry `index`; index -1 (nothing selected) stores
// nothing. A row without a field stores nothing.
void StoreChoice(const FieldBinding& row, RadioDocument& doc, const ListEntries& entries, int index);

// What showing the rows leaves in the document: every value outside its
// list becomes the first entry's value, a check-box value above 1 becomes
// 0, and an empty list leaves its field alone.
void WriteBackOnOpen(const BindingTable& rows, RadioDocument& doc, const TextSource& texts);

// The row of a control or a field name (nullptr when there is none).
const FieldBinding* FindControl(const BindingTable& rows, std::string_view control);
const FieldBinding* FindField(const BindingTable& rows, std::string_view field);

// A text source without texts, for callers that need only how many entries
// a list has.
const TextSource& NoTexts();

}  // namespace veltro::core
