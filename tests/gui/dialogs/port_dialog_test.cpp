// FrmSetComm: only present ports can be chosen, the configured port stays
// selected even when absent, the list follows ports coming and going, and
// only OK stores the choice.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/dialogs/frm_set_comm.h"
#include "core/shell/profile_file.h"
#include "core/shell/setup_store.h"
#include "gui/support/dialogs_test_support.h"
#include "support/test_support.h"

using veltro::app::FrmSetComm;
using veltro::platform::SerialPortEntry;

namespace {

// Only the number, device and description are set; the USB ids and by-id name keep their defaults.
SerialPortEntry Port(int number, const std::string& device, const std::string& description = {}) {
  SerialPortEntry entry;
  entry.number = number;
  entry.device = device;
  entry.description = description;
  return entry;
}

// The port settings are read from the "language" section of the setup file. The key defaults to
// comPort, and the by-id name is read under comPortId.
std::string StoredComPort(const std::string& path, const char* key = "comPort") {
  veltro::test::DiskFileStore files;
  const auto bytes = files.Read(path, 65536);
  if (!bytes) return "<no file>";
  const auto profile = veltro::core::ProfileFile::Parse(std::string(bytes->begin(), bytes->end()));
  return profile.Get("language", key, "<no key>");
}

// The port number is always set; the by-id name is optional and empty by default.
veltro::core::SetupSettings Setting(int number, const std::string& byId = "") {
  veltro::core::SetupSettings setting;
  setting.CommPortNo = number;
  setting.CommPortId = byId;
  return setting;
}

// A USB cable entry with vendor and product ids and a by-id path. The by-id path is what
// identifies the same cable when it appears under another number.
SerialPortEntry Cable(int number, const std::string& device) {
  SerialPortEntry entry = Port(number, device, "USB Serial");
  entry.vendorId = 0x1a86;
  entry.productId = 0x7523;
  entry.byId = "/dev/serial/by-id/usb-1a86_USB_Serial-if00-port0";
  return entry;
}

// Texts that show what was filled into them: "#32012 /dev/ttyUSB1".
class FilledTexts : public veltro::core::TextSource {
 public:
  // Every text is "#<number> %1", so a filled-in value replaces %1 and a text shown unfilled keeps
  // "%1" visibly.
  std::string Text(int number) const override { return "#" + std::to_string(number) + " %1"; }
};

QString Filled(int number, const QString& value) {
  // Builds the expected label for a text number and its fill, e.g. 32012 with "/dev/ttyUSB1" gives
  // "#32012 /dev/ttyUSB1".
  return QStringLiteral("#%1 %2").arg(number).arg(value);
}

}  // namespace

class PortDialogTest : public QObject {
  Q_OBJECT

 private:
  veltro::test::NumberTexts texts_;
  veltro::test::DiskFileStore files_;

 private slots:
  void optionsFollowThePresentPorts_data() {
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<int>("configured");
    // Port 5 is configured but not present, so it must stay checked while its option is disabled.
    QTest::newRow("ports 1 and 3, configured 5 is absent") << QList<int>{1, 3} << 5;
    QTest::newRow("configured port present") << QList<int>{2} << 2;
    QTest::newRow("port 12 and port 16") << QList<int>{12, 16} << 1;
    QTest::newRow("no port at all") << QList<int>{} << 16;
  }
  void optionsFollowThePresentPorts() {
    QFETCH(QList<int>, present);
    QFETCH(int, configured);
    veltro::test::TempDir dir;
    veltro::core::SetupSettings port = Setting(configured);
    // The dialog calls this lister to enumerate ports. Here it reports device /dev/ttyUSB<n> for
    // each present number n.
    FrmSetComm dialog(texts_, port, files_, dir.File("mysetup.ini"), [present] {
      std::vector<SerialPortEntry> entries;
      for (int n : present) entries.push_back(Port(n, "/dev/ttyUSB" + std::to_string(n)));
      return entries;
    });
    // The dialog always has 16 options, where option i stands for port i+1. An option is enabled
    // only when its port is present, and the configured port is checked even when it is absent or
    // no port exists at all.
    for (int i = 0; i < 16; ++i) {
      QCOMPARE(dialog.Option1(i)->isEnabled(), present.contains(i + 1));
      QCOMPARE(dialog.Option1(i)->isChecked(), i + 1 == configured);
    }
    // SelectedPort reports the configured number even when that port is absent (5 and 16 in the
    // rows).
    QCOMPARE(dialog.SelectedPort(), configured);
  }

