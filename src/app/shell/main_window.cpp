/*
 * The main window: an MDI area for the child windows beside a tree panel in a splitter, plus
 * menus, a toolbar and a status bar, all built once in the constructor. Captions are not set while
 * building. Each menu action is recorded with its text number in menuTexts_, toolbar buttons are
 * matched to kToolButtons by position, and Change_Language fills all of them from the current
 * language. Load must follow construction: it hides fixed items, places the window, loads the
 * first document and shows it. A language change is picked up on activation, and closeEvent guards
 * a running radio session and unsaved changes.
 */
#include "app/shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>

#include "app/interchange/channel_interchange.h"
#include "app/link/read_backup.h"
#include "app/shell/main_channel_views.h"
#include "app/shell/main_tree_panel.h"
#include "app/shell/mdi_background.h"
#include "app/shell/mdi_client_area.h"
#include "app/shell/start_routine.h"
#include "app/shell/toolbar_pictures.h"
#include "app/widgets/program_icon.h"
#include "app/widgets/twips.h"
#include "core/document/catalogue.h"
#include "core/shell/settings_paths.h"
#include "core/shell/window_place_store.h"

namespace veltro::app {

namespace {

// Menu items with their caption text numbers; 0 = a fixed English caption.
struct MenuItem {
  const char* name;
  int textId;
  const char* fixedText = nullptr;
};

// Toolbar buttons by position: key, tooltip text (0 = none), icon theme name.
struct ToolButton {
  const char* key;
  int textId;
  const char* themeIcon;
};

// The order here is the toolbar's order. toolButtons_ is filled in the same order, with a
// separator action for each null key, so index i of one always matches index i of the other;
// Change_Language relies on this to find a button's text number.
constexpr ToolButton kToolButtons[] = {
    {"NewFile", 11000, "document-new"},
    {"OpenFile", 11001, "document-open"},
    {"SaveFile", 11002, "document-save"},
    {nullptr, 0, nullptr},
    {"Print", 11003, "document-print"},
    {nullptr, 0, nullptr},
    {"ReadRadio", 11004, "go-down"},
    {"CommSet", 11005, "preferences-system"},
    {"WriteRadio", 11006, "go-up"},
    {nullptr, 0, nullptr},
    {"CHCut", 11010, "edit-cut"},
    {"CHCopy", 11011, "edit-copy"},
    {"CHPaste", 11012, "edit-paste"},
    {nullptr, 0, nullptr},
    {"CHInsert", 11013, "list-add"},
    {"CHDelete", 11014, "list-remove"},
    {"CHMoveUp", 11015, "go-previous"},
    {"CHMoveDown", 11016, "go-next"},
    {nullptr, 0, nullptr},
    {"About", 11007, "help-about"},
    {"BtnHex", 0, "utilities-terminal"},
};
// Geometry defaults, twips: wide enough for the tree panel beside the whole
// width of the channel grid, and within a 1280 x 800 screen.
constexpr int kDefaultLeft = 1000;
constexpr int kDefaultTop = 1000;
constexpr int kDefaultWidth = 16200;
constexpr int kDefaultHeight = 9500;
// What the window manager adds around the window, at most (pixels).
constexpr int kFrameAllowanceX = 16;
// FitIntoScreen takes these off the screen's available area, because geometry() excludes the frame
// and title bar.
constexpr int kFrameAllowanceY = 48;
// The tree panel keeps at least this width.
constexpr int kMinPanelTwips = 300;

}  // namespace

// views_ is created before the body runs and holds *this; it only looks up child windows later,
// when the core calls it.
frmMain::frmMain(AppContext& ctx, QWidget* parent)
    : QMainWindow(parent), ctx_(ctx), views_(std::make_unique<MainChannelViews>(*this)) {
  setObjectName(QStringLiteral("frmMain"));
  // With this off, a close only hides the window without deleting it, so the object stays valid
  // while the quit queued by EndProgramNow runs.
  setAttribute(Qt::WA_DeleteOnClose, false);
  // The program icon for this window, its child windows and every dialog.
  QApplication::setWindowIcon(ProgramIcon());
  setWindowIcon(QApplication::windowIcon());

  mdi_ = new MdiClientArea(this);
  mdi_->setObjectName(QStringLiteral("MDIClient"));
  // A child window larger than the area stays reachable.
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // MdiBackground shows a picture on the MDI area; LoadBKPic gives it the file for the current
  // language.
  background_ = new MdiBackground(*mdi_);
  treePanel_ = new MainTreePanel(this);
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->setObjectName(QStringLiteral("CommandMove"));
  splitter->addWidget(treePanel_);
  splitter->addWidget(mdi_);
  // The panel cannot be collapsed to nothing and keeps at least kMinPanelTwips. The stretch factor
  // gives every extra width to the MDI area, which is widget index 1.
  splitter->setChildrenCollapsible(false);
  splitter->setStretchFactor(1, 1);
  treePanel_->setMinimumWidth(TwipsToPixels(kMinPanelTwips));
  splitter->setSizes({TwipsToPixels(3200), TwipsToPixels(kDefaultWidth)});
  setCentralWidget(splitter);

  // The View menu's toggles reach toolbar_ and the status bar only when triggered, so building the
  // menus before those two is fine.
  BuildMenus();
  BuildToolbar();
  BuildStatusBar();

  connect(treePanel_, &MainTreePanel::nodeClicked, this, [this](const QString& key) { OnTreeNode(key); });
  // Hiding the panel from its own button also unchecks View > Tree View, so the menu can show it
  // again. The unchecking emits toggled, which calls setVisible(false) once more with no further
  // effect.
  connect(treePanel_, &MainTreePanel::hideRequested, this, [this] {
    treePanel_->hide();
    MenuAction("mnuTreeView")->setChecked(false);
  });

  // Both timers are single-shot: each start runs the slot once after the interval, and a restart
  // before it fires only postpones it.
  TimerCHEdit.setObjectName(QStringLiteral("TimerCHEdit"));
  TimerCHEdit.setSingleShot(true);
  TimerCHEdit.setInterval(20);
  connect(&TimerCHEdit, &QTimer::timeout, this, &frmMain::RunTimerCHEdit);
  NewDocTimer.setObjectName(QStringLiteral("NewDocTimer"));
  NewDocTimer.setSingleShot(true);
  NewDocTimer.setInterval(100);
  connect(&NewDocTimer, &QTimer::timeout, this, &frmMain::LoadNewDoc2);
}

frmMain::~frmMain() = default;

// --- building ----------------------------------------------------------------

QAction* frmMain::AddMenuItem(QMenu* menu, const char* name, int textId, const char* fixedText) {
  // The caption is left empty here. A nonzero textId goes into menuTexts_ for Change_Language to
  // fill; textId 0 with fixedText keeps that English caption; 0 without fixedText (Undo, Redo)
  // leaves the caption to ShowUndoState.
  auto* action = menu->addAction(QString());
  action->setObjectName(QLatin1String(name));
  // emplace keeps the first action of a given name. A second item with the same name is reachable
  // only through the findChild fallback in MenuAction.
  menuActions_.emplace(action->objectName(), action);
  if (textId != 0) {
    menuTexts_.push_back({action, textId});
  } else if (fixedText) {
    action->setText(QLatin1String(fixedText));
  }
  return action;
}

QMenu* frmMain::AddMenu(const char* name, int textId) {
  QMenu* menu = menuBar()->addMenu(QString());
  menu->setObjectName(QLatin1String(name));
  // The menu's own action carries the name too, so MenuAction and the visibility calls can treat a
  // whole menu like an item.
  menu->menuAction()->setObjectName(QLatin1String(name));
  menuActions_.emplace(menu->objectName(), menu->menuAction());
  menuTexts_.push_back({menu->menuAction(), textId});
  return menu;
}

void frmMain::AddSeparator(QMenu* menu, const char* name) {
  menu->addSeparator()->setObjectName(QLatin1String(name));
}

void frmMain::BuildMenus() {
  menuBar()->setObjectName(QStringLiteral("MainMenu"));

  QMenu* file = AddMenu("mnuFile", 10000);
  connect(AddMenuItem(file, "mnuFileNew", 10001), &QAction::triggered, this, &frmMain::mnuFileNew_Click);
  connect(AddMenuItem(file, "mnuFileOpen", 10002), &QAction::triggered, this, &frmMain::mnuFileOpen_Click);
  connect(AddMenuItem(file, "mnuFileSave", 10003), &QAction::triggered, this, &frmMain::mnuFileSave_Click);
  connect(AddMenuItem(file, "mnuFileSaveAs", 10004), &QAction::triggered, this, &frmMain::mnuFileSaveAs_Click);
  connect(AddMenuItem(file, "mnuFileCompare", 33002), &QAction::triggered, this,
          [this] { RunModal(QStringLiteral("FrmCompare")); });
  AddSeparator(file, "mnuFileBar0");
  connect(AddMenuItem(file, "mnuFileImport", 34022), &QAction::triggered, this,
          [this] { ImportChannelsFromFile(*this); });
  connect(AddMenuItem(file, "mnuFileExport", 34023), &QAction::triggered, this, [this] { ExportChannels(*this); });
  connect(AddMenuItem(file, "mnuFilePrint", 10005), &QAction::triggered, this, [this] { PrintChannelSheet(*this); });
  AddSeparator(file, "mnuFileBar1");
  // Exit goes through close(), so it meets the same checks in closeEvent as the window's own close
  // button.
  connect(AddMenuItem(file, "mnuFileExit", 10006), &QAction::triggered, this, &QWidget::close);

  QMenu* model = AddMenu("mnuModel", 10100);
  connect(AddMenuItem(model, "mnuModelInfo", 10101), &QAction::triggered, this, &frmMain::mnuModelInfo_Click);

  QMenu* edit = AddMenu("mnuEdit", 10200);
  // Captions from ShowUndoState: they name the step.
  connect(AddMenuItem(edit, "mnuEditUndo", 0), &QAction::triggered, this, &frmMain::UndoCommand);
  connect(AddMenuItem(edit, "mnuEditRedo", 0), &QAction::triggered, this, &frmMain::RedoCommand);
  AddSeparator(edit, "mnuEditBarUndo");
  // child(name) returns a slot that opens the child window of that form name, so each item below
  // is connected in one line.
  const auto child = [this](const char* formName) { return [this, formName] { ShowChildWindow(formName); }; };
  connect(AddMenuItem(edit, "mnuChannelInfo", 10201), &QAction::triggered, this, [this] { OpenChannelGrid(); });
  AddSeparator(edit, "mnuEditBar0");
  connect(AddMenuItem(edit, "mnuOptFeature", 10202), &QAction::triggered, this, child(form::kOptFeatures));
  connect(AddMenuItem(edit, "MnuRadioFre", 10203), &QAction::triggered, this, child(form::kRadio));
  connect(AddMenuItem(edit, "MnuDTMF", 10204), &QAction::triggered, this, child(form::kDtmf));
  // MnuTestFre gets no slot; Load hides it.
  AddMenuItem(edit, "MnuTestFre", 10205);
  connect(AddMenuItem(edit, "mnuTestData", 10212), &QAction::triggered, this,
          [this] { RunModal(QStringLiteral("FrmTestData")); });
  connect(AddMenuItem(edit, "mnuEmbeddedMsg", 10206), &QAction::triggered, this, child(form::kEmbMsg));
  connect(AddMenuItem(edit, "MnuKey", 10208), &QAction::triggered, this, child(form::kKey));
  connect(AddMenuItem(edit, "MnuScan", 10209), &QAction::triggered, this, child(form::kScan));
  connect(AddMenuItem(edit, "MnuAlert", 10210), &QAction::triggered, this, child(form::kAlert));
  AddSeparator(edit, "mnuEditBar2");
  connect(AddMenuItem(edit, "MnuLocalInfo", 10207), &QAction::triggered, this, &frmMain::ReadRMGDataFromRadio);
  AddSeparator(edit, "mnuEditBar3");
  connect(AddMenuItem(edit, "MnuCHBatch", 10211), &QAction::triggered, this,
          [this] { RunModal(QStringLiteral("FrmCHBatch")); });

  QMenu* program = AddMenu("mnuProgram", 10300);
  // Without a radio command set (radio_ null), Read and Write do nothing.
  connect(AddMenuItem(program, "mnuReadFromRadio", 10301), &QAction::triggered, this, [this] {
    if (radio_) radio_->ReadFromRadio();
  });
  connect(AddMenuItem(program, "mnuWriteToRadio", 10302), &QAction::triggered, this, [this] {
    if (radio_) radio_->WriteToRadio();
  });
  connect(AddMenuItem(program, "mnuWriteSeveral", 33001), &QAction::triggered, this, [this] {
    // Writing to several radios opens only while no single-radio session is running; with no
    // radio_ it opens anyway.
    if (!radio_ || !radio_->SessionRunning()) RunModal(QStringLiteral("FrmWriteSeveral"));
  });
  connect(AddMenuItem(program, "MnuProPassWord", 10303), &QAction::triggered, this,
          [this] { RunModal(QStringLiteral("FrmPassWord")); });

  QMenu* set = AddMenu("mnuSet", 10400);
  connect(AddMenuItem(set, "mnuComm", 10401), &QAction::triggered, this,
          [this] { RunModal(QStringLiteral("FrmSetComm")); });
  connect(AddMenuItem(set, "mnuLanguage", 10402), &QAction::triggered, this,
          [this] { RunModal(QStringLiteral("FrmSetLanguage")); });
  connect(AddMenuItem(set, "MnuInit", 10403), &QAction::triggered, this, [this] {
    // MnuInit is File > New with the template's channels kept: the flag is set on the workspace
    // before the New command runs.
    ctx_.ws.KeepTemplateChannels = true;
    mnuFileNew_Click();
  });
  connect(AddMenuItem(set, "MnuCHHabits", 10808), &QAction::triggered, this,
          [this] { StartChannelCommand(kChEditPreferences); });

  QMenu* view = AddMenu("mnuView", 10500);
  QAction* treeItem = AddMenuItem(view, "mnuTreeView", 10501);
  AddSeparator(view, "mnuViewBar0");
  QAction* toolbarItem = AddMenuItem(view, "mnuViewToolbar", 10502);
  QAction* statusItem = AddMenuItem(view, "mnuViewStatusBar", 10503);
  // All three toggles start checked to match the panel, toolbar and status bar, which are visible
  // at start. setChecked runs before the connects below, so it calls no slot.
  for (QAction* item : {treeItem, toolbarItem, statusItem}) {
    item->setCheckable(true);
    item->setChecked(true);
  }
  connect(treeItem, &QAction::toggled, this, [this](bool on) { treePanel_->setVisible(on); });
  connect(toolbarItem, &QAction::toggled, this, [this](bool on) { toolbar_->setVisible(on); });
  connect(statusItem, &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });

