// Starts the program as veltro-cps does (start routine, main window with
// every built window registered, no splash), waits until the X server has
// shown it, and saves screenshots of the whole screen: the main window, then
// the about box and the port dialog, each opened through its menu item.
//
//   veltro-screenshot-driver OUT_PREFIX      -> OUT_PREFIX-main.png, -about.png, -port.png
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "app/shell/child_forms.h"
#include "app/shell/main_window.h"
#include "app/shell/start_routine.h"

namespace {

constexpr int kSettleMs = 1200;

bool SaveScreen(const QString& path) {
  QScreen* screen = QGuiApplication::primaryScreen();
  const QPixmap shot = screen->grabWindow(0);
  if (shot.isNull() || !shot.save(path)) {
    std::fprintf(stderr, "cannot save %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

void Settle() {
  QEventLoop loop;
  QTimer::singleShot(kSettleMs, &loop, &QEventLoop::quit);
  loop.exec();
}

// Triggers a menu item that opens a modal dialog, shoots the screen once the
// dialog is up, then closes it.
bool ShootModal(veltro::app::frmMain& main, const char* action, const QString& path) {
  auto* item = main.findChild<QAction*>(QString::fromLatin1(action));
  if (item == nullptr) {
    std::fprintf(stderr, "no menu item %s\n", action);
    return false;
  }
  bool saved = false;
  QTimer::singleShot(kSettleMs, [&saved, path] {
    saved = SaveScreen(path);
    if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
  });
  item->trigger();
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: veltro-screenshot-driver OUT_PREFIX\n");
    return 2;
  }
  const QString prefix = QString::fromLocal8Bit(argv[1]);

  veltro::app::AppOptions options;
  options.noSplash = true;
  veltro::app::StartResult start =
      veltro::app::StartRoutine(veltro::app::ResolveAppFolders(), options, veltro::app::SystemLanguage());
  if (start.handedOver || !start.context) return 1;

  veltro::app::frmMain main(*start.context);
  veltro::app::RegisterBuiltForms(main);
  main.Load();
  main.activateWindow();
  Settle();

  bool ok = SaveScreen(prefix + QStringLiteral("-main.png"));
  ok = ShootModal(main, "mnuHelpAbout", prefix + QStringLiteral("-about.png")) && ok;
  ok = ShootModal(main, "mnuComm", prefix + QStringLiteral("-port.png")) && ok;
  return ok ? 0 : 1;
}
