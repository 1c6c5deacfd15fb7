// frmMain: undo and redo. The history itself lives in the core (whole
// document snapshots); here the main window decides when a step ends and
// what it is called, without help from the windows that change the
// document: after every input event, menu or toolbar command the working
// document is compared with the history's current state.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>

#include "app/shell/main_window.h"
#include "core/document/document_file.h"

namespace veltro::app {

namespace {

// A caption as a step name: without access key and trailing dots.
QString StepName(QString caption) {
  caption.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
  caption.remove(QLatin1Char('&'));
  while (caption.endsWith(QLatin1Char('.'))) caption.chop(1);
  return caption.trimmed();
}

// The name of the window an input event went to: the child window or the
// dialog that holds the widget.
QString WindowNameOf(const QWidget* widget, const QWidget* mainWindow) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(w)) {
      return StepName(sub->widget() ? sub->widget()->windowTitle() : sub->windowTitle());
    }
    if (w->isWindow() && w != mainWindow) return StepName(w->windowTitle());
  }
  return {};
}

// Sees every input event of the program and, once it has been handled,
// lets the main window look at the document.
class UserActionWatch : public QObject {
 public:
  explicit UserActionWatch(frmMain& main) : QObject(&main), main_(main) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::MouseButtonRelease:
      case QEvent::Wheel:
        if (auto* widget = qobject_cast<QWidget*>(watched)) target_ = widget;
        if (!pending_) {
          pending_ = true;
          QTimer::singleShot(0, this, [this] {
            pending_ = false;
            main_.AfterUserAction(WindowNameOf(target_, &main_));
          });
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  frmMain& main_;
  QPointer<QWidget> target_;
  bool pending_ = false;
};

}  // namespace

void frmMain::InstallUndoTracking() {
  qApp->installEventFilter(new UserActionWatch(*this));
  // What the Edit menu offers to undo includes a value still being typed.
  connect(findChild<QMenu*>(QStringLiteral("mnuEdit")), &QMenu::aboutToShow, this, [this] {
    CommitOpenEdits();
    AfterUserAction(WindowNameOf(QApplication::focusWidget(), this));
  });
  // Connected last, so it runs when the command (and any dialog it showed)
  // has finished. Channel commands run later, from TimerCHEdit.
  QList<QAction*> commands = menuBar()->findChildren<QAction*>();
  commands += toolbar_->actions();
  const QAction* undo = MenuAction("mnuEditUndo");
  const QAction* redo = MenuAction("mnuEditRedo");
  for (QAction* action : commands) {
    if (action == undo || action == redo) continue;
    connect(action, &QAction::triggered, this,
            [this, action] { AfterUserAction(action->text().isEmpty() ? action->toolTip() : action->text()); });
  }
}

void frmMain::AfterUserAction(const QString& stepName) {
  // A running transfer owns the document until it is done.
  if (ctx_.ws.linkOperation != core::LinkOperation::None) return;
  if (ctx_.undo.Record(ctx_.ws.document, StepName(stepName).toStdString())) ShowUndoState();
  ShowCaption();
}

void frmMain::ResetUndoHistory() {
  ctx_.undo.Reset(ctx_.ws.document);
  ShowUndoState();
}

void frmMain::ShowUndoState() {
  const struct {
    const char* item;
    bool enabled;
    std::string name;
    int plainText;
    int namedText;
  } items[] = {
      {"mnuEditUndo", ctx_.undo.CanUndo(), ctx_.undo.UndoName(), 35000, 35002},
      {"mnuEditRedo", ctx_.undo.CanRedo(), ctx_.undo.RedoName(), 35001, 35003},
  };
  for (const auto& item : items) {
    QAction* action = MenuAction(item.item);
    action->setEnabled(item.enabled);
    action->setText(item.name.empty() ? ctx_.LangText(item.plainText)
                                      : ctx_.LangText(item.namedText).arg(QString::fromStdString(item.name)));
  }
  ShowCaption();
}

void frmMain::UndoCommand() {
  MoveInHistory(false);
}

void frmMain::RedoCommand() {
  MoveInHistory(true);
}

void frmMain::MoveInHistory(bool forward) {
  if (ctx_.ws.linkOperation != core::LinkOperation::None) return;
  // A value still being typed is a step of its own, undone first.
  CommitOpenEdits();
  AfterUserAction(WindowNameOf(QApplication::focusWidget(), this));
  if (forward ? !ctx_.undo.CanRedo() : !ctx_.undo.CanUndo()) return;
  ctx_.ws.document = forward ? ctx_.undo.Redo() : ctx_.undo.Undo();
  ReShowOpenWindows();
  // What the windows adjust when they show a document again is part of
  // this state, not a new step.
  ctx_.undo.Amend(ctx_.ws.document);
  ShowUndoState();
}

void frmMain::ReShowOpenWindows() {
  QMdiSubWindow* active = mdi_->activeSubWindow();
  const QString activeName = active && active->widget() ? active->widget()->objectName() : QString();
  QList<QPair<QString, QRect>> places;
  QStringList reopen;
  for (QMdiSubWindow* sub : OpenSubWindows()) {
    places.append({sub->widget()->objectName(), sub->geometry()});
    auto* child = dynamic_cast<ChildForm*>(sub->widget());
    if (child && child->ReShowDocument()) continue;
    reopen.append(sub->widget()->objectName());
    CloseSubWindow(sub);
  }
  for (const QString& name : reopen) ShowChildWindow(name);
  // Opening cascades the windows: each goes back to where it was.
  for (const auto& [name, place] : places) {
    for (QMdiSubWindow* sub : OpenSubWindows()) {
      if (sub->widget()->objectName() == name) sub->setGeometry(place);
    }
  }
  if (!activeName.isEmpty()) ShowChildWindow(activeName);
}

}  // namespace veltro::app
