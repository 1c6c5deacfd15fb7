#pragma once
// Fixtures for the main-window tests: a temporary installation copied from
// the build's program folder, a scripted file dialog, stand-in child windows
// that record what the main window asks of them, and the whole program state
// (start routine + main window) around a scripted prompter.
#include <QMenu>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/app_context.h"
#include "app/shell/child_form.h"
#include "app/shell/file_dialogs.h"
#include "app/shell/main_window.h"
#include "support/test_support.h"

namespace veltro::test {

// Per-user folders (settings, data) in a temporary folder for the whole test
// program; call first thing in initTestCase, before anything reads them.
void IsolateUserFolders();

// bin/ (language files, templates, pictures) and Version.ini copied from
// VELTRO_BIN into a fresh temporary folder: a portable installation.
class TempInstallation {
 public:
  TempInstallation();
  const std::filesystem::path& root() const { return dir_.path(); }
  std::string programFolder() const { return (dir_.path() / "bin").string(); }
  app::AppFolders folders() const;
  std::string setupFile() const { return (dir_.path() / "language" / "mysetup.ini").string(); }
  std::string File(const std::string& name) const { return dir_.File(name); }

 private:
  TempDir dir_;
};

// Answers the open and save dialogs from a script; an empty answer (or an
// empty script) is a cancelled dialog.
class ScriptedFileDialogs : public app::FileDialogs {
 public:
  std::deque<QString> answers;
  struct Call {
    bool save;
    QString filter;
    QString preset;
  };
  std::vector<Call> calls;

  std::optional<QString> OpenFileName(QWidget* parent, const QString& filter) override;
  std::optional<QString> SaveFileName(QWidget* parent, const QString& filter, const QString& preset) override;

 private:
  std::optional<QString> Next();
};

// Counts kept across the stand-in windows the factories build.
struct ChildLog {
  int gridsBuilt = 0;
  int commits = 0;
  std::vector<bool> txColumnShows;  // ReShowAllTxFre arguments
  QStringList titlesAtBuild;        // the main window's caption when a grid was built
};

// The channel grid as the main window sees it.
class FakeChannelGrid : public QWidget, public app::ChannelGridForm {
 public:
  explicit FakeChannelGrid(ChildLog& log) : log_(log) {}
  void SetEditDisable() override {}
  void CommitPendingEdits() override { ++log_.commits; }
  int CurrentRow() const override { return row; }
  void SetCurrentRow(int r) override { row = r; }
  void SetCodeMoveTopRow(bool moving) override { codeMove = moving; }
  int TopRow() const override { return top; }
  void SetTopRow(int r) override { top = r; }
  void SetOLdTopRow(int r) override { oldTop = r; }
  int VisibleRowCount() const override { return visible; }
  void ReShowAllTxFre(bool offset) override { log_.txColumnShows.push_back(offset); }
  void reShowGrid(int) override {}
  void reShowAllGrid() override {}

  int row = 1;
  int top = 1;
  int oldTop = 1;
  int visible = 10;
  bool codeMove = false;

 private:
  ChildLog& log_;
};

// Any other child window.
class FakeChildForm : public QWidget, public app::ChildForm {};

// The program as the start routine and the splash leave it: context, main
// window with the built dialogs and stand-in child windows, scripted seams.
class MainFixture {
 public:
  // prepare runs on the installation before the start routine reads it.
  explicit MainFixture(core::LanguageId systemLanguage = core::LanguageId::English,
                       const std::function<void(TempInstallation&)>& prepare = {});
  ~MainFixture();

  // Registers the windows and loads the main window (shown, grid open).
  void Load();

  app::AppContext& ctx() { return *ctx_; }
  app::frmMain& main() { return *main_; }
  FakeChannelGrid* grid() const;

  TempInstallation install;
  ScriptedPrompter prompter;
  ScriptedFileDialogs fileDialogs;
  ChildLog log;

 private:
  std::unique_ptr<app::AppContext> ctx_;
  std::unique_ptr<app::frmMain> main_;
};

// Clicks a menu of the menu bar, then one of its items, with the mouse.
void ChooseMenuItem(app::frmMain& main, const char* menuName, const char* itemName);
// Clicks a toolbar button by key.
void ClickToolButton(app::frmMain& main, const char* key);
// The caption of a menu item.
QString MenuText(const app::frmMain& main, const char* itemName);
bool MenuVisible(const app::frmMain& main, const char* itemName);

// Message numbers of the prompts asked so far, then forgets them.
std::vector<int> TakeAsked(ScriptedPrompter& prompter);

}  // namespace veltro::test