  QMenu* window = AddMenu("mnuWindow", 10600);
  connect(AddMenuItem(window, "mnuWindowCascade", 10601), &QAction::triggered, this, &frmMain::CascadeChildWindows);
  connect(AddMenuItem(window, "mnuWindowTileHorizontal", 0, "Tile Windows &Horizontally"), &QAction::triggered, mdi_,
          &QMdiArea::tileSubWindows);
  connect(AddMenuItem(window, "mnuWindowTileVertical", 0, "Tile Windows &Vertically"), &QAction::triggered, mdi_,
          &QMdiArea::tileSubWindows);
  AddMenuItem(window, "mnuWindowArrangeIcons", 0, "&Arrange Icons");
  AddSeparator(window, "mnuWindowBar0");
  connect(AddMenuItem(window, "mnuCloseAll", 10602), &QAction::triggered, this, &frmMain::CloseCurAllWindows);
  AddSeparator(window, "mnuWindowBar1");

  mnuCHEdit_ = AddMenu("MnuCHEdit", 10800);
  // The codes 1 to 7 passed to StartChannelCommand follow the menu order: cut, copy, paste,
  // insert, delete, move up, move down.
  const auto command = [this](int code) { return [this, code] { StartChannelCommand(code); }; };
  connect(AddMenuItem(mnuCHEdit_, "MnuCHCut", 10801), &QAction::triggered, this, command(1));
  connect(AddMenuItem(mnuCHEdit_, "MnuCHCopy", 10802), &QAction::triggered, this, command(2));
  connect(AddMenuItem(mnuCHEdit_, "MnuCHPaste", 10803), &QAction::triggered, this, command(3));
  AddSeparator(mnuCHEdit_, "MnuCHBar1");
  connect(AddMenuItem(mnuCHEdit_, "MnuCHEditInsert", 10804), &QAction::triggered, this, command(4));
  connect(AddMenuItem(mnuCHEdit_, "MnuCHDelete", 10805), &QAction::triggered, this, command(5));
  AddSeparator(mnuCHEdit_, "MnuCHBar2");
  connect(AddMenuItem(mnuCHEdit_, "MnuCHMoveUp", 10806), &QAction::triggered, this, command(6));
  connect(AddMenuItem(mnuCHEdit_, "MnuCHMoveDown", 10807), &QAction::triggered, this, command(7));
  AddSeparator(mnuCHEdit_, "MnuCHBar3");
  QAction* copyRows = AddMenuItem(mnuCHEdit_, "MnuCHCopyRows", 34024);
  // These two rows items carry their own Ctrl+Shift keys. Like every action of this menu, they get
  // the grid-only shortcut context in ApplyShortcuts.
  copyRows->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+C")));
  connect(copyRows, &QAction::triggered, this, [this] { CopyChannelRows(*this); });
  QAction* pasteRows = AddMenuItem(mnuCHEdit_, "MnuCHPasteRows", 34025);
  pasteRows->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+V")));
  connect(pasteRows, &QAction::triggered, this, [this] { PasteChannelRows(*this); });

