// frmMain: child windows, the tree and toolbar routing, the channel commands.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

#include "app/interchange/channel_interchange.h"
#include "app/shell/main_channel_views.h"
#include "app/shell/main_tree_panel.h"
#include "app/shell/main_window.h"
#include "core/channels/channel_commands.h"
#include "core/document/new_document.h"

namespace veltro::app {

namespace {

// Without a paste/delete question window the question counts as closed:
// nothing changes.
class NoConfirm : public core::ConfirmDialog {
 public:
  core::ConfirmReply Ask(core::ConfirmMode) override { return {}; }
};

// Form names the tree nodes open.
struct TreeRoute {
  const char* key;
  const char* formName;
};
constexpr TreeRoute kTreeRoutes[] = {
    {"N2", form::kOptFeatures}, {"N3", form::kRadio},  {"N4", form::kDtmf},   {"N8", form::kKey},
    {"N9", form::kScan},        {"N10", form::kAlert}, {"N6", form::kEmbMsg},
};

}  // namespace

// A second registration of the same form name replaces the earlier factory, since the map entry is
// overwritten.
void frmMain::RegisterChildForm(const QString& formName, ChildFactory factory) {
  childForms_[formName] = std::move(factory);
}

// As with child forms, registering a name again replaces the stored dialog.
void frmMain::RegisterModalDialog(const QString& formName, ModalDialog dialog) {
  modalDialogs_[formName] = std::move(dialog);
}

// --- child windows -------------------------------------------------------------

QList<QMdiSubWindow*> frmMain::OpenSubWindows() const {
  QList<QMdiSubWindow*> open;
  // The list comes in creation order, and callers that close windows iterate over this copy, so
  // closing during their loops does not disturb it.
  for (QMdiSubWindow* sub : mdi_->subWindowList()) {
    // A closed window waits for its deletion hidden; it no longer counts.
    if (sub->widget() && !sub->isHidden()) open.append(sub);
  }
  return open;
}

// Matches on the objectName that ShowChildWindow sets, returns the first match in creation order,
// and returns the content widget rather than its sub-window.
QWidget* frmMain::ChildWindow(const QString& formName) const {
  for (QMdiSubWindow* sub : OpenSubWindows()) {
    if (sub->widget()->objectName() == formName) return sub->widget();
  }
  return nullptr;
}

bool frmMain::FindWindowByName(const QString& formName) const {
  return ChildWindow(formName) != nullptr;
}

QWidget* frmMain::ShowChildWindow(const QString& formName) {
  // An open window is only restored if minimized, activated and focused, so a form name opened
  // through here never gets a second window.
  if (QWidget* open = ChildWindow(formName)) {
    for (QMdiSubWindow* sub : OpenSubWindows()) {
      if (sub->widget() == open) {
        if (sub->isMinimized()) sub->showNormal();
        mdi_->setActiveSubWindow(sub);
      }
    }
    open->setFocus();
    return open;
  }
  // An unregistered name, or a factory that returns null, builds nothing and yields nullptr.
  const auto factory = childForms_.find(formName);
  if (factory == childForms_.end()) return nullptr;
  QWidget* widget = factory->second(*this);
  if (!widget) return nullptr;
  // Set after the factory runs, so lookups by name work whatever name the factory gave the widget.
  widget->setObjectName(formName);
  // The window keeps the size it gave itself (or its natural size).
  const QSize wanted = widget->testAttribute(Qt::WA_Resized) ? widget->size() : widget->sizeHint();
  const QPointer<HeldTitle> title = HeldTitle::AddSubWindow(*mdi_, *widget);
  QMdiSubWindow* sub = title->subWindow();
  sub->setObjectName(formName + QStringLiteral("Frame"));
  // Not the toolkit's logo: the program icon.
  sub->setWindowIcon(windowIcon());
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->show();
  // The frame size is measured after show, when the sub-window has laid out its title bar and
  // border. Example: wanted 400x300, sub 200x150 around a 192x124 widget gives a frame of 8x26, so
  // the sub-window becomes 408x326.
  const QSize frame = sub->size() - widget->size();
  if (wanted.isValid() && frame.isValid()) sub->resize(wanted + frame);
  // The channel keys (Ctrl+X/C/V, Delete) work inside the grid.
  if (dynamic_cast<ChannelGridForm*>(widget)) widget->addActions(mnuCHEdit_->actions());
  // Cascading before activation puts the new window last in the cascade, because it is the newest
  // in creation order.
  CascadeChildWindows();
  mdi_->setActiveSubWindow(sub);
  // A window opened while the main window is hidden (at the start) gets its
  // title when that has been shown with it.
  if (isVisible()) {
    title->Release();
  } else {
    // The QPointer entry turns null if the window is deleted before the main window is shown.
    heldTitles_.push_back(title);
  }
  return widget;
}

// Returns false when the window refuses to close; that window then stays open. The close-by-name
// and close-all loops below ignore this result.
bool frmMain::CloseSubWindow(QMdiSubWindow* sub) {
  // The window's own close handler runs first (it commits a pending edit).
  if (!sub->close()) return false;
  // A window deleted on close may already have left the area.
  if (mdi_->subWindowList().contains(sub)) mdi_->removeSubWindow(sub);
  return true;
}

void frmMain::CloseWindowByName(const QString& formName) {
  for (QMdiSubWindow* sub : OpenSubWindows()) {
    if (sub->widget()->objectName() == formName) CloseSubWindow(sub);
  }
}

void frmMain::CloseCurAllWindows() {
  for (QMdiSubWindow* sub : OpenSubWindows()) CloseSubWindow(sub);
}

void frmMain::CloseCurAllOtherWindows(const QString& formName) {
  for (QMdiSubWindow* sub : OpenSubWindows()) {
    if (sub->widget()->objectName() != formName) CloseSubWindow(sub);
  }
}

// Example: with a 22 px title bar the step is 24, so windows go to 0, 24, 48; a 300 px wide window
// due at 72 in a 350 px viewport goes back to 0. The offset > 0 check keeps a window larger than
// the area at the corner.
void frmMain::CascadeChildWindows() {
  // Each window one title bar below and right of the previous one, keeping
  // its size; a window that would leave the area starts again at the corner.
  const int step = mdi_->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, mdi_) + 2;
  const QSize area = mdi_->viewport()->size();
  int offset = 0;
  // Empty, hidden, minimized and maximized windows keep their place and do not advance the offset.
  for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::CreationOrder)) {
    if (!sub->widget() || sub->isHidden() || sub->isMinimized() || sub->isMaximized()) continue;
    if (offset > 0 && (offset + sub->width() > area.width() || offset + sub->height() > area.height())) offset = 0;
    sub->move(offset, offset);
    offset += step;
  }
}

