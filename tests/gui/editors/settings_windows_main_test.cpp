// The settings windows inside the running main window: opened from their
// menu items and tree nodes, and kept up to date by the channel commands.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "app/editors/fm_channels_window.h"
#include "gui/channels/channel_gui_fixture.h"

using veltro::test::ChannelGui;

namespace {

// Lists a combo box's texts in order; the named list must exist, because its pointer is used
// without a check.
QStringList Entries(QWidget* window, const char* name) {
  auto* list = window->findChild<QComboBox*>(QLatin1String(name));
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
  return entries;
}

}  // namespace

class SettingsWindowsMainTest : public QObject {
  Q_OBJECT

 private slots:
  // Triggers each menu action directly, then checks that the main window holds a window with the
  // matching object name.
  void menuItemsOpenTheirWindows() {
    ChannelGui gui;
    for (const auto& [menu, form] : {std::pair{"mnuOptFeature", "FrmOptFeatures"}, std::pair{"MnuRadioFre", "FrmRadio"},
                                     std::pair{"mnuEmbeddedMsg", "FrmEmbMsg"}}) {
      gui.main->findChild<QAction*>(QLatin1String(menu))->trigger();
      QVERIFY2(gui.main->FindWindowByName(QLatin1String(form)), form);
    }
  }

  // Deletes channel 7 while it is CurrentCh in the open options window; the list loses it, and
  // CurrentCh falls back to 1.
  void deletingAChannelReshowsTheOpenOptions() {
    ChannelGui gui;
    gui.AddChannel(3, "440");
    gui.AddChannel(7, "445");
    gui.doc().RadioSettings.OptFeat.CurrentCh = 7;
    gui.ctx.ws.preferences.DeleteNoPrompt = true;
    QWidget* options = gui.main->ShowChildWindow(QStringLiteral("FrmOptFeatures"));
    // Channel 1 is listed although only 3 and 7 were added, so the fixture's document already
    // holds channel 1.
    QCOMPARE(Entries(options, "Combo1_17"), (QStringList{"1", "3", "7"}));
    QCOMPARE(options->findChild<QComboBox*>(QStringLiteral("Combo1_17"))->currentText(), QStringLiteral("7"));

    gui.main->OpenChannelGrid();
    gui.ClickCell(7, 0);
    gui.main->StartChannelCommand(5);
    // Waits for the command to finish before the channel and the list are checked.
    ChannelGui::WaitForCommand();
    QVERIFY(!gui.channel(7));
    QCOMPARE(Entries(options, "Combo1_17"), (QStringList{"1", "3"}));
    QCOMPARE(gui.doc().RadioSettings.OptFeat.CurrentCh, 1);
  }

  // Types 88.1 into the cell editor without pressing Enter; CommitOpenEdits must still store it,
  // as the eight characters 08810000.
  void aSaveStoresTheFmCellStillBeingTyped() {
    ChannelGui gui;
    auto* fm = qobject_cast<veltro::app::FrmRadio*>(gui.main->ShowChildWindow(QStringLiteral("FrmRadio")));
    QVERIFY(fm);
    QTableWidget* grid = fm->MSFlexGrid1;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 1)).center());
    QTest::keyClicks(fm->Text1, QStringLiteral("88.1"));
    gui.main->CommitOpenEdits();
    QCOMPARE(std::string(gui.doc().FmChannels[0].Freq.raw()), std::string("08810000"));
  }
};

QTEST_MAIN(SettingsWindowsMainTest)
#include "settings_windows_main_test.moc"
