// The start routine and the loaded main window: what a first look shows,
// the language of a first run, the command line, and the window geometry
// kept per language title.
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

#include "app/shell/start_routine.h"
#include "core/document/document_file.h"
#include "core/shell/profile_file.h"
#include "core/shell/settings_paths.h"
#include "core/shell/window_place_store.h"
#include "gui/support/main_window_fixture.h"

using veltro::core::LanguageId;
using veltro::test::MainFixture;
using veltro::test::MenuVisible;
using veltro::test::TempInstallation;

namespace {

// Returns the root's text followed by its direct children. The list is empty when the tree is
// missing or does not have exactly one root.
QStringList TreeKeys(const veltro::app::frmMain& main) {
  auto* tree = main.findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
  QStringList keys;
  if (!tree || tree->topLevelItemCount() != 1) return keys;
  QTreeWidgetItem* root = tree->topLevelItem(0);
  keys << root->text(0);
  for (int i = 0; i < root->childCount(); ++i) keys << root->child(i)->text(0);
  return keys;
}

// Reads at most 65536 bytes and looks the key up in the language section. The markers <no file>
// and <no key> let a missing file be told apart from a missing key.
std::string SetupValue(const std::string& path, const char* key) {
  veltro::test::DiskFileStore files;
  const auto bytes = files.Read(path, 65536);
  if (!bytes) return "<no file>";
  return veltro::core::ProfileFile::Parse(std::string(bytes->begin(), bytes->end())).Get("language", key, "<no key>");
}

// veltro-cps in a temporary installation, with the given locale variables.
struct ProgramRun {
  // Stays -1 when the program did not finish in time; -2 means it did not exit normally.
  int exitCode = -1;
  qint64 elapsedMs = 0;
  QString errors;
};

ProgramRun RunProgram(const TempInstallation& install, const QStringList& arguments, const QString& lang) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The settings of the run go to VELTRO_HOME: its language/mysetup.ini is install.setupFile().
  env.insert(QStringLiteral("VELTRO_HOME"), QString::fromStdString(install.root().string()));
  // The offscreen platform lets the program start without a display.
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  // The XDG folders point into the installation, so the run never touches the real user folders.
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(install.File("config")));
  env.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(install.File("data")));
  // LC_ALL and LC_MESSAGES take precedence over LANG in the POSIX locale rules. Removing them
  // leaves LANG to decide the language.
  env.remove(QStringLiteral("LC_ALL"));
  env.remove(QStringLiteral("LC_MESSAGES"));
  env.insert(QStringLiteral("LANG"), lang);
  process.setProcessEnvironment(env);
  QElapsedTimer clock;
  clock.start();
  process.start(qEnvironmentVariable("VELTRO_BIN") + QStringLiteral("/veltro-cps"), arguments);
  ProgramRun run;
  // After 30 s the process is killed, and the run is returned with exitCode -1 and no error text.
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.elapsedMs = clock.elapsed();
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
  run.errors = QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { veltro::test::IsolateUserFolders(); }

  void startupStateAndCaption() {
    MainFixture f;
    f.Load();
    // The caption names the model, the band and the untitled file name new.dat.
    QCOMPARE(f.main().windowTitle(), QStringLiteral("Veltro CPS [VELTRO-7KT:400 - 470 MHz][File:new.dat]"));
    // The grid opened once, on the document the caption names.
    QCOMPARE(f.log.gridsBuilt, 1);
    // The grid was built after the caption was set, so the caption it saw is the final one.
    QCOMPARE(f.log.titlesAtBuild.constFirst(), f.main().windowTitle());
    QVERIFY(f.grid() != nullptr);
    QVERIFY(f.ctx().ws.IsUntitled);
    QVERIFY(!veltro::core::IsModified(f.ctx().ws));

    // Each of these menu items and buttons must be hidden after loading; the object name is given
    // as the failure message.
    for (const char* hidden :
         {"MnuTestFre", "mnuHelpTopic", "mnuWindowTileHorizontal", "mnuWindowTileVertical", "mnuWindowArrangeIcons",
          "mnuTestData", "MnuDTMF", "MnuCHEdit", "BtnHex", "CHCut", "CHMoveDown"}) {
      QVERIFY2(!MenuVisible(f.main(), hidden), hidden);
    }
    for (const char* shown : {"mnuFileNew", "mnuFileImport", "mnuFileExport", "mnuFilePrint", "mnuModelInfo",
                              "MnuLocalInfo", "mnuCloseAll", "NewFile", "Print", "About"}) {
      QVERIFY2(MenuVisible(f.main(), shown), shown);
    }
    QCOMPARE(TreeKeys(f.main()),
             (QStringList{"VELTRO-7KT", "Channel Information", "Optional Features", "FM Radio", "Key Settings",
                          "Scan Settings", "Alert Settings", "Power-on Message", "Radio Information"}));
    auto* model = f.main().findChild<QLabel*>(QStringLiteral("Panel2"));
    auto* port = f.main().findChild<QLabel*>(QStringLiteral("Panel3"));
    QCOMPARE(model->text(), QStringLiteral("VELTRO-7KT[400 - 470 MHz]"));
    // When no port is given for the run, the status panel shows COM1.
    QCOMPARE(port->text(), QStringLiteral("Port: COM1"));
  }

  void aPortGivenForThisRunIsShown() {
    MainFixture f;
    // Set before Load, so the status panel shows this device instead of COM1.
    f.ctx().options.portDevice = "/dev/pts/9";
    f.Load();
    QCOMPARE(f.main().findChild<QLabel*>(QStringLiteral("Panel3"))->text(), QStringLiteral("Port: /dev/pts/9"));
  }

  void dtmfNodeAndMenuFollowFeatureFlag3() {
    MainFixture f(LanguageId::English, [](TempInstallation& install) {
      // Setting.ini holds four bytes, and only the one at index 3 is non-zero.
      veltro::test::WriteBytes(install.programFolder() + "/Setting.ini", {0, 0, 0, 1});
    });
    f.Load();
    QVERIFY(MenuVisible(f.main(), "MnuDTMF"));
    QVERIFY(TreeKeys(f.main()).contains(f.ctx().LangText(12004)));
  }

  void chineseSystemStartsInChinese() {
    MainFixture f(LanguageId::Chinese);
    f.Load();
    QVERIFY(f.main().windowTitle().startsWith(QStringLiteral("Veltro 写频软件 [VELTRO-7KT:400 - 470 MHz][")));
    QCOMPARE(veltro::test::MenuText(f.main(), "mnuFile"), QStringLiteral("文件(&F)"));
    // Starting in Chinese stores CurrentLanguage as 2.
    QCOMPARE(SetupValue(f.install.setupFile(), "CurrentLanguage"), "2");
  }

  // The whole program: the language of a first start follows LANG and is
  // written to mysetup.ini; later starts keep the stored language.
  void firstRunLanguage_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("firstRun");
    // With no settings file, LANG decides the language, and afterwards IsFirstRun is still absent.
    QTest::newRow("Chinese system, no file") << "zh_CN.UTF-8"
                                             << ""
                                             << "2"
                                             << "<no key>";
    QTest::newRow("English system, no file") << "en_US.UTF-8"
                                             << ""
                                             << "1"
                                             << "<no key>";
    // A system language other than Chinese starts in the same language as an English system, 1.
    QTest::newRow("German system") << "de_DE.UTF-8"
                                   << ""
                                   << "1"
                                   << "<no key>";
    // IsFirstRun=1 overrides the stored CurrentLanguage=1: the language follows LANG (2), and
    // IsFirstRun is then written as 0.
    QTest::newRow("first run marked, Chinese system") << "zh_CN.UTF-8"
                                                      << "[language]\nIsFirstRun=1\ncomPort=3\nCurrentLanguage=1\n"
                                                      << "2"
                                                      << "0";
    QTest::newRow("later run keeps English") << "zh_CN.UTF-8"
                                             << "[language]\nIsFirstRun=0\nCurrentLanguage=1\n"
                                             << "1"
                                             << "0";
    // IsFirstRun=False counts as a later run. The stored language 2 is kept, and so is the value
    // False.
    QTest::newRow("later run keeps Chinese") << "en_US.UTF-8"
                                             << "[language]\nIsFirstRun=False\nCurrentLanguage=2\n"
                                             << "2"
                                             << "False";
  }
  void firstRunLanguage() {
    QFETCH(QString, lang);
    QFETCH(QString, setup);
    QFETCH(QString, language);
    QFETCH(QString, firstRun);
    TempInstallation install;
    // A settings file is written only for rows that give one, with its language folder created
    // first.
    if (!setup.isEmpty()) {
      std::filesystem::create_directories(install.root() / "language");
      const QByteArray bytes = setup.toUtf8();
      veltro::test::WriteBytes(install.setupFile(), veltro::core::Bytes(bytes.begin(), bytes.end()));
    }
    const ProgramRun run =
        RunProgram(install, {QStringLiteral("--no-splash"), QStringLiteral("--exit-when-ready")}, lang);
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QCOMPARE(QString::fromStdString(SetupValue(install.setupFile(), "CurrentLanguage")), language);
    QCOMPARE(QString::fromStdString(SetupValue(install.setupFile(), "IsFirstRun")), firstRun);
  }

  void exitWhenReadyEndsAtOnce() {
    TempInstallation install;
    const ProgramRun run = RunProgram(install, {QStringLiteral("--no-splash"), QStringLiteral("--exit-when-ready")},
                                      QStringLiteral("C.UTF-8"));
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    qInfo("veltro-cps --no-splash --exit-when-ready: %lld ms", run.elapsedMs);
    // Well under a second on a quiet machine; the bound leaves room for a busy one.
    QVERIFY(run.elapsedMs < 5000);
  }

  void badCommandLineIsRefused() {
    TempInstallation install;
    const ProgramRun run = RunProgram(install, {QStringLiteral("--port")}, QStringLiteral("C.UTF-8"));
    // A refused command line ends the run with exit code 2 and an error on stderr.
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.errors.contains(QStringLiteral("--port needs a device")));
  }

  void options_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("demo");
    QTest::addColumn<bool>("noSplash");
    QTest::addColumn<bool>("exitWhenReady");
    QTest::newRow("none") << QStringList{} << true << "" << false << false << false;
    QTest::newRow("port") << QStringList{"--port", "/dev/pts/7"} << true << "/dev/pts/7" << false << false << false;
    QTest::newRow("port=") << QStringList{"--port=/dev/ttyUSB1"} << true << "/dev/ttyUSB1" << false << false << false;
    QTest::newRow("all flags") << QStringList{"--demo", "--no-splash", "--exit-when-ready"} << true << "" << true
                               << true << true;
    // A port option with no device, or with an empty one, is refused.
    QTest::newRow("port without device") << QStringList{"--port"} << false << "" << false << false << false;
    QTest::newRow("empty port") << QStringList{"--port="} << false << "" << false << false << false;
    // --demo together with --port is refused, and so is more than one document.
    QTest::newRow("demo and port") << QStringList{"--demo", "--port", "/dev/x"} << false << "" << false << false
                                   << false;
    QTest::newRow("unknown") << QStringList{"--fast"} << false << "" << false << false << false;
    // A lone argument that is not an option is taken as the document path.
    QTest::newRow("a document") << QStringList{"--no-splash", "radio.dat"} << true << "" << false << true << false;
    QTest::newRow("two documents") << QStringList{"a.dat", "b.dat"} << false << "" << false << false << false;
  }
  void options() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, accepted);
    // The parser is given a program name first, as in argv.
    arguments.prepend(QStringLiteral("veltro-cps"));
    QString error;
    const auto options = veltro::app::ParseAppOptions(arguments, error);
    QCOMPARE(options.has_value(), accepted);
    if (!accepted) {
      QVERIFY(!error.isEmpty());
      return;
    }
    QTEST(QString::fromStdString(options->portDevice), "port");
    QTEST(options->demo, "demo");
    QTEST(options->noSplash, "noSplash");
    QTEST(options->exitWhenReady, "exitWhenReady");
    // Only the row with radio.dat names a document. Index 0 is the program name, so any index
    // above 0 means a document was given.
    const int document = arguments.indexOf(QStringLiteral("radio.dat"));
    QCOMPARE(QString::fromStdString(options->documentPath), document > 0 ? arguments[document] : QString());
  }

  // Geometry is stored under the application title, so each language keeps
  // its own; a window closed minimised leaves the stored geometry alone. It
  // lives in Window.ini of the user's settings folder, carried here from one
  // run's installation to the next.
  void geometryPerLanguageTitle() {
    std::optional<veltro::core::Bytes> placeFile;
    // Copies Window.ini after the window has closed, so the next installation can start from it.
    const auto keepPlace = [&placeFile](MainFixture& f) {
      const std::string path = veltro::core::WindowPlaceFilePath(f.ctx().folders().store);
      QVERIFY(std::filesystem::exists(path));
      placeFile = veltro::test::ReadBytes(path);
    };
    const auto carryPlace = [&placeFile](veltro::test::TempInstallation& install) {
      // Writes the kept Window.ini into the next installation's settings store before its window
      // loads.
      if (placeFile) veltro::test::WriteBytes(veltro::core::WindowPlaceFilePath(install.folders().store), *placeFile);
    };
    QPoint stored;
    {
      MainFixture f;
      f.Load();
      f.main().setGeometry(40, 40, 700, 500);  // within the 800 x 600 screen
      stored = f.main().frameGeometry().topLeft();
      // close returns true when the window accepts closing, and only then is the stored geometry
      // expected to exist.
      QVERIFY(f.main().close());
      keepPlace(f);
    }
    {
      MainFixture f(LanguageId::English, carryPlace);
      f.Load();
      QCOMPARE(f.main().frameGeometry().topLeft(), stored);
      QCOMPARE(f.main().size(), QSize(700, 500));
      f.main().setGeometry(10, 10, 400, 300);
      // Closing while minimised leaves the stored 700 x 500 alone, so the 400 x 300 set here is
      // never stored.
      f.main().showMinimized();
      QVERIFY(f.main().close());
      keepPlace(f);
    }
    {
      MainFixture f(LanguageId::English, carryPlace);
      f.Load();
      QCOMPARE(f.main().size(), QSize(700, 500));
    }
    {
      // Nothing stored under the Chinese title yet: the defaults (16200 x
      // 9500 twips), made to fit the screen with room for the frame.
      MainFixture f(LanguageId::Chinese, carryPlace);
      f.Load();
      // The default size is the twips divided by 15: 16200 / 15 = 1080 and 9500 / 15 ≈ 633. It is
      // bounded by the available screen area less 16 x 48 for the frame.
      const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size() - QSize(16, 48);
      QCOMPARE(f.main().size(), QSize(1080, 633).boundedTo(room));
    }
  }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
