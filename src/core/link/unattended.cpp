/*
 * Answers a session's prompts with nobody present. OK-only messages are acknowledged and Yes/No
 * questions are declined. Any other button set is answered by the read, write and band
 * confirmations, and only when the user confirmed beforehand.
 */
#include "core/link/unattended.h"

namespace veltro::core {

bool UnattendedPrompter::IsConfirmation(int textId) {
  return textId == kConfirmRead || textId == kConfirmWrite || textId == kBandDiffers;
}

Answer UnattendedPrompter::Ask(const Prompt& prompt) {
  switch (prompt.buttons) {
    case Buttons::Ok:
      return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
      return Answer::No;
    default:
      break;
  }
  // A question outside the three confirmations, or any question without a prior confirmation, gets
  // Cancel.
  if (!IsConfirmation(prompt.textId) || !confirmed_) return Answer::Cancel;
  // The callback hears the band question only when it is accepted, and only if one was given.
  if (prompt.textId == kBandDiffers && onBandAccepted_) onBandAccepted_(prompt);
  return Answer::Ok;
}

}  // namespace veltro::core
