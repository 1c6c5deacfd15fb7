// The GUI sessions against the simulated radio on a pseudo-terminal: a read
// and a write run to the end with their questions, the progress window and
// the closing message; the password dialog within a session; what a failed
// session leaves behind.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/dialogs/frm_pass_word.h"
#include "app/link/frm_progress.h"
#include "app/link/gui_radio_session.h"
#include "core/channels/set_channel_value.h"
#include "core/document/image_codec.h"
#include "core/document/new_document.h"
#include "gui/support/dialogs_test_support.h"
#include "gui/support/password_dialog_watcher.h"
#include "support/test_support.h"

using veltro::app::GuiRadioSession;
using veltro::core::LinkOperation;

namespace {

// Records what the session asked of the main window, in order.
class RecordingHost : public veltro::app::SessionHost {
 public:
  QWidget* DialogParent() override { return nullptr; }
  void CommitBeforeRead() override { calls << "commit read"; }
  void CommitBeforeWrite() override { calls << "commit write"; }
  void CloseDocumentWindows() override { calls << "close windows"; }
  void ShowReadDocument() override { calls << "show read document"; }
  void ShowRadioInformation() override { calls << "show radio information"; }
  void EndProgram() override { calls << "end program"; }
  QStringList calls;
};

// A document with channel 1 (from the new-document rules) and channel 7.
veltro::core::Workspace SampleDocument() {
  veltro::core::Workspace ws;
  veltro::core::InitChannels(ws);
  veltro::test::ScriptedPrompter quiet;
  const veltro::core::ChannelContext ctx{ws, quiet};
  veltro::core::SetChannelValue(ctx, 7, veltro::core::kFieldRxFreq, std::string("438.5"));
  veltro::core::SetChannelValue(ctx, 7, veltro::core::kFieldChName, std::string("RPT7"));
  return ws;
}

// The image a write of ws sends (0xFF, then the document).
veltro::core::Bytes EncodedImage(veltro::core::Workspace ws) {
  veltro::core::ClearImage(ws);
  if (!veltro::core::EncodeImage(ws)) return {};
  return veltro::core::Bytes(ws.image.begin(), ws.image.end());
}

// Image bytes below the radio's identification (5104..): what the document owns.
veltro::core::Bytes DocumentPart(const veltro::core::Bytes& image) {
  return veltro::core::Bytes(image.begin(), image.begin() + std::min<std::size_t>(image.size(), 5104));
}

}  // namespace

class RadioSessionTest : public QObject {
  Q_OBJECT

 private:
  // Everything one GUI session works with.
  struct Rig {
    veltro::test::TempDir dir;
    veltro::core::Workspace ws;
    veltro::core::LinkMemory memory;
    veltro::core::VersionTable versions;
    veltro::test::NumberTexts texts;
    veltro::test::ScriptedPrompter prompter;
    RecordingHost host;
    std::optional<std::string> device;
    std::unique_ptr<GuiRadioSession> session;
    int maxPercent = -1;
    QString percentShownAtMax;

    Rig() {
      versions.AddPair("V100", "V100");
      session = std::make_unique<GuiRadioSession>(
          veltro::app::RadioSessionSetup{ws,
                                         memory,
                                         texts,
                                         versions,
                                         [this]() -> veltro::core::Prompter& { return prompter; },
                                         [this] { return device; },
                                         {},
                                         QString::fromStdString(dir.File("backups"))},
          host);
      QObject::connect(session.get(), &GuiRadioSession::progressChanged, [this](int percent) {
        if (percent <= maxPercent) return;
        maxPercent = percent;
        percentShownAtMax = session->progressWindow() ? session->progressWindow()->percentText() : QString();
      });
    }
    std::vector<int> Asked() const { return prompter.AskedIds(); }
  };

  static bool WaitUntilIdle(GuiRadioSession& session, int timeoutMs = 30000) {
    QElapsedTimer clock;
    clock.start();
    while (session.SessionRunning() && clock.elapsed() < timeoutMs) QTest::qWait(20);
    return !session.SessionRunning();
  }

