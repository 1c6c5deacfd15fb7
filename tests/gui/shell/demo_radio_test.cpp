// --demo: the simulated radio with its sample memory serves a read and a
// write started from the main window's menus, as a newcomer would use it.
#include "app/shell/demo_radio.h"

#include <QFileInfo>
#include <QTest>

#include "core/document/document_file.h"
#include "gui/support/main_window_fixture.h"

using veltro::test::ChooseMenuItem;
using veltro::test::MainFixture;

namespace {

QString Simulator() {
  return qEnvironmentVariable("VELTRO_BIN") + QStringLiteral("/veltro-radiosim");
}

}  // namespace

class DemoRadioTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { veltro::test::IsolateUserFolders(); }

  void readAndWriteTheDemoRadio() {
    MainFixture f;
    f.Load();
    veltro::app::DemoRadio demo;
    QString error;
    const auto device = demo.Start(f.ctx(), error, Simulator());
    QVERIFY2(device.has_value(), qPrintable(error));
    QCOMPARE(QFileInfo(veltro::app::DemoRadio::MemoryFile(f.ctx())).size(), qint64(5120));
    f.ctx().options.portDevice = *device;

    // Read: 9004, then 9009; the sample memory holds every template channel.
    ChooseMenuItem(f.main(), "mnuProgram", "mnuReadFromRadio");
    QTRY_VERIFY_WITH_TIMEOUT(f.prompter.AskedIds() == (std::vector<int>{9004, 9009}), 20000);
    QTRY_COMPARE(f.log.gridsBuilt, 2);
    QCOMPARE(f.ctx().ws.document.ChannelCount, 16);
    QVERIFY(f.main().windowTitle().endsWith(QStringLiteral(":new.dat*]")));
    QVERIFY(f.ctx().ws.IsUntitled);

    // Write a changed name, then read it back from the radio.
    f.ctx().ws.document.Channel(1).ChName.Set("DEMO1");
    f.prompter.asked.clear();
    ChooseMenuItem(f.main(), "mnuProgram", "mnuWriteToRadio");
    QTRY_VERIFY_WITH_TIMEOUT(f.prompter.AskedIds() == (std::vector<int>{9005, 9010}), 20000);
    f.ctx().ws.document.Channel(1).ChName.Set("OTHER");
    f.prompter.asked.clear();
    ChooseMenuItem(f.main(), "mnuProgram", "mnuReadFromRadio");
    QTRY_VERIFY_WITH_TIMEOUT(f.prompter.AskedIds() == (std::vector<int>{9004, 9009}), 20000);
    QTRY_COMPARE(f.ctx().ws.document.Channel(1).ChName.Cut(), std::string("DEMO1"));
  }

  void theDemoRadioKeepsItsMemory() {
    MainFixture f;
    const QString memory = veltro::app::DemoRadio::MemoryFile(f.ctx());
    QString error;
    {
      veltro::app::DemoRadio demo;
      QVERIFY2(demo.Start(f.ctx(), error, Simulator()).has_value(), qPrintable(error));
    }
    QFile file(memory);
    QVERIFY(file.open(QIODevice::ReadWrite));
    file.seek(5000);
    file.write("X");
    file.close();
    // A second start serves the kept memory instead of a fresh sample.
    {
      veltro::app::DemoRadio demo;
      QVERIFY2(demo.Start(f.ctx(), error, Simulator()).has_value(), qPrintable(error));
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    file.seek(5000);
    QCOMPARE(file.read(1), QByteArray("X"));
    QCOMPARE(file.size(), qint64(5120));
  }

  void aMissingSimulatorIsReported() {
    MainFixture f;
    veltro::app::DemoRadio demo;
    QString error;
    QVERIFY(!demo.Start(f.ctx(), error, QStringLiteral("/nonexistent/veltro-radiosim")).has_value());
    QVERIFY(error.contains(QStringLiteral("cannot start")));
  }
};

QTEST_MAIN(DemoRadioTest)
#include "demo_radio_test.moc"
