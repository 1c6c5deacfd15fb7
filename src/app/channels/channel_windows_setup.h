#pragma once
// Makes the channel windows known to the main window: the channel grid and
// the channel edit window as child windows, the batch setter as the modal
// dialog "FrmCHBatch".
namespace veltro::app {

class frmMain;

void InstallChannelWindows(frmMain& main);

}  // namespace veltro::app