  QMenu* help = AddMenu("mnuHelp", 10700);
  connect(AddMenuItem(help, "mnuHelpTopic", 10701), &QAction::triggered, this,
          [this] { RunModal(QStringLiteral("HelpTopic")); });
  connect(AddMenuItem(help, "mnuHelpBackups", 10703), &QAction::triggered, this, &frmMain::OpenBackupsFolder);
  AddSeparator(help, "mnuHelpBar0");
  connect(AddMenuItem(help, "mnuHelpAbout", 10702), &QAction::triggered, this,
          [this] { RunModal(QStringLiteral("frmAbout")); });

  ApplyShortcuts();
}

void frmMain::ApplyShortcuts() {
  const struct {
    const char* item;
    QKeySequence keys;
  } shortcuts[] = {
      {"mnuFileNew", QKeySequence::New},   {"mnuFileOpen", QKeySequence::Open},
      {"mnuFileSave", QKeySequence::Save}, {"mnuFileSaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
      {"MnuCHCut", QKeySequence::Cut},     {"MnuCHCopy", QKeySequence::Copy},
      {"MnuCHPaste", QKeySequence::Paste}, {"MnuCHDelete", QKeySequence(Qt::Key_Delete)},
      {"mnuEditUndo", QKeySequence::Undo},
  };
  // Shortcuts are assigned by name once every item exists. Each name listed here must be an item
  // built in BuildMenus, because the found action is used without a check.
  for (const auto& shortcut : shortcuts) MenuAction(shortcut.item)->setShortcut(shortcut.keys);
  // Redo answers both Ctrl+Y and the platform's own redo keys; the first sequence is the one the
  // menu shows.
  MenuAction("mnuEditRedo")->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence::Redo});
  // The channel keys act only while the focus is in the channel grid (the
  // grid takes these actions when it opens): Delete or Ctrl+C in another
  // window never touches a channel.
  for (QAction* item : mnuCHEdit_->actions()) item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
}