  void eachOptionShowsItsNumberDeviceAndDescription() {
    veltro::test::TempDir dir;
    veltro::core::SetupSettings port = Setting(1);
    SerialPortEntry usb = Port(1, "/dev/ttyUSB0", "CP2102 USB to UART Bridge Controller");
    usb.vendorId = 0x10c4;
    usb.productId = 0xea60;
    FrmSetComm dialog(texts_, port, files_, dir.File("mysetup.ini"), [usb] {
      return std::vector<SerialPortEntry>{usb, Port(2, "/dev/ttyS0")};
    });
    QCOMPARE(dialog.windowTitle(), veltro::test::NumberText(22000));
    // Option captions are text 22002 followed by the port number, from 1 to 16.
    QCOMPARE(dialog.Option1(0)->text(), veltro::test::NumberText(22002) + "1");
    QCOMPARE(dialog.Option1(15)->text(), veltro::test::NumberText(22002) + "16");
    // The info line is the device, two spaces, the description, then the vendor and product ids in
    // lower-case hex in parentheses. A port without a description shows its device alone, and an
    // absent port shows an empty text.
    QCOMPARE(dialog.PortInfo(0)->text(),
             QStringLiteral("/dev/ttyUSB0  CP2102 USB to UART Bridge Controller (10c4:ea60)"));
    QCOMPARE(dialog.PortInfo(1)->text(), QStringLiteral("/dev/ttyS0"));
    QCOMPARE(dialog.PortInfo(2)->text(), QString());
    QCOMPARE(dialog.findChild<QPushButton*>("CommandOK")->text(), veltro::test::NumberText(9017));
    QCOMPARE(dialog.findChild<QPushButton*>("CommandCancel")->text(), veltro::test::NumberText(9018));
  }

  // A cable plugged in while the dialog is open becomes selectable at the
  // next refresh; one pulled out is disabled, and a selection is kept.
  void refreshFollowsPortsAndKeepsTheSelection() {
    veltro::test::TempDir dir;
    veltro::core::SetupSettings port = Setting(4);
    std::vector<SerialPortEntry> present{Port(1, "/dev/ttyS0")};
    // The lister captures present by reference, so editing the vector changes what the next
    // refresh sees.
    FrmSetComm dialog(texts_, port, files_, dir.File("mysetup.ini"), [&present] { return present; });
    QVERIFY(dialog.ReCommTimer().isActive());
    // The timer re-reads the port list every 1000 ms while the dialog is open.
    QCOMPARE(dialog.ReCommTimer().interval(), 1000);
    QVERIFY(!dialog.Option1(3)->isEnabled());

    present.push_back(Port(4, "/dev/ttyUSB0", "USB serial"));
    // Waits up to 3 s, which is long enough for at least one timer refresh to see the new port 4.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.Option1(3)->isEnabled(), 3000);
    QCOMPARE(dialog.PortInfo(3)->text(), QStringLiteral("/dev/ttyUSB0  USB serial"));
    QVERIFY(dialog.Option1(3)->isChecked());

    // Removes index 1, which is the port 4 entry added above.
    present.erase(present.begin() + 1);
    // Calls the refresh slot directly instead of waiting for the timer.
    dialog.ReCommTimer_Timer();
    QVERIFY(!dialog.Option1(3)->isEnabled());
    // Unplugging disables the option and empties its info line, but the check stays on it.
    QVERIFY(dialog.Option1(3)->isChecked());
    QCOMPARE(dialog.PortInfo(3)->text(), QString());
  }

