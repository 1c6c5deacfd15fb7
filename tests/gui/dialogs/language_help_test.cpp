// FrmSetLanguage (the choice, CurrentLanguage in mysetup.ini) and the help
// pages of both languages, opened at the topic of a context number.
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "app/dialogs/frm_set_language.h"
#include "app/dialogs/help_viewer.h"
#include "core/shell/profile_file.h"
#include "gui/support/dialogs_test_support.h"
#include "support/test_support.h"

using veltro::app::FrmSetLanguage;
using veltro::core::LanguageId;

namespace {

// Reads the setup file and returns its CurrentLanguage value from the "language" section. "<no
// file>" and "<no key>" keep a missing file apart from a file that lacks the key, and the cancel
// row depends on that difference. At most 65536 bytes are read.
std::string StoredLanguage(const std::string& path) {
  veltro::test::DiskFileStore files;
  const auto bytes = files.Read(path, 65536);
  if (!bytes) return "<no file>";
  return veltro::core::ProfileFile::Parse(std::string(bytes->begin(), bytes->end()))
      .Get("language", "CurrentLanguage", "<no key>");
}

}  // namespace

// Each slot makes its own TempDir, so mysetup.ini is absent or empty at the start of every case
// and never carries over between rows.
class LanguageHelpTest : public QObject {
  Q_OBJECT

 private:
  veltro::test::NumberTexts texts_;
  veltro::test::DiskFileStore files_;

 private slots:
  // Chinese is given as the current language and list item 1 ends up selected, so the list puts
  // English first and Chinese second. This matches the LanguageId values 1 and 2 that the data
  // rows cast.
  void dialogOffersBothLanguagesAtTheCurrentOne() {
    veltro::test::TempDir dir;
    FrmSetLanguage dialog(texts_, LanguageId::Chinese, files_, dir.File("mysetup.ini"), {});
    QCOMPARE(dialog.windowTitle(), veltro::test::NumberText(23000));
    // Exactly two entries, captioned by text numbers 23002 and 23003 in list order.
    QCOMPARE(dialog.Combo1()->count(), 2);
    QCOMPARE(dialog.Combo1()->itemText(0), veltro::test::NumberText(23002));
    QCOMPARE(dialog.Combo1()->itemText(1), veltro::test::NumberText(23003));
    QCOMPARE(dialog.Combo1()->currentIndex(), 1);
  }

  // Each row gives the starting language, the number of Down presses on the list, the button's
  // object name, the id the switch callback should receive and the stored value.
  void okAndCancel_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("downPresses");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("switchedTo");  // 0: not switched
    QTest::addColumn<QString>("stored");
    QTest::newRow("English to Chinese") << 1 << 1 << "CommandOK" << 2 << "2";
    // OK without a change still writes the language to the file, but it does not call the switch
    // callback, so switched stays 0.
    QTest::newRow("same language still stored") << 2 << 0 << "CommandOK" << 0 << "2";
    // After Cancel the file is still the empty one written before the dialog opened, so the key is
    // missing rather than the file.
    QTest::newRow("cancel") << 1 << 1 << "CommandCancel" << 0 << "<no key>";
  }
  void okAndCancel() {
    QFETCH(int, current);
    QFETCH(int, downPresses);
    QFETCH(QString, button);
    QFETCH(int, switchedTo);
    QFETCH(QString, stored);
    veltro::test::TempDir dir;
    const std::string setup = dir.File("mysetup.ini");
    // The file is created empty first, so after Cancel StoredLanguage reports "<no key>" rather
    // than "<no file>".
    veltro::test::WriteBytes(setup, {});
    int switched = 0;
    FrmSetLanguage dialog(texts_, static_cast<LanguageId>(current), files_, setup,
                          [&switched](LanguageId id) { switched = static_cast<int>(id); });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Each Down moves the list one entry, so one press from English (index 0) reaches Chinese
    // (index 1).
    for (int i = 0; i < downPresses; ++i) QTest::keyClick(dialog.Combo1(), Qt::Key_Down);
    QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    // Both OK and Cancel close the dialog, so this holds for every row.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(switched, switchedTo);
    QCOMPARE(QString::fromStdString(StoredLanguage(setup)), stored);
  }

  void enterInTheListMovesOn() {
    veltro::test::TempDir dir;
    FrmSetLanguage dialog(texts_, LanguageId::English, files_, dir.File("mysetup.ini"), {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.Combo1()->setFocus();
    // Return in the list moves focus to OK instead of accepting; the dialog stays open and nothing
    // is stored.
    QTest::keyClick(dialog.Combo1(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), dialog.findChild<QWidget*>("CommandOK"));
    QVERIFY(dialog.isVisible());
  }

  // Every context number a window asks for has a page in both languages,
  // and a number without a page of its own falls back to its hundred.
  void contextNumbersFindTheirPages_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("page");
    for (int language : {1, 2}) {
      // Language 1 maps to the help/en folder and 2 to help/zh, and every context is checked in
      // both.
      const QString folder = language == 1 ? "help/en/" : "help/zh/";
      for (int context : {3100, 3200, 3400, 3500, 3600})
        QTest::addRow("%d %d", language, context) << language << context << folder + QString::number(context) + ".html";
      // 3107 has no page of its own, so it is rounded down to its hundred and resolves to
      // 3100.html.
      QTest::addRow("%d column 3107", language) << language << 3107 << folder + "3100.html";
      QTest::addRow("%d default", language) << language << 0 << folder + "index.html";
      // Context 0 and an unknown number such as 4711 both land on the language's index.html.
      QTest::addRow("%d unknown", language) << language << 4711 << folder + "index.html";
    }
  }
  void contextNumbersFindTheirPages() {
    QFETCH(int, language);
    QFETCH(int, context);
    QFETCH(QString, page);
    const QString path =
        veltro::app::HelpTopicPath(veltro::test::SourceProgramFolder(), static_cast<LanguageId>(language), context);
    QVERIFY2(path.endsWith(page), qPrintable(path));
    QVERIFY(QFileInfo(path).isFile());
  }

  void helpWindowOpensAtTheTopicAndIsReused() {
    QWidget owner;
    owner.show();
    // ShowHelp opens the viewer at the topic page for the given language, parented to owner.
    auto* viewer = veltro::app::ShowHelp(&owner, veltro::test::SourceProgramFolder(), LanguageId::Chinese, 3200);
    QVERIFY(viewer->isVisible());
    QVERIFY(viewer->browser()->source().toLocalFile().endsWith("help/zh/3200.html"));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("可选功能"));
    // A second ShowHelp for the same owner returns the same viewer and moves it to the new
    // language and topic instead of opening another window.
    auto* again = veltro::app::ShowHelp(&owner, veltro::test::SourceProgramFolder(), LanguageId::English, 0);
    QCOMPARE(again, viewer);
    QVERIFY(viewer->browser()->source().toLocalFile().endsWith("help/en/index.html"));
  }

  void missingHelpIsSaidInTheViewer() {
    veltro::test::TempDir dir;
    QWidget owner;
    // An empty temporary folder has no help pages. The viewer then shows a "was not found" message
    // that names the missing index.html instead of failing.
    auto* viewer = veltro::app::ShowHelp(&owner, dir.path().string(), LanguageId::English, 3100);
    QVERIFY(viewer->browser()->toPlainText().contains("was not found"));
    QVERIFY(viewer->browser()->toPlainText().contains("index.html"));
  }
};

QTEST_MAIN(LanguageHelpTest)
#include "language_help_test.moc"