void frmMain::BuildToolbar() {
  toolbar_ = addToolBar(QString());
  toolbar_->setObjectName(QStringLiteral("tbToolBar"));
  toolbar_->setMovable(false);
  toolbar_->setIconSize(QSize(20, 20));
  for (const ToolButton& button : kToolButtons) {
    QAction* action = nullptr;
    // A null key is a separator; its action is still pushed so that positions keep matching
    // kToolButtons.
    if (button.key == nullptr) {
      action = toolbar_->addSeparator();
    } else {
      action = toolbar_->addAction(ToolbarIcon(button.key, button.themeIcon), QString());
      action->setObjectName(QLatin1String(button.key));
      // The key is stored as data as well as object name, because ToolButtonAction finds buttons
      // by their data.
      action->setData(QLatin1String(button.key));
      const QString key = QLatin1String(button.key);
      connect(action, &QAction::triggered, this, [this, key] { OnToolbarKey(key); });
    }
    toolButtons_.push_back(action);
  }
}

void frmMain::BuildStatusBar() {
  statusBar()->setObjectName(QStringLiteral("sbStatusBar"));
  statusMessage_ = new QLabel(this);
  statusMessage_->setObjectName(QStringLiteral("Panel1"));
  statusModel_ = new QLabel(this);
  statusModel_->setObjectName(QStringLiteral("Panel2"));
  statusPort_ = new QLabel(this);
  statusPort_->setObjectName(QStringLiteral("Panel3"));
  // Panel1 stretches over the free width. The model and port panels are permanent: they stay at
  // the right and are not covered by temporary messages.
  statusBar()->addWidget(statusMessage_, 1);
  statusBar()->addPermanentWidget(statusModel_);
  statusBar()->addPermanentWidget(statusPort_);
}

