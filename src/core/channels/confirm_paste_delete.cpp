/*
 * Saves the preferences through the sink only when ApplyConfirmAnswer returns true for the
 * dialog's reply.
 */
#include "core/channels/confirm_paste_delete.h"

namespace veltro::core {

void ApplyConfirmReply(Preferences& preferences, ConfirmMode mode, const ConfirmReply& reply, PreferencesSink& sink) {
  if (ApplyConfirmAnswer(preferences, mode, reply.result, reply.dontAskAgain)) sink.SavePreferences(preferences);
}

}  // namespace veltro::core
