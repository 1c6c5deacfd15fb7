// FrmScan and FrmKey driven by keys: the revert channels each priority mode
// offers, the short-press lists without code 11, the scan function that
// needs scanning on, and scanning switched off in the scan window while the
// key window is open.
#include "app/editors/key_settings_window.h"
#include "app/editors/scan_settings_window.h"
#include "editor_rig.h"

using veltro::app::FrmKey;
using veltro::app::FrmScan;
using veltro::test::ChannelGui;
using veltro::test::ChooseEntry;
using veltro::test::Control;
using veltro::test::EditorRig;

class ScanKeyWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // A stored revert channel that the priority mode does not offer is reset to 0 on show, and a
  // mode change that removes the current entry resets it the same way.
  void revertChannelFollowsThePriorityMode() {
    EditorRig rig;
    auto& scan = rig.settings().Scan;
    scan.ScanWorkMode = 1;
    scan.PriorityMode = 1;
    scan.RevertCh = 3;  // priority 2: not offered while only priority 1 is watched
    scan.ScanBackTimeA = 12;
    scan.RxResumeDelay = 0;
    auto window = rig.Open<FrmScan>();

    QComboBox* revert = Control(window.get(), "Combo1_6");
    // The counts checked are 4 with priority off, 6 with PriorityMode 1 and 8 with entry 3, so
    // RevertCh 7 exists only in the last.
    QCOMPARE(revert->count(), 6);
    QCOMPARE(revert->currentIndex(), 0);
    QCOMPARE(int(scan.RevertCh), 0);
    // ScanBackTimeA 12 shows as 1.2, a tenth of the stored value; RxResumeDelay 0 shows as 0.1 and
    // is written back as 1.
    QCOMPARE(Control(window.get(), "Combo1_7")->currentText(), QStringLiteral("1.2"));
    QCOMPARE(Control(window.get(), "Combo1_9")->currentText(), QStringLiteral("0.1"));
    QCOMPARE(int(scan.RxResumeDelay), 1);
    // With ScanWorkMode 1, Combo1_3 is enabled but Combo1_5 is not.
    QVERIFY(Control(window.get(), "Combo1_3")->isEnabled());
    QVERIFY(!Control(window.get(), "Combo1_5")->isEnabled());

    ChooseEntry(Control(window.get(), "Combo1_1"), 3);  // both priority channels
    QCOMPARE(revert->count(), 8);
    ChooseEntry(revert, 7);
    QCOMPARE(int(scan.RevertCh), 7);
    // Off shrinks the list to 4 entries, so index 7 is gone, and both the list and RevertCh return
    // to 0.
    ChooseEntry(Control(window.get(), "Combo1_1"), 0);  // off: 7 is no longer offered
    QCOMPARE(revert->count(), 4);
    QCOMPARE(revert->currentIndex(), 0);
    QCOMPARE(int(scan.RevertCh), 0);
    QCOMPARE(int(scan.PriorityMode), 0);
  }

  // Turns scanning off through Combo1_0 and checks that this list is the only control left
  // enabled.
  void scanningOffDisablesEverythingButTheMode() {
    EditorRig rig;
    rig.settings().Scan.ScanWorkMode = 1;
    auto window = rig.Open<FrmScan>();
    QVERIFY(Control(window.get(), "Combo1_7")->isEnabled());
    ChooseEntry(Control(window.get(), "Combo1_0"), 0);
    for (const char* name :
         {"Combo1_1", "Combo1_3", "Combo1_5", "Combo1_6", "Combo1_7", "Combo1_8", "Combo1_9", "Combo1_10"}) {
      QVERIFY2(!Control(window.get(), name)->isEnabled(), name);
    }
    QVERIFY(!Control<QCheckBox>(window.get(), "Check1")->isEnabled());
    QVERIFY(Control(window.get(), "Combo1_0")->isEnabled());
    // The change asks the views for exactly one reshow, of the keys, and for nothing else.
    QCOMPARE(rig.views.calls, std::vector<std::string>{"ReshowKeys"});
  }

  // Short-press lists leave out code 11, so from code 12 on the list index is one less than the
  // stored code.
  void shortPressListsSkipCode11() {
    EditorRig rig;
    auto& keys = rig.settings().Keys;
    keys.Pf1Short = 11;  // long press only
    keys.Pf1Long = 11;
    keys.Pf2Short = 12;
    keys.LongPressTime = 9;
    auto window = rig.Open<FrmKey>();

    // Pf1Short 11 has no entry in the short list, so it shows index 0 and stores 0, while Pf1Long
    // keeps 11.
    QCOMPARE(Control(window.get(), "Combo1_1")->currentIndex(), 0);
    QCOMPARE(int(keys.Pf1Short), 0);
    QCOMPARE(Control(window.get(), "Combo1_0")->currentText(), rig.ctx.LangText(29051));
    QCOMPARE(int(keys.Pf1Long), 11);
    QComboBox* pf2Short = Control(window.get(), "Combo1_3");
    // With code 11 missing the list has 25 entries, and stored 12 shows at index 11.
    QCOMPARE(pf2Short->count(), 25);
    QCOMPARE(pf2Short->currentIndex(), 11);
    QCOMPARE(pf2Short->currentText(), rig.ctx.LangText(29052));
    // LongPressTime 9 shows as 1.0 and is written back as 10.
    QCOMPARE(Control(window.get(), "Combo1_9")->currentText(), QStringLiteral("1.0"));
    QCOMPARE(int(keys.LongPressTime), 10);

    // Index 12 stores 13 and index 11 stores 12, the index plus one past the gap.
    ChooseEntry(pf2Short, 12);
    QCOMPARE(int(keys.Pf2Short), 13);
    ChooseEntry(pf2Short, 11);
    QCOMPARE(int(keys.Pf2Short), 12);
  }

  // While ScanWorkMode is 0, choosing the scan function at index 5 puts Key3Long back to 0; once
  // scanning is on, the same choice is kept.
  void theScanFunctionSnapsBackWhileScanningIsOff() {
    EditorRig rig;
    auto window = rig.Open<FrmKey>();
    QComboBox* key3Long = Control(window.get(), "Combo1_4");
    ChooseEntry(key3Long, 4);
    QTest::keyClick(key3Long, Qt::Key_Down);  // onto the scan function
    QCOMPARE(key3Long->currentIndex(), 0);
    QCOMPARE(int(rig.settings().Keys.Key3Long), 0);

    // Changed directly in the record with no window involved; the next choice of index 5 is then
    // kept.
    rig.settings().Scan.ScanWorkMode = 1;
    ChooseEntry(key3Long, 5);
    QCOMPARE(int(rig.settings().Keys.Key3Long), 5);
  }

  // Scanning off in FrmScan clears the key functions set to code 5 in the open FrmKey, both in the
  // record and in its lists, and leaves code 7 on Key4Long as it was.
  void scanningOffInTheScanWindowClearsTheOpenKeyWindow() {
    ChannelGui gui;
    gui.doc().RadioSettings.Scan.ScanWorkMode = 1;
    gui.doc().RadioSettings.Keys.Pf2Long = 5;
    gui.doc().RadioSettings.Keys.Key6Short = 5;
    gui.doc().RadioSettings.Keys.Key4Long = 7;
    auto* keys = gui.main->ShowChildWindow(QStringLiteral("FrmKey"));
    QVERIFY(keys);
    QCOMPARE(Control(keys, "Combo1_2")->currentIndex(), 5);
    auto* scan = gui.main->ShowChildWindow(QStringLiteral("FrmScan"));

    ChooseEntry(Control(scan, "Combo1_0"), 0);
    QCOMPARE(int(gui.doc().RadioSettings.Keys.Pf2Long), 0);
    QCOMPARE(int(gui.doc().RadioSettings.Keys.Key6Short), 0);
    QCOMPARE(int(gui.doc().RadioSettings.Keys.Key4Long), 7);
    QCOMPARE(Control(keys, "Combo1_2")->currentIndex(), 0);
    QCOMPARE(Control(keys, "Combo1_13")->currentIndex(), 0);
    QCOMPARE(Control(keys, "Combo1_6")->currentIndex(), 7);
  }
};

QTEST_MAIN(ScanKeyWindowsTest)
#include "scan_key_windows_test.moc"
