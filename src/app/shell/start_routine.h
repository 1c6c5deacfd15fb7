#pragma once
// The start routine: everything prepared before the main window loads.
// Numbers are locale-independent everywhere, so the decimal-separator
// override and the OS-version query of the original platform have no
// counterpart here.
#include <QStringList>
#include <memory>
#include <optional>
#include <string>

#include "app/shell/app_context.h"

namespace veltro::app {

// The command line of veltro-cps; nullopt with error set for a bad one.
std::optional<AppOptions> ParseAppOptions(const QStringList& arguments, QString& error);
const char* AppUsageText();

// The language of the system's locale (LC_ALL, LC_MESSAGES, LANG in that
// order, as every program here reads it): Chinese for zh_CN, else English.
core::LanguageId SystemLanguage();

struct StartResult {
  std::unique_ptr<AppContext> context;
  // The new document's template belongs to another program version, which
  // has been started: this program ends without showing a window.
  bool handedOver = false;
};

// Runs the start steps in order: version table, language from the system,
// mysetup.ini (read, then written back), a new document, the application
// title, feature flags, batch flags and user preferences.
StartResult StartRoutine(const AppFolders& folders, const AppOptions& options, core::LanguageId systemLanguage);

// Says once, through the prompter, where each damaged settings file found at
// start-up was kept (message 31001). Called when the main window is shown.
void TellDamagedSettings(AppContext& ctx);

}  // namespace veltro::app
