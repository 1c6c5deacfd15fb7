#pragma once
// The one object the start routine creates and every window is given by
// reference: the working state (core::Workspace), the language and its
// texts, the settings stores, the file store, the version table, the link
// state that outlives a session, and the seams through which the program
// asks the user (Prompter, FileDialogs), which the widget tests replace.
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/app_folders.h"
#include "app/shell/file_dialogs.h"
#include "core/channels/confirm_paste_delete.h"
#include "core/common/prompter.h"
#include "core/document/document_file.h"
#include "core/document/new_document.h"
#include "core/document/undo_history.h"
#include "core/document/version_table.h"
#include "core/document/workspace.h"
#include "core/link/link_memory.h"
#include "core/shell/batch_flag_store.h"
#include "core/shell/lang_text.h"
#include "core/shell/setup_store.h"
#include "platform/qt_file_store.h"
#include "platform/qt_process_starter.h"

namespace veltro::app {

class QtPrompter;
class QtTranslations;

// The command line of veltro-cps.
struct AppOptions {
  std::string portDevice;                // --port DEVICE: this serial device for this run
  bool demo = false;                     // --demo: simulated radios with a sample image
  std::vector<std::string> demoDevices;  // --demo: the devices of the simulated radios
  bool noSplash = false;                 // --no-splash
  bool exitWhenReady = false;            // --exit-when-ready: quit once the main window is shown
  std::string documentPath;              // FILE.dat: opened at start as File > Open opens it
};

class AppContext : public core::PreferencesSink {
 public:
  explicit AppContext(AppFolders folders);
  ~AppContext() override;
  AppContext(const AppContext&) = delete;
  AppContext& operator=(const AppContext&) = delete;

  // --- state -------------------------------------------------------------
  core::Workspace ws;
  // The steps the user can undo and redo (Edit > Undo, Redo).
  core::UndoHistory undo;
  core::VersionTable versions;
  core::LinkMemory link;      // NoEcho, ProgramPassword, last identification
  core::SetupSettings setup;  // setup.CommPortNo is CommPortNo; IsFirstRun
  core::BatchFlags BatchFlags{};
  // Damaged settings files kept aside at start-up ("Setting.ini.damaged"),
  // told to the user once the main window is shown.
  std::vector<std::string> damagedSettingsKept;
  // The factory test-data mode is ws.TestDataMode.
  bool IsDeveloperMachine = false;  // shows the hex-view toolbar button
  AppOptions options;
  // The batch window's last inputs by control name, for this run only.
  std::map<QString, QString> batchInputs;
  std::string executableName = "veltro-cps";

  // --- language ----------------------------------------------------------
  core::LanguageId LanguageId() const { return language_; }
  // Switches texts and Qt's own translations at once; mysetup.ini is written
  // by the caller (StoreCurrentLanguage). The windows re-label on activation.
  void SetLanguage(core::LanguageId id);
  const core::LanguageTexts& texts() const { return texts_; }
  // LangText as a QString (the language files are UTF-8).
  QString LangText(int number) const;
  // The application title, text 12000.
  QString AppTitle() const { return LangText(12000); }

  // --- seams -------------------------------------------------------------
  core::Prompter& prompter();
  // nullptr restores the message boxes.
  void SetPrompter(core::Prompter* prompter) { prompterOverride_ = prompter; }
  FileDialogs& fileDialogs();
  void SetFileDialogs(FileDialogs* dialogs) { fileDialogsOverride_ = dialogs; }
  core::FileStore& files() { return files_; }
  core::ProcessStarter& starter() { return starter_; }
  // What opening a document or a template needs.
  core::DocumentIo DocumentIo();
  core::TodayDate Today() const;

  // --- folders and stores --------------------------------------------------
  const AppFolders& folders() const { return folders_; }
  std::string SetupFilePath() const;  // <setupRoot>/language/mysetup.ini
  // Habit.ini; failures are ignored (the file keeps its content).
  void SavePreferences(const core::Preferences& preferences) override;
  void SaveFeatureFlags();
  void SaveBatchFlags();

  // --- serial port ---------------------------------------------------------
  int CommPortNo() const { return setup.CommPortNo; }
  // The device of this run: --port (or --demo) when given, else the device
  // of the remembered cable or of CommPortNo; nullopt when none is present.
  std::optional<std::string> PortDevice() const;

 private:
  AppFolders folders_;
  core::LanguageId language_ = core::LanguageId::English;
  core::LanguageTexts texts_;
  platform::QtFileStore files_;
  platform::QtProcessStarter starter_;
  std::unique_ptr<QtPrompter> qtPrompter_;
  std::unique_ptr<QtFileDialogs> qtFileDialogs_;
  std::unique_ptr<QtTranslations> translations_;
  core::Prompter* prompterOverride_ = nullptr;
  FileDialogs* fileDialogsOverride_ = nullptr;
};

}  // namespace veltro::app
