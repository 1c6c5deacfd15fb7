#pragma once
// `veltro-cli set DOC settings FIELD VALUE`: one settings value stored the
// way its window stores it. Each window's fields module offers its setters
// (list and check rows come straight from its binding table); the
// catalogue gathers them. FIELD is the name `veltro-cli show` prints:
// "OptFeat.Tot", "Dtmf.AutoDial[3]", "FmChannels[2]", "PowerOnMsg.MsgLine[1]"
// (an optional "RadioSettings." in front; letter case does not matter).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/text_source.h"
#include "core/document/radio_document.h"
#include "core/editors/editor_views.h"
#include "core/editors/field_binding.h"

namespace veltro::core {

// What a setter works on.
struct SettingsEdit {
  RadioDocument& doc;
  // The language the entries are described in (texts of the lists).
  const TextSource& texts;
  EditorViews& views = NoEditorViews();
};

struct SettingsSetter {
  // The field's name; an indexed field is named without its index.
  std::string field;
  // An indexed field takes FIELD[first..last] (as the dump numbers them);
  // last < first: not indexed.
  int first = 0;
  int last = -1;
  // Stores value (at index) as the window does and applies its cross rules.
  // Returns "" when stored, else what the field accepts ("a whole number
  // from 0 to 9"); the document is then unchanged.
  std::function<std::string(SettingsEdit& edit, int index, std::string_view value)> set;
  // What the field holds now, as the dump shows it.
  std::function<std::string(const RadioDocument& doc, int index)> show;

  bool indexed() const { return last >= first; }
};

using SetterList = std::vector<SettingsSetter>;

// Called after a row stored its value (the window's AfterStore rules).
using AfterStoreRule = void (*)(SettingsEdit& edit, const FieldBinding& row);

// One setter per shown list or check row of the table. A list takes the
// stored value (normalised as the window shows and stores it: Tot 50 is 45);
// a check box takes 0 or 1.
SetterList SettersFromBindings(const BindingTable& rows, AfterStoreRule after = nullptr);

// What a list or check row accepts, for the message of a refused value.
std::string AcceptedValues(const FieldBinding& row, const ListEntries& entries);

// Every settings field the windows edit (the catalogue of all windows).
const SetterList& SettingsSetters();

struct SetSettingResult {
  bool stored = false;
  // Not stored: why ("unknown field ...", "OptFeat.Tot takes ..., not '300'").
  std::string problem;
  // Stored: what the field holds now.
  std::string value;
};

// Finds FIELD among the setters and stores VALUE; an unknown field or a
// refused value leaves the document unchanged.
SetSettingResult SetSetting(const SetterList& setters, SettingsEdit& edit, std::string_view field,
                            std::string_view value);

}  // namespace veltro::core
