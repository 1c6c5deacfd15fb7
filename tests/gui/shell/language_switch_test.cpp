// A language change re-labels the main window the next time it is
// activated: all child windows close and the channel grid reopens in the
// new language.
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "gui/support/dialogs_test_support.h"
#include "gui/support/main_window_fixture.h"

using veltro::core::LanguageId;
using veltro::test::MainFixture;
using veltro::test::MenuText;

namespace {

QString RootNodeChild(const veltro::app::frmMain& main, int index) {
  auto* tree = main.findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
  // Text of a child of the tree's first top-level item; the tree and its items are expected to
  // exist.
  return tree->topLevelItem(0)->child(index)->text(0);
}

QString ToolTip(const veltro::app::frmMain& main, const char* key) {
  auto* action = main.findChild<QAction*>(QLatin1String(key));
  // A missing action gives an empty string, so a comparison fails instead of crashing.
  return action ? action->toolTip() : QString();
}

}  // namespace

class LanguageSwitchTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { veltro::test::IsolateUserFolders(); }

  void relabelsOnTheNextActivation() {
    MainFixture f;
    f.Load();
    f.main().ShowChildWindow(QLatin1String(veltro::app::form::kOptFeatures));
    // Another window takes activation, so the language change happens while the main window is
    // inactive.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));

    f.ctx().SetLanguage(LanguageId::Chinese);
    // Right after SetLanguage nothing is relabelled yet: the menu is still English, the child
    // window stays open, and the grid is not rebuilt.
    QCOMPARE(MenuText(f.main(), "mnuFile"), QStringLiteral("&File"));
    QVERIFY(f.main().FindWindowByName(QLatin1String(veltro::app::form::kOptFeatures)));
    QCOMPARE(f.log.gridsBuilt, 1);

    // Activation is what applies the change: menus, tooltips, tree, title and grid all take the
    // new language.
    f.main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.main()));
    QCOMPARE(MenuText(f.main(), "mnuFile"), QStringLiteral("文件(&F)"));
    QCOMPARE(MenuText(f.main(), "MnuCHMoveDown"), f.ctx().LangText(10807));
    QCOMPARE(ToolTip(f.main(), "NewFile"), f.ctx().LangText(11000));
    QCOMPARE(RootNodeChild(f.main(), 0), QStringLiteral("信道信息"));
    QVERIFY(f.main().windowTitle().startsWith(QStringLiteral("Veltro 写频软件 [")));
    QVERIFY(!f.main().FindWindowByName(QLatin1String(veltro::app::form::kOptFeatures)));
    // The grid reopened after the texts changed.
    QCOMPARE(f.log.gridsBuilt, 2);
    // The grid was built after the title changed, so it saw the new texts.
    QCOMPARE(f.log.titlesAtBuild.last(), f.main().windowTitle());
    // The recorded previous language matches the current one, so later activations find nothing to
    // do.
    QVERIFY(f.main().PrevLanguageId() == LanguageId::Chinese);

    // Activating again changes nothing more.
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    f.main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.main()));
    QCOMPARE(f.log.gridsBuilt, 2);
  }

  void choosingChineseInTheLanguageDialog() {
    MainFixture f;
    f.Load();
    f.main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.main()));
    veltro::test::WhenModalShown(QStringLiteral("FrmSetLanguage"), [](QDialog* dialog) {
      auto* list = dialog->findChild<QComboBox*>(QStringLiteral("Combo1"));
      // Down moves the combo one entry on, to Chinese, before OK is clicked.
      QTest::keyClick(list, Qt::Key_Down);
      QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("CommandOK")), Qt::LeftButton);
    });
    veltro::test::ChooseMenuItem(f.main(), "mnuSet", "mnuLanguage");
    // The language is set as soon as the dialog closes. The menus still wait for the next
    // activation, hence the QTRY below.
    QVERIFY(f.ctx().LanguageId() == LanguageId::Chinese);
    f.main().activateWindow();
    QTRY_COMPARE(MenuText(f.main(), "mnuFile"), QStringLiteral("文件(&F)"));
    // The grid was rebuilt exactly once for the switch.
    QCOMPARE(f.log.gridsBuilt, 2);
  }
};

QTEST_MAIN(LanguageSwitchTest)
#include "language_switch_test.moc"
