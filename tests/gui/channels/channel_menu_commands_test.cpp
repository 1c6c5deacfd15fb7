// The channel commands as the user reaches them: the channel menu, the
// toolbar and the grid's context menu, with the paste / delete question
// and the preferences it sets.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>

#include "channel_gui_fixture.h"
#include "core/shell/settings_paths.h"

using veltro::test::ChannelGui;

namespace {

// Returns the main window's channel menu. The context-menu test compares the grid's right-click
// popup with this object, so both must be the same QMenu.
QMenu* ChannelMenu(ChannelGui& gui) {
  return gui.main->channelMenu();
}

// Looks an action up by its object name (such as "MnuCHCut") among all of the main window's
// descendants. findChild returns null when no object has that name.
QAction* MenuItem(ChannelGui& gui, const char* name) {
  return gui.main->findChild<QAction*>(QLatin1String(name));
}

// Opens a menu of the menu bar and clicks one of its items.
void ChooseFromMenuBar(ChannelGui& gui, const char* item, const char* menuName = "MnuCHEdit") {
  // Clicks the menu's title at the centre of its place in the bar. The default menu is
  // "MnuCHEdit"; the preferences test passes "mnuSet" instead.
  QMenuBar* bar = gui.main->menuBar();
  auto* menu = gui.main->findChild<QMenu*>(QLatin1String(menuName));
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
  // Waits until the popup has opened before clicking an item inside it.
  QTRY_VERIFY(menu->isVisible());
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(MenuItem(gui, item)).center());
  // Lets the chosen command finish, so the checks that follow see its result.
  ChannelGui::WaitForCommand();
}

void ClickToolButton(ChannelGui& gui, const char* key) {
  // The button is the toolbar's widget for that action. It must be visible and enabled, or the
  // click would not reach the command.
  auto* toolbar = gui.main->findChild<QToolBar*>(QStringLiteral("tbToolBar"));
  QWidget* button = toolbar->widgetForAction(gui.main->findChild<QAction*>(QLatin1String(key)));
  QVERIFY(button && button->isVisible() && button->isEnabled());
  QTest::mouseClick(button, Qt::LeftButton);
  ChannelGui::WaitForCommand();
}

// Right-clicks a cell and returns the menu that pops up.
QMenu* ContextMenuAt(ChannelGui& gui, int row, int col) {
  gui.ClickCell(row, col, Qt::RightButton);
  // After the right-click, the open popup is the active popup widget. If no popup is open, or it
  // is not a QMenu, qobject_cast yields null, and callers QVERIFY it.
  QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  return popup;
}

// Clicks the item's centre in the popup, then waits for the command, as the menu-bar helper does.
void ChooseFromPopup(QMenu* popup, QAction* item) {
  QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(item).center());
  ChannelGui::WaitForCommand();
}

// Answers the paste / delete question: Yes or No, with or without "do not ask again".
void AnswerConfirm(bool yes, bool dontAskAgain, QString* question = nullptr) {
  // Each test calls this before the command that opens the dialog, so the answer is ready when the
  // dialog appears. The lambda copies the question pointer, so the caller's QString must still
  // exist when the dialog shows; each test keeps it as a local. Check1 is the "do not ask again"
  // box; CommandOK means Yes and CommandCancel means No.
  ChannelGui::WhenModal(QStringLiteral("FrmMsgConfirm"), [=](QDialog* dialog) {
    if (question) *question = dialog->findChild<QLabel*>(QStringLiteral("Label1"))->text();
    dialog->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(dontAskAgain);
    QTest::mouseClick(
        dialog->findChild<QPushButton*>(yes ? QStringLiteral("CommandOK") : QStringLiteral("CommandCancel")),
        Qt::LeftButton);
  });
}

// Gives the channel's receive frequency as stored, or "-" when gui.channel returns null. For
// example, channel 1 gives "43500000", while its grid cell shows "435.00000".
QString Rx(ChannelGui& gui, int ch) {
  const auto* r = gui.channel(ch);
  return r ? QString::fromStdString(r->RxFreq.Cut()) : QStringLiteral("-");
}

}  // namespace

