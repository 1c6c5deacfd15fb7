#pragma once
// frmMain: the program's only top-level window, a multiple-document frame
// (QMdiArea) with the menu bar, the 21-button toolbar tbToolBar, the status
// bar sbStatusBar and the navigation tree TreeView1 in a resizable left
// panel. Every editor is a child window opened through ShowChildWindow.
//
// Child windows. A window kind is registered once with its form name and a
// factory (RegisterChildForm; the built windows are registered in one place,
// app/shell/child_forms.cpp). The factory returns a new QWidget whose
// objectName is the form name; it applies its texts when it is built. The
// main window wraps it in an MDI sub-window, deletes it when it is closed,
// and reaches its public operations through the interfaces of
// app/shell/child_form.h. A menu item whose window is not registered yet
// stays visible and does nothing.
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/app_context.h"
#include "app/shell/child_form.h"
#include "app/shell/radio_commands.h"
#include "app/widgets/held_title.h"
#include "core/channels/channel_commands.h"
#include "core/channels/channel_views.h"
#include "core/channels/command_states.h"
#include "core/editors/editor_views.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace veltro::app {

class MainChannelViews;
class MdiBackground;
class MainTreePanel;

// Form names of the child windows.
namespace form {
inline constexpr const char* kChannelGrid = "frmCommChInfo";
inline constexpr const char* kChannelEdit = "FrmCHInfoEdit";
inline constexpr const char* kOptFeatures = "FrmOptFeatures";
inline constexpr const char* kDtmf = "FrmDTMF";
inline constexpr const char* kScan = "FrmScan";
inline constexpr const char* kAlert = "FrmAlert";
inline constexpr const char* kKey = "FrmKey";
inline constexpr const char* kEmbMsg = "FrmEmbMsg";
inline constexpr const char* kRadio = "FrmRadio";
inline constexpr const char* kRadioInfo = "FrmRadioInfo";
}  // namespace form

// Channel command codes of ChEditCommand (8 = the preferences dialog).
inline constexpr int kChEditPreferences = 8;

class frmMain : public QMainWindow {
  Q_OBJECT
 public:
  using ChildFactory = std::function<QWidget*(frmMain&)>;
  // A modal dialog the main window opens (preferences, batch, test data, hex
  // view, ...): runs it and returns when it is closed.
  using ModalDialog = std::function<void(frmMain&)>;

  explicit frmMain(AppContext& ctx, QWidget* parent = nullptr);
  ~frmMain() override;

  AppContext& context() { return ctx_; }

  // --- wiring (before Load) ------------------------------------------------
  void RegisterChildForm(const QString& formName, ChildFactory factory);
  // Modal dialogs by name: "FrmModelInfo", "FrmSetLanguage", "FrmHabits",
  // "FrmCHBatch", "FrmTestData", "FrmHex", "frmAbout", "FrmSetComm",
  // "FrmPassWord". Unregistered ones do nothing.
  void RegisterModalDialog(const QString& formName, ModalDialog dialog);
  void SetRadioCommands(RadioCommands* commands) { radio_ = commands; }
  // The paste/delete question of the channel commands (FrmMsgConfirm).
  void SetConfirmDialog(core::ConfirmDialog* dialog) { confirm_ = dialog; }

  // Loading (the splash window calls it): menus shown or hidden by mode,
  // geometry of the language's title, all texts, the tree, a new document,
  // the channel grid, caption and status; then the window is shown.
  void Load();

  // --- child windows -------------------------------------------------------
  // Focuses an open window of that form, or builds, shows and cascades it.
  // Returns the window (nullptr for a form that is not built).
  QWidget* ShowChildWindow(const QString& formName);
  void CloseWindowByName(const QString& formName);
  bool FindWindowByName(const QString& formName) const;
  // The open window of that form, or nullptr.
  QWidget* ChildWindow(const QString& formName) const;
  template <class T>
  T* ChildAs(const QString& formName) const {
    return dynamic_cast<T*>(ChildWindow(formName));
  }
  void CloseCurAllWindows();
  void CloseCurAllOtherWindows(const QString& formName);
  void CascadeChildWindows();
  // The channel grid, built or focused; the one place the grid is opened.
  void OpenChannelGrid();

  // --- public operations ---------------------------------------------------
  // The grid commits its pending edit and leaves in-grid editing.
  void SetSaveEditData();
  // CommitPendingEdits of every open window with one of these form names
  // (all open windows when the list is empty).
  void CommitOpenEdits(const QStringList& formNames = {});
  // Shows or hides the channel menu MnuCHEdit and toolbar buttons 11..19.
  void ShowCHInfo(bool show);
  // Enables the channel commands for the grid's current row.
  void ApplyChannelCommandStates(const core::ChannelCommandStates& states);
  // Caption, header label above the tree, tree root text.
  void ShowMainTxt();
  // The caption alone: title, model and band, file name, "*" when modified.
  void ShowCaption();
  void LoadTree();
  // All texts of the main window, then the tree.
  void Change_Language();
  void LoadBKPic();
  // Status bar panels 2 (model and band) and 3 (port).
  void ShowStatusTexts();
  // Close every child window, then a new document 100 ms later.
  void LoadNewDoc();
  // New document now, texts, channel grid, caption.
  void LoadNewDoc2();
  void ReadRMGDataFromRadio();

