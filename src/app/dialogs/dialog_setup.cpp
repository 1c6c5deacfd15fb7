/*
 * Registers each modal dialog with the main window under its form name, as a function that builds
 * the dialog on the stack from the AppContext, runs it with exec() and drops it on return. The
 * port dialog also shows the device that the command line chose for this run, and refreshes the
 * status texts only when accepted. The confirmation adapter is created once and handed to the main
 * window by pointer.
 */
#include "app/dialogs/dialog_setup.h"

#include <memory>

#include "app/dialogs/frm_about.h"
#include "app/dialogs/frm_habits.h"
#include "app/dialogs/frm_msg_confirm.h"
#include "app/dialogs/frm_pass_word.h"
#include "app/dialogs/frm_set_comm.h"
#include "app/dialogs/frm_set_language.h"
#include "app/shell/main_window.h"

namespace veltro::app {

namespace {

// Why the port dialog shows another device than the setting's.
constexpr int kRunDeviceCommandLine = 32016;
// Text numbers for LangText: 32017 when the run is a demo, 32016 otherwise.
constexpr int kRunDeviceDemo = 32017;

// Keeps the confirmation dialog adapter alive as long as the main window.
class ConfirmDialogHolder : public QObject {
 public:
  // Both the holder and its dialog get the main window as parent, so Qt deletes the holder, and
  // with it the adapter member, when the main window goes.
  ConfirmDialogHolder(const core::TextSource& texts, QWidget* parent) : QObject(parent), dialog(texts, parent) {}
  QtConfirmDialog dialog;
};
}  // namespace

void InstallStandardDialogs(frmMain& main) {
  main.RegisterModalDialog(QStringLiteral("FrmSetLanguage"), [](frmMain& m) {
    AppContext& ctx = m.context();
    FrmSetLanguage dialog(
        ctx.texts(), ctx.LanguageId(), ctx.files(), ctx.SetupFilePath(),
        [&ctx](core::LanguageId id) { ctx.SetLanguage(id); }, &m);
    dialog.exec();
  });
  main.RegisterModalDialog(QStringLiteral("FrmHabits"), [](frmMain& m) {
    AppContext& ctx = m.context();
    FrmHabits dialog(ctx.texts(), ctx.ws.preferences, ctx, &m);
    dialog.exec();
  });
  main.RegisterModalDialog(QStringLiteral("frmAbout"), [](frmMain& m) {
    frmAbout dialog(m.context().texts(), &m);
    dialog.exec();
  });
  main.RegisterModalDialog(QStringLiteral("FrmSetComm"), [](frmMain& m) {
    AppContext& ctx = m.context();
    FrmSetComm dialog(ctx.texts(), ctx.setup, ctx.files(), ctx.SetupFilePath(), platform::ListSerialPorts, &m);
    // --port and --demo replace the setting for this run.
    if (!ctx.options.portDevice.empty()) {
      dialog.ShowRunDevice(QString::fromStdString(ctx.options.portDevice),
                           ctx.LangText(ctx.options.demo ? kRunDeviceDemo : kRunDeviceCommandLine));
    }
    // The status texts are redrawn only on OK; Cancel leaves them as they were.
    if (dialog.exec() == QDialog::Accepted) m.ShowStatusTexts();
  });
  main.RegisterModalDialog(QStringLiteral("FrmPassWord"), [](frmMain& m) {
    AppContext& ctx = m.context();
    FrmPassWord dialog(ctx.texts(), ctx.link.ProgramPassword, &m);
    dialog.exec();
  });
  // The holder is created with new and never deleted here, because its parent owns it. The pointer
  // given to SetConfirmDialog stays valid only as long as the main window lives.
  auto* holder = new ConfirmDialogHolder(main.context().texts(), &main);
  main.SetConfirmDialog(&holder->dialog);
}

}  // namespace veltro::app
