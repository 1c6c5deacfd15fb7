#pragma once
// Makes the settings windows known to the main window: each as a child
// window under its form name, opened by its menu item and tree node.
namespace veltro::app {

class frmMain;
struct EditorContext;

// What a settings window built by the main window works with.
EditorContext EditorContextOf(frmMain& main);

void InstallEditorWindows(frmMain& main);

}  // namespace veltro::app
