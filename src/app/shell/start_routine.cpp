#include "app/shell/start_routine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <cstdlib>

#include "core/document/catalogue.h"
#include "core/document/new_document.h"
#include "core/factory/developer_machine.h"
#include "core/factory/test_data_mode.h"
#include "core/shell/batch_flag_store.h"
#include "core/shell/feature_flag_store.h"
#include "core/shell/fixed_record.h"
#include "core/shell/settings_paths.h"
#include "core/shell/user_preferences_store.h"

namespace veltro::app {

namespace {

constexpr std::size_t kMaxProfileSize = 1 << 20;
constexpr int kDamagedSettingsKept = 31001;

std::string ReadProfileText(const core::FileStore& files, const std::string& path) {
  const auto bytes = files.Read(path, kMaxProfileSize);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// A settings file of the wrong size reads as its defaults; before the fresh
// settings are ever written, the damaged one is copied aside so the user
// can still recover it.
void KeepDamagedSettingsAside(AppContext& ctx, const std::string& store) {
  const std::pair<std::string, std::size_t> records[] = {
      {core::FeatureFlagFilePath(store), core::kFeatureFlagRecordSize},
      {core::BatchFunFilePath(store), core::kBatchFieldCount},
      {core::HabitFilePath(store), core::kPreferenceRecordSize},
  };
  for (const auto& [path, length] : records) {
    const auto aside = core::KeepDamagedRecordAside(ctx.files(), path, length);
    if (aside && aside->newlyKept) ctx.damagedSettingsKept.push_back(aside->keptAs);
  }
}

}  // namespace

const char* AppUsageText() {
  return "Usage: veltro-cps [OPTIONS] [FILE.dat]\n"
         "  FILE.dat            open this document at start\n"
         "  --port DEVICE       use this serial device for this run (e.g. /dev/ttyUSB0)\n"
         "  --demo              start a simulated radio with a sample memory and use it\n"
         "  --no-splash         skip the splash picture\n"
         "  --exit-when-ready   quit as soon as the main window is shown\n"
         "  -h, --help          this text\n";
}

std::optional<AppOptions> ParseAppOptions(const QStringList& arguments, QString& error) {
  AppOptions options;
  for (int i = 1; i < arguments.size(); ++i) {
    const QString& word = arguments[i];
    if (word == QLatin1String("--port")) {
      if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty()) {
        error = QStringLiteral("--port needs a device, e.g. --port /dev/ttyUSB0");
        return std::nullopt;
      }
      options.portDevice = arguments[++i].toStdString();
    } else if (word.startsWith(QLatin1String("--port="))) {
      options.portDevice = word.mid(7).toStdString();
      if (options.portDevice.empty()) {
        error = QStringLiteral("--port needs a device, e.g. --port /dev/ttyUSB0");
        return std::nullopt;
      }
    } else if (word == QLatin1String("--demo")) {
      options.demo = true;
    } else if (word == QLatin1String("--no-splash")) {
      options.noSplash = true;
    } else if (word == QLatin1String("--exit-when-ready")) {
      options.exitWhenReady = true;
    } else if (word.startsWith(QLatin1Char('-'))) {
      // Qt's own options (-platform, -style, ...) are taken by QApplication before this.
      error = QStringLiteral("unknown option ") + word;
      return std::nullopt;
    } else if (options.documentPath.empty()) {
      options.documentPath = word.toStdString();
    } else {
      error = QStringLiteral("unexpected argument ") + word + QStringLiteral(": one document at a time");
      return std::nullopt;
    }
  }
  if (options.demo && !options.portDevice.empty()) {
    error = QStringLiteral("--demo brings its own port; leave out --port");
    return std::nullopt;
  }
  return options;
}

core::LanguageId SystemLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QByteArray value = qgetenv(name);
    if (!value.isEmpty()) return core::LanguageFromLocaleName(value.toStdString());
  }
  return core::LanguageId::English;
}

StartResult StartRoutine(const AppFolders& folders, const AppOptions& options, core::LanguageId systemLanguage) {
  StartResult result;
  result.context = std::make_unique<AppContext>(folders);
  AppContext& ctx = *result.context;
  ctx.options = options;
  if (QCoreApplication::instance()) {
    ctx.executableName = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
  }

  // The echo mode starts as "echo expected"; the typed password is empty.
  ctx.link = core::LinkMemory{};

  // The version table; the working document carries this program's version.
  ctx.ws.document.DocVersion.Set(core::kProgramVersion);
  ctx.versions = core::VersionTable::FromProfileText(ReadProfileText(ctx.files(), folders.root + "/Version.ini"));

  // Model and band of a fresh start.
  ctx.ws.current = core::CurrentModel{};
  core::UpdateBandEdges(ctx.ws.current);

  // mysetup.ini: the language of the system on the first run (or when the
  // file does not say), then the stored one; written back at once.
  QDir().mkpath(QString::fromStdString(folders.setupRoot + "/language"));
  ctx.setup = core::StartupSetup(ctx.files(), ctx.SetupFilePath(), systemLanguage);
  ctx.SetLanguage(ctx.setup.language);

  // A new document from the model's template, named "new.dat".
  if (core::NewDocument(ctx.ws, ctx.DocumentIo(), ctx.Today()) == core::NewOutcome::HandedOver) {
    result.handedOver = true;
    return result;
  }

  // The factory tools: the test-data mode from its marker file (read as
  // bytes), the hex view on a developer machine.
  constexpr std::size_t kMarkerReadLimit = 4096;
  ctx.ws.TestDataMode = core::DecideTestDataMode(
      ctx.files().Read(folders.program + "/" + std::string(core::kTestDataMarkerName), kMarkerReadLimit),
      std::getenv("VELTRO_TEST_DATA"));
  ctx.IsDeveloperMachine =
      core::IsDeveloperMachine(QSysInfo::machineHostName().toStdString(), std::getenv("VELTRO_DEVELOPER"));

  // The application title names the geometry settings and every message box.
  if (QCoreApplication::instance()) QCoreApplication::setApplicationName(ctx.AppTitle());

  // Feature flags, batch flags and preferences. Damaged stores read as their
  // defaults (the stores decide) and are kept aside.
  ctx.ws.featureFlags = core::LoadFeatureFlags(ctx.files(), core::FeatureFlagFilePath(folders.store));
  ctx.BatchFlags = core::LoadBatchFlags(ctx.files(), core::BatchFunFilePath(folders.store));
  ctx.ws.ClipFull = false;
  ctx.ws.preferences = core::LoadUserPreferences(ctx.files(), core::HabitFilePath(folders.store));
  KeepDamagedSettingsAside(ctx, folders.store);
  return result;
}

void TellDamagedSettings(AppContext& ctx) {
  for (const std::string& keptAs : ctx.damagedSettingsKept) {
    core::Prompt prompt;
    prompt.textId = kDamagedSettingsKept;
    prompt.icon = core::Icon::Warning;
    prompt.text = (ctx.LangText(kDamagedSettingsKept) + QStringLiteral("\r\n")).toStdString() + keptAs;
    ctx.prompter().Ask(prompt);
  }
  ctx.damagedSettingsKept.clear();
}

}  // namespace veltro::app