QAction* frmMain::MenuAction(const char* name) const {
  // By the names the menus were built with: a search of the window's objects
  // would walk every child window's widgets too, at each of the many calls.
  const auto found = menuActions_.find(QLatin1String(name));
  return found != menuActions_.end() ? found->second : findChild<QAction*>(QLatin1String(name));
}

QAction* frmMain::ToolButtonAction(const QString& key) const {
  // A linear search over the 21 entries. A separator's data is empty, so it matches no nonempty
  // key.
  for (QAction* action : toolButtons_) {
    if (action->data().toString() == key) return action;
  }
  return nullptr;
}

// --- loading -----------------------------------------------------------------

void frmMain::Load() {
  // BtnHex must be in kToolButtons, because the lookup's result is used without a check; the
  // button is shown only on a developer machine.
  ToolButtonAction(QStringLiteral("BtnHex"))->setVisible(ctx_.IsDeveloperMachine);
  for (const char* hidden :
       {"MnuTestFre", "mnuHelpTopic", "mnuWindowTileHorizontal", "mnuWindowTileVertical", "mnuWindowArrangeIcons"}) {
    MenuAction(hidden)->setVisible(false);
  }
  // Test Data appears only while the workspace is in the factory test-data mode.
  MenuAction("mnuTestData")->setVisible(ctx_.ws.TestDataMode);
  ShowCHInfo(false);
  RestoreGeometry();
  // prevLanguage_ is taken before the first document loads, so the first activation after show()
  // is not treated as a language change that rebuilds the windows.
  prevLanguage_ = ctx_.LanguageId();
  // The new document's load gives every text in the user's language.
  LoadNewDoc2();
  InstallUndoTracking();
  show();
  // loaded_ is set only after show(), so an activation during show() returns early in OnActivated.
  loaded_ = true;
  TellDamagedSettings(ctx_);
}

