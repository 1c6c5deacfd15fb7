// Read and write from the main window's own menu and toolbar against the
// simulated radio: the whole path through the registered sessions, the
// closing and reopening of the document windows, the caption and the backup.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "app/link/gui_radio_session.h"
#include "core/document/image_codec.h"
#include "core/document/new_document.h"
#include "gui/support/dialogs_test_support.h"
#include "gui/support/main_window_fixture.h"
#include "gui/support/password_dialog_watcher.h"

using veltro::app::GuiRadioSession;

namespace {

bool WaitUntilIdle(GuiRadioSession& session) {
  QElapsedTimer clock;
  clock.start();
  while (session.SessionRunning() && clock.elapsed() < 30000) QTest::qWait(20);
  return !session.SessionRunning();
}

}  // namespace

class MainWindowSessionTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { veltro::test::IsolateUserFolders(); }

  void readFromTheMenuReplacesTheDocument() {
    veltro::test::TempDir dir;
    // A radio holding one channel named "RADIO".
    veltro::core::Workspace radioSide;
    veltro::core::InitChannels(radioSide);
    radioSide.document.Channel(1).ChName.Set("RADIO");
    veltro::core::ClearImage(radioSide);
    QVERIFY(veltro::core::EncodeImage(radioSide));
    veltro::test::WriteBytes(dir.File("served.bin"),
                             veltro::core::Bytes(radioSide.image.begin(), radioSide.image.end()));
    veltro::test::RadioSimulator radio({"--image", QString::fromStdString(dir.File("served.bin"))});
    QVERIFY2(radio.started(), qPrintable(radio.errors()));

    veltro::test::MainFixture fixture;
    fixture.ctx().options.portDevice = radio.device();
    fixture.Load();
    auto* session = fixture.main().findChild<GuiRadioSession*>();
    QVERIFY(session != nullptr);
    veltro::test::TakeAsked(fixture.prompter);
    const int gridsBefore = fixture.log.gridsBuilt;
    const int commitsBefore = fixture.log.commits;

    veltro::test::ChooseMenuItem(fixture.main(), "mnuProgram", "mnuReadFromRadio");
    QVERIFY(WaitUntilIdle(*session));

    QCOMPARE(veltro::test::TakeAsked(fixture.prompter), (std::vector<int>{9004, 9009}));
    QVERIFY(fixture.log.commits > commitsBefore);
    QCOMPARE(fixture.log.gridsBuilt, gridsBefore + 1);
    QCOMPARE(fixture.ctx().ws.document.Channel(1).ChName.Cut(), std::string("RADIO"));
    // Read, not saved: the caption marks the document as changed.
    QVERIFY(fixture.main().windowTitle().endsWith(":new.dat*]"));
    const QDir backups(QDir(QString::fromStdString(fixture.ctx().folders().userData)).filePath("backups"));
    QCOMPARE(backups.entryList({"*.rom"}, QDir::Files).size(), 1);
    QCOMPARE(backups.entryList({"*.dat"}, QDir::Files).size(), 1);
  }

  // A radio with a password: the dialog comes once, answered with the keys a
  // user presses (the password, Enter to the OK button, Enter), and the read
  // goes on; its caption is not cut.
  void passwordIsAskedOnceFromTheMenu() {
    veltro::test::RadioSimulator radio({"--password", "1234"});
    QVERIFY2(radio.started(), qPrintable(radio.errors()));
    veltro::test::MainFixture fixture;
    fixture.ctx().options.portDevice = radio.device();
    fixture.Load();
    auto* session = fixture.main().findChild<GuiRadioSession*>();
    QVERIFY(session != nullptr);
    veltro::test::TakeAsked(fixture.prompter);

    bool captionFits = false;
    const veltro::test::PasswordDialogWatcher watcher([&captionFits](QDialog& dialog) {
      captionFits = dialog.width() > dialog.fontMetrics().horizontalAdvance(dialog.windowTitle());
      QWidget* field = dialog.findChild<QWidget*>(QStringLiteral("Text1"));
      QTest::keyClicks(field, QStringLiteral("1234"));
      QTest::keyClick(field, Qt::Key_Return);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    veltro::test::ChooseMenuItem(fixture.main(), "mnuProgram", "mnuReadFromRadio");
    QVERIFY(WaitUntilIdle(*session));
    QCOMPARE(watcher.dialogs(), 1);
    QVERIFY(captionFits);
    QCOMPARE(veltro::test::TakeAsked(fixture.prompter), (std::vector<int>{9004, 9009}));
  }

  void writeFromTheToolbarReachesTheRadio() {
    veltro::test::TempDir dir;
    const std::string saved = dir.File("radio.bin");
    veltro::test::RadioSimulator radio({"--save", QString::fromStdString(saved)});
    QVERIFY2(radio.started(), qPrintable(radio.errors()));

    veltro::test::MainFixture fixture;
    fixture.ctx().options.portDevice = radio.device();
    fixture.Load();
    fixture.ctx().ws.document.Channel(1).ChName.Set("PC");
    auto* session = fixture.main().findChild<GuiRadioSession*>();
    QVERIFY(session != nullptr);
    veltro::test::TakeAsked(fixture.prompter);

    veltro::test::ClickToolButton(fixture.main(), "WriteRadio");
    QVERIFY(WaitUntilIdle(*session));
    QCOMPARE(veltro::test::TakeAsked(fixture.prompter), (std::vector<int>{9005, 9010}));
    radio.Stop();

    // What the radio now holds decodes to the document that was written.
    veltro::core::Workspace check;
    const auto bytes = veltro::test::ReadBytes(saved);
    QCOMPARE(bytes.size(), std::size_t(5120));
    std::copy(bytes.begin(), bytes.end(), check.image.begin());
    veltro::core::DecodeImage(check);
    QCOMPARE(check.document.Channel(1).ChName.Cut(), std::string("PC"));
  }
};

QTEST_MAIN(MainWindowSessionTest)
#include "main_window_session_test.moc"