// Each slot builds its own ChannelGui, so every case starts from the same fresh document and
// windows.
class ChannelMenuCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  // Double-clicking column 10 opens the edit window. While it is active the channel menu's title
  // is hidden, and clicking back in the grid shows it again.
  void channelMenuIsShownWhileTheGridIsActive() {
    ChannelGui gui;
    QVERIFY(ChannelMenu(gui)->menuAction()->isVisible());
    gui.DoubleClickCell(1, 10);
    QTRY_VERIFY(gui.edit());
    QTRY_VERIFY(!ChannelMenu(gui)->menuAction()->isVisible());
    gui.ClickCell(2, 0);
    QTRY_VERIFY(ChannelMenu(gui)->menuAction()->isVisible());
  }

  void commandsAreEnabledForTheCurrentRow() {
    ChannelGui gui;
    struct Case {
      int row;
      bool cut, copy, paste;
    };
    // Row 1 holds a channel, so cut and copy are on; row 9 is empty, so they are off. Paste is off
    // in both cases because nothing has been copied yet, while Delete and Move Up stay on even for
    // the empty row.
    for (const Case& c : {Case{1, true, true, false}, Case{9, false, false, false}}) {
      gui.ClickCell(c.row, 0);
      QCOMPARE(MenuItem(gui, "MnuCHCut")->isEnabled(), c.cut);
      QCOMPARE(MenuItem(gui, "CHCopy")->isEnabled(), c.copy);
      QCOMPARE(MenuItem(gui, "MnuCHPaste")->isEnabled(), c.paste);
      QVERIFY(MenuItem(gui, "MnuCHDelete")->isEnabled());
      QVERIFY(MenuItem(gui, "CHMoveUp")->isEnabled());
    }
  }

  void copyAndPasteFromTheMenuAskOnceAndKeepTheAnswer() {
    ChannelGui gui;
    gui.AddChannel(3, "450");
    gui.ClickCell(1, 0);
    // Copying channel 1 (435 MHz) fills the clipboard, which turns Paste on.
    ChooseFromMenuBar(gui, "MnuCHCopy");
    QVERIFY(gui.ctx.ws.ClipFull);
    QVERIFY(MenuItem(gui, "MnuCHPaste")->isEnabled());

    // Paste over channel 3: "No, do not ask again" overwrites and keeps that.
    gui.ClickCell(3, 0);
    QString question;
    // Answering No overwrites instead of inserting (PasteInsert stays false). Ticking "do not ask
    // again" sets PasteNoPrompt and writes the habit file.
    AnswerConfirm(false, true, &question);
    ChooseFromMenuBar(gui, "MnuCHPaste");
    QCOMPARE(question, gui.ctx.LangText(25001));
    QCOMPARE(Rx(gui, 3), QStringLiteral("43500000"));
    QCOMPARE(gui.grid()->CellText(3, 1), QStringLiteral("435.00000"));
    QVERIFY(gui.ctx.ws.preferences.PasteNoPrompt);
    QVERIFY(!gui.ctx.ws.preferences.PasteInsert);
    QVERIFY(QFile::exists(QString::fromStdString(veltro::core::HabitFilePath(gui.ctx.folders().store))));

    // The next paste does not ask.
    gui.ClickCell(4, 0);
    ChooseFromMenuBar(gui, "MnuCHPaste");
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(Rx(gui, 4), QStringLiteral("43500000"));
  }

  // Channels 1, 5, 6 and 9 are in use. Yes deletes channel 5 and shifts the rest up: 445 moves
  // from 6 to 5, 450 moves from 9 to 8, and 9 becomes empty.
  void deleteFromTheToolbarClosesTheGapWhenAnsweredYes() {
    ChannelGui gui;
    gui.AddChannel(5, "440");
    gui.AddChannel(6, "445");
    gui.AddChannel(9, "450");
    gui.ClickCell(5, 0);
    QString question;
    AnswerConfirm(true, false, &question);
    ClickToolButton(gui, "CHDelete");
    QCOMPARE(question, gui.ctx.LangText(25002));
    QVERIFY(gui.ctx.ws.preferences.DeleteShift);
    QVERIFY(!gui.ctx.ws.preferences.DeleteNoPrompt);
    QCOMPARE(Rx(gui, 5), QStringLiteral("44500000"));
    QCOMPARE(Rx(gui, 8), QStringLiteral("45000000"));
    QCOMPARE(Rx(gui, 9), QStringLiteral("-"));
    QCOMPARE(gui.grid()->CellText(5, 1), QStringLiteral("445.00000"));
    QVERIFY(gui.grid()->CellText(9, 1).isEmpty());

    // Asked again; "No" this time blanks the channel without shifting.
    AnswerConfirm(false, false);
    // DeleteNoPrompt is still false, so the question comes again. No clears DeleteShift and blanks
    // channel 5 (now 445) without moving channel 8.
    ClickToolButton(gui, "CHDelete");
    QVERIFY(!gui.ctx.ws.preferences.DeleteShift);
    QCOMPARE(Rx(gui, 5), QStringLiteral("-"));
    QCOMPARE(Rx(gui, 8), QStringLiteral("45000000"));
  }

  void contextMenuMovesTheChannelAndTheCursorFollows() {
    ChannelGui gui;
    gui.AddChannel(6, "446");
    // The right-click on row 6 makes that row current and opens the channel menu itself as the
    // popup.
    QMenu* popup = ContextMenuAt(gui, 6, 3);
    QVERIFY(popup);
    QCOMPARE(popup, ChannelMenu(gui));
    QCOMPARE(gui.grid()->CurrentRow(), 6);
    ChooseFromPopup(popup, MenuItem(gui, "MnuCHMoveDown"));
    QCOMPARE(Rx(gui, 6), QStringLiteral("-"));
    QCOMPARE(Rx(gui, 7), QStringLiteral("44600000"));
    QCOMPARE(gui.grid()->CurrentRow(), 7);
    QCOMPARE(gui.grid()->CellText(7, 1), QStringLiteral("446.00000"));
  }

  void moveUpFromChannelOneWrapsAndStaysInView() {
    ChannelGui gui;
    QMenu* popup = ContextMenuAt(gui, 1, 1);
    QVERIFY(popup);
    // Moving channel 1 up wraps it to the last row, 128.
    ChooseFromPopup(popup, MenuItem(gui, "MnuCHMoveUp"));
    QCOMPARE(Rx(gui, 1), QStringLiteral("-"));
    QCOMPARE(Rx(gui, 128), QStringLiteral("43500000"));
    QCOMPARE(gui.grid()->CurrentRow(), 128);
    const int top = gui.grid()->TopRow();
    // Row 128 must lie between the top row and the visible row count plus four rows of slack.
    QVERIFY2(top <= 128 && 128 <= top + gui.grid()->VisibleRowCount() + 4, qPrintable(QString::number(top)));
    QCOMPARE(gui.grid()->OLdTopRow(), top);
    QCOMPARE(gui.grid()->CellText(128, 1), QStringLiteral("435.00000"));
    // Scrolling up one row keeps the selection at its place on screen.
    gui.grid()->MSFlexGrid1->verticalScrollBar()->setValue(top - 2);
    // After the scroll, the current row changes from 128 to 127.
    QCOMPARE(gui.grid()->CurrentRow(), 127);
  }

  // Ctrl+C / Ctrl+V on channels, also while a cell's text editor has the
  // focus (its text is never copied); Delete on the selected channel asks
  // the menu's question.
  void keysRunTheChannelCommands() {
    ChannelGui gui;
    gui.AddChannel(2, "440");
    gui.ClickCell(2, 1);
    // Clicking column 1 puts the focus in the grid's text editor, and Ctrl+C there still copies
    // the whole channel.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(gui.grid()->Text1));
    QTest::keyClick(gui.grid()->Text1, Qt::Key_C, Qt::ControlModifier);
    QTRY_VERIFY(gui.ctx.ws.ClipFull);

    gui.ClickCell(3, 1);
    AnswerConfirm(false, false);  // overwrite, do not insert
    // This pastes the 440 channel over row 3.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(Rx(gui, 3), QStringLiteral("44000000"));

    // Brings the main window forward again so that clicking column 0 gives the grid the focus;
    // Delete is then sent to the grid.
    gui.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(gui.main.get()));
    gui.ClickCell(3, 0);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(gui.grid()->MSFlexGrid1));
    QString question;
    AnswerConfirm(false, false, &question);
    QTest::keyClick(gui.grid()->MSFlexGrid1, Qt::Key_Delete);
    QTRY_COMPARE(Rx(gui, 3), QStringLiteral("-"));
    QCOMPARE(question, gui.ctx.LangText(25002));
  }

  // Delete in a text box of another window edits that box, not the channels.
  void deleteOutsideTheGridLeavesTheChannels() {
    // The edit window's text box has the focus, so Delete removes a character there. No question
    // appears and channel 1 keeps 435.
    ChannelGui gui;
    gui.DoubleClickCell(1, 10);
    QTRY_VERIFY(gui.edit());
    gui.edit()->Text1->setFocus();
    QTest::keyClick(gui.edit()->Text1, Qt::Key_Home);
    QTest::keyClick(gui.edit()->Text1, Qt::Key_Delete);
    ChannelGui::WaitForCommand();
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(Rx(gui, 1), QStringLiteral("43500000"));
  }

  void preferencesCommandSwitchesTheTransmitColumn() {
    ChannelGui gui;
    // The edit window is opened first so the test can check that it follows the preference too.
    gui.DoubleClickCell(1, 10);
    QTRY_VERIFY(gui.edit());
    gui.ClickCell(1, 0);
    ChannelGui::WhenModal(QStringLiteral("FrmHabits"), [](QDialog* dialog) {
      // Check1_4 turns on UseOffset. The grid's column 2 then gets the offset header and shows
      // "0.00000", and the edit window's label and box switch with it.
      dialog->findChild<QCheckBox*>(QStringLiteral("Check1_4"))->setChecked(true);
      QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("CommandOK")), Qt::LeftButton);
    });
    ChooseFromMenuBar(gui, "MnuCHHabits", "mnuSet");
    QVERIFY(gui.ctx.ws.preferences.UseOffset);
    QCOMPARE(gui.grid()->MSFlexGrid1->horizontalHeaderItem(2)->text(), gui.ctx.LangText(14100));
    QCOMPARE(gui.grid()->CellText(1, 2), QStringLiteral("0.00000"));
    QCOMPARE(gui.edit()->Label2[1]->text(), gui.ctx.LangText(15100));
    QCOMPARE(gui.edit()->Text2->text(), QStringLiteral("0.00000"));
  }
};

// QTEST_MAIN creates the application and runs every private slot in turn. The .moc include
// supplies the meta-object code that Q_OBJECT needs for a class defined in a .cpp file.
QTEST_MAIN(ChannelMenuCommandsTest)
#include "channel_menu_commands_test.moc"