void frmMain::OpenChannelGrid() {
  ShowChildWindow(QLatin1String(form::kChannelGrid));
}

// An unregistered name returns at once, without refreshing the status texts.
void frmMain::RunModal(const QString& formName) {
  const auto dialog = modalDialogs_.find(formName);
  if (dialog == modalDialogs_.end()) return;
  const ModalDialog run = dialog->second;  // the dialog may re-register while it runs
  run(*this);
  // The port dialog changes the status text; the others leave it alone.
  ShowStatusTexts();
}

// --- public operations ---------------------------------------------------------

void frmMain::SetSaveEditData() {
  // Without an open channel grid nothing happens.
  if (auto* grid = ChildAs<ChannelGridForm>(QLatin1String(form::kChannelGrid))) {
    grid->CommitPendingEdits();
    grid->SetEditDisable();
  }
}

// A window whose widget is not a ChildForm is skipped even when its name is listed.
void frmMain::CommitOpenEdits(const QStringList& formNames) {
  for (QMdiSubWindow* sub : OpenSubWindows()) {
    const QString name = sub->widget()->objectName();
    if (!formNames.isEmpty() && !formNames.contains(name)) continue;
    if (auto* child = dynamic_cast<ChildForm*>(sub->widget())) child->CommitPendingEdits();
  }
}

void frmMain::ShowCHInfo(bool show) {
  mnuCHEdit_->menuAction()->setVisible(show);
  // Indices count separators in toolButtons_, so BuildToolbar must have filled at least 19
  // positions in the order these indices expect.
  for (int i = kFirstChannelButtonIndex; i <= kLastChannelButtonIndex; ++i) toolButtons_[i]->setVisible(show);
}

