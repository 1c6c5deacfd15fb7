/*
 * Holds the program-wide state the windows share: folders, language texts, the workspace,
 * preferences, the prompter, file dialogs and the serial port. The prompter and file dialog
 * accessors return an override when one is set and the Qt implementation otherwise, so a
 * replacement made after construction is picked up on the next call. The save functions create the
 * store folder first and discard the result of the save. PortDevice prefers an explicit device
 * over the stored setup port.
 */
#include "app/shell/app_context.h"

#include <QDir>

#include "app/shell/qt_prompter.h"
#include "app/shell/qt_translations.h"
#include "core/shell/feature_flag_store.h"
#include "core/shell/settings_paths.h"
#include "core/shell/user_preferences_store.h"
#include "platform/language_file.h"
#include "platform/serial_ports.h"
#include "platform/system_date.h"

namespace veltro::app {

// The body reads folders_, not the parameter, because the parameter has already been moved from.
AppContext::AppContext(AppFolders folders)
    : folders_(std::move(folders)),
      qtPrompter_(std::make_unique<QtPrompter>(texts_)),
      qtFileDialogs_(std::make_unique<QtFileDialogs>()),
      translations_(std::make_unique<QtTranslations>()) {
  ws.programFolder = folders_.program;
  ws.rootFolder = folders_.root;
}

// The destructor is defaulted here, where the owned Qt helper types are complete.
AppContext::~AppContext() = default;

void AppContext::SetLanguage(core::LanguageId id) {
  language_ = id;
  // The texts are reloaded before the Qt translations switch, so both follow the same language id.
  texts_ = platform::LoadLanguageTexts(folders_.program, id);
  translations_->Apply(id);
}

QString AppContext::LangText(int number) const {
  return QString::fromStdString(texts_.LangText(number));
}

core::Prompter& AppContext::prompter() {
  return prompterOverride_ ? *prompterOverride_ : *qtPrompter_;
}

FileDialogs& AppContext::fileDialogs() {
  return fileDialogsOverride_ ? *fileDialogsOverride_ : *qtFileDialogs_;
}

// This is built fresh on each call with prompter(), so a later prompter override is used.
core::DocumentIo AppContext::DocumentIo() {
  return core::DocumentIo{files_, prompter(), texts_, versions, starter_, executableName};
}

core::TodayDate AppContext::Today() const {
  return platform::SystemToday();
}

std::string AppContext::SetupFilePath() const {
  return core::SetupFilePath(folders_.setupRoot);
}

void AppContext::SavePreferences(const core::Preferences& preferences) {
  // The return value of mkpath is ignored; a failure to create the folder shows up only as a
  // failed save, whose result is discarded.
  QDir().mkpath(QString::fromStdString(folders_.store));
  (void)core::SaveUserPreferences(files_, core::HabitFilePath(folders_.store), preferences);
}

void AppContext::SaveFeatureFlags() {
  QDir().mkpath(QString::fromStdString(folders_.store));
  (void)core::SaveFeatureFlags(files_, core::FeatureFlagFilePath(folders_.store), ws.featureFlags);
}

void AppContext::SaveBatchFlags() {
  QDir().mkpath(QString::fromStdString(folders_.store));
  (void)core::SaveBatchFlags(files_, core::BatchFunFilePath(folders_.store), BatchFlags);
}

std::optional<std::string> AppContext::PortDevice() const {
  // A non-empty options.portDevice wins. Otherwise the stored port number and id are mapped to a
  // device, which may yield nullopt.
  if (!options.portDevice.empty()) return options.portDevice;
  return platform::DeviceOfStoredPort(setup.CommPortNo, setup.CommPortId);
}

}  // namespace veltro::app
