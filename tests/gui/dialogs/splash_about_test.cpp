// frmSplash (the picture of the language; 2 seconds or a click, the main
// window loaded once) and frmAbout (its texts by number, the icon).
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/dialogs/frm_about.h"
#include "app/dialogs/frm_splash.h"
#include "gui/support/dialogs_test_support.h"
#include "support/test_support.h"

using veltro::app::frmSplash;
using veltro::core::LanguageId;

class SplashAboutTest : public QObject {
  Q_OBJECT

 private slots:
  void splashShowsThePictureOfTheLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QSize>("size");
    // StartE.jpg and StartC.jpg differ in size, so the size says which was taken.
    QTest::newRow("English") << 1 << QSize(300, 200);
    QTest::newRow("Chinese") << 2 << QSize(320, 240);
  }
  void splashShowsThePictureOfTheLanguage() {
    QFETCH(int, language);
    QFETCH(QSize, size);
    veltro::test::TempDir dir;
    // The two pictures are written into the temporary folder under the names frmSplash looks for;
    // only their size tells them apart.
    QImage english(300, 200, QImage::Format_RGB32);
    english.fill(Qt::blue);
    QVERIFY(english.save(QString::fromStdString(dir.File("StartE.jpg"))));
    QImage chinese(320, 240, QImage::Format_RGB32);
    chinese.fill(Qt::red);
    QVERIFY(chinese.save(QString::fromStdString(dir.File("StartC.jpg"))));

    // No main-window callback is passed, because this test checks only the picture.
    frmSplash splash(dir.path().string(), static_cast<LanguageId>(language), {});
    QVERIFY(splash.pictureLoaded());
    QCOMPARE(splash.picLogo()->pixmap().size(), size);
  }

  void clickLoadsTheMainWindowOnceAndStopsTheTimer() {
    veltro::test::TempDir dir;
    int loads = 0;
    frmSplash splash(dir.path().string(), LanguageId::English, [&loads] { ++loads; });
    splash.show();
    QVERIFY(splash.Timer1().isActive());
    // The splash waits 2000 ms before loading the main window on its own.
    QCOMPARE(splash.Timer1().interval(), 2000);
    QTest::mouseClick(splash.picLogo(), Qt::LeftButton);
    // A click loads the main window once, hides the splash and stops the timer.
    QCOMPARE(loads, 1);
    QVERIFY(!splash.isVisible());
    QVERIFY(!splash.Timer1().isActive());
    QTest::mouseClick(splash.picLogo(), Qt::LeftButton);
    // Waits past the 2 s interval: neither the second click nor the stopped timer loads the main
    // window again.
    QTest::qWait(2300);
    QCOMPARE(loads, 1);
  }

  // Without a click the main window comes after two seconds; a missing
  // picture does not stop the start.
  void timerLoadsTheMainWindowEvenWithoutAPicture() {
    veltro::test::TempDir dir;
    int loads = 0;
    frmSplash splash(dir.path().string(), LanguageId::Chinese, [&loads] { ++loads; });
    QVERIFY(!splash.pictureLoaded());
    splash.show();
    // At 1.5 s nothing is loaded yet; the load then must come within the next 2 s.
    QTest::qWait(1500);
    QCOMPARE(loads, 0);
    QTRY_COMPARE_WITH_TIMEOUT(loads, 1, 2000);
    QVERIFY(!splash.isVisible());
  }

  void installedSplashPicturesLoad() {
    for (const LanguageId language : {LanguageId::English, LanguageId::Chinese}) {
      frmSplash splash(veltro::test::SourceProgramFolder(), language, {});
      QVERIFY(splash.pictureLoaded());
      // The timer is stopped before the splash goes out of scope.
      splash.Timer1().stop();
    }
  }

  void aboutShowsItsTextsAndTheIcon() {
    veltro::test::NumberTexts texts;
    veltro::app::frmAbout about(texts);
    QCOMPARE(about.windowTitle(), veltro::test::NumberText(24000));
    const char* labels[] = {"lblTitle", "lblVersion", "lblDescription", "lblDisclaimer"};
    for (int i = 0; i < 4; ++i)
      QCOMPARE(about.findChild<QLabel*>(labels[i])->text(), veltro::test::NumberText(24001 + i));
    auto* ok = about.findChild<QPushButton*>("cmdOK");
    QCOMPARE(ok->text(), veltro::test::NumberText(24005));
    // The license label uses text 32000, outside the dialog's 24000 range.
    QCOMPARE(about.findChild<QLabel*>("lblLicense")->text(), veltro::test::NumberText(32000));
    // The icon label must hold a loaded pixmap.
    QVERIFY(!about.findChild<QLabel*>("Image1")->pixmap().isNull());
    about.show();
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!about.isVisible());
  }
};

QTEST_MAIN(SplashAboutTest)
#include "splash_about_test.moc"
