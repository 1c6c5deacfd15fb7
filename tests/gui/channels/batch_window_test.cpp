// The batch window driven by keys and clicks: the two pages, the field
// choice kept in BatchFun.ini, the enabling rules, normalising the inputs,
// and applying steps, wrap-around and clearing to the channel table.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "app/channels/frm_ch_batch.h"
#include "channel_gui_fixture.h"
#include "core/shell/settings_paths.h"

using veltro::app::FrmCHBatch;
using veltro::test::ChannelGui;

namespace {

// Clicks a check box or option on its indicator.
void Tick(QAbstractButton* button) {
  // The point is half the button's height in from the left and top edges, which falls in the
  // square at the start of the button rather than at the centre of a possibly wide widget.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->height() / 2, button->height() / 2));
}

// Focusing first and selecting all makes the typed text replace what the box held; without
// selectAll the keys would be appended to the old value.
void Type(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, text);
}

// The window with the given fields chosen on its selection page.
std::unique_ptr<FrmCHBatch> OpenBatch(ChannelGui& gui, std::initializer_list<int> fields) {
  // The first click of CommandFun turns to the field selection page, where Check2 is indexed by
  // field number, and the second turns back to the input page; each tick is also written to
  // BatchFun.ini.
  auto batch = std::make_unique<FrmCHBatch>(*gui.main);
  batch->show();
  QTest::mouseClick(batch->CommandFun, Qt::LeftButton);
  for (int field : fields) Tick(batch->Check2[static_cast<std::size_t>(field)]);
  QTest::mouseClick(batch->CommandFun, Qt::LeftButton);
  return batch;
}

void UseRange(FrmCHBatch& batch, const QString& from, const QString& to) {
  // Option1[1] chooses a channel range; the Text1 boxes stay disabled until it is ticked, so it
  // must come before the typing.
  Tick(batch.Option1[1]);
  Type(batch.Text1[0], from);
  Type(batch.Text1[1], to);
}

QStringList GridColumn(ChannelGui& gui, int col, int from, int to) {
  // Rows are taken from and to inclusive, and row numbers match channel numbers, so
  // GridColumn(gui, 1, 1, 5) lists channels 1 to 5.
  QStringList cells;
  for (int row = from; row <= to; ++row) cells.append(gui.grid()->CellText(row, col));
  return cells;
}

}  // namespace

class BatchWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void receiveFrequencyStepsOverTheRange() {
    ChannelGui gui;
    // Only channel 1 exists at first; channels 2 to 4 are created by the apply because a receive
    // frequency is set.
    auto batch = OpenBatch(gui, {0});
    UseRange(*batch, QStringLiteral("1"), QStringLiteral("4"));
    Type(batch->Text2[0], QStringLiteral("435.000"));
    Type(batch->Text2[1], QStringLiteral("25"));
    QTest::mouseClick(batch->CommandApply, Qt::LeftButton);
    // Channel n of the range gets 435.000 plus (n - 1) steps of 25 kHz, so channel 4 gets 435.000
    // + 0.075 = 435.07500; channel 5 lies outside the range and stays blank.
    QCOMPARE(GridColumn(gui, 1, 1, 5),
             (QStringList{QStringLiteral("435.00000"), QStringLiteral("435.02500"), QStringLiteral("435.05000"),
                          QStringLiteral("435.07500"), QString()}));
    QCOMPARE(batch->Text2[0]->text(), QStringLiteral("435.00000"));
    QVERIFY(batch->isVisible());  // the window stays open
  }

  void stepOfSevenKilohertzBecomesFive() {
    ChannelGui gui;
    auto batch = OpenBatch(gui, {0});
    UseRange(*batch, QStringLiteral("1"), QStringLiteral("3"));
    Type(batch->Text2[0], QStringLiteral("435"));
    Type(batch->Text2[1], QStringLiteral("7"));
    QTest::keyClick(batch->Text2[1], Qt::Key_Return);  // normalises and moves on
    QCOMPARE(batch->Text2[1]->text(), QStringLiteral("5"));
    QVERIFY(!batch->Text2[1]->hasFocus());
    for (const char* kept : {"6.25", "12.5"}) {
      Type(batch->Text2[1], QLatin1String(kept));
      QTest::keyClick(batch->Text2[1], Qt::Key_Tab);
      QCOMPARE(batch->Text2[1]->text(), QLatin1String(kept));
    }
    // No key leaves the box this time: Apply itself turns the 7 into 5, as the 5 kHz steps in the
    // grid show.
    Type(batch->Text2[1], QStringLiteral("7"));
    QTest::mouseClick(batch->CommandApply, Qt::LeftButton);
    QCOMPARE(GridColumn(gui, 1, 1, 3),
             (QStringList{QStringLiteral("435.00000"), QStringLiteral("435.00500"), QStringLiteral("435.01000")}));
    // Steps are capped at 1000 kHz while typing.
    Type(batch->Text2[1], QStringLiteral("2500"));
    // No Return or Tab is pressed here, so the cap is applied as each key arrives.
    QCOMPARE(batch->Text2[1]->text(), QStringLiteral("1000"));
  }

  void decodeToneWrapsAroundTheList() {
    ChannelGui gui;
    gui.AddChannel(2, "440");
    auto batch = OpenBatch(gui, {2, 3});
    UseRange(*batch, QStringLiteral("1"), QStringLiteral("2"));
    batch->Combo1[0]->setFocus();
    QTest::keyClick(batch->Combo1[0], Qt::Key_End);
    // End goes to the last entry, so four Ups landing on 1070 put the last at 1074: the list holds
    // 1075 entries, which is why channel 2's 1070 + 10 wraps to 1075 less, namely 5.
    for (int i = 0; i < 4; ++i) QTest::keyClick(batch->Combo1[0], Qt::Key_Up);
    QCOMPARE(batch->Combo1[0]->currentIndex(), 1070);
    Type(batch->Text2[5], QStringLiteral("10"));
    QTest::mouseClick(batch->CommandApply, Qt::LeftButton);
    QCOMPARE(int(gui.channel(1)->RxTone), 1070);
    QCOMPARE(int(gui.channel(2)->RxTone), 5);  // 1080 - 1075
    QCOMPARE(int(gui.channel(2)->TxTone), 5);  // encode same as decode
    QCOMPARE(gui.grid()->CellText(2, 4), QStringLiteral("77.0"));
  }

  void numberedNamesAndIdCodes() {
    ChannelGui gui;
    gui.AddChannel(2, "440");
    gui.AddChannel(3, "445");
    auto batch = OpenBatch(gui, {4, 5});
    UseRange(*batch, QStringLiteral("1"), QStringLiteral("3"));
    Tick(batch->Option6[1]);
    // The name prefix is turned to upper case as it is typed; the numbered names count up from 01
    // keeping its two digits.
    Type(batch->Text2[7], QStringLiteral("ch"));
    QCOMPARE(batch->Text2[7]->text(), QStringLiteral("CH"));  // names are upper case
    Type(batch->Text2[8], QStringLiteral("01"));
    Type(batch->Text2[9], QStringLiteral("1"));
    Type(batch->Text2[10], QStringLiteral("998"));
    Type(batch->Text2[11], QStringLiteral("1"));
    QTest::mouseClick(batch->CommandApply, Qt::LeftButton);
    QCOMPARE(GridColumn(gui, 3, 1, 3),
             (QStringList{QStringLiteral("CH01"), QStringLiteral("CH02"), QStringLiteral("CH03")}));
    QStringList ids;
    for (int ch = 1; ch <= 3; ++ch) ids.append(QString::fromStdString(gui.channel(ch)->IdCode.Cut()));
    // The ID codes count up from 998 and wrap past 999 to 000, keeping three digits.
    QCOMPARE(ids, (QStringList{QStringLiteral("998"), QStringLiteral("999"), QStringLiteral("000")}));
  }

  void clearingRemovesTheChannelsOutsideTheRange() {
    ChannelGui gui;
    for (int ch : {9, 10, 15, 20, 21, 128}) gui.AddChannel(ch, "440");
    auto batch = OpenBatch(gui, {6});
    // The clearing box stays disabled until a range is chosen.
    QVERIFY(!batch->Check4->isEnabled());
    UseRange(*batch, QStringLiteral("10"), QStringLiteral("20"));
    QVERIFY(batch->Check4->isEnabled());
    Tick(batch->Check4);
    batch->Combo1[2]->setFocus();
    QTest::keyClick(batch->Combo1[2], Qt::Key_Down);  // middle power
    QTest::mouseClick(batch->CommandApply, Qt::LeftButton);
    QStringList left;
    // The document's slots need not be in channel order, so the numbers are sorted before
    // comparing.
    for (int i = 1; i <= gui.doc().ChannelCount; ++i) left.append(QString::number(gui.doc().Channel(i).ChannelNo));
    std::sort(left.begin(), left.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    // Channels 1, 9, 21 and 128 lie outside 10 to 20 and are removed; inside the range only the
    // channels that already existed remain, since a power change creates none.
    QCOMPARE(left, (QStringList{QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20")}));
    QCOMPARE(int(gui.channel(15)->TxPower), 1);
    QVERIFY(gui.grid()->CellText(1, 1).isEmpty());
    QVERIFY(gui.grid()->CellText(128, 1).isEmpty());
    QCOMPARE(gui.grid()->CellText(15, 6), gui.ctx.LangText(14015));
  }

  void otherFieldsNeverCreateChannels() {
    ChannelGui gui;
    auto batch = OpenBatch(gui, {6, 14});
    Tick(batch->Check1[0]);
    // No range is chosen here, so the default choice applies; channel 1 is changed but no other
    // channel is added.
    QTest::mouseClick(batch->CommandApply, Qt::LeftButton);
    QCOMPARE(int(gui.doc().ChannelCount), 1);
    QCOMPARE(int(gui.channel(1)->ScanSkip), 1);
  }

  void lockoutOffersOnlyTheValuesTheFieldHolds() {
    ChannelGui gui;
    // A decode tone on channel 1 adds the third lockout entry; End then picks entry 2.
    gui.ctx.ws.document.Channel(1).RxTone = 5;
    auto batch = OpenBatch(gui, {10});
    QCOMPARE(batch->Combo1[6]->count(), 3);
    batch->Combo1[6]->setFocus();
    QTest::keyClick(batch->Combo1[6], Qt::Key_End);
    QTest::mouseClick(batch->CommandApply, Qt::LeftButton);
    QCOMPARE(int(gui.channel(1)->BusyLock), 2);
  }

  void fieldChoiceIsKeptInBatchFun() {
    ChannelGui gui;
    const QString path = QString::fromStdString(veltro::core::BatchFunFilePath(gui.ctx.folders().store));
    const auto stored = [&path] {
      QFile file(path);
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    auto batch = OpenBatch(gui, {3});
    // BatchFun.ini holds one byte per field, 21 in all, 1 for chosen and 0 otherwise; choosing
    // only field 3 stores a single 1 at offset 3.
    QByteArray expected(21, '\0');
    expected[3] = 1;
    QCOMPARE(stored(), expected);
    // The input page shows only the inputs of the chosen fields.
    QVERIFY(batch->Label3[3]->isVisible());
    QVERIFY(!batch->Label3[2]->isVisible());
    QVERIFY(!batch->Check1[0]->isVisible());

    QTest::mouseClick(batch->CommandFun, Qt::LeftButton);
    QVERIFY(batch->Frame2->isVisible());
    QCOMPARE(batch->CommandFun->text(), gui.ctx.LangText(26006));
    QTest::mouseClick(batch->CommandSelAll, Qt::LeftButton);
    QCOMPARE(stored(), QByteArray(21, '\1'));
    QTest::mouseClick(batch->CommandSelNone, Qt::LeftButton);
    QCOMPARE(stored(), QByteArray(21, '\0'));
    QTest::mouseClick(batch->CommandFun, Qt::LeftButton);
    QVERIFY(batch->Frame1->isVisible());
    QCOMPARE(batch->CommandFun->text(), gui.ctx.LangText(26005));
    QVERIFY(!batch->Label3[3]->isVisible());

    // A window opened later shows the choice as it was left.
    gui.ctx.BatchFlags[7] = 1;
    FrmCHBatch again(*gui.main);
    QVERIFY(again.Check2[7]->isChecked());
    QVERIFY(!again.Check2[3]->isChecked());
  }

  void inputsAreEnabledByTheirOptions() {
    ChannelGui gui;
    auto batch = OpenBatch(gui, {0, 1, 2, 3, 4});
    QVERIFY(!batch->Text1[0]->isEnabled());
    // Transmit side: default, offset, start frequency.
    struct Case {
      int option;
      bool offset, start;
    };
    // Option 1 opens only the offset box and its option, option 2 only the start frequency pair,
    // and option 0 neither; option 0 comes last, so the loop ends with all of them closed.
    for (const Case& c : {Case{1, true, false}, Case{2, false, true}, Case{0, false, false}}) {
      Tick(batch->Option3[static_cast<std::size_t>(c.option)]);
      QCOMPARE(batch->Text2[2]->isEnabled(), c.offset);
      QCOMPARE(batch->Option4[0]->isEnabled(), c.offset);
      QCOMPARE(batch->Text2[3]->isEnabled(), c.start);
      QCOMPARE(batch->Text2[4]->isEnabled(), c.start);
      QCOMPARE(batch->Option5[1]->isEnabled(), c.start);
    }
    // Random decode tone: no start, interval or direction.
    Tick(batch->Check3[0]);
    QVERIFY(!batch->Combo1[0]->isEnabled());
    QVERIFY(!batch->Text2[5]->isEnabled());
    QVERIFY(!batch->Option9[0]->isEnabled());
    // Encode tone: same as decode, random, or its own inputs.
    QVERIFY(!batch->Check3[1]->isEnabled());
    QVERIFY(!batch->Combo1[1]->isEnabled());
    Tick(batch->Check3[2]);
    QVERIFY(batch->Check3[1]->isEnabled());
    QVERIFY(batch->Combo1[1]->isEnabled());
    Tick(batch->Check3[1]);
    QVERIFY(!batch->Combo1[1]->isEnabled());
    QVERIFY(!batch->Text2[6]->isEnabled());
    // Names: the number inputs only for numbered names.
    QVERIFY(!batch->Text2[8]->isEnabled());
    Tick(batch->Option6[1]);
    QVERIFY(batch->Text2[8]->isEnabled());
    QVERIFY(batch->Option7[1]->isEnabled());
  }

  void rangeBoxesStayWithinTheChannels() {
    ChannelGui gui;
    auto batch = OpenBatch(gui, {});
    Tick(batch->Option1[1]);
    // The range boxes correct as the keys arrive: 200 above the last channel becomes 128, 0
    // becomes 1, and the letter in "a5" is dropped.
    Type(batch->Text1[1], QStringLiteral("200"));
    QCOMPARE(batch->Text1[1]->text(), QStringLiteral("128"));
    Type(batch->Text1[0], QStringLiteral("0"));
    QCOMPARE(batch->Text1[0]->text(), QStringLiteral("1"));
    Type(batch->Text1[0], QStringLiteral("a5"));
    QCOMPARE(batch->Text1[0]->text(), QStringLiteral("5"));
  }

  void menuOpensTheWindowModally() {
    ChannelGui gui;
    // Field 14 is chosen through the context before the window exists, so the modal window opens
    // with Check1[0] already on its input page.
    gui.ctx.BatchFlags[14] = 1;
    // The callback is set before the menu click because the window is modal: it must tick, apply
    // and close from inside the window's run, and closing it lets the test go on to its checks.
    ChannelGui::WhenModal(QStringLiteral("FrmCHBatch"), [](QDialog* dialog) {
      auto* batch = static_cast<FrmCHBatch*>(dialog);
      Tick(batch->Check1[0]);
      QTest::mouseClick(batch->CommandApply, Qt::LeftButton);
      QTest::mouseClick(batch->CommandClose, Qt::LeftButton);
    });
    QMenuBar* bar = gui.main->menuBar();
    auto* menu = gui.main->findChild<QMenu*>(QStringLiteral("mnuEdit"));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    // The menu pops up through the event loop, so the test waits for it before clicking its item.
    QTRY_VERIFY(menu->isVisible());
    auto* item = gui.main->findChild<QAction*>(QStringLiteral("MnuCHBatch"));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QTRY_COMPARE(int(gui.channel(1)->ScanSkip), 1);
    QCOMPARE(gui.grid()->CellText(1, 7), gui.ctx.LangText(14018));
    QVERIFY(!QApplication::activeModalWidget());
  }
};

// Q_OBJECT in this source file needs the generated .moc included after the class.
QTEST_MAIN(BatchWindowTest)
#include "batch_window_test.moc"
