// The factory tools inside the program: the test-data mode from its marker
// file (menu item, tree node N11, the dialog, the .ted beside a saved
// document) and the hex view on a developer machine, checked against
// veltro-cli on the same document.
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include "app/factory/frm_hex.h"
#include "core/document/image_codec.h"
#include "core/factory/test_data_mode.h"
#include "gui/support/dialogs_test_support.h"
#include "gui/support/main_window_fixture.h"

using veltro::test::MainFixture;
using veltro::test::TempInstallation;

namespace {

// True only when the tree exists and some item at any depth has exactly this text; a missing tree
// counts as no node.
bool HasTreeNode(const veltro::app::frmMain& main, const QString& text) {
  auto* tree = main.findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
  return tree && !tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).isEmpty();
}

// Returns a prepare step for MainFixture that writes the content byte for byte as TestData.ini in
// the temporary program folder, so each case sets the marker exactly, line ending included.
std::function<void(TempInstallation&)> Marker(const std::string& content) {
  return [content](TempInstallation& install) {
    veltro::test::WriteBytes(install.programFolder() + "/TestData.ini",
                             veltro::core::Bytes(content.begin(), content.end()));
  };
}

// veltro-cli with args; its standard output, nullopt when it failed.
std::optional<QByteArray> Cli(const QStringList& args) {
  QProcess cli;
  cli.start(QDir(qEnvironmentVariable("VELTRO_BIN")).filePath(QStringLiteral("veltro-cli")), args);
  // Running longer than 30 seconds, crashing or exiting non-zero all give nullopt, so callers can
  // test the result like a bool.
  if (!cli.waitForFinished(30000) || cli.exitStatus() != QProcess::NormalExit || cli.exitCode() != 0) {
    return std::nullopt;
  }
  return cli.readAllStandardOutput();
}

}  // namespace

class FactoryMainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { veltro::test::IsolateUserFolders(); }

  void markerDecidesTheTestDataMode() {
    const std::string access(veltro::core::kTestDataAccessText);
    struct Case {
      const char* name;
      std::function<void(TempInstallation&)> prepare;
      bool on;
    };
    // Only the access text followed by CRLF turns the mode on; no file and ini-looking text both
    // leave it off, and the workspace flag, the menu item and the tree node must all agree with
    // each case.
    const Case cases[] = {
        {"no marker", {}, false},
        {"access text", Marker(access + "\r\n"), true},
        {"other text", Marker("[TestData]\nOn=1\n"), false},
    };
    for (const Case& c : cases) {
      // A fresh fixture per case, since the marker file is written by the prepare step given to
      // the fixture before Load.
      MainFixture f(veltro::core::LanguageId::English, c.prepare);
      f.Load();
      QVERIFY2(f.ctx().ws.TestDataMode == c.on, c.name);
      QVERIFY2(veltro::test::MenuVisible(f.main(), "mnuTestData") == c.on, c.name);
      QVERIFY2(HasTreeNode(f.main(), f.ctx().LangText(12013)) == c.on, c.name);
    }
  }

  void dialogChangesTheDocumentAndSaveWritesTheTed() {
    MainFixture f(veltro::core::LanguageId::English, Marker(std::string(veltro::core::kTestDataAccessText)));
    f.Load();
    QVERIFY(!veltro::core::IsModified(f.ctx().ws));

    // The handler is registered before the menu is chosen, because the dialog is modal and must be
    // driven while it is open.
    veltro::test::WhenModalShown(QStringLiteral("FrmTestData"), [](QDialog* dialog) {
      auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("Text1_4"));
      box->setFocus();
      // Selecting all first makes the keys replace the box's text instead of being added to it.
      box->selectAll();
      QTest::keyClicks(box, QStringLiteral("123"));
      QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("CommandOK")), Qt::LeftButton);
    });
    veltro::test::ChooseMenuItem(f.main(), "mnuEdit", "mnuTestData");
    QCOMPARE(int(f.ctx().ws.document.TestData[4]), 123);
    QVERIFY(veltro::core::IsModified(f.ctx().ws));  // the block alone

    // Save As to radio.dat must also write radio.ted, the 16-byte block, beside it and clear the
    // modified state.
    const std::string path = f.install.File("radio.dat");
    f.fileDialogs.answers = {QString::fromStdString(path)};
    QVERIFY(f.main().SaveAsCommand());
    const veltro::core::Bytes ted = veltro::test::ReadBytes(f.install.File("radio.ted"));
    QCOMPARE(ted.size(), std::size_t{16});
    QCOMPARE(int(ted[4]), 123);
    QVERIFY(!veltro::core::IsModified(f.ctx().ws));

    // The tree node opens the same dialog; Cancel leaves the document alone.
    veltro::test::WhenModalShown(QStringLiteral("FrmTestData"), [](QDialog* dialog) {
      auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("Text1_4"));
      box->setText(QStringLiteral("9"));
      QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("CommandCancel")), Qt::LeftButton);
    });
    auto* tree = f.main().findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
    const auto found = tree->findItems(f.ctx().LangText(12013), Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    // Clicking the centre of the node's rectangle opens the same dialog; waiting until no modal
    // widget is active makes sure the Cancel handler has run before the checks.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found[0]).center());
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(int(f.ctx().ws.document.TestData[4]), 123);
    QVERIFY(!veltro::core::IsModified(f.ctx().ws));
  }

  void hexButtonOnlyOnADeveloperMachine() {
    // The hex button depends on IsDeveloperMachine, which is set on the context before Load.
    MainFixture plain;
    plain.ctx().IsDeveloperMachine = false;
    plain.Load();
    QVERIFY(!veltro::test::MenuVisible(plain.main(), "BtnHex"));

    MainFixture developer;
    developer.ctx().IsDeveloperMachine = true;
    developer.Load();
    QVERIFY(veltro::test::MenuVisible(developer.main(), "BtnHex"));
  }

  // The view and its export against veltro-cli hex and encode of the same
  // document; opening the view again re-encodes the document.
  void hexViewMatchesTheCommandLine() {
    MainFixture f;
    f.ctx().IsDeveloperMachine = true;
    f.Load();
    // The document is saved first so veltro-cli reads the same file; its hex listing and its
    // encoded image are the references for the view and the export.
    const std::string doc = f.install.File("doc.dat");
    f.fileDialogs.answers = {QString::fromStdString(doc)};
    QVERIFY(f.main().SaveAsCommand());
    const auto cliListing = Cli({QStringLiteral("hex"), QString::fromStdString(doc)});
    QVERIFY(cliListing && !cliListing->isEmpty());
    const QString encoded = QString::fromStdString(f.install.File("encoded.bin"));
    QVERIFY(Cli({QStringLiteral("encode"), QString::fromStdString(doc), QStringLiteral("-o"), encoded}));

    QString viewListing;
    const std::string exported = f.install.File("view.ROM");
    f.fileDialogs.answers = {QString::fromStdString(exported)};
    veltro::test::WhenModalShown(QStringLiteral("FrmHex"), [&viewListing](QDialog* dialog) {
      auto* view = static_cast<veltro::app::FrmHex*>(dialog);
      for (int first = 0; first < 320; first += 48) {
        view->VScroll1()->setValue(std::min(first, 272));
        const QStringList addresses = view->TextAddr()->toPlainText().split(QLatin1Char('\n'));
        const QStringList bytes = view->TextEprom()->toPlainText().split(QLatin1Char('\n'));
        for (int i = first - std::min(first, 272); i < addresses.size(); ++i)
          viewListing += addresses[i] + QLatin1Char(' ') + bytes[i] + QLatin1Char('\n');
      }
      // Command1 exports to the file dialog answer set before the view was opened.
      QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
      view->close();
    });
    veltro::test::ClickToolButton(f.main(), "BtnHex");
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(viewListing, QString::fromLatin1(*cliListing));
    QCOMPARE(veltro::test::ReadBytes(exported), veltro::test::ReadBytes(encoded.toStdString()));
    // The proposed name is 2749, today's date in ISO form, then .ROM.
    QCOMPARE(f.fileDialogs.calls.back().preset,
             QStringLiteral("2749%1.ROM").arg(QDate::currentDate().toString(Qt::ISODate)));

    // A change made since is in the next opening.
    f.ctx().ws.document.RadioSettings.OptFeat.SquelchLevel = 9;
    // The expected image is encoded from the changed workspace, so the second export must match it
    // rather than encoded.bin.
    const auto changed = veltro::core::EncodedImageOf(f.ctx().ws);
    QVERIFY(changed.has_value());
    veltro::test::WhenModalShown(QStringLiteral("FrmHex"), [&](QDialog* dialog) {
      auto* view = static_cast<veltro::app::FrmHex*>(dialog);
      // A fresh answer is set for the second export.
      f.fileDialogs.answers = {QString::fromStdString(exported)};
      QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
      view->close();
    });
    veltro::test::ClickToolButton(f.main(), "BtnHex");
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(veltro::test::ReadBytes(exported), veltro::core::Bytes(changed->begin(), changed->end()));
  }

  void documentThatCannotBeEncodedOpensNoView() {
    MainFixture f;
    f.ctx().IsDeveloperMachine = true;
    f.Load();
    // An empty receive frequency on channel 1 makes the document impossible to encode, so the
    // button must give one critical message and open no view.
    f.ctx().ws.document.Channel(1).RxFreq.Set("");
    bool shown = false;
    veltro::test::WhenModalShown(
        QStringLiteral("FrmHex"),
        [&shown](QDialog* dialog) {
          shown = true;
          dialog->close();
        },
        1000);
    veltro::test::ClickToolButton(f.main(), "BtnHex");
    // A short wait gives a view that opened by mistake time to be seen before shown is checked.
    QTest::qWait(200);
    QVERIFY(!shown);
    QCOMPARE(f.prompter.asked.size(), std::size_t{1});
    QCOMPARE(int(f.prompter.asked[0].icon), int(veltro::core::Icon::Critical));
    QVERIFY(!f.prompter.asked[0].text.empty());
  }
};

QTEST_MAIN(FactoryMainWindowTest)
#include "factory_main_window_test.moc"
