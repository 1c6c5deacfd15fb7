// The main window's channel commands: run 20 ms after the click, the last
// of two quick ones only, with the moved row kept in view.
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>

#include "core/channels/command_states.h"
#include "gui/support/dialogs_test_support.h"
#include "gui/support/main_window_fixture.h"

using veltro::test::ClickToolButton;
using veltro::test::MainFixture;

namespace {

bool HasChannel(const veltro::core::RadioDocument& doc, int ch) {
  for (int position = 1; position <= doc.ChannelCount; ++position) {
    if (doc.Channel(position).ChannelNo == ch) return true;
  }
  return false;
}

// Sixteen template channels, the channel buttons shown as the grid shows them.
void LoadWithChannels(MainFixture& f) {
  f.Load();
  f.ctx().ws.KeepTemplateChannels = true;
  f.main().ToolbarNewFile();
  f.main().ShowCHInfo(true);
  f.main().ApplyChannelCommandStates(veltro::core::UpdateChannelCommandStates(f.ctx().ws, 1));
  f.ctx().ws.preferences.DeleteNoPrompt = true;
  f.ctx().ws.preferences.DeleteShift = false;
}

}  // namespace

class ChannelCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { veltro::test::IsolateUserFolders(); }

  void commandRunsAfterTheTimer() {
    MainFixture f;
    LoadWithChannels(f);
    ClickToolButton(f.main(), "CHDelete");
    // Not yet: the grid first commits its edit, the command follows.
    QVERIFY(HasChannel(f.ctx().ws.document, 1));
    QCOMPARE(f.log.commits, 1);
    QTRY_VERIFY(!HasChannel(f.ctx().ws.document, 1));
    QVERIFY(!f.grid()->codeMove);
  }

  void onlyTheLastOfTwoQuickCommandsRuns() {
    MainFixture f;
    LoadWithChannels(f);
    ClickToolButton(f.main(), "CHDelete");
    ClickToolButton(f.main(), "CHCopy");
    QTRY_VERIFY(f.ctx().ws.ClipFull);
    QTest::qWait(50);
    QVERIFY(HasChannel(f.ctx().ws.document, 1));
  }

  void moveKeepsTheRowInView_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("newRow");
    QTest::addColumn<int>("newTop");
    QTest::newRow("up, above the view") << "CHMoveUp" << 5 << 5 << 4 << 4;
    QTest::newRow("up, inside the view") << "CHMoveUp" << 5 << 1 << 4 << 1;
    QTest::newRow("up from 1 wraps to 128") << "CHMoveUp" << 1 << 1 << 128 << 128;
    QTest::newRow("down, below the view") << "CHMoveDown" << 10 << 1 << 11 << 2;
    QTest::newRow("down, inside the view") << "CHMoveDown" << 3 << 1 << 4 << 1;
    QTest::newRow("down from 128 wraps to 1") << "CHMoveDown" << 128 << 119 << 1 << 1;
  }
  void moveKeepsTheRowInView() {
    QFETCH(QString, key);
    QFETCH(int, row);
    QFETCH(int, top);
    MainFixture f;
    LoadWithChannels(f);
    // Moves are offered for every row here; which rows may move is the grid's business.
    veltro::core::ChannelCommandStates all;
    all.moveUp = all.moveDown = true;
    f.main().ApplyChannelCommandStates(all);
    f.grid()->row = row;
    f.grid()->top = top;
    f.grid()->visible = 10;
    ClickToolButton(f.main(), qPrintable(key));
    QFETCH(int, newRow);
    QFETCH(int, newTop);
    QTRY_COMPARE(f.grid()->row, newRow);
    QCOMPARE(f.grid()->top, newTop);
    QCOMPARE(f.grid()->oldTop, newTop);
    QVERIFY(!f.grid()->codeMove);
  }

  // Command 8: the preferences dialog; a changed offset display re-shows the
  // transmit column of the open grid.
  void preferencesReshowTheTransmitColumn_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<bool>>("reshown");
    QTest::newRow("OK") << "CommandOK" << QList<bool>{true};
    QTest::newRow("Cancel") << "CommandCancel" << QList<bool>{};
  }
  void preferencesReshowTheTransmitColumn() {
    QFETCH(QString, button);
    MainFixture f;
    f.Load();
    bool answered = false;
    veltro::test::WhenModalShown(QStringLiteral("FrmHabits"), [button, &answered](QDialog* dialog) {
      QTest::mouseClick(dialog->findChild<QCheckBox*>(QStringLiteral("Check1_4")), Qt::LeftButton);
      QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
      answered = true;
    });
    veltro::test::ChooseMenuItem(f.main(), "mnuSet", "MnuCHHabits");
    // The dialog opens from the command timer, after the menu has closed.
    QTRY_VERIFY(answered);
    QTest::qWait(10);
    QFETCH(QList<bool>, reshown);
    QCOMPARE(QList<bool>(f.log.txColumnShows.begin(), f.log.txColumnShows.end()), reshown);
    QCOMPARE(f.ctx().ws.preferences.UseOffset, !reshown.isEmpty());
  }
};

QTEST_MAIN(ChannelCommandsTest)
#include "channel_commands_test.moc"
