#pragma once
// Wiring of the several-radios window and the comparison window into the
// main window, as the modal dialogs "FrmWriteSeveral" and "FrmCompare".
namespace veltro::app {

class frmMain;

void InstallFleetDialogs(frmMain& main);

}  // namespace veltro::app
