#pragma once
// The one place where the windows that exist are made known to the main
// window: child windows by form name, modal dialogs by name, the radio
// sessions and the paste/delete question. A window that is not built yet is
// simply not registered; its menu item stays visible and does nothing.
namespace veltro::app {

class frmMain;

// Registers everything built; what it creates is owned by the main window.
void RegisterBuiltForms(frmMain& main);

}  // namespace veltro::app