 private slots:
  void readRunsToTheEndAndBuildsTheDocument() {
    Rig rig;
    const veltro::core::Bytes served = EncodedImage(SampleDocument());
    veltro::test::WriteBytes(rig.dir.File("served.bin"), served);
    veltro::test::RadioSimulator radio({"--image", QString::fromStdString(rig.dir.File("served.bin"))});
    QVERIFY2(radio.started(), qPrintable(radio.errors()));
    rig.device = radio.device();
    rig.ws.CurFilePath = "/somewhere/old.dat";
    rig.ws.IsUntitled = false;
    QSignalSpy applied(rig.session.get(), &GuiRadioSession::readApplied);

    rig.session->ReadFromRadio();
    QVERIFY(WaitUntilIdle(*rig.session));

    QCOMPARE(rig.Asked(), (std::vector<int>{9004, 9009}));
    QCOMPARE(rig.maxPercent, 100);
    QCOMPARE(rig.percentShownAtMax, QStringLiteral("100%"));
    QVERIFY(rig.session->progressWindow() == nullptr);
    QCOMPARE(applied.count(), 1);
    QCOMPARE(rig.host.calls, (QStringList{"commit read", "close windows", "show read document"}));
    QCOMPARE(int(rig.ws.document.ChannelCount), 2);
    QCOMPARE(rig.ws.document.Channel(2).ChName.Cut(), std::string("RPT7"));
    QCOMPARE(rig.ws.CurFilePath, std::string("new.dat"));
    QVERIFY(rig.ws.IsUntitled);

    // The backup: the image as the radio sent it and the document made of it.
    const QStringList kept = QDir(QString::fromStdString(rig.dir.File("backups"))).entryList(QDir::Files, QDir::Name);
    QCOMPARE(kept.size(), 2);
    QVERIFY(kept[0].endsWith(".dat") && kept[1].endsWith(".rom"));
    const auto rom = veltro::test::ReadBytes(rig.dir.File("backups/" + kept[1].toStdString()));
    QCOMPARE(rom.size(), std::size_t(5120));
    QVERIFY(DocumentPart(rom) == DocumentPart(served));
  }

  void writeCommitsFirstThenRunsToTheEnd() {
    Rig rig;
    rig.ws = SampleDocument();
    const veltro::core::Bytes expected = EncodedImage(rig.ws);
    const std::string saved = rig.dir.File("radio.bin");
    veltro::test::RadioSimulator radio({"--save", QString::fromStdString(saved), "--no-echo"});
    QVERIFY2(radio.started(), qPrintable(radio.errors()));
    rig.device = radio.device();

    rig.session->WriteToRadio();
    // The edits are committed at once; the session itself starts 100 ms later.
    QCOMPARE(rig.host.calls, QStringList{"commit write"});
    QVERIFY(rig.session->WaitSaveDataTimer().isActive());
    QVERIFY(rig.Asked().empty());
    QVERIFY(rig.session->SessionRunning());
    QVERIFY(WaitUntilIdle(*rig.session));

    QCOMPARE(rig.Asked(), (std::vector<int>{9005, 9010}));
    QCOMPARE(rig.maxPercent, 100);
    QCOMPARE(rig.percentShownAtMax, QStringLiteral("100%"));
    QCOMPARE(rig.host.calls, QStringList{"commit write"});
    radio.Stop();
    QVERIFY(DocumentPart(veltro::test::ReadBytes(saved)) == DocumentPart(expected));
  }