void frmMain::RestoreGeometry() {
  const core::WindowPlace place =
      core::ReadWindowPlace(ctx_.files(), core::WindowPlaceFilePath(ctx_.folders().store),
                            ctx_.AppTitle().toStdString(), {kDefaultLeft, kDefaultTop, kDefaultWidth, kDefaultHeight});
  // The stored place is in twips. A stored size below 200 x 150 pixels is raised to that, so the
  // window never opens too small to grab.
  resize(std::max(TwipsToPixels(place.width), 200), std::max(TwipsToPixels(place.height), 150));
  move(TwipsToPixels(place.left), TwipsToPixels(place.top));
  // A place stored on a screen that is gone would leave the window out of reach.
  const QRect frame(pos(), size());
  // A frame that overlaps any screen's available area counts as reachable. Otherwise the window
  // moves to the default 1000, 1000 twips and keeps its size.
  bool reachable = false;
  for (const QScreen* screen : QGuiApplication::screens()) reachable |= screen->availableGeometry().intersects(frame);
  if (!reachable) move(TwipsToPixels(kDefaultLeft), TwipsToPixels(kDefaultTop));
  FitIntoScreen();
}

void frmMain::FitIntoScreen() {
  // On a small screen or at a large scale the window is made to fit, frame
  // and title bar included.
  const QScreen* shown = QGuiApplication::screenAt(geometry().center());
  // The screen under the window's centre is used, else the primary screen; with no screen at all,
  // nothing changes.
  if (!shown) shown = QGuiApplication::primaryScreen();
  if (!shown) return;
  // The room is the available area minus 16 px at the right and 48 px at the bottom, for the frame
  // and title bar.
  const QRect room = shown->availableGeometry().adjusted(0, 0, -kFrameAllowanceX, -kFrameAllowanceY);
  resize(size().boundedTo(room.size()));
  // The clamp's upper bound is at least room.left(), so std::clamp never gets a high below its
  // low. Example: a room from 0 with right edge 1263 and a window 1264 wide gives the bound max(0,
  // -1) = 0, so left is 0.
  const int left = std::clamp(x(), room.left(), std::max(room.left(), room.right() - width()));
  const int top = std::clamp(y(), room.top(), std::max(room.top(), room.bottom() - height()));
  move(left, top);
}

