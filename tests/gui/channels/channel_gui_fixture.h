#pragma once
// A running main window with the channel windows, on the program's data
// (language files, templates) and a scratch folder for the stores, with a
// scripted prompter. Helpers click cells and answer modal dialogs as a user.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/channels/flex_grid.h"
#include "app/channels/frm_ch_info_edit.h"
#include "app/channels/frm_comm_ch_info.h"
#include "app/shell/app_context.h"
#include "app/shell/child_forms.h"
#include "app/shell/main_window.h"
#include "core/channels/channel_records.h"
#include "support/test_support.h"

namespace veltro::test {

inline app::AppFolders ScratchFolders(const TempDir& temp) {
  app::AppFolders folders;
  folders.program = qEnvironmentVariable("VELTRO_BIN").toStdString();
  folders.root = QFileInfo(QString::fromStdString(folders.program)).dir().path().toStdString();
  folders.store = temp.File("store");
  folders.setupRoot = temp.File("setup");
  folders.userData = temp.File("user");
  QDir().mkpath(QString::fromStdString(folders.store));
  return folders;
}

// Keeps the window geometry store out of the user's settings (once per
// process, before the first settings object is made).
inline void IsolateUserSettings() {
  static TempDir home;
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home.File("config")));
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.File("data")));
}

class ChannelGui {
 public:
  explicit ChannelGui(core::LanguageId language = core::LanguageId::English)
      : ctx(ScratchFolders(temp)), main(std::make_unique<app::frmMain>(ctx)) {
    IsolateUserSettings();
    ctx.SetLanguage(language);
    ctx.SetPrompter(&prompter);
    app::RegisterBuiltForms(*main);
    main->Load();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
  }
  ~ChannelGui() {
    main->CloseCurAllWindows();
    ctx.ws.document = ctx.ws.SavedDocument;  // no save question at the end
    main.reset();
  }

  app::frmCommChInfo* grid() const { return main->ChildAs<app::frmCommChInfo>(QStringLiteral("frmCommChInfo")); }
  app::FrmCHInfoEdit* edit() const { return main->ChildAs<app::FrmCHInfoEdit>(QStringLiteral("FrmCHInfoEdit")); }
  core::RadioDocument& doc() { return ctx.ws.document; }
  const core::ChannelRecord* channel(int ch) { return core::FindChannel(ctx.ws.document, ch); }

  // Adds channels the way a read or an open would put them there.
  void AddChannel(int ch, const char* rx) {
    core::NewChannelRecord(ctx.ws, ch, rx);
    if (auto* g = grid()) g->SetGridData();
  }

  QPoint CellCenter(int row, int col) const {
    const QTableWidget* table = grid()->MSFlexGrid1;
    return table->visualRect(table->model()->index(row - 1, col)).center();
  }
  void ClickCell(int row, int col, Qt::MouseButton button = Qt::LeftButton) const {
    QTest::mouseClick(grid()->MSFlexGrid1->viewport(), button, {}, CellCenter(row, col));
  }
  // Press, release, then the double-click that stands for the second press.
  void DoubleClickCell(int row, int col) const {
    ClickCell(row, col);
    QTest::mouseDClick(grid()->MSFlexGrid1->viewport(), Qt::LeftButton, {}, CellCenter(row, col));
    QTest::mouseRelease(grid()->MSFlexGrid1->viewport(), Qt::LeftButton, {}, CellCenter(row, col));
  }
  // The cell the grid's editor covers, as (row, column).
  QPair<int, int> EditCell() const { return {grid()->EditCell().y(), grid()->EditCell().x()}; }
  QPair<int, int> Current() const { return {grid()->CurrentRow(), grid()->CurrentCol()}; }

  // Types into the focused widget, then presses Enter.
  static void TypeEnter(QWidget* w, const QString& text) {
    QTest::keyClicks(w, text);
    QTest::keyClick(w, Qt::Key_Return);
  }
  static void ReplaceText(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
  }

  // Runs action on the next modal dialog of that name as soon as it shows.
  static void WhenModal(const QString& name, std::function<void(QDialog*)> action) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, name, action] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog || dialog->objectName() != name || !dialog->isVisible()) return;
      timer->stop();
      timer->deleteLater();
      action(dialog);
    });
    timer->start();
  }

  // Lets the main window's 20 ms channel-command timer run the command.
  static void WaitForCommand() { QTest::qWait(80); }

  TempDir temp;
  ScriptedPrompter prompter;
  app::AppContext ctx;
  std::unique_ptr<app::frmMain> main;
};

}  // namespace veltro::test
