// FrmAlert driven by keys (the memory list built from the auto-dial codes,
// the enable rules) and FrmRadioInfo filled after a radio-information read
// against the simulated radio, from the menu and from the tree.
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "app/editors/alert_settings_window.h"
#include "app/editors/radio_information_window.h"
#include "app/link/gui_radio_session.h"
#include "app/shell/demo_radio.h"
#include "core/editors/dtmf_settings_fields.h"
#include "editor_rig.h"
#include "gui/support/dialogs_test_support.h"
#include "gui/support/main_window_fixture.h"

using veltro::app::FrmAlert;
using veltro::app::FrmRadioInfo;
using veltro::test::ChannelGui;
using veltro::test::ChooseEntry;
using veltro::test::Control;
using veltro::test::EditorRig;
using veltro::test::Items;

namespace {

// An information block as a radio holds it: the texts at their offsets,
// blanks elsewhere.
veltro::core::Bytes InfoBlock() {
  // 512 bytes filled with blanks (0x20). The texts are placed at fixed offsets, with no bounds
  // check in put.
  veltro::core::Bytes info(512, 0x20);
  const auto put = [&info](std::size_t at, const std::string& text) {
    std::copy(text.begin(), text.end(), info.begin() + at);
  };
  put(0, "0086");
  put(16, "12-1-E-1");
  put(32, "001A");
  put(48, "SN-0042");
  // Writes 96 bytes at offset 96, filling bytes 96 to 191.
  put(96, std::string(96, 'r'));
  put(448, "DEALER7");
  return info;
}

bool WaitUntilIdle(veltro::app::GuiRadioSession& session) {
  QElapsedTimer clock;
  clock.start();
  while (session.SessionRunning() && clock.elapsed() < 30000) QTest::qWait(20);
  return !session.SessionRunning();
}

}  // namespace

class AlertInfoWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before every slot so the tests use isolated user folders.
  void initTestCase() { veltro::test::IsolateUserFolders(); }

  void memoryListOffersTheMemoriesThatHoldACode() {
    EditorRig rig;
    auto& alert = rig.settings().Alert;
    alert.AlarmType = 1;
    alert.AlarmIdType = 1;
    // The existing AlarmIdMemory points at memory 4, which is empty, so the window replaces it.
    alert.AlarmIdMemory = 4;  // empty
    veltro::core::StoreDtmfCode(rig.settings().Dtmf.AutoDial[1], "12");
    // Codes sit in AutoDial[1] and [6], and the list shows them one-based as M2 and M7.
    veltro::core::StoreDtmfCode(rig.settings().Dtmf.AutoDial[6], "77");
    auto window = rig.Open<FrmAlert>();

    QComboBox* memories = Control(window.get(), "Combo1_2");
    QCOMPARE(Items(memories), (QStringList{"M2", "M7"}));
    QCOMPARE(memories->currentText(), QStringLiteral("M2"));
    // The empty memory 4 was replaced by the first listed memory, M2, which writes 2 back.
    QCOMPARE(int(alert.AlarmIdMemory), 2);
    ChooseEntry(memories, 1);
    // Choosing the second entry stores memory 7.
    QCOMPARE(int(alert.AlarmIdMemory), 7);

    ChooseEntry(Control(window.get(), "Combo1_1"), 0);  // no ID code
    QCOMPARE(memories->count(), 0);
    // The list empties and the memory becomes 0.
    QCOMPARE(int(alert.AlarmIdMemory), 0);
    ChooseEntry(Control(window.get(), "Combo1_1"), 1);
    // Going back to an ID code rebuilds the list and selects M2 again.
    QCOMPARE(memories->currentText(), QStringLiteral("M2"));
    QCOMPARE(int(alert.AlarmIdMemory), 2);
  }

  void alarmTypeAndChannelSelectionChooseTheLists() {
    EditorRig rig;
    rig.settings().Alert.AlarmTime = 0;  // shows "1" and becomes 1
    auto window = rig.Open<FrmAlert>();
    QCOMPARE(Control(window.get(), "Combo1_3")->currentText(), QStringLiteral("1"));
    QCOMPARE(int(rig.settings().Alert.AlarmTime), 1);
    QVERIFY(Control(window.get(), "Combo1_3")->isEnabled());
    // At the start Combo1_3 is enabled and Combo1_4 is disabled.
    QVERIFY(!Control(window.get(), "Combo1_4")->isEnabled());

    // Alarm type entry 2 disables Combo1_3 and enables Combo1_1, Combo1_2, Combo1_4 and Combo1_5.
    ChooseEntry(Control(window.get(), "Combo1_0"), 2);
    QVERIFY(!Control(window.get(), "Combo1_3")->isEnabled());
    for (const char* name : {"Combo1_1", "Combo1_2", "Combo1_4", "Combo1_5"}) {
      QVERIFY2(Control(window.get(), name)->isEnabled(), name);
    }
    // Combo1_6 entry 1 disables Combo1_8.
    ChooseEntry(Control(window.get(), "Combo1_6"), 1);
    QVERIFY(!Control(window.get(), "Combo1_8")->isEnabled());
  }

  void radioInformationIsShownAfterAReadFromTheMenu() {
    veltro::test::TempDir dir;
    veltro::test::WriteBytes(dir.File("info.bin"), InfoBlock());
    // The simulated radio answers information reads with the block from info.bin.
    veltro::test::RadioSimulator radio({"--info", QString::fromStdString(dir.File("info.bin"))});
    QVERIFY2(radio.started(), qPrintable(radio.errors()));
    ChannelGui gui;
    // The session talks to the simulator's device.
    gui.ctx.options.portDevice = radio.device();
    auto* session = gui.main->findChild<veltro::app::GuiRadioSession*>();
    QVERIFY(session);

    veltro::test::ChooseMenuItem(*gui.main, "mnuEdit", "MnuLocalInfo");
    // The menu item starts the read; the window is checked only after the session has finished.
    QVERIFY(WaitUntilIdle(*session));
    auto* info = gui.main->ChildAs<FrmRadioInfo>(QStringLiteral("FrmRadioInfo"));
    QVERIFY(info);
    // Text1 fields map to offsets: [0] offset 0, [1] offset 48, [6] offset 16, [7] offset 32, [8]
    // offset 448.
    QCOMPARE(info->Text1[0]->text(), QStringLiteral("0086"));
    QCOMPARE(info->Text1[1]->text(), QStringLiteral("SN-0042"));
    QCOMPARE(info->Text1[6]->text(), QStringLiteral("12-1-E-1"));
    QCOMPARE(info->Text1[7]->text(), QStringLiteral("001A"));
    QCOMPARE(info->Text1[8]->text(), QStringLiteral("DEALER7"));
    // An all-blank field is shown as empty text.
    QCOMPARE(info->Text1[9]->text(), QString());  // 16 blanks
    QCOMPARE(info->Text1_4->toPlainText(), QString(96, QLatin1Char('r')));
    QCOMPARE(info->Combo1_0->currentText(), QStringLiteral("VELTRO-7KT"));
    // Combo1_1 holds 17 entries, and its current text is the band text in the session's current
    // settings.
    QCOMPARE(info->Combo1_1->count(), 17);
    QCOMPARE(info->Combo1_1->currentText(), QString::fromStdString(gui.ctx.ws.current.CurBandText));
    QVERIFY(info->Text1[1]->isReadOnly());
  }

  void treeNodeN7ReadsTheDemoRadioAndShowsItAgain() {
    ChannelGui gui;
    veltro::app::DemoRadio demo;
    QString error;
    const auto device =
        demo.Start(gui.ctx, error, qEnvironmentVariable("VELTRO_BIN") + QStringLiteral("/veltro-radiosim"));
    QVERIFY2(device.has_value(), qPrintable(error));
    gui.ctx.options.portDevice = *device;
    auto* session = gui.main->findChild<veltro::app::GuiRadioSession*>();

    auto* tree = gui.main->findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
    QVERIFY(tree);
    // Exactly one node in the whole tree carries text 12007.
    const auto nodes = tree->findItems(gui.ctx.LangText(12007), Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(nodes.size(), 1);
    // Two rounds show that clicking the node again starts another read and the window is found
    // again.
    for (int round = 0; round < 2; ++round) {
      tree->setCurrentItem(nodes.front());
      QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(nodes.front()).center());
      QVERIFY(WaitUntilIdle(*session));
      auto* info = gui.main->ChildAs<FrmRadioInfo>(QStringLiteral("FrmRadioInfo"));
      QVERIFY(info);
      QCOMPARE(info->Combo1_0->currentText(), QStringLiteral("VELTRO-7KT"));
    }
  }
};

QTEST_MAIN(AlertInfoWindowsTest)
#include "alert_info_windows_test.moc"