void frmMain::SaveGeometry() {
  // The position comes from the frame and the size from the client area, matching how
  // RestoreGeometry reads them back with move() and resize().
  const QRect frame = frameGeometry();
  const core::WindowPlace place{frame.x() * kTwipsPerPixel, frame.y() * kTwipsPerPixel, width() * kTwipsPerPixel,
                                height() * kTwipsPerPixel};
  // A place that cannot be stored is only a convenience lost.
  (void)core::StoreWindowPlace(ctx_.files(), core::WindowPlaceFilePath(ctx_.folders().store),
                               ctx_.AppTitle().toStdString(), place);
}

// --- texts -------------------------------------------------------------------

QString frmMain::FileFilter() const {
  // This yields "<text 9001> (*.dat)". The "(*.dat)" part is where the save dialog takes its
  // default suffix from.
  return ctx_.LangText(9001) + QStringLiteral(" (*.dat)");
}

void frmMain::Change_Language() {
  // Every captioned menu item and menu is relabelled from its recorded text number.
  for (const auto& [action, textId] : menuTexts_) action->setText(ctx_.LangText(textId));
  for (std::size_t i = 0; i < toolButtons_.size(); ++i) {
    // Separators (null key) and BtnHex, whose text number is 0, get no tooltip or text.
    if (kToolButtons[i].key && kToolButtons[i].textId != 0) {
      toolButtons_[i]->setToolTip(ctx_.LangText(kToolButtons[i].textId));
      toolButtons_[i]->setText(ctx_.LangText(kToolButtons[i].textId));
    }
  }
  // The status bar, caption, tree header, Undo/Redo captions, background and tree all depend on
  // the language, so each is redone here.
  ShowStatusTexts();
  ShowMainTxt();
  ShowUndoState();
  LoadBKPic();
  LoadTree();
}

void frmMain::ShowStatusTexts() {
  const std::string display = core::ModelDisplayName(ctx_.ws.current.CurModelName);
  statusModel_->setText(QString::fromStdString(display + "[" + ctx_.ws.current.CurBandText + "]"));
  QString port = ctx_.LangText(12008);
  // With no device for this run, text 12008 is followed by the COM number. A device given for this
  // run is appended instead, with a trailing "COM" dropped first: if text 12008 were "Port: COM",
  // /dev/pts/4 would give "Port: /dev/pts/4".
  if (ctx_.options.portDevice.empty()) {
    port += QString::number(ctx_.CommPortNo());
  } else {
    // A device given for this run (--port, --demo) replaces the "COM" number.
    if (port.endsWith(QLatin1String("COM"))) port.chop(3);
    port += QString::fromStdString(ctx_.options.portDevice);
  }
  statusPort_->setText(port);
}

void frmMain::ShowCaption() {
  const QString display = QString::fromStdString(core::ModelDisplayName(ctx_.ws.current.CurModelName));
  QString fileName = QFileInfo(QString::fromStdString(ctx_.ws.CurFilePath)).fileName();
  // A document that differs from the saved one is marked.
  if (core::IsModified(ctx_.ws)) fileName += QLatin1Char('*');
  // The title reads: app title [model:band][text 12009:file name].
  setWindowTitle(ctx_.AppTitle() + QStringLiteral(" [") + display + QStringLiteral(":") +
                 QString::fromStdString(ctx_.ws.current.CurBandText) + QStringLiteral("][") + ctx_.LangText(12009) +
                 QStringLiteral(":") + fileName + QStringLiteral("]"));
}

void frmMain::ShowMainTxt() {
  const QString display = QString::fromStdString(core::ModelDisplayName(ctx_.ws.current.CurModelName));
  ShowCaption();
  // The header label and the tree's root both show the model's display name.
  treePanel_->header()->setText(display);
  treePanel_->SetRootText(display);
  ShowStatusTexts();
}

