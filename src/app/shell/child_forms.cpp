#include "app/shell/child_forms.h"

#include "app/dialogs/dialog_setup.h"
#include "app/dialogs/help_viewer.h"
#include "app/link/radio_link_setup.h"
#include "app/shell/main_window.h"

namespace veltro::app {

void RegisterBuiltForms(frmMain& main) {
  // Child windows (the channel grid, the editors) are registered here as
  // they are built: main.RegisterChildForm(form::kChannelGrid, factory).

  // The modal dialogs, the paste/delete question and the radio sessions.
  InstallStandardDialogs(main);
  InstallRadioCommands(main);
  main.RegisterModalDialog(QStringLiteral("HelpTopic"),
                           [](frmMain& m) { ShowHelp(&m, m.context().folders().program, m.context().LanguageId()); });
}

}  // namespace veltro::app
