#pragma once
// Wiring of the GUI sessions into the main window: the main window is their
// host (commits, closing and reopening windows, the radio information
// window), the AppContext supplies the state, the prompter, the port of this
// run and the backup folder.
#include "app/link/gui_radio_session.h"

namespace veltro::app {

class frmMain;

// Builds the sessions (owned by the main window) and routes the main
// window's radio commands to them.
GuiRadioSession* InstallRadioCommands(frmMain& main);

}  // namespace veltro::app
