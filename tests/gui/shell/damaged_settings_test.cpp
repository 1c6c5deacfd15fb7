// A damaged Setting.ini or BatchFun.ini at start-up: the program starts with
// the defaults, keeps the damaged file aside, says so once, and the fresh
// file written at exit no longer carries the damage.
#include <QTest>
#include <filesystem>

#include "gui/support/main_window_fixture.h"

using veltro::test::MainFixture;
using veltro::test::TempInstallation;

class DamagedSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { veltro::test::IsolateUserFolders(); }

  void damagedStoresAreKeptAsideAndToldOnce() {
    const veltro::core::Bytes damaged = {'b', 'r', 'o', 'k', 'e', 'n'};
    std::string store;
    MainFixture f(veltro::core::LanguageId::English, [&](TempInstallation& install) {
      store = install.folders().store;
      std::filesystem::create_directories(store);
      veltro::test::WriteBytes(store + "/Setting.ini", damaged);
      veltro::test::WriteBytes(store + "/BatchFun.ini", damaged);
    });
    f.Load();
    QCOMPARE(f.prompter.AskedIds(), (std::vector<int>{31001, 31001}));
    const QString told = QString::fromStdString(f.prompter.asked[0].text);
    QVERIFY2(told.startsWith(f.ctx().LangText(31001)), qPrintable(told));
    QVERIFY2(told.endsWith(QString::fromStdString(store + "/Setting.ini.damaged")), qPrintable(told));
    QCOMPARE(veltro::test::ReadBytes(store + "/Setting.ini.damaged"), damaged);
    QCOMPARE(veltro::test::ReadBytes(store + "/BatchFun.ini.damaged"), damaged);

    // The exit writes fresh flags over the damaged file, which stays kept.
    f.ctx().SaveFeatureFlags();
    QCOMPARE(veltro::test::ReadBytes(store + "/Setting.ini"), (veltro::core::Bytes{0, 0, 0, 0}));
    QCOMPARE(veltro::test::ReadBytes(store + "/Setting.ini.damaged"), damaged);
  }
};

QTEST_MAIN(DamagedSettingsTest)
#include "damaged_settings_test.moc"