  void passwordIsAskedWithinTheSession_data() {
    QTest::addColumn<QString>("radioPassword");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<QString>("echo");
    QTest::newRow("right password") << "12"
                                    << "12" << true << "--no-echo";
    QTest::newRow("wrong password") << "12"
                                    << "99" << false << "--no-echo";
    QTest::newRow("four characters, right") << "1234"
                                            << "1234" << true << "--no-echo";
    QTest::newRow("four characters, echo") << "1234"
                                           << "1234" << true << "--echo";
    QTest::newRow("four characters, wrong") << "1234"
                                            << "1243" << false << "--echo";
  }
  // One password dialog per session: the right password reads, a wrong one
  // ends with "PassWord Failure!".
  void passwordIsAskedWithinTheSession() {
    QFETCH(QString, radioPassword);
    QFETCH(QString, typed);
    QFETCH(bool, reads);
    QFETCH(QString, echo);
    Rig rig;
    veltro::test::RadioSimulator radio({"--password", radioPassword, echo});
    QVERIFY2(radio.started(), qPrintable(radio.errors()));
    rig.device = radio.device();
    const auto before = rig.ws.document;
    bool masked = false;
    const veltro::test::PasswordDialogWatcher watcher([&masked, &typed](QDialog& dialog) {
      auto* field = dialog.findChild<QLineEdit*>("Text1");
      masked = field->echoMode() == QLineEdit::Password;
      QTest::keyClicks(field, typed);
      QTest::mouseClick(dialog.findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
    });

    rig.session->ReadFromRadio();
    QVERIFY(WaitUntilIdle(*rig.session));

    QVERIFY(masked);
    QCOMPARE(watcher.dialogs(), 1);
    QCOMPARE(QString::fromStdString(rig.memory.ProgramPassword), typed);
    if (reads) {
      QCOMPARE(rig.Asked(), (std::vector<int>{9004, 9009}));
      QVERIFY(rig.host.calls.contains("show read document"));
    } else {
      QCOMPARE(rig.Asked(), (std::vector<int>{9004, 0}));
      QCOMPARE(rig.prompter.asked.back().text, std::string("PassWord Failure!"));
      QCOMPARE(rig.host.calls, QStringList{"commit read"});
      QVERIFY(rig.ws.document == before);
    }
    QVERIFY(rig.session->progressWindow() == nullptr);
  }

  // Cancel in the progress window (or its close box) ends the session as a
  // failure: the radio is told END, the port is closed, a read leaves the
  // document as it was, and no success message is shown.
  void cancelEndsTheTransfer_data() {
    QTest::addColumn<bool>("write");
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("read, Cancel") << false << false;
    QTest::newRow("read, close box") << false << true;
    QTest::newRow("write, Cancel") << true << false;
  }
  void cancelEndsTheTransfer() {
    QFETCH(bool, write);
    QFETCH(bool, closeBox);
    Rig rig;
    if (write) rig.ws = SampleDocument();
    const std::string log = rig.dir.File("frames.log");
    veltro::test::RadioSimulator radio({"--pace", "--log", QString::fromStdString(log)});
    QVERIFY2(radio.started(), qPrintable(radio.errors()));
    rig.device = radio.device();
    const auto before = rig.ws.document;
    bool cancelled = false;
    QObject::connect(rig.session.get(), &GuiRadioSession::progressChanged, [&](int percent) {
      if (percent < 5 || cancelled) return;
      cancelled = true;
      // After the event that reported the progress, as a user's click comes.
      QTimer::singleShot(0, [&rig, closeBox] {
        veltro::app::FrmProgress* progress = rig.session->progressWindow();
        QVERIFY(progress && progress->CommandCancel->isVisible());
        QCOMPARE(progress->CommandCancel->text(), QString::fromStdString(rig.texts.Text(9018)));
        if (closeBox) {
          progress->close();
        } else {
          QTest::mouseClick(progress->CommandCancel, Qt::LeftButton);
        }
      });
    });
    if (write) {
      rig.session->WriteToRadio();
    } else {
      rig.session->ReadFromRadio();
    }
    QVERIFY(WaitUntilIdle(*rig.session));
    QVERIFY(cancelled);
    QVERIFY(rig.maxPercent < 100);
    QVERIFY(rig.session->progressWindow() == nullptr);
    if (!write) QVERIFY(rig.ws.document == before);
    QVERIFY(!rig.host.calls.contains("show read document"));
    for (int id : rig.Asked()) QVERIFY(id != 9009 && id != 9010);
    // The radio takes in what is still on the line before it is stopped.
    QTest::qWait(300);
    radio.Stop();
    QFile frames(QString::fromStdString(log));
    QVERIFY(frames.open(QIODevice::ReadOnly));
    bool endSent = false;
    for (const QByteArray& line : frames.readAll().split('\n')) {
      endSent |= line.contains("\"dir\":\"in\"") && line.contains("\"kind\":\"end\"");
    }
    QVERIFY2(endSent, "the radio was told END");
  }

  // A write that ends after the radio took its first block -- cancelled, or
  // the radio stops answering -- leaves it partly written: the user is told
  // so, as the last message, and that writing again completes it. A read or a
  // write that never reached the radio's memory says nothing of the kind.
  void partialWriteIsTold_data() {
    QTest::addColumn<bool>("write");
    QTest::addColumn<QStringList>("radioOptions");
    QTest::addColumn<bool>("cancelAt5");
    QTest::addColumn<int>("failureId");
    QTest::addColumn<bool>("partial");
    QTest::newRow("write cancelled part-way") << true << QStringList{"--pace"} << true << 0 << true;
    QTest::newRow("radio stops answering part-way")
        << true << QStringList{"--drop", "60-100000"} << false << 9008 << true;
    QTest::newRow("radio never answers") << true << QStringList{"--silent"} << false << 9008 << false;
    QTest::newRow("read cancelled part-way") << false << QStringList{"--pace"} << true << 0 << false;
  }
  void partialWriteIsTold() {
    QFETCH(bool, write);
    QFETCH(QStringList, radioOptions);
    QFETCH(bool, cancelAt5);
    QFETCH(int, failureId);
    QFETCH(bool, partial);
    Rig rig;
    rig.ws = SampleDocument();
    // OK to the confirmation, Cancel to "no answer, try again?".
    rig.prompter = veltro::test::ScriptedPrompter({veltro::core::Answer::Ok}, veltro::core::Answer::Cancel);
    veltro::test::RadioSimulator radio(radioOptions);
    QVERIFY2(radio.started(), qPrintable(radio.errors()));
    rig.device = radio.device();
    if (cancelAt5) {
      QObject::connect(rig.session.get(), &GuiRadioSession::progressChanged, [&rig](int percent) {
        if (percent == 5) QTimer::singleShot(0, rig.session->progressWindow(), &veltro::app::FrmProgress::close);
      });
    }
    if (write) {
      rig.session->WriteToRadio();
    } else {
      rig.session->ReadFromRadio();
    }
    QVERIFY(WaitUntilIdle(*rig.session));
    QVERIFY(rig.maxPercent < 100);
    std::vector<int> expected{write ? 9005 : 9004};
    if (failureId != 0) expected.push_back(failureId);
    if (partial) expected.push_back(veltro::core::kMsgPartialConfiguration);
    QCOMPARE(rig.Asked(), expected);
    if (partial) QCOMPARE(int(rig.prompter.asked.back().icon), int(veltro::core::Icon::Warning));
  }

  void noPortNoSession() {
    Rig rig;
    rig.session->ReadFromRadio();
    QVERIFY(WaitUntilIdle(*rig.session));
    QCOMPARE(rig.Asked(), std::vector<int>{9003});
    QCOMPARE(rig.host.calls, QStringList{"commit read"});
  }

  void radioInformationOpensItsWindow() {
    Rig rig;
    veltro::core::Bytes info(512, 0x20);
    const std::string serial = "SN-0042";
    std::copy(serial.begin(), serial.end(), info.begin() + 16);
    veltro::test::WriteBytes(rig.dir.File("info.bin"), info);
    veltro::test::RadioSimulator radio({"--info", QString::fromStdString(rig.dir.File("info.bin"))});
    QVERIFY2(radio.started(), qPrintable(radio.errors()));
    rig.device = radio.device();

    rig.session->ReadRMGDataFromRadio();
    QVERIFY(WaitUntilIdle(*rig.session));
    QVERIFY(rig.Asked().empty());
    QCOMPARE(rig.host.calls, QStringList{"show radio information"});
    QCOMPARE(rig.maxPercent, -1);
    QVERIFY(std::equal(info.begin(), info.end(), rig.ws.infoBlock.begin()));
  }

  // The radio goes away in the middle of a read: the user is told, the
  // progress window closes, the document stays as it was.
  void lostPortIsTold() {
    Rig rig;
    rig.prompter = veltro::test::ScriptedPrompter({veltro::core::Answer::Ok}, veltro::core::Answer::Cancel);
    veltro::test::RadioSimulator radio({"--pace"});
    QVERIFY2(radio.started(), qPrintable(radio.errors()));
    rig.device = radio.device();
    const auto before = rig.ws.document;
    QObject::connect(rig.session.get(), &GuiRadioSession::progressChanged, [&radio](int percent) {
      if (percent == 5) radio.Kill();
    });
    rig.session->ReadFromRadio();
    QVERIFY(WaitUntilIdle(*rig.session));
    QVERIFY(rig.maxPercent >= 5);
    QVERIFY(rig.maxPercent < 100);
    // The line failed under the session: said once, as an error.
    QCOMPARE(rig.Asked(), (std::vector<int>{9004, 0}));
    const auto& told = rig.prompter.asked.back();
    QCOMPARE(int(told.icon), int(veltro::core::Icon::Critical));
    QVERIFY2(told.text.find("connection to the radio was lost") != std::string::npos, told.text.c_str());
    QVERIFY(rig.session->progressWindow() == nullptr);
    QVERIFY(rig.ws.document == before);
    QCOMPARE(rig.host.calls, QStringList{"commit read"});
  }
};

QTEST_MAIN(RadioSessionTest)
#include "radio_session_test.moc"
