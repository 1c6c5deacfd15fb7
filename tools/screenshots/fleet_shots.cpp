/*
 * Drives the running main window to take two screenshots. The first shows the several-radios
 * window while it writes to four simulator processes. The second shows the comparison window
 * against a changed copy of the open document, saved to a temporary file. A prompter that always
 * answers Ok and a file dialog that always returns that copy are installed in the context for the
 * run and cleared afterwards. Each modal dialog is handled through a timer set before its menu
 * item is triggered.
 */
#include "tools/screenshots/fleet_shots.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "app/shell/app_context.h"
#include "app/shell/main_window.h"
#include "core/channels/set_channel_value.h"
#include "core/document/document_file.h"

namespace {

bool Save(const QString& path) {
  // Window id 0 grabs the whole screen, so dialogs outside the main window are included.
  const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
  if (shot.isNull() || !shot.save(path)) {
    std::fprintf(stderr, "cannot save %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

// A nested event loop keeps painting and timers running during the wait.
void Wait(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

// Every question is answered Ok, so no prompt stops the run.
class AlwaysOk : public veltro::core::Prompter {
 public:
  veltro::core::Answer Ask(const veltro::core::Prompt&) override { return veltro::core::Answer::Ok; }
};

// Opening always returns the one path given. Saving always behaves as if cancelled.
class OneFile : public veltro::app::FileDialogs {
 public:
  explicit OneFile(QString path) : path_(std::move(path)) {}
  std::optional<QString> OpenFileName(QWidget*, const QString&) override { return path_; }
  std::optional<QString> SaveFileName(QWidget*, const QString&, const QString&) override { return std::nullopt; }

 private:
  QString path_;
};

// Runs `inside` once the modal dialog of a menu item is up, then closes it.
void WithModal(veltro::app::frmMain& main, const char* action, const std::function<void(QDialog&)>& inside) {
  // The timer must be set before the trigger, because the trigger returns only once the modal
  // dialog has closed. If no modal is up after 800 ms, nothing is done.
  QTimer::singleShot(800, [inside] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog) inside(*dialog);
    if (dialog) dialog->close();
  });
  main.findChild<QAction*>(QString::fromLatin1(action))->trigger();
}

}  // namespace

bool ShootFleetWindows(veltro::app::frmMain& main, const QString& prefix) {
  namespace core = veltro::core;
  veltro::app::AppContext& ctx = main.context();
  AlwaysOk ok;
  ctx.SetPrompter(&ok);

  // Four radios: two on a paced line (still writing), one quick, one silent.
  std::vector<std::unique_ptr<QProcess>> radios;
  // Two simulators run with --pace, one with no flag and one with --silent.
  const QStringList kinds[] = {{"--pace"}, {"--pace"}, {}, {"--silent"}};
  std::vector<std::string> devices;
  for (const QStringList& kind : kinds) {
    auto& radio = *radios.emplace_back(std::make_unique<QProcess>());
    radio.start(QCoreApplication::applicationDirPath() + "/../bin/veltro-radiosim", kind);
    if (!radio.waitForStarted(10000) || !radio.waitForReadyRead(10000)) return false;
    // The first line each simulator prints, trimmed, is taken as its device name.
    devices.push_back(QString::fromUtf8(radio.readLine()).trimmed().toStdString());
  }
  ctx.options.demoDevices = devices;
  bool shot = false;
  WithModal(main, "mnuWriteSeveral", [&](QDialog& dialog) {
    auto* list = dialog.findChild<QTableWidget*>(QStringLiteral("PortList"));
    // Ticks every port row so that all four radios are written.
    for (int row = 0; row < list->rowCount(); ++row) list->item(row, 0)->setCheckState(Qt::Checked);
    dialog.findChild<QCheckBox*>(QStringLiteral("chkVerify"))->setChecked(true);
    dialog.findChild<QPushButton*>(QStringLiteral("cmdWrite"))->click();
    // Waits 3.5 s so the paced radios are still part way through when the shot is taken.
    Wait(3500);
    shot = Save(prefix + QStringLiteral("-several.png"));
  });
  // The simulators are killed only after the dialog has closed.
  for (auto& radio : radios) radio->kill();

  // The open document against a copy of it with a few changes.
  const std::string other = QDir::temp().filePath(QStringLiteral("veltro-compare-shot.dat")).toStdString();
  // The changes go to a copy, so the open document stays as it is and differs from the saved file.
  auto copy = std::make_unique<core::Workspace>(ctx.ws);
  const core::ChannelContext channels{*copy, ok};
  core::SetChannelValue(channels, 2, core::kFieldChName, std::string("RPT9"));
  core::SetChannelValue(channels, 12, core::kFieldRxFreq, std::string("433.500"));
  copy->document.RadioSettings.OptFeat.SquelchLevel = 7;
  copy->CurFilePath = other;
  core::SaveDocumentFile(*copy, ctx.files());
  OneFile file(QString::fromStdString(other));
  ctx.SetFileDialogs(&file);
  WithModal(main, "mnuFileCompare", [&](QDialog& dialog) {
    dialog.findChild<QPushButton*>(QStringLiteral("cmdFile"))->click();
    Wait(800);
    // Adding `&& shot` keeps a failure of the first screenshot in the result.
    shot = Save(prefix + QStringLiteral("-compare.png")) && shot;
  });
  // The stubs live on this stack frame, so the context must drop them before the function returns.
  ctx.SetFileDialogs(nullptr);
  ctx.SetPrompter(nullptr);
  QFile::remove(QString::fromStdString(other));
  return shot;
}