// Each menu item and its toolbar button get the same state; every name here must be one that
// BuildMenus and BuildToolbar created, because the lookups are used directly.
void frmMain::ApplyChannelCommandStates(const core::ChannelCommandStates& states) {
  const struct {
    const char* menu;
    const char* key;
    bool enabled;
  } items[] = {
      {"MnuCHCut", "CHCut", states.cut},
      {"MnuCHCopy", "CHCopy", states.copy},
      {"MnuCHPaste", "CHPaste", states.paste},
      {"MnuCHEditInsert", "CHInsert", states.insert},
      {"MnuCHDelete", "CHDelete", states.remove},
      {"MnuCHMoveUp", "CHMoveUp", states.moveUp},
      {"MnuCHMoveDown", "CHMoveDown", states.moveDown},
  };
  for (const auto& item : items) {
    MenuAction(item.menu)->setEnabled(item.enabled);
    ToolButtonAction(QLatin1String(item.key))->setEnabled(item.enabled);
  }
}

// Both views are the same MainChannelViews object, which must exist before either accessor is
// called.
core::ChannelViews& frmMain::channelViews() {
  return *views_;
}

core::EditorViews& frmMain::editorViews() {
  return *views_;
}

// Only closes windows and arms the timer; the new document is made when the timer runs, which lets
// the closed windows finish closing first.
void frmMain::LoadNewDoc() {
  CloseCurAllWindows();
  NewDocTimer.start();
}

void frmMain::LoadNewDoc2() {
  // Stopping the timer makes a direct call also cancel a pending timer run, so the new document is
  // not made twice.
  NewDocTimer.stop();
  const core::NewOutcome outcome = core::NewDocument(ctx_.ws, ctx_.DocumentIo(), ctx_.Today());
  // Cleared after every new document, whatever the outcome.
  ctx_.ws.KeepTemplateChannels = false;
  if (outcome == core::NewOutcome::HandedOver) {
    EndProgramNow();
    return;
  }
  // History is reset before texts, grid and caption show the new document, so the replacement is
  // not offered as an undo step.
  ResetUndoHistory();
  Change_Language();
  OpenChannelGrid();
  ShowMainTxt();
}

void frmMain::ReadRMGDataFromRadio() {
  // Any open radio info window is closed before the read; without RadioCommands nothing more
  // happens.
  CloseWindowByName(QLatin1String(form::kRadioInfo));
  if (radio_) radio_->ReadRMGDataFromRadio();
}

// --- routing -------------------------------------------------------------------

void frmMain::OnTreeNode(const QString& key) {
  // N1, N7 and N11 are handled here; the other keys go through kTreeRoutes, and a key found in
  // neither does nothing.
  if (key == QLatin1String("N1")) {
    OpenChannelGrid();
  } else if (key == QLatin1String("N7")) {
    ReadRMGDataFromRadio();
  } else if (key == QLatin1String("N11")) {
    RunModal(QStringLiteral("FrmTestData"));
  } else {
    for (const TreeRoute& route : kTreeRoutes) {
      if (key == QLatin1String(route.key)) ShowChildWindow(QLatin1String(route.formName));
    }
  }
}

// Radio keys do nothing while no RadioCommands is set; keys not listed fall through to the channel
// keys.
void frmMain::OnToolbarKey(const QString& key) {
  if (key == QLatin1String("NewFile")) {
    ToolbarNewFile();
  } else if (key == QLatin1String("OpenFile")) {
    mnuFileOpen_Click();
  } else if (key == QLatin1String("SaveFile")) {
    mnuFileSave_Click();
  } else if (key == QLatin1String("ReadRadio")) {
    if (radio_) radio_->ReadFromRadio();
  } else if (key == QLatin1String("CommSet")) {
    RunModal(QStringLiteral("FrmSetComm"));
  } else if (key == QLatin1String("WriteRadio")) {
    if (radio_) radio_->WriteToRadio();
  } else if (key == QLatin1String("Print")) {
    PrintChannelSheet(*this);
  } else if (key == QLatin1String("About")) {
    RunModal(QStringLiteral("frmAbout"));
  } else if (key == QLatin1String("BtnHex")) {
    RunModal(QStringLiteral("FrmHex"));
  } else {
    static const char* const kChannelKeys[] = {"CHCut",    "CHCopy",   "CHPaste",   "CHInsert",
                                               "CHDelete", "CHMoveUp", "CHMoveDown"};
    // The index plus one is the command code, which must follow the ChannelCommand numbering and
    // the order of kCommandItems in RunTimerCHEdit.
    for (int code = 1; code <= 7; ++code) {
      if (key == QLatin1String(kChannelKeys[code - 1])) StartChannelCommand(code);
    }
  }
}

