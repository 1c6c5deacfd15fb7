/*
 * Builds the key window's binding table: the long-press time list, then twelve function lists made
 * from KeyFunctionFields. The function lists use Custom mapping through KeyFunctionIndex and
 * KeyFunctionCode, so a short-press list can skip code 11. After a function list stores,
 * KeyAfterStore resets the scan function to 0 while scanning is off. KeySetters joins the table
 * and that rule into command-line setters.
 */
#include "core/editors/key_settings_fields.h"

#include <utility>

namespace veltro::core {

namespace {

constexpr int kFunctionTextBase = 29040;
constexpr int kLongPressLabel = 29005;
constexpr int kShortPressLabel = 29006;

// A key function field as an int, reached through its member pointer.
template <std::size_t k>
constexpr FieldRef KeyField() {
  return {[](const RadioDocument& doc) -> int { return doc.RadioSettings.Keys.*KeyFunctionFields()[k].field; },
          [](RadioDocument& doc, int value) {
            doc.RadioSettings.Keys.*KeyFunctionFields()[k].field = static_cast<Int16>(value);
          }};
}

// shortPress is a template parameter for the same reason: the compute, toIndex and toValue lambdas
// must not capture.
template <bool shortPress>
FieldBinding FunctionList(const KeyFunctionField& f, FieldRef ref, int column) {
  FieldBinding row;
  row.control = f.control;
  row.field = std::string("Keys.") + f.name;
  row.label = shortPress ? kShortPressLabel : kLongPressLabel;
  row.labelDefault = shortPress ? "短键" : "长键";
  row.labelControl = std::string("Label_") + f.control;
  row.entries.kind = EntryKind::Computed;
  row.entries.compute = [](const RadioDocument&, const TextSource& texts) {
    return KeyFunctionList(texts, shortPress);
  };
  row.ref = ref;
  row.mapping = Mapping::Custom;
  row.toIndex = [](int code) { return KeyFunctionIndex(code, shortPress); };
  row.toValue = [](int index) -> int { return KeyFunctionCode(index, shortPress); };
  row.frame = f.frame;
  row.column = column;
  return row;
}

template <std::size_t... k>
void AddFunctionLists(BindingTable& rows, std::index_sequence<k...>) {
  // Three keys a column: PF1, PF2, F1 left; F2, F3, F4 right.
  ((rows.push_back(KeyFunctionFields()[k].shortPress
                       ? FunctionList<true>(KeyFunctionFields()[k], KeyField<k>(), static_cast<int>(k) / 6)
                       : FunctionList<false>(KeyFunctionFields()[k], KeyField<k>(), static_cast<int>(k) / 6))),
   ...);
}

// The offset makes the stored value index + 10, and one decimal turns 10..25 into "1.0".."2.5".
// Index 0 stores 10 and index 15 stores 25.
BindingTable MakeBindings() {
  FieldBinding longPressTime;
  longPressTime.control = "Combo1_9";
  longPressTime.field = "Keys.LongPressTime";
  longPressTime.label = 29001;
  longPressTime.labelDefault = "长键时间";
  longPressTime.labelControl = "Label1_9";
  longPressTime.entries = NumberEntries(kLongPressTimeFirst, kLongPressTimeLast, 1, {}, 1);
  longPressTime.ref = FieldOf<&SettingsRecord::Keys, &KeySet::LongPressTime>();
  longPressTime.offset = kLongPressTimeFirst;
  BindingTable rows{longPressTime};
  AddFunctionLists(rows, std::make_index_sequence<12>());
  return rows;
}

}  // namespace

const BindingTable& KeyBindings() {
  static const BindingTable rows = MakeBindings();
  return rows;
}

void KeyAfterStore(SettingsEdit& edit, const FieldBinding& row) {
  // The long-press time row and rows without a field keep what was stored. Every other row's code
  // passes through StoredKeyFunction against the document's scan settings.
  if (!row.ref || row.control == "Combo1_9") return;
  row.ref.set(edit.doc, StoredKeyFunction(static_cast<Int16>(row.ref.get(edit.doc)), edit.doc.RadioSettings.Scan));
}

SetterList KeySetters() {
  return SettersFromBindings(KeyBindings(), KeyAfterStore);
}

// The order matters, because KeyField<k> and AddFunctionLists address this array by position.
const std::array<KeyFunctionField, 12>& KeyFunctionFields() {
  static const std::array<KeyFunctionField, 12> fields = {{
      {"Combo1_0", "Pf1Long", &KeySet::Pf1Long, false, 29003},
      {"Combo1_1", "Pf1Short", &KeySet::Pf1Short, true, 29003},
      {"Combo1_2", "Pf2Long", &KeySet::Pf2Long, false, 29004},
      {"Combo1_3", "Pf2Short", &KeySet::Pf2Short, true, 29004},
      {"Combo1_4", "Key3Long", &KeySet::Key3Long, false, 29007},
      {"Combo1_5", "Key3Short", &KeySet::Key3Short, true, 29007},
      {"Combo1_6", "Key4Long", &KeySet::Key4Long, false, 29008},
      {"Combo1_7", "Key4Short", &KeySet::Key4Short, true, 29008},
      {"Combo1_8", "Key5Long", &KeySet::Key5Long, false, 29009},
      {"Combo1_11", "Key5Short", &KeySet::Key5Short, true, 29009},
      {"Combo1_12", "Key6Long", &KeySet::Key6Long, false, 29010},
      {"Combo1_13", "Key6Short", &KeySet::Key6Short, true, 29010},
  }};
  return fields;
}

// The names come from kFunctionTextBase + code. A short list omits code 11, so its positions from
// 11 on are one less than the code.
std::vector<std::string> KeyFunctionList(const TextSource& texts, bool shortPress) {
  std::vector<std::string> names;
  for (int code = 0; code < kKeyFunctions; ++code) {
    if (shortPress && code == kLongPressOnly) continue;
    names.push_back(texts.Text(kFunctionTextBase + code));
  }
  return names;
}

// For a short press, code 10 gives 10, code 11 gives -1 and code 12 gives 11. For a long press,
// the code is its own position within 0..25.
int KeyFunctionIndex(int code, bool shortPress) {
  if (code < 0 || code >= kKeyFunctions) return -1;
  if (!shortPress || code < kLongPressOnly) return code;
  return code == kLongPressOnly ? -1 : code - 1;
}

// A short list has 25 entries: index 11 gives code 12 and index 24 gives code 25. Index 25 lies
// outside that list and gives 0.
Int16 KeyFunctionCode(int index, bool shortPress) {
  const int entries = shortPress ? kKeyFunctions - 1 : kKeyFunctions;
  if (index < 0 || index >= entries) return 0;
  return static_cast<Int16>(shortPress && index >= kLongPressOnly ? index + 1 : index);
}

Int16 StoredKeyFunction(Int16 code, const ScanSet& scan) {
  // Only code 5 combined with ScanWorkMode 0 changes; every other code is returned as it is.
  return code == kScanFunction && scan.ScanWorkMode == 0 ? Int16{0} : code;
}

// Visits all twelve fields and clears each one holding code 5. The result tells the caller whether
// anything changed.
bool ClearScanKeyFunctions(KeySet& keys) {
  bool cleared = false;
  for (const KeyFunctionField& f : KeyFunctionFields()) {
    if (keys.*f.field != kScanFunction) continue;
    keys.*f.field = 0;
    cleared = true;
  }
  return cleared;
}

}  // namespace veltro::core
