#pragma once
// veltro-cps from the command line to the end: options, start routine,
// splash window, main window, event loop.
namespace veltro::app {

// Runs the program inside an existing QApplication; returns the exit status.
int RunProgram();

}  // namespace veltro::app