  void okKeepsADisabledSelection() {
    veltro::test::TempDir dir;
    // Configured port 5 is absent from the list of ports 1 and 3.
    veltro::core::SetupSettings port = Setting(5);
    FrmSetComm dialog(texts_, port, files_, dir.File("mysetup.ini"), [] {
      return std::vector<SerialPortEntry>{Port(1, "/dev/ttyS0"), Port(3, "/dev/ttyS2")};
    });
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(port.CommPortNo, 5);
    // OK stores the disabled selection unchanged, both in the setting and in the file.
    QCOMPARE(StoredComPort(dir.File("mysetup.ini")), std::string("5"));
    // OK stops the refresh timer.
    QVERIFY(!dialog.ReCommTimer().isActive());
  }

  void okStoresTheClickedPortAndCancelChangesNothing() {
    veltro::test::TempDir dir;
    const std::string setup = dir.File("mysetup.ini");
    veltro::test::WriteBytes(setup, {});
    const auto lister = [] { return std::vector<SerialPortEntry>{Port(1, "/dev/ttyS0"), Port(3, "/dev/ttyS2")}; };

    veltro::core::SetupSettings port = Setting(1);
    {
      FrmSetComm dialog(texts_, port, files_, setup, lister);
      dialog.show();
      // Option1(2) is port 3, which is present and can be chosen.
      QTest::mouseClick(dialog.Option1(2), Qt::LeftButton);
      // A disabled option cannot be chosen.
      QTest::mouseClick(dialog.Option1(6), Qt::LeftButton);
      QCOMPARE(dialog.SelectedPort(), 3);
      QTest::mouseClick(dialog.findChild<QPushButton*>("CommandCancel"), Qt::LeftButton);
    }
    QCOMPARE(port.CommPortNo, 1);
    // Cancel writes nothing. The file was created empty beforehand, so the result is "<no key>"
    // rather than "<no file>".
    QCOMPARE(StoredComPort(setup), std::string("<no key>"));

    {
      // A second dialog over the same setting starts again from port 1, since Cancel left the
      // setting untouched.
      FrmSetComm dialog(texts_, port, files_, setup, lister);
      dialog.show();
      QTest::mouseClick(dialog.Option1(2), Qt::LeftButton);
      QTest::mouseClick(dialog.findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
    }
    QCOMPARE(port.CommPortNo, 3);
    QCOMPARE(StoredComPort(setup), std::string("3"));
  }

  // The cable is remembered by its by-id name: plugged into another socket
  // it has another device and number, and is still the one selected.
  void theRememberedCableIsFoundInAnotherSocket() {
    veltro::test::TempDir dir;
    const std::string file = dir.File("mysetup.ini");
    const SerialPortEntry cable = Cable(2, "/dev/ttyUSB1");
    // The configured number is 1, but the by-id name belongs to the cable now on port 2. The name
    // wins, so port 2 is selected.
    veltro::core::SetupSettings port = Setting(1, cable.byId);
    FrmSetComm dialog(texts_, port, files_, file, [cable] {
      return std::vector<SerialPortEntry>{Port(1, "/dev/ttyUSB0"), cable};
    });
    QCOMPARE(dialog.SelectedPort(), 2);
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
    QCOMPARE(port.CommPortNo, 2);
    QCOMPARE(port.CommPortId, cable.byId);
    QCOMPARE(StoredComPort(file), std::string("2"));
    // OK writes both the new number and the by-id name, so the cable can be found again at the
    // next start.
    QCOMPARE(StoredComPort(file, "comPortId"), cable.byId);

    // The next start reads both back.
    veltro::test::DiskFileStore files;
    // StartupSetup reads the same file back into settings, as the program does at launch.
    const auto read = veltro::core::StartupSetup(files, file, veltro::core::LanguageId::English);
    QCOMPARE(read.CommPortNo, 2);
    QCOMPARE(read.CommPortId, cable.byId);
  }

  // "Find my cable": the port that appears after unplugging and plugging
  // is chosen; one that vanishes again at once is reported as taken.
  void findMyCable_data() {
    QTest::addColumn<bool>("takenAway");
    QTest::newRow("replugged into another socket") << false;
    QTest::newRow("taken away again at once") << true;
  }
  void findMyCable() {
    QFETCH(bool, takenAway);
    veltro::test::TempDir dir;
    FilledTexts texts;
    veltro::core::SetupSettings port = Setting(2);
    std::vector<SerialPortEntry> present{Port(1, "/dev/ttyS0"), Cable(2, "/dev/ttyUSB0")};
    // FilledTexts makes each label show exactly which device was filled into it.
    FrmSetComm dialog(texts, port, files_, dir.File("mysetup.ini"), [&present] { return present; });
    dialog.show();
    auto* find = dialog.findChild<QPushButton*>("CommandFind");
    auto* label = dialog.findChild<QLabel*>("LabelFind");
    // The button caption and the "looking" label are shown with no value filled in, so "%1" stays
    // visible.
    QCOMPARE(find->text(), Filled(32010, "%1"));
    QTest::mouseClick(find, Qt::LeftButton);
    QCOMPARE(label->text(), Filled(32011, "%1"));
    // The Find button is disabled while the search runs.
    QVERIFY(!find->isEnabled());

    // Each look refreshes the options too: they show what the finder saw.
    present.pop_back();  // unplugged
    // QTRY polls with its default timeout, giving the refreshes time to disable port 2 after the
    // cable is removed.
    QTRY_VERIFY(!dialog.Option1(1)->isEnabled());
    present.push_back(Cable(3, "/dev/ttyUSB1"));  // plugged into another socket
    if (takenAway) {
      // Waits until port 3 has been seen, then removes it again. The finder reports text 32013
      // with the device, and the selection stays on port 2.
      QTRY_VERIFY(dialog.Option1(2)->isEnabled());
      present.pop_back();
      QTRY_COMPARE_WITH_TIMEOUT(label->text(), Filled(32013, "/dev/ttyUSB1"), 3000);
      QCOMPARE(dialog.SelectedPort(), 2);
    } else {
      // A cable that stays reports text 32012 with its device, and the selection moves to its new
      // port 3.
      QTRY_COMPARE_WITH_TIMEOUT(label->text(), Filled(32012, "/dev/ttyUSB1"), 3000);
      QCOMPARE(dialog.SelectedPort(), 3);
    }
    // The Find button is enabled again after either outcome.
    QVERIFY(find->isEnabled());
  }

  // The line above the buttons names the device the sessions use now.
  void showsThePortInUse() {
    veltro::test::TempDir dir;
    FilledTexts texts;
    veltro::core::SetupSettings port = Setting(2);
    FrmSetComm dialog(texts, port, files_, dir.File("mysetup.ini"), [] {
      return std::vector<SerialPortEntry>{Port(1, "/dev/ttyS0"), Port(2, "/dev/ttyUSB0")};
    });
    auto* inUse = dialog.findChild<QLabel*>("LabelInUse");
    // Initially the line names the device of the configured port 2.
    QCOMPARE(inUse->text(), Filled(32014, "/dev/ttyUSB0"));
    // ShowRunDevice replaces that device with the given one and adds the reason in parentheses.
    dialog.ShowRunDevice("/dev/pts/4", "given on the command line");
    QCOMPARE(inUse->text(), Filled(32014, "/dev/pts/4 (given on the command line)"));
  }
};

QTEST_MAIN(PortDialogTest)
#include "port_dialog_test.moc"
