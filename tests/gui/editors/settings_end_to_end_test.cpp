// A new document edited in all eight settings windows of the running
// program, by keys and clicks, saved with File > Save, opened again with
// File > Open and turned into the radio image: every edit must reach its
// byte, and the program's image must be the one veltro-cli encode makes of
// the saved file.
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <map>

#include "app/editors/dtmf_settings_window.h"
#include "app/editors/fm_channels_window.h"
#include "app/editors/radio_information_window.h"
#include "core/document/image_codec.h"
#include "e2e/cli_process.h"
#include "editor_rig.h"
#include "gui/support/main_window_fixture.h"

using veltro::core::RadioImage;
using veltro::test::ChannelGui;
using veltro::test::ChooseEntry;
using veltro::test::ChooseMenuItem;
using veltro::test::Control;
using veltro::test::ScriptedFileDialogs;

namespace {

// The settings window a menu item of the Edit menu opens.
QWidget* OpenFromMenu(ChannelGui& gui, const char* item, const char* form) {
  ChooseMenuItem(*gui.main, "mnuEdit", item);
  return gui.main->ChildWindow(QLatin1String(form));
}

void ClickTab(QWidget* window, int page) {
  QTabBar* bar = Control<QTabWidget>(window, "SSTab1")->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
}

void TypeInto(QWidget* window, const char* box, const QString& text) {
  auto* edit = Control<QLineEdit>(window, box);
  edit->setFocus();
  QTest::keyClicks(edit, text);
}

RadioImage ImageOf(veltro::core::Workspace ws) {
  const auto image = veltro::core::EncodedImageOf(std::move(ws));
  return image ? *image : RadioImage{};
}

// Where each edit lands in the image and the byte it must leave there.
const std::map<int, int>& EditedBytes() {
  static const std::map<int, int> bytes = {
      // Optional features: squelch 5, TOT 30 s, VOX tone on, first power-on character.
      {4272, 0x50},
      {4278, 30},
      {4275, 0x40},
      {4672, 'A'},
      // DTMF: BOT "12#", memory 3 "123#", rate 10, signalling on.
      {4288, 0x12},
      {4289, 0xF0},
      {4296, 3},
      {4384, 0x12},
      {4385, 0x3F},
      {4392, 4},
      {4609, 10},
      {4608, 0x40},
      // Alert: type 2 with ID code, from memory 3 (the only one holding a code).
      {4616, 2 + 1 * 4},
      {4617, 3},
      // Scan on; key 3 long press = scan.
      {4640, 0x80},
      {4657, 5},
      // Power-on message line 1.
      {4864, 'H'},
      {4868, 'O'},
      // FM channel 3 = 87.50 MHz, its empty bit cleared.
      {4200, 0x08},
      {4201, 0x75},
      {4160, 0xFB},
  };
  return bytes;
}

}  // namespace

class SettingsEndToEndTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { veltro::test::IsolateUserFolders(); }

  void everyWindowsEditReachesTheImageVeltroCliEncodes() {
    ChannelGui gui;
    ScriptedFileDialogs dialogs;
    gui.ctx.SetFileDialogs(&dialogs);
    // The installation's version table, as the program starts with it: this
    // version opens its own files.
    const veltro::core::Bytes versions = veltro::test::ReadBytes(gui.ctx.folders().root + "/Version.ini");
    gui.ctx.versions = veltro::core::VersionTable::FromProfileText(std::string(versions.begin(), versions.end()));
    // A radio with DTMF: the DTMF menu item is shown.
    gui.ctx.ws.featureFlags[3] = 1;
    gui.main->LoadTree();

    ChooseMenuItem(*gui.main, "mnuFile", "mnuFileNew");
    QTRY_VERIFY(gui.main->ChildWindow(QStringLiteral("frmCommChInfo")));
    QVERIFY(gui.ctx.ws.IsUntitled);
    const RadioImage before = ImageOf(gui.ctx.ws);

    QWidget* dtmf = OpenFromMenu(gui, "MnuDTMF", "FrmDTMF");
    QVERIFY(dtmf);
    ChooseEntry(Control(dtmf, "Combo1_0"), 9);
    TypeInto(dtmf, "Text1_0", QStringLiteral("12#"));
    ClickTab(dtmf, 2);
    TypeInto(dtmf, "Text2_2", QStringLiteral("123#"));
    ClickTab(dtmf, 1);
    ChooseEntry(Control(dtmf, "Combo2_0"), 1);

    QWidget* alert = OpenFromMenu(gui, "MnuAlert", "FrmAlert");
    QVERIFY(alert);
    ChooseEntry(Control(alert, "Combo1_0"), 2);
    ChooseEntry(Control(alert, "Combo1_1"), 1);
    QCOMPARE(Control(alert, "Combo1_2")->currentText(), QStringLiteral("M3"));

    QWidget* scan = OpenFromMenu(gui, "MnuScan", "FrmScan");
    QVERIFY(scan);
    ChooseEntry(Control(scan, "Combo1_0"), 1);

    QWidget* keys = OpenFromMenu(gui, "MnuKey", "FrmKey");
    QVERIFY(keys);
    ChooseEntry(Control(keys, "Combo1_4"), 5);

    QWidget* options = OpenFromMenu(gui, "mnuOptFeature", "FrmOptFeatures");
    QVERIFY(options);
    ChooseEntry(Control(options, "Combo1_1"), 5);
    ChooseEntry(Control(options, "Combo1_19"), 2);
    QTest::mouseClick(Control<QCheckBox>(options, "Check1_0"), Qt::LeftButton, {}, QPoint(6, 6));
    TypeInto(options, "Text1_0", QStringLiteral("A"));

    QWidget* message = OpenFromMenu(gui, "mnuEmbeddedMsg", "FrmEmbMsg");
    QVERIFY(message);
    TypeInto(message, "Text1_0", QStringLiteral("HELLO"));

    auto* fm = qobject_cast<veltro::app::FrmRadio*>(OpenFromMenu(gui, "MnuRadioFre", "FrmRadio"));
    QVERIFY(fm);
    QTableWidget* grid = fm->MSFlexGrid1;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(2, 1)).center());
    QTest::keyClicks(fm->Text1, QStringLiteral("87.52"));
    QTest::keyClick(fm->Text1, Qt::Key_Return);

    // The radio information window only shows: choosing another band in it
    // stores nothing.
    auto* info = qobject_cast<veltro::app::FrmRadioInfo*>(gui.main->ShowChildWindow(QStringLiteral("FrmRadioInfo")));
    QVERIFY(info);
    ChooseEntry(info->Combo1_1, 8);

    const RadioImage edited = ImageOf(gui.ctx.ws);
    const std::string path = gui.temp.File("edited.dat");
    dialogs.answers = {QString::fromStdString(path)};
    ChooseMenuItem(*gui.main, "mnuFile", "mnuFileSave");
    QCOMPARE(gui.ctx.ws.CurFilePath, path);

    // Open it again over a different document.
    ChooseMenuItem(*gui.main, "mnuFile", "mnuFileNew");
    QTRY_VERIFY(gui.ctx.ws.IsUntitled);
    dialogs.answers = {QString::fromStdString(path)};
    ChooseMenuItem(*gui.main, "mnuFile", "mnuFileOpen");
    QTRY_COMPARE(gui.ctx.ws.CurFilePath, path);
    const RadioImage after = ImageOf(gui.ctx.ws);
    QVERIFY(after == edited);

    const std::string imagePath = gui.temp.File("edited.bin");
    const auto encoded = veltro::test::RunCli({"encode", path, "-o", imagePath});
    QVERIFY2(encoded.exitCode == 0, encoded.err.c_str());
    const veltro::core::Bytes cliImage = veltro::test::ReadBytes(imagePath);
    QVERIFY(cliImage == veltro::core::Bytes(after.begin(), after.end()));

    for (const auto& [offset, value] : EditedBytes()) {
      const auto at = static_cast<std::size_t>(offset);
      QVERIFY2(before[at] != value, qPrintable(QStringLiteral("byte %1 held the edit already").arg(offset)));
      QVERIFY2(after[at] == value,
               qPrintable(QStringLiteral("byte %1 is %2, not %3").arg(offset).arg(after[at]).arg(value)));
    }
    // The band byte stays as the new document had it.
    QCOMPARE(after[5111], before[5111]);
  }
};

QTEST_MAIN(SettingsEndToEndTest)
#include "settings_end_to_end_test.moc"