// --- channel commands ----------------------------------------------------------

void frmMain::StartChannelCommand(int code) {
  // The grid's pending edit is committed before the command is remembered, so the command works on
  // committed data.
  SetSaveEditData();
  // A second command before the timer fires replaces the first.
  ChEditCommand = code;
  TimerCHEdit.start();
}

void frmMain::RunTimerCHEdit() {
  TimerCHEdit.stop();
  // The code is cleared before the command runs, so a command started while this one runs is kept
  // for the next timer shot.
  const int code = ChEditCommand;
  ChEditCommand = 0;
  // Preferences redisplay the transmit frequencies of the grid and edit windows only when
  // UseOffset changed in the dialog.
  if (code == kChEditPreferences) {
    const bool useOffset = ctx_.ws.preferences.UseOffset;
    RunModal(QStringLiteral("FrmHabits"));
    if (ctx_.ws.preferences.UseOffset != useOffset) {
      const bool offset = ctx_.ws.preferences.UseOffset;
      if (auto* grid = ChildAs<ChannelGridForm>(QLatin1String(form::kChannelGrid))) grid->ReShowAllTxFre(offset);
      if (auto* edit = ChildAs<ChannelEditForm>(QLatin1String(form::kChannelEdit))) edit->ReShowAllTxFre(offset);
    }
    return;
  }
  // A timer shot with no command (0) or an unknown code does nothing.
  if (code < 1 || code > 7) return;
  auto* grid = ChildAs<ChannelGridForm>(QLatin1String(form::kChannelGrid));
  if (!grid) return;

  NoConfirm noConfirm;
  // NoConfirm lives until the end of this function, as long as the context that refers to it.
  const core::ChannelCommandContext context{ctx_.ws, *views_, confirm_ ? *confirm_ : noConfirm, ctx_};
  grid->SetCodeMoveTopRow(true);
  // The returned row is used only for the two move commands.
  const int row = core::RunChannelCommand(context, static_cast<core::ChannelCommand>(code), grid->CurrentRow());
  // The grid may have been closed by what the command showed.
  grid = ChildAs<ChannelGridForm>(QLatin1String(form::kChannelGrid));
  if (!grid) return;
  if (code == static_cast<int>(core::ChannelCommand::MoveUp) ||
      code == static_cast<int>(core::ChannelCommand::MoveDown)) {
    KeepMovedRowVisible(*grid, row, code == static_cast<int>(core::ChannelCommand::MoveUp));
  }
  grid->SetCodeMoveTopRow(false);
  static const char* const kCommandItems[] = {"MnuCHCut",    "MnuCHCopy",   "MnuCHPaste",   "MnuCHEditInsert",
                                              "MnuCHDelete", "MnuCHMoveUp", "MnuCHMoveDown"};
  // The undo step takes the command's menu item text as its name.
  AfterUserAction(MenuAction(kCommandItems[code - 1])->text());
}

void frmMain::KeepMovedRowVisible(ChannelGridForm& grid, int row, bool movedUp) {
  // At least one visible row is assumed. Example: visible 10, top 5: a row moved up to 4 sets top
  // to 4; a row moved down to 16 advances top to 7, showing rows 7 to 16.
  const int visible = std::max(grid.VisibleRowCount(), 1);
  int top = grid.TopRow();
  if (movedUp) {
    if (row < top || row > top + visible - 1) top = row;
  } else if (row < top) {
    top = 1;  // wrapped from 128 to 1
  } else {
    while (row > top + visible - 1) ++top;
  }
  grid.SetTopRow(top);
  // Top and old top are set to the same row.
  grid.SetOLdTopRow(top);
}

}  // namespace veltro::app
