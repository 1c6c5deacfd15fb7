#include "core/channels/confirm_paste_delete.h"

namespace veltro::core {

void ApplyConfirmReply(Preferences& preferences, ConfirmMode mode, const ConfirmReply& reply, PreferencesSink& sink) {
  if (reply.result == ConfirmResult::Closed) return;
  const bool yes = reply.result == ConfirmResult::Yes;
  if (mode == ConfirmMode::Paste) {
    preferences.PasteInsert = yes;
    preferences.PasteNoPrompt = reply.dontAskAgain;
  } else {
    preferences.DeleteShift = yes;
    preferences.DeleteNoPrompt = reply.dontAskAgain;
  }
  sink.SavePreferences(preferences);
}

}  // namespace veltro::core
