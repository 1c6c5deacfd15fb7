/*
 * Adapts the main window to the SessionHost interface and builds the GuiRadioSession from the
 * AppContext's state, then makes it the main window's radio commands. The prompter, device and
 * handover entries are lambdas that capture the context by reference. Each call therefore reads
 * the context's current prompter and port, not a copy taken at install time. The host and the
 * sessions both get the main window as their QObject parent, so Qt deletes them together with it.
 */
#include "app/link/radio_link_setup.h"

#include <QStringList>

#include "app/link/read_backup.h"
#include "app/shell/main_window.h"

namespace veltro::app {

namespace {

// Each override forwards to one or a few frmMain calls. The QObject base is there only so the main
// window can own the host as a child.
class MainWindowSessionHost : public QObject, public SessionHost {
 public:
  explicit MainWindowSessionHost(frmMain& main) : QObject(&main), main_(main) {}

  QWidget* DialogParent() override { return &main_; }
  void CommitBeforeRead() override { main_.SetSaveEditData(); }
  // Every open window: a settings window may hold a value still being typed.
  void CommitBeforeWrite() override { main_.CommitOpenEdits(); }
  void CloseDocumentWindows() override { main_.CloseCurAllWindows(); }
  void ShowReadDocument() override {
    main_.ResetUndoHistory();
    main_.ShowMainTxt();
    main_.Change_Language();
    main_.OpenChannelGrid();
    main_.CascadeChildWindows();
  }
  // If ShowChildWindow does not return a RadioInfoForm, the dynamic_cast gives null and no refresh
  // is made.
  void ShowRadioInformation() override {
    // An open window shows the new record too.
    if (auto* info = dynamic_cast<RadioInfoForm*>(main_.ShowChildWindow(QString::fromLatin1(form::kRadioInfo)))) {
      info->ShowByData();
    }
  }
  // The ordinary close: a changed document is still offered for saving.
  void EndProgram() override { main_.close(); }

 private:
  frmMain& main_;
};

}  // namespace

// The returned pointer is owned by the main window through its Qt parent, and the same object is
// also handed to SetRadioCommands.
GuiRadioSession* InstallRadioCommands(frmMain& main) {
  AppContext& ctx = main.context();
  auto* host = new MainWindowSessionHost(main);
  RadioSessionSetup setup{
      ctx.ws,
      ctx.link,
      ctx.texts(),
      ctx.versions,
      [&ctx]() -> core::Prompter& { return ctx.prompter(); },
      [&ctx] { return ctx.PortDevice(); },
      [&ctx](std::string_view radioVersion) {
        // GuiRadioSession::HandOver runs this and then asks the host to end the program.
        core::StartHandler(ctx.versions, radioVersion, ctx.folders().root, ctx.executableName, ctx.starter(),
                           ctx.prompter());
      },
      BackupFolder(QString::fromStdString(ctx.folders().userData)),
  };
  auto* sessions = new GuiRadioSession(std::move(setup), *host, &main);
  main.SetRadioCommands(sessions);
  return sessions;
}

}  // namespace veltro::app