void frmMain::LoadTree() {
  // A nonzero featureFlags[3] shows the DTMF node and the DTMF menu item. The tree is rebuilt from
  // scratch, so a changed flag or test-data mode shows on the next call.
  const bool dtmf = ctx_.ws.featureFlags[3] != 0;
  QList<QPair<QString, QString>> nodes;
  const auto add = [&](const char* key, int textId) { nodes.append({QLatin1String(key), ctx_.LangText(textId)}); };
  // Keys name a node, not its place: N8 to N10 sit before N6, and N4 and N11 appear only by flag,
  // so nodeClicked handlers must go by key.
  add("N1", 12001);
  add("N2", 12002);
  add("N3", 12003);
  if (dtmf) add("N4", 12004);
  add("N8", 12010);
  add("N9", 12011);
  add("N10", 12012);
  add("N6", 12006);
  if (ctx_.ws.TestDataMode) add("N11", 12013);
  add("N7", 12007);
  treePanel_->Rebuild(QString::fromStdString(core::ModelDisplayName(ctx_.ws.current.CurModelName)), nodes);
  MenuAction("MnuDTMF")->setVisible(dtmf);
}

void frmMain::LoadBKPic() {
  // The picture is chosen by the language's numeric LanguageId value, for example PIC/BK_0.jpg for
  // the language whose value is 0.
  background_->Show(QString::fromStdString(ctx_.folders().program) +
                    QStringLiteral("/PIC/BK_%1.jpg").arg(static_cast<int>(ctx_.LanguageId())));
}

// --- activation, resize, shutdown --------------------------------------------

void frmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The child windows have been shown and placed with this one.
  for (const QPointer<HeldTitle>& title : heldTitles_) {
    // A title already destroyed leaves a null QPointer and is skipped; the list is emptied, so
    // each title is released once.
    if (title) title->Release();
  }
  heldTitles_.clear();
}

void frmMain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Only gaining activation counts, since losing it raises the same event type.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) OnActivated();
}

void frmMain::OnActivated() {
  // Nothing happens before Load has finished or while the language is unchanged. SetLanguage
  // leaves the windows as they are, so this is where they follow a change.
  if (!loaded_ || ctx_.LanguageId() == prevLanguage_) return;
  prevLanguage_ = ctx_.LanguageId();
  Change_Language();
  // The child windows are closed rather than relabelled, and then only the channel grid is
  // reopened.
  CloseCurAllWindows();
  OpenChannelGrid();
}

void frmMain::resizeEvent(QResizeEvent* event) {
  // The tree panel follows the window's height through the layout; a
  // resize never touches a running radio session.
  QMainWindow::resizeEvent(event);
}

void frmMain::closeEvent(QCloseEvent* event) {
  // EndProgramNow sets endingNow_, so its close skips every question as well as the storing of
  // geometry and feature flags.
  if (endingNow_) {
    event->accept();
    return;
  }
  // While a radio session runs, the close is refused without a message.
  if (radio_ && radio_->SessionRunning()) {
    event->ignore();
    return;
  }
  // Geometry is stored before the question, so a close later cancelled has stored it already; a
  // minimized window's geometry is not stored.
  if (!isMinimized()) SaveGeometry();
  // Pending edits are committed first, so a value still being typed counts toward IsModified.
  CommitOpenEdits();
  if (core::IsModified(ctx_.ws)) {
    core::Prompt question;
    question.textId = 9006;
    question.buttons = core::Buttons::YesNoCancel;
    question.icon = core::Icon::Warning;
    // Text 9006 is asked with Yes, No and Cancel; No closes without saving.
    const core::Answer answer = ctx_.prompter().Ask(question);
    if (answer == core::Answer::Cancel) {
      event->ignore();
      return;
    }
    // A save that did not happen (cancelled dialog, failed write) keeps the
    // program open rather than losing the changes.
    if (answer == core::Answer::Yes && !SaveCommand()) {
      event->ignore();
      return;
    }
  }
  // Feature flags are saved on each close that goes ahead, after No as well as after a successful
  // Yes.
  ctx_.SaveFeatureFlags();
  CloseCurAllWindows();
  event->accept();
}

void frmMain::EndProgramNow() {
  // endingNow_ is set before close(), so closeEvent accepts at once.
  endingNow_ = true;
  close();
  // Queued, so it also ends a program whose event loop has not started yet.
  QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void frmMain::OpenBackupsFolder() {
  OpenBackupFolder(BackupFolder(QString::fromStdString(ctx_.folders().userData)));
}

}  // namespace veltro::app
