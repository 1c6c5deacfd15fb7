// FrmDTMF driven by keys: what showing leaves in the record, the code boxes'
// key filter, and the signalling and memory changes reaching the channel
// edit window of a running main window.
#include <QTabWidget>

#include "app/editors/dtmf_settings_window.h"
#include "core/channels/channel_records.h"
#include "editor_rig.h"

using veltro::app::FrmDTMF;
using veltro::test::ChannelGui;
using veltro::test::ChooseEntry;
using veltro::test::Control;
using veltro::test::EditorRig;
using veltro::test::Items;

class DtmfWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Opens the window over settings that are partly out of range, and checks which values showing
  // resets to 0 and which it leaves as they were.
  void showsStoredStepsAndWritesBackWhatItCannotShow() {
    EditorRig rig;
    rig.settings().Dtmf.DtmfRate = 4;
    rig.settings().Dtmf.FirstDigitTime = 3;  // 150 ms: not offered
    rig.settings().Dtmf.DKey = 40;           // outside its list
    // Length 20 is set with only three digits stored, so the test can tell that the box shows
    // nothing rather than the digits.
    rig.settings().Dtmf.BotCode.CodeLen = 20;
    rig.settings().Dtmf.BotCode.Digits.Set("123");
    auto window = rig.Open<FrmDTMF>();

    QCOMPARE(Control(window.get(), "Combo1_0")->currentText(), QStringLiteral("200"));
    // 4 matches a list entry, so the record keeps it; the first-digit time and the D key below are
    // both written back as 0.
    QCOMPARE(rig.settings().Dtmf.DtmfRate, 4);
    QCOMPARE(Control(window.get(), "Combo1_1")->currentText(), QStringLiteral("0"));
    QCOMPARE(rig.settings().Dtmf.FirstDigitTime, 0);
    QCOMPARE(rig.settings().Dtmf.DKey, 0);
    // Checking both the count and the last text makes one entry too many or too few fail here.
    QCOMPARE(Control(window.get(), "Combo1_4")->count(), 17);
    QCOMPARE(Control(window.get(), "Combo1_4")->itemText(16), QStringLiteral("16s"));
    // A length the radio cannot hold shows empty and stays until edited.
    QCOMPARE(window->Text1[0]->text(), QString());
    QCOMPARE(rig.settings().Dtmf.BotCode.CodeLen, 20);
    // Control's template argument looks up the tab control by object name, and QVERIFY stops the
    // test before a null is used.
    auto* tabs = Control<QTabWidget>(window.get(), "SSTab1");
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 3);
    // The third tab's title is language text 18004 from the rig's context, so this check follows
    // the rig's language.
    QCOMPARE(tabs->tabText(2), rig.ctx.LangText(18004));

    // ChooseEntry steps with arrow keys, so every step goes through the list's change handler;
    // index 9 stores 10, the index plus one.
    ChooseEntry(Control(window.get(), "Combo1_0"), 9);
    QCOMPARE(rig.settings().Dtmf.DtmfRate, 10);
  }

  void codeBoxesTurnLowerCaseAToDUpAndRefuseOtherKeys() {
    EditorRig rig;
    auto window = rig.Open<FrmDTMF>();
    QLineEdit* bot = window->Text1[0];
    bot->setFocus();
    // Of these keys, lower-case a, d and b are shown upper case, while E, [, space and x are
    // dropped, which leaves the seven characters 1A2D*#B.
    QTest::keyClicks(bot, QStringLiteral("1a2dE[ x*#b"));
    QCOMPARE(bot->text(), QStringLiteral("1A2D*#B"));
    // CodeLen follows what the box keeps, so the seven kept characters give 7.
    QCOMPARE(rig.settings().Dtmf.BotCode.CodeLen, 7);
    QCOMPARE(rig.settings().Dtmf.BotCode.Digits.Cut(), std::string("1A2D*#B"));
    // Paste stays out; the box still holds what was typed.
    QTest::keyClick(bot, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(bot->text(), QStringLiteral("1A2D*#B"));
    // Enter moves on and is not typed.
    QTest::keyClick(bot, Qt::Key_Return);
    QVERIFY(!bot->hasFocus());

    // Text2[2] is the third memory box, and it stores into AutoDial[2].
    QLineEdit* memory = window->Text2[2];
    memory->setFocus();
    QTest::keyClicks(memory, QStringLiteral("123#"));
    QCOMPARE(rig.settings().Dtmf.AutoDial[2].CodeLen, 4);
    // Typing into a memory box records calls in the rig's views; the test needs at least two, and
    // the last must be ReshowAlertMemories.
    QVERIFY(rig.views.calls.size() >= 2);
    QCOMPARE(rig.views.calls.back(), std::string("ReshowAlertMemories"));
  }

  // Runs FrmDTMF inside a main window with the channel edit window open, so a change of signalling
  // must reach that window's ID code box.
  void switchingSignallingResetsLongIdCodesInTheOpenEditWindow() {
    ChannelGui gui;
    gui.AddChannel(1, "43500000");
    // Five digits, more than the three that the channel holds after the switch.
    veltro::core::FindChannel(gui.doc(), 1)->IdCode.Set("12345");
    gui.main->ShowChildWindow(QStringLiteral("FrmCHInfoEdit"));
    QVERIFY(gui.edit());
    QCOMPARE(gui.edit()->Text4->text(), QStringLiteral("12345"));
    auto* window = qobject_cast<FrmDTMF*>(gui.main->ShowChildWindow(QStringLiteral("FrmDTMF")));
    QVERIFY(window);
    // At the starting signalling Combo2_3 is disabled; choosing entry 1 below enables it.
    QVERIFY(!Control(window, "Combo2_3")->isEnabled());

    // Entry 1 stores DtmfSignalling 1, which sets channel 1's ID code to 000 with a maximum length
    // of 3 and reshows it in the edit window's Text4.
    ChooseEntry(Control(window, "Combo2_0"), 1);
    QCOMPARE(gui.doc().RadioSettings.Dtmf.DtmfSignalling, 1);
    QCOMPARE(gui.channel(1)->IdCode.Cut(), std::string("000"));
    QCOMPARE(int(gui.channel(1)->IdCodeMaxLen), 3);
    QCOMPARE(gui.edit()->Text4->text(), QStringLiteral("000"));
    QVERIFY(Control(window, "Combo2_3")->isEnabled());
  }

  // Selects memory 3 in the edit window's code list, then empties that memory in FrmDTMF; the list
  // must drop it and fall back to index 0.
  void emptyingAMemoryDropsItFromTheEditWindowsList() {
    ChannelGui gui;
    gui.AddChannel(1, "43500000");
    // AutoDial[2] holds the third memory, which the edit window's Combo2[8] lists as 3.
    veltro::core::StoreDtmfCode(gui.doc().RadioSettings.Dtmf.AutoDial[2], "123#");
    gui.main->ShowChildWindow(QStringLiteral("FrmCHInfoEdit"));
    QComboBox* codes = gui.edit()->Combo2[8];
    QVERIFY(Items(codes).contains(QStringLiteral("3")));
    ChooseEntry(codes, Items(codes).indexOf(QStringLiteral("3")));
    auto* window = qobject_cast<FrmDTMF*>(gui.main->ShowChildWindow(QStringLiteral("FrmDTMF")));

    QLineEdit* memory = window->Text2[2];
    memory->setFocus();
    // With everything selected, one Backspace empties the box, so CodeLen goes from 4 to 0.
    memory->selectAll();
    QTest::keyClick(memory, Qt::Key_Backspace);
    QCOMPARE(gui.doc().RadioSettings.Dtmf.AutoDial[2].CodeLen, 0);
    QVERIFY(!Items(codes).contains(QStringLiteral("3")));
    QCOMPARE(codes->currentIndex(), 0);
  }
};

QTEST_MAIN(DtmfWindowTest)
#include "dtmf_window_test.moc"
