#include "app/shell/child_forms.h"

#include "app/shell/main_window.h"

// The pieces are picked up as they arrive in the tree, so the program builds
// whichever of them exist.
#if __has_include("app/dialogs/dialog_setup.h")
#include "app/dialogs/dialog_setup.h"
#define VELTRO_HAVE_DIALOGS 1
#endif
#if __has_include("app/dialogs/help_viewer.h")
#include "app/dialogs/help_viewer.h"
#define VELTRO_HAVE_HELP 1
#endif
#if __has_include("app/channels/channel_windows_setup.h")
#include "app/channels/channel_windows_setup.h"
#define VELTRO_HAVE_CHANNEL_WINDOWS 1
#endif
#if __has_include("app/editors/editor_windows_setup.h")
#include "app/editors/editor_windows_setup.h"
#define VELTRO_HAVE_EDITOR_WINDOWS 1
#endif
#if __has_include("app/link/radio_link_setup.h")
#include "app/link/radio_link_setup.h"
#define VELTRO_HAVE_RADIO_COMMANDS 1
#endif
#if __has_include("app/factory/factory_tools_setup.h")
#include "app/factory/factory_tools_setup.h"
#define VELTRO_HAVE_FACTORY_TOOLS 1
#endif
#if __has_include("app/link/fleet_dialogs_setup.h")
#include "app/link/fleet_dialogs_setup.h"
#define VELTRO_HAVE_FLEET_DIALOGS 1
#endif

namespace veltro::app {

void RegisterBuiltForms(frmMain& main) {
  // Child windows (the channel grid, the editors) are registered here as
  // they are built: main.RegisterChildForm(form::kChannelGrid, factory).
#ifdef VELTRO_HAVE_CHANNEL_WINDOWS
  // The channel grid, the channel edit window and the batch setter.
  InstallChannelWindows(main);
#endif
#ifdef VELTRO_HAVE_EDITOR_WINDOWS
  // The settings windows (optional features, DTMF, scan, ...).
  InstallEditorWindows(main);
#endif

#ifdef VELTRO_HAVE_DIALOGS
  // The modal dialogs and the paste/delete question.
  InstallStandardDialogs(main);
#endif
#ifdef VELTRO_HAVE_RADIO_COMMANDS
  InstallRadioCommands(main);
#endif
#ifdef VELTRO_HAVE_FACTORY_TOOLS
  // The test-data dialog and the hex view.
  InstallFactoryTools(main);
#endif
#ifdef VELTRO_HAVE_FLEET_DIALOGS
  // Several radios at once and the comparison of documents.
  InstallFleetDialogs(main);
#endif
#ifdef VELTRO_HAVE_HELP
  main.RegisterModalDialog(QStringLiteral("HelpTopic"),
                           [](frmMain& m) { ShowHelp(&m, m.context().folders().program, m.context().LanguageId()); });
#endif
  (void)main;
}

}  // namespace veltro::app