  // --- undo and redo --------------------------------------------------------
  // After every user action (input event, menu or toolbar command, channel
  // command): a changed document becomes an undo step named after the
  // caption of the window or command (without access key), and the
  // caption shows whether the document differs from the saved one.
  void AfterUserAction(const QString& stepName);
  void UndoCommand();
  void RedoCommand();
  // The document was replaced as a whole (New, Open, a read): no steps.
  void ResetUndoHistory();

  // The channel menu, for the grid's context menu.
  QMenu* channelMenu() const { return mnuCHEdit_; }
  // The open channel windows, for SetChannelValue and the channel commands.
  core::ChannelViews& channelViews();
  // The same views with the settings windows' re-show operations.
  core::EditorViews& editorViews();
  // The language whose texts the window shows.
  core::LanguageId PrevLanguageId() const { return prevLanguage_; }

  // --- commands (menu items, toolbar keys and tree nodes end here) ---------
  void mnuFileNew_Click();
  void mnuFileOpen_Click();
  void mnuFileSave_Click();
  void mnuFileSaveAs_Click();
  // Toolbar "NewFile": every child window closed and a new document at once,
  // without the questions of the menu command.
  void ToolbarNewFile();
  void mnuModelInfo_Click();
  // Save: Save As for an untitled document, else the overwrite question
  // naming the file, then the save. True when the document was written.
  bool SaveCommand();
  bool SaveAsCommand();
  // The save that New and Open offer before a changed document is replaced:
  // straight to the current path, or Save As for an untitled document.
  bool SaveBeforeReplacing();
  // Before the document is replaced (Open, a model or band change): a changed
  // document is offered for saving (9006). False when the user cancelled or
  // the save did not happen: the document must stay.
  bool OfferToSave();
  // Closes every child window and opens a document file; on an error (9002,
  // 9065) the document and its name stay as they were.
  void OpenDocument(const std::string& path);
  // Channel commands 1..8: commit, remember, run 20 ms later (TimerCHEdit).
  void StartChannelCommand(int code);
  // The file dialog filter: text 9001 + " (*.dat)".
  QString FileFilter() const;
  // Writes the document to CurFilePath; 9002 on failure. True on success.
  bool SaveDocument();
  // Ends the program at once, without the shutdown questions (a hand-over
  // to another program version).
  void EndProgramNow();

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QAction* AddMenuItem(QMenu* menu, const char* name, int textId, const char* fixedText = nullptr);
  QMenu* AddMenu(const char* name, int textId);
  void AddSeparator(QMenu* menu, const char* name);
  void BuildMenus();
  void ApplyShortcuts();
  void BuildToolbar();
  void BuildStatusBar();
  void RestoreGeometry();
  void FitIntoScreen();
  void SaveGeometry();
  void OnActivated();
  void RunModal(const QString& formName);
  void OnTreeNode(const QString& key);
  void OnToolbarKey(const QString& key);
  void RunTimerCHEdit();
  void KeepMovedRowVisible(ChannelGridForm& grid, int row, bool movedUp);
  void InstallUndoTracking();
  void ShowUndoState();
  void MoveInHistory(bool forward);
  // Every open child window shows the working document again, in its place.
  void ReShowOpenWindows();
  void ShowFileError(const core::Error& error);
  void OpenBackupsFolder();
  QList<QMdiSubWindow*> OpenSubWindows() const;
  bool CloseSubWindow(QMdiSubWindow* sub);
  QAction* MenuAction(const char* name) const;
  QAction* ToolButtonAction(const QString& key) const;

  static constexpr int kFirstChannelButtonIndex = 10;  // toolbar positions 11..19
  static constexpr int kLastChannelButtonIndex = 18;

  AppContext& ctx_;
  std::map<QString, ChildFactory> childForms_;
  std::map<QString, ModalDialog> modalDialogs_;
  RadioCommands* radio_ = nullptr;
  core::ConfirmDialog* confirm_ = nullptr;
  std::unique_ptr<MainChannelViews> views_;

  QMdiArea* mdi_ = nullptr;
  MdiBackground* background_ = nullptr;  // owned by mdi_
  QToolBar* toolbar_ = nullptr;
  QMenu* mnuCHEdit_ = nullptr;
  MainTreePanel* treePanel_ = nullptr;
  QLabel* statusModel_ = nullptr;
  QLabel* statusPort_ = nullptr;
  QLabel* statusMessage_ = nullptr;
  std::vector<std::pair<QAction*, int>> menuTexts_;
  std::map<QString, QAction*> menuActions_;  // menu items and menus by name
  std::vector<QAction*> toolButtons_;  // by position, separators included
  std::vector<QPointer<HeldTitle>> heldTitles_;  // of windows opened while this window was hidden

  core::LanguageId prevLanguage_ = core::LanguageId::English;
  int ChEditCommand = 0;
  QTimer TimerCHEdit;
  QTimer NewDocTimer;
  bool loaded_ = false;
  bool endingNow_ = false;
};

}  // namespace veltro::app
