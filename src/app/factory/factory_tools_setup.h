#pragma once
// The factory tools in the main window: the modal dialogs "FrmTestData"
// (test-data mode) and "FrmHex" (developer machine). Which of their menu
// items, tree node and toolbar button show is the main window's business.
namespace veltro::app {

class frmMain;

void InstallFactoryTools(frmMain& main);

}  // namespace veltro::app
