/*
 * Registers the several-radios write window and the comparison window with the main window under
 * their names. Each registered function commits any open edit, builds the dialog from the main
 * window's context, gives it the main window's icon and runs it modally until it closes.
 */
#include "app/link/fleet_dialogs_setup.h"

#include "app/link/frm_compare.h"
#include "app/link/frm_write_several.h"
#include "app/shell/app_context.h"
#include "app/shell/main_window.h"

namespace veltro::app {

void InstallFleetDialogs(frmMain& main) {
  main.RegisterModalDialog(QStringLiteral("FrmWriteSeveral"), [](frmMain& m) {
    AppContext& ctx = m.context();
    // What is being typed in an editor belongs to the document that is written.
    m.CommitOpenEdits();
    FrmWriteSeveral dialog({ctx.ws, ctx.texts(), ctx.versions, ctx.prompter(), ctx.link.ProgramPassword,
                            FrmWriteSeveral::MachinePorts(ctx.texts(), ctx.options.demoDevices)},
                           &m);
    dialog.setWindowIcon(m.windowIcon());
    dialog.exec();
  });
  main.RegisterModalDialog(QStringLiteral("FrmCompare"), [](frmMain& m) {
    AppContext& ctx = m.context();
    m.CommitOpenEdits();
    // The port is asked for each time a read starts rather than fixed here. The captured reference
    // to ctx stays valid because the dialog lives only inside this function.
    FrmCompare dialog({ctx.ws, ctx.texts(), ctx.versions, ctx.prompter(), ctx.fileDialogs(), ctx.files(), ctx.starter(),
                       ctx.LangText(9001) + QStringLiteral(" (*.dat)"), [&ctx] { return ctx.PortDevice(); },
                       ctx.link.ProgramPassword},
                      &m);
    dialog.setWindowIcon(m.windowIcon());
    dialog.exec();
  });
}

}  // namespace veltro::app
