// The keyboard reaches every menu command: access keys are unique within
// each menu and across the menu bar in both languages, and the file keys
// desktop users expect work from the main window.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "gui/support/main_window_fixture.h"

using veltro::core::LanguageId;
using veltro::test::MainFixture;

namespace {

// The access key of a caption ("Save &As..." -> 'A'); "&&" is a literal "&".
QChar AccessKey(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return caption[i + 1].toUpper();
  }
  return {};
}

// Every caption of the list that has no key or shares its key with another.
QStringList KeyClashes(const QList<QAction*>& actions) {
  QStringList clashes;
  QMap<QChar, QString> taken;
  for (QAction* action : actions) {
    const QChar key = AccessKey(action->text());
    if (key.isNull()) {
      clashes << action->text() + QStringLiteral(" (no key)");
    } else if (taken.contains(key)) {
      clashes << taken[key] + QStringLiteral(" / ") + action->text();
    } else {
      taken[key] = action->text();
    }
  }
  return clashes;
}

// Items a user can reach: separators and items that are never shown are left out.
QList<QAction*> ReachableItems(QMenu* menu) {
  QList<QAction*> items;
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator() && action->isVisible()) items << action;
  }
  return items;
}

}  // namespace

class MenuKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { veltro::test::IsolateUserFolders(); }

  void accessKeysAreUniqueInEveryMenu_data() {
    QTest::addColumn<LanguageId>("language");
    QTest::newRow("English") << LanguageId::English;
    QTest::newRow("Chinese") << LanguageId::Chinese;
  }
  void accessKeysAreUniqueInEveryMenu() {
    QFETCH(LanguageId, language);
    MainFixture f(language);
    // Every item that some installation shows: DTMF and the factory test data.
    f.ctx().ws.TestDataMode = true;
    f.ctx().ws.featureFlags[3] = 1;
    f.Load();
    QCOMPARE(f.ctx().LanguageId(), language);

    QList<QAction*> titles;
    for (QAction* title : f.main().menuBar()->actions()) {
      if (!title->menu()) continue;
      titles << title;
      const QStringList clashes = KeyClashes(ReachableItems(title->menu()));
      QVERIFY2(clashes.isEmpty(),
               qPrintable(title->text() + QStringLiteral(": ") + clashes.join(QStringLiteral(", "))));
    }
    const QStringList clashes = KeyClashes(titles);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral(", "))));
  }

  void channelMenuComesBeforeHelp() {
    MainFixture f;
    f.Load();
    QStringList order;
    for (QAction* title : f.main().menuBar()->actions()) order << title->objectName();
    QCOMPARE(order.last(), QStringLiteral("mnuHelp"));
    QCOMPARE(order.at(order.size() - 2), QStringLiteral("MnuCHEdit"));
  }

  void fileKeysRunTheirCommands() {
    MainFixture f;
    f.Load();
    f.main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.main()));
    // The untitled document: Ctrl+S and Ctrl+Shift+S both ask for a name,
    // Ctrl+O for a file to open (all cancelled here).
    QTest::keyClick(&f.main(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(&f.main(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&f.main(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(f.fileDialogs.calls.size(), std::size_t{3});
    QVERIFY(f.fileDialogs.calls[0].save);
    QVERIFY(f.fileDialogs.calls[1].save);
    QVERIFY(!f.fileDialogs.calls[2].save);
    // Ctrl+N asks the new-document question of the menu command.
    QTest::keyClick(&f.main(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(veltro::test::TakeAsked(f.prompter), (std::vector<int>{9026}));
  }
};

QTEST_MAIN(MenuKeysTest)
#include "menu_keys_test.moc"
