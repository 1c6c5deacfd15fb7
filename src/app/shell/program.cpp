#include "app/shell/program.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/shell/child_forms.h"
#include "app/shell/demo_radio.h"
#include "app/shell/main_window.h"
#include "app/shell/quit_on_signals.h"
#include "app/shell/start_routine.h"

#if __has_include("app/dialogs/frm_splash.h")
#include "app/dialogs/frm_splash.h"
#define VELTRO_HAVE_SPLASH 1
#endif

namespace veltro::app {

namespace {

// The main window is loaded; with --exit-when-ready the program ends as soon
// as the event loop has shown it.
void AfterLoad(const AppOptions& options) {
  if (options.exitWhenReady) QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
}

}  // namespace

int RunProgram() {
  const QStringList arguments = QApplication::arguments();
  QString error;
  const std::optional<AppOptions> options = ParseAppOptions(arguments, error);
  if (!options) {
    std::fprintf(stderr, "veltro-cps: %s\n%s", error.toLocal8Bit().constData(), AppUsageText());
    return 2;
  }

  StartResult start = StartRoutine(ResolveAppFolders(), *options, SystemLanguage());
  if (start.handedOver) return 0;
  AppContext& ctx = *start.context;

  // Declared before the main window, so the demo radios outlive it.
  DemoRadio demo;
  QuitOnTerminationSignals();
  if (options->demo) {
    const std::optional<std::string> device = demo.Start(ctx, error);
    if (!device) {
      std::fprintf(stderr, "veltro-cps: --demo: %s\n", error.toLocal8Bit().constData());
      return 1;
    }
    ctx.options.portDevice = *device;
    ctx.options.demoDevices = demo.devices();
  }

  frmMain main(ctx);
  RegisterBuiltForms(main);
  const auto loadMain = [&main, &ctx] {
    main.Load();
    if (!ctx.options.documentPath.empty()) main.OpenDocument(ctx.options.documentPath);
    AfterLoad(ctx.options);
  };
#ifdef VELTRO_HAVE_SPLASH
  std::unique_ptr<frmSplash> splash;
  if (!ctx.options.noSplash) {
    // The splash loads the main window after two seconds or at a click.
    splash = std::make_unique<frmSplash>(ctx.folders().program, ctx.LanguageId(), loadMain);
    splash->show();
  } else {
    loadMain();
  }
#else
  loadMain();
#endif
  return QApplication::exec();
}

}  // namespace veltro::app
