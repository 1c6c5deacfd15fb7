// At twice the scale on a 1600 x 1000 screen (800 x 500 for the windows):
// the main window fits the screen, and the batch window with every field
// shown still lets the user reach Apply and Close.
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include "app/channels/frm_ch_batch.h"
#include "channel_gui_fixture.h"
#include "gui/support/offscreen_screen.h"

using veltro::test::ChannelGui;

class ScaledScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(800, 500));
  }

  void mainWindowFitsTheScreen() {
    ChannelGui gui;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(screen.contains(gui.main->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                        .arg(gui.main->frameGeometry().x())
                                                                        .arg(gui.main->frameGeometry().y())
                                                                        .arg(gui.main->frameGeometry().width())
                                                                        .arg(gui.main->frameGeometry().height())));
  }

  void batchWindowReachesItsButtons() {
    ChannelGui gui;
    gui.ctx.BatchFlags.fill(1);  // every field shown
    veltro::app::FrmCHBatch batch(*gui.main);
    batch.show();
    QVERIFY(QTest::qWaitForWindowExposed(&batch));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(screen.contains(batch.frameGeometry()));
    for (QPushButton* button : {batch.CommandApply, batch.CommandClose}) {
      QVERIFY(button->isVisible());
      const QRect onWindow(button->mapTo(&batch, QPoint(0, 0)), button->size());
      QVERIFY2(batch.rect().contains(onWindow), qPrintable(button->objectName()));
    }
    // The fields that do not fit scroll into view.
    auto* fields = batch.findChild<QScrollArea*>(QStringLiteral("FieldScroller"));
    QVERIFY(fields);
    fields->ensureWidgetVisible(batch.Combo1[9]);
    QVERIFY(batch.Combo1[9]->visibleRegion().boundingRect().height() > 0);
  }
};

int main(int argc, char** argv) {
  veltro::test::UseOffscreenScreen(1600, 1000, 2.0);
  QApplication app(argc, argv);
  ScaledScreenTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "scaled_screen_test.moc"
