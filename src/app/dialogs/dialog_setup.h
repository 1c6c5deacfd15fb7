#pragma once
// Wiring of this folder's modal dialogs into the main window: "FrmSetLanguage",
// "FrmHabits", "frmAbout", "FrmSetComm" and "FrmPassWord" by form name, and
// FrmMsgConfirm as the channel commands' paste / delete question.
namespace veltro::app {

class frmMain;

void InstallStandardDialogs(frmMain& main);

}  // namespace veltro::app
