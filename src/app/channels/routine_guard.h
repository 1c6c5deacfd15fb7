#pragma once
// A routine of a channel window that fails at run time does not take the
// program down: the failure is shown as a plain message box (OK) whose text
// names the window and routine ("frmCommChInfo_SetGridData"), and the window
// stays usable.
#include <exception>

#include "core/common/prompter.h"

namespace veltro::app {

void ShowRoutineError(core::Prompter& prompter, const char* routine);

template <class Routine>
bool Guarded(core::Prompter& prompter, const char* routine, Routine&& run) {
  try {
    run();
    return true;
  } catch (const std::exception&) {
  } catch (...) {
  }
  ShowRoutineError(prompter, routine);
  return false;
}

}  // namespace veltro::app
