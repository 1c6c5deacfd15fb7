#include "gui/support/main_window_fixture.h"

#include <QAction>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include "app/shell/child_forms.h"
#include "app/shell/start_routine.h"

namespace veltro::test {

namespace fs = std::filesystem;

// The folder is static, so it lives for the whole test program and every call points at the same
// place. Only the variables are set here; the config and data folders inside it are not created.
void IsolateUserFolders() {
  static QTemporaryDir folder;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral("config"))));
  qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath(QStringLiteral("data"))));
}

// Only the listed entries that exist in VELTRO_BIN are copied into <temp>/bin, folders
// recursively. A missing entry is skipped without error, so an incomplete build gives a partial
// installation. Version.ini comes from the parent of VELTRO_BIN and lands at the temporary root,
// one level above bin, as in the build.
TempInstallation::TempInstallation() {
  const fs::path bin = qEnvironmentVariable("VELTRO_BIN").toStdString();
  const fs::path program = dir_.path() / "bin";
  fs::create_directories(program);
  for (const char* entry : {"language", "Init", "PIC", "help", "StartE.jpg", "StartC.jpg"}) {
    if (fs::exists(bin / entry)) fs::copy(bin / entry, program / entry, fs::copy_options::recursive);
  }
  if (fs::exists(bin.parent_path() / "Version.ini")) {
    fs::copy(bin.parent_path() / "Version.ini", dir_.path() / "Version.ini");
  }
}

// Starts from the portable layout of the program folder and moves only userData, to
// <temp>/userdata, so user files stay inside the temporary folder.
app::AppFolders TempInstallation::folders() const {
  app::AppFolders folders = app::PortableFolders(programFolder());
  folders.userData = (dir_.path() / "userdata").string();
  return folders;
}

// Each dialog consumes one answer from the front. An exhausted script and an empty string both
// read as a cancel. With answers {"a.dat", ""}, the first dialog gets "a.dat", and the second and
// every later one are cancelled.
std::optional<QString> ScriptedFileDialogs::Next() {
  if (answers.empty()) return std::nullopt;
  const QString answer = answers.front();
  answers.pop_front();
  if (answer.isEmpty()) return std::nullopt;
  return answer;
}

// The call is recorded before it is answered, with save false and no preset, so a test can check
// filters and order even for cancelled dialogs.
std::optional<QString> ScriptedFileDialogs::OpenFileName(QWidget*, const QString& filter) {
  calls.push_back({false, filter, QString()});
  return Next();
}

std::optional<QString> ScriptedFileDialogs::SaveFileName(QWidget*, const QString& filter, const QString& preset) {
  calls.push_back({true, filter, preset});
  return Next();
}

// prepare runs before StartRoutine, so files it writes into the installation are what the start
// routine reads. The seams are set before frmMain is built from *ctx_. main_ is declared after
// ctx_, so it is destroyed first.
MainFixture::MainFixture(core::LanguageId systemLanguage, const std::function<void(TempInstallation&)>& prepare) {
  if (prepare) prepare(install);
  app::StartResult start = app::StartRoutine(install.folders(), app::AppOptions{}, systemLanguage);
  ctx_ = std::move(start.context);
  ctx_->SetPrompter(&prompter);
  ctx_->SetFileDialogs(&fileDialogs);
  main_ = std::make_unique<app::frmMain>(*ctx_);
}

MainFixture::~MainFixture() {
  // Destroyed without closing: no shutdown questions when a test ends.
  main_.reset();
}

void MainFixture::Load() {
  app::RegisterBuiltForms(*main_);
  main_->RegisterChildForm(QLatin1String(app::form::kChannelGrid), [this](app::frmMain& m) {
    ++log.gridsBuilt;
    log.titlesAtBuild.append(m.windowTitle());
    return new FakeChannelGrid(log);
  });
  for (const char* name : {app::form::kOptFeatures, app::form::kRadio, app::form::kKey}) {
    main_->RegisterChildForm(QLatin1String(name), [](app::frmMain&) { return new FakeChildForm; });
  }
  main_->Load();
  QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
}

FakeChannelGrid* MainFixture::grid() const {
  return main_->ChildAs<FakeChannelGrid>(QLatin1String(app::form::kChannelGrid));
}

// The menu title is clicked at the centre of its action in the bar. The popup opens
// asynchronously, so the helper waits until it is visible before clicking the item's centre inside
// it. Menu and item are found by object name anywhere under the main window.
void ChooseMenuItem(app::frmMain& main, const char* menuName, const char* itemName) {
  QMenuBar* bar = main.menuBar();
  auto* menu = main.findChild<QMenu*>(QLatin1String(menuName));
  QVERIFY2(menu, menuName);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
  QTRY_VERIFY(menu->isVisible());
  auto* item = main.findChild<QAction*>(QLatin1String(itemName));
  QVERIFY2(item, itemName);
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

void ClickToolButton(app::frmMain& main, const char* key) {
  auto* toolbar = main.findChild<QToolBar*>(QStringLiteral("tbToolBar"));
  auto* action = main.findChild<QAction*>(QLatin1String(key));
  QVERIFY2(toolbar && action, key);
  QWidget* button = toolbar->widgetForAction(action);
  QVERIFY2(button, key);
  // The toolbar lays out a button shown a moment ago on its next pass.
  QTRY_VERIFY2(button->isVisible(), key);
  QTest::mouseClick(button, Qt::LeftButton);
}

// A missing item yields "<missing name>" instead of a null dereference, so a comparison fails with
// the name in its message.
QString MenuText(const app::frmMain& main, const char* itemName) {
  auto* item = main.findChild<QAction*>(QLatin1String(itemName));
  return item ? item->text() : QStringLiteral("<missing %1>").arg(QLatin1String(itemName));
}

// False both for a hidden item and for one that does not exist.
bool MenuVisible(const app::frmMain& main, const char* itemName) {
  auto* item = main.findChild<QAction*>(QLatin1String(itemName));
  return item && item->isVisible();
}

// The ids are copied before asked is cleared, so each call returns only the prompts raised since
// the previous call.
std::vector<int> TakeAsked(ScriptedPrompter& prompter) {
  std::vector<int> ids = prompter.AskedIds();
  prompter.asked.clear();
  return ids;
}

}  // namespace veltro::test
