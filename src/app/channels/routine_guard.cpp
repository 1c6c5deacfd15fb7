/*
 * Shows the routine's name as a plain OK message box without an icon, which Guarded does after any
 * exception.
 */
#include "app/channels/routine_guard.h"

namespace veltro::app {

void ShowRoutineError(core::Prompter& prompter, const char* routine) {
  core::Prompt prompt;
  prompt.text = routine;
  prompt.buttons = core::Buttons::Ok;
  prompt.icon = core::Icon::None;
  prompter.Ask(prompt);
}

}  // namespace veltro::app
