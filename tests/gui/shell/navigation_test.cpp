// The navigation tree and the child-window operations of the main window.
#include <QAction>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "gui/support/main_window_fixture.h"

using veltro::test::MainFixture;
namespace form = veltro::app::form;

namespace {

// Clicks the one tree item whose text matches exactly, at any depth. If there is not exactly one,
// QVERIFY2 records the failure and returns from this helper only, so no click is made.
void ClickNode(veltro::app::frmMain& main, const QString& text) {
  auto* tree = main.findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
  const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
  QVERIFY2(found.size() == 1, qPrintable(text));
  // The click goes to the viewport at the centre of the item's rectangle, because the viewport is
  // the widget that receives the tree's mouse events.
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found[0]).center());
}

// Lists which of the four forms FindWindowByName currently finds, always in the same fixed order.
QStringList OpenForms(const veltro::app::frmMain& main) {
  QStringList open;
  for (const char* name : {form::kChannelGrid, form::kOptFeatures, form::kRadio, form::kKey}) {
    if (main.FindWindowByName(QLatin1String(name))) open << QLatin1String(name);
  }
  return open;
}

}  // namespace

class NavigationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { veltro::test::IsolateUserFolders(); }

  void treeNodesOpenTheirWindowOnce_data() {
    QTest::addColumn<int>("textId");
    QTest::addColumn<QString>("formName");
    QTest::newRow("channels") << 12001 << form::kChannelGrid;
    QTest::newRow("optional features") << 12002 << form::kOptFeatures;
    QTest::newRow("FM radio") << 12003 << form::kRadio;
    QTest::newRow("keys") << 12010 << form::kKey;
  }
  void treeNodesOpenTheirWindowOnce() {
    QFETCH(int, textId);
    QFETCH(QString, formName);
    MainFixture f;
    f.Load();
    ClickNode(f.main(), f.ctx().LangText(textId));
    QWidget* first = f.main().ChildWindow(formName);
    QVERIFY(first != nullptr);
    ClickNode(f.main(), f.ctx().LangText(textId));
    // A second click brings back the same window object and does not build a new one.
    QCOMPARE(f.main().ChildWindow(formName), first);
    // The grid is already built once by Load, and clicking the channel node does not build it
    // again.
    QCOMPARE(f.log.gridsBuilt, 1);
  }

  void panelButtonHidesTheTree() {
    MainFixture f;
    f.Load();
    auto* panel = f.main().findChild<QWidget*>(QStringLiteral("PicTree"));
    auto* panelButton = f.main().findChild<QToolButton*>(QStringLiteral("Toolbar1"));
    auto* item = f.main().findChild<QAction*>(QStringLiteral("mnuTreeView"));
    // The toolbar button hides the tree panel and clears the check on the View menu item, which
    // then shows the panel again.
    QTest::mouseClick(panelButton, Qt::LeftButton);
    QVERIFY(!panel->isVisible());
    QVERIFY(!item->isChecked());
    veltro::test::ChooseMenuItem(f.main(), "mnuView", "mnuTreeView");
    QVERIFY(panel->isVisible());
    QVERIFY(item->isChecked());
  }

  void closingWindowsByName() {
    MainFixture f;
    f.Load();
    for (const char* name : {form::kOptFeatures, form::kRadio, form::kKey}) f.main().ShowChildWindow(name);
    // Four windows: the channel grid opened by Load, plus the three shown just above.
    QCOMPARE(OpenForms(f.main()).size(), 4);
    // Closes every one of the four forms except the one named.
    f.main().CloseCurAllOtherWindows(QLatin1String(form::kRadio));
    QCOMPARE(OpenForms(f.main()), QStringList{form::kRadio});
    f.main().CloseWindowByName(QLatin1String(form::kRadio));
    // Gone at once, not only once the window has been deleted.
    QCOMPARE(OpenForms(f.main()), QStringList{});
    f.main().OpenChannelGrid();
    f.main().ShowChildWindow(QLatin1String(form::kKey));
    // The key window is shown both directly and through its tree node before Close All, which must
    // still leave no form open.
    ClickNode(f.main(), f.ctx().LangText(12010));
    veltro::test::ChooseMenuItem(f.main(), "mnuWindow", "mnuCloseAll");
    QCOMPARE(OpenForms(f.main()), QStringList{});
    // A window that is not built yet opens nothing.
    QVERIFY(f.main().ShowChildWindow(QStringLiteral("FrmNotBuilt")) == nullptr);
  }
};

QTEST_MAIN(NavigationTest)
#include "navigation_test.moc"
