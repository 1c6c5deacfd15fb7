// The channel edit window driven by keys and clicks: following the grid,
// the empty channel, the name typed through six boxes, the ID code, the
// lockout list and the transmit field's two forms.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "channel_gui_fixture.h"

using veltro::test::ChannelGui;

namespace {

// Opens the edit window from the grid's edit column of a row.
veltro::app::FrmCHInfoEdit* OpenEditWindow(ChannelGui& gui, int row) {
  gui.DoubleClickCell(row, 10);
  return gui.edit();
}

// Every field except the receive frequency and the selector.
QList<QWidget*> ChannelFields(veltro::app::FrmCHInfoEdit* edit) {
  QList<QWidget*> fields{edit->Text2, edit->Text4};
  for (QWidget* w : edit->Text3) fields.append(w);
  for (QWidget* w : edit->Combo2) fields.append(w);
  for (QWidget* w : edit->Check1) fields.append(w);
  return fields;
}

// Chooses a list entry by keyboard.
void ChooseEntry(QComboBox* list, int index) {
  list->setFocus();
  while (list->currentIndex() < index) QTest::keyClick(list, Qt::Key_Down);
  while (list->currentIndex() > index) QTest::keyClick(list, Qt::Key_Up);
}

}  // namespace

class ChannelEditWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void followsTheGridAndDisablesAnEmptyChannel() {
    ChannelGui gui;
    auto* edit = OpenEditWindow(gui, 1);
    QVERIFY(edit);
    QCOMPARE(edit->Combo1->currentText(), QStringLiteral("1"));
    QCOMPARE(edit->Text1->text(), QStringLiteral("435.00000"));
    for (QWidget* field : ChannelFields(edit)) {
      if (field != edit->Check1[3]) QVERIFY2(field->isEnabled(), qPrintable(field->objectName()));
    }
    // Reverse and talk-around share a mode: only the one of the mode is open.
    QVERIFY(edit->Check1[4]->isEnabled());
    QVERIFY(!edit->Check1[3]->isEnabled());

    // Entering a cell of another (empty) channel in the grid switches the window.
    gui.ClickCell(7, 1);
    QCOMPARE(edit->EditChannel(), 7);
    QVERIFY(edit->Text1->text().isEmpty());
    QVERIFY(edit->Text1->isEnabled());
    for (QWidget* field : ChannelFields(edit)) QVERIFY2(!field->isEnabled(), qPrintable(field->objectName()));
    QCOMPARE(edit->Combo2[0]->currentIndex(), -1);

