#pragma once
// The paste / delete question (FrmMsgConfirm) and what its answer does to
// the user preferences. The app shows the dialog; the rule lives here.
#include "core/document/workspace.h"
#include "core/shell/user_preferences_store.h"

namespace veltro::core {

struct ConfirmReply {
  ConfirmResult result = ConfirmResult::Closed;
  bool dontAskAgain = false;  // the check box
};

class ConfirmDialog {
 public:
  virtual ~ConfirmDialog() = default;
  // Shows the question modally: paste inserts instead of overwriting? /
  // delete closes the gap?
  virtual ConfirmReply Ask(ConfirmMode mode) = 0;
};

// Where the five preferences are saved (Habit.ini).
class PreferencesSink {
 public:
  virtual ~PreferencesSink() = default;
  virtual void SavePreferences(const Preferences& preferences) = 0;
};

// Yes / No set PasteInsert or DeleteShift and take the check box as
// PasteNoPrompt or DeleteNoPrompt, then the preferences are saved at once.
// A dialog closed without a button changes and saves nothing.
void ApplyConfirmReply(Preferences& preferences, ConfirmMode mode, const ConfirmReply& reply, PreferencesSink& sink);

}  // namespace veltro::core