    // A receive frequency typed there creates the channel and opens the other fields.
    edit->Text1->setFocus();
    ChannelGui::TypeEnter(edit->Text1, QStringLiteral("438.5"));
    QVERIFY(gui.channel(7));
    QCOMPARE(edit->Text1->text(), QStringLiteral("438.50000"));
    QCOMPARE(edit->Text2->text(), QStringLiteral("438.50000"));
    QCOMPARE(gui.grid()->CellText(7, 1), QStringLiteral("438.50000"));
    QVERIFY(edit->Combo2[2]->isEnabled());
    QCOMPARE(edit->Combo2[2]->currentIndex(), 2);  // new channels transmit on high power
  }

  void selectorChoosesTheChannelAndTheGridFollows() {
    ChannelGui gui;
    gui.AddChannel(12, "440");
    auto* edit = OpenEditWindow(gui, 1);
    QVERIFY(edit);
    edit->Combo1->setFocus();
    ChooseEntry(edit->Combo1, 11);
    QCOMPARE(edit->EditChannel(), 12);
    QCOMPARE(edit->Text1->text(), QStringLiteral("440.00000"));
    QCOMPARE(gui.grid()->EditCell().y(), 12);
    // The grid's editors are put away: none covers a row it would not store to.
    QVERIFY(!gui.grid()->Text1->isVisible());
    // A change stored here shows in the grid's row.
    ChooseEntry(edit->Combo2[2], 0);
    QCOMPARE(int(gui.channel(12)->TxPower), 0);
    QCOMPARE(gui.grid()->CellText(12, 6), gui.ctx.LangText(14014));
    QCOMPARE(edit->EditChannel(), 12);
  }

  void nameIsTypedStraightThroughTheSixBoxes() {
    ChannelGui gui;
    auto* edit = OpenEditWindow(gui, 1);
    QVERIFY(edit);
    QTest::mouseClick(edit->Text3[0], Qt::LeftButton);
    QTRY_VERIFY(edit->Text3[0]->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("-"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("b"));
    QCOMPARE(edit->Text3[0]->text(), QStringLiteral("A"));
    QCOMPARE(edit->Text3[1]->text(), QStringLiteral("B"));
    QTRY_VERIFY(edit->Text3[2]->hasFocus());
    QTest::keyClick(edit->Text3[2], Qt::Key_Return);
    QCOMPARE(QByteArray(gui.channel(1)->ChName.raw().data(), 6), QByteArray("AB    "));
    QCOMPARE(gui.grid()->CellText(1, 3), QStringLiteral("AB"));
  }

  void shortIdCodeIsStoredAsZeros() {
    struct Case {
      bool dtmfSignalling;
      const char* typed;
      const char* stored;
    };
    for (const Case& c : {Case{false, "12", "000"}, Case{false, "12345", "12345"}, Case{true, "12345", "123"}}) {
      ChannelGui gui;
      gui.doc().RadioSettings.Dtmf.DtmfSignalling = c.dtmfSignalling ? 1 : 0;
      gui.AddChannel(2, "440");
      auto* edit = OpenEditWindow(gui, 2);
      QVERIFY(edit);
      edit->Text4->setFocus();
      QTest::keyClicks(edit->Text4, QStringLiteral("x") + QLatin1String(c.typed));
      QTest::keyClick(edit->Text4, Qt::Key_Return);
      QCOMPARE(QString::fromStdString(gui.channel(2)->IdCode.Cut()), QLatin1String(c.stored));
    }
  }

  void lockoutOnToneFollowsTheWatchedTone() {
    ChannelGui gui;
    auto* edit = OpenEditWindow(gui, 1);
    QVERIFY(edit);
    QComboBox* lockout = edit->Combo2[6];
    QCOMPARE(lockout->count(), 2);  // no decode tone: no "on tone" entry
    ChooseEntry(edit->Combo2[0], 5);
    QCOMPARE(lockout->count(), 3);
    ChooseEntry(lockout, 2);
    QCOMPARE(int(gui.channel(1)->BusyLock), 2);

    // Decode tone off: the lockout falls back to entry 1 and entry 2 goes.
    ChooseEntry(edit->Combo2[0], 0);
    QCOMPARE(int(gui.channel(1)->BusyLock), 1);
    QCOMPARE(lockout->count(), 2);
    QCOMPARE(lockout->currentIndex(), 1);

    // Reversed, the encode tone (still set) is watched instead.
    edit->Check1[4]->setFocus();
    QTest::keyClick(edit->Check1[4], Qt::Key_Space);
    QCOMPARE(int(gui.channel(1)->Reverse), 1);
    QCOMPARE(lockout->count(), 3);
  }

  void transmitFieldSwitchesBetweenFrequencyAndOffset() {
    ChannelGui gui;
    auto* edit = OpenEditWindow(gui, 1);
    QVERIFY(edit);
    edit->Text2->setFocus();
    edit->Text2->selectAll();
    ChannelGui::TypeEnter(edit->Text2, QStringLiteral("440"));
    QCOMPARE(edit->Text2->text(), QStringLiteral("440.00000"));
    edit->ReShowEditTxFre(true);
    QCOMPARE(edit->Text2->text(), QStringLiteral("+5.00000"));
    QCOMPARE(edit->Label2[1]->text(), gui.ctx.LangText(15100));
    edit->ReShowEditTxFre(false);
    QCOMPARE(edit->Text2->text(), QStringLiteral("440.00000"));
    QCOMPARE(edit->Label2[1]->text(), gui.ctx.LangText(15003));
  }

  void labelsEndJustLeftOfTheirFields() {
    ChannelGui gui;
    auto* edit = OpenEditWindow(gui, 1);
    QVERIFY(edit);
    const int gap = qRound(100 * edit->logicalDpiX() / 1440.0);
    QCOMPARE(edit->Label2[0]->geometry().right() + 1, edit->Text1->x() - gap);
    QCOMPARE(edit->Label3[9]->geometry().right() + 1, edit->Combo2[9]->x() - gap);
    // Every control lies inside the window, the reverse / talk-around ones too.
    for (QWidget* w : ChannelFields(edit)) QVERIFY2(edit->rect().contains(w->geometry()), qPrintable(w->objectName()));
  }
};

QTEST_MAIN(ChannelEditWindowTest)
#include "channel_edit_window_test.moc"
