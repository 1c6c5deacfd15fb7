// The GUI sessions in the factory test-data mode against the simulated
// radio: a read fills the document's calibration block (only on success),
// a write sends it marked 0xA5, and without the mode the radio never sees
// a frame for address 0x1FF0.
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "app/link/gui_radio_session.h"
#include "core/document/new_document.h"
#include "gui/support/dialogs_test_support.h"
#include "support/test_support.h"

using veltro::app::GuiRadioSession;
using veltro::core::TestDataBlock;

namespace {

// What the simulated radio holds at 0x1FF0 from the factory.
constexpr TestDataBlock kServedBlock = {0x80, 0xC8, 0x96, 0x50, 0x64, 0x64, 0x64, 0x64,
                                        0x64, 0x64, 0x64, 0xFF, 0xFF, 0xFF, 0xFF, 0xA5};

// Every host hook does nothing and there is no dialog parent, so the session's effects show only
// in the workspace, the prompter and the radio's log.
class QuietHost : public veltro::app::SessionHost {
 public:
  QWidget* DialogParent() override { return nullptr; }
  void CommitBeforeRead() override {}
  void CommitBeforeWrite() override {}
  void CloseDocumentWindows() override {}
  void ShowReadDocument() override {}
  void ShowRadioInformation() override {}
  void EndProgram() override {}
};

// The frames the radio received for address 0x1FF0: their kind and bytes.
QList<QJsonObject> CalibrationFramesIn(const std::string& logPath) {
  QFile log(QString::fromStdString(logPath));
  QList<QJsonObject> found;
  // A log that cannot be opened gives an empty list.
  if (!log.open(QIODevice::ReadOnly)) return found;
  for (const QByteArray& line : log.readAll().split('\n')) {
    // Each log line is read as one JSON object; blank or unreadable lines give an empty object
    // that matches neither test.
    const QJsonObject entry = QJsonDocument::fromJson(line).object();
    if (entry[QStringLiteral("dir")].toString() == QStringLiteral("in") &&
        entry[QStringLiteral("addr")].toInt() == 0x1FF0)
      found.append(entry);
  }
  return found;
}

}  // namespace

class RadioTestDataTest : public QObject {
  Q_OBJECT

 private:
  struct Rig {
    veltro::test::TempDir dir;
    veltro::core::Workspace ws;
    veltro::core::LinkMemory memory;
    veltro::core::VersionTable versions;
    veltro::test::NumberTexts texts;
    veltro::test::ScriptedPrompter prompter{{}, veltro::core::Answer::Ok};
    QuietHost host;
    // Read through the lambda, so it can be set after the session is built, once the simulator is
    // running.
    std::optional<std::string> device;
    std::unique_ptr<GuiRadioSession> session;

    explicit Rig(bool testDataMode) {
      versions.AddPair("V100", "V100");
      ws.TestDataMode = testDataMode;
      veltro::core::InitChannels(ws);
      session = std::make_unique<GuiRadioSession>(
          veltro::app::RadioSessionSetup{ws,
                                         memory,
                                         texts,
                                         versions,
                                         [this]() -> veltro::core::Prompter& { return prompter; },
                                         [this] { return device; },
                                         {},
                                         QString()},
          host);
    }
    std::string LogPath() const { return dir.File("radio.log"); }
    // Starts the command, then polls every 20 ms for at most 30 seconds; true only if the session
    // has ended by then.
    bool Run(void (GuiRadioSession::*command)()) {
      (session.get()->*command)();
      QElapsedTimer clock;
      clock.start();
      while (session->SessionRunning() && clock.elapsed() < 30000) QTest::qWait(20);
      return !session->SessionRunning();
    }
  };

 private slots:
  void readFillsTheBlockAndWriteSendsItMarked() {
    Rig rig(true);
    veltro::test::RadioSimulator radio({"--log", QString::fromStdString(rig.LogPath())});
    QVERIFY2(radio.started(), qPrintable(radio.errors()));
    rig.device = radio.device();

    QVERIFY(rig.Run(&GuiRadioSession::ReadFromRadio));
    QCOMPARE(rig.prompter.AskedIds(), (std::vector<int>{9004, 9009}));
    QCOMPARE(rig.ws.document.TestData, kServedBlock);
    QVERIFY(veltro::core::IsModified(rig.ws));  // read, not saved

    rig.ws.document.TestData[3] = 42;
    // Byte 15 is cleared so the check below shows the write put 0xA5 back, both in the document
    // and in the sent frame.
    rig.ws.document.TestData[15] = 0x00;
    QVERIFY(rig.Run(&GuiRadioSession::WriteToRadio));
    radio.Stop();
    QCOMPARE(rig.ws.document.TestData[15], std::uint8_t{0xA5});

    const QList<QJsonObject> frames = CalibrationFramesIn(rig.LogPath());
    // One read frame from the read session and one write frame from the write session for the
    // calibration address.
    QCOMPARE(frames.size(), 2);
    QCOMPARE(frames[0][QStringLiteral("kind")].toString(), QStringLiteral("read"));
    QCOMPARE(frames[1][QStringLiteral("kind")].toString(), QStringLiteral("write"));
    // The write frame holds 22 bytes, with the block starting at the fifth, so block byte i is
    // sent[4 + i]; 42 is sent as 2A.
    const QStringList sent = frames[1][QStringLiteral("bytes")].toString().split(QLatin1Char(' '));
    QCOMPARE(sent.size(), 22);
    QCOMPARE(sent[4 + 3], QStringLiteral("2A"));
    QCOMPARE(sent[4 + 15], QStringLiteral("A5"));
  }

  void failedReadLeavesTheBlockAlone() {
    Rig rig(true);
    rig.prompter = veltro::test::ScriptedPrompter({veltro::core::Answer::Ok, veltro::core::Answer::Cancel});
    // Filling with 7 shows whether anything from the failed read reached the block.
    rig.ws.document.TestData.fill(7);
    // The calibration block arrives; the block at 0 is never answered.
    veltro::test::RadioSimulator radio({"--drop", "5-8"});
    QVERIFY2(radio.started(), qPrintable(radio.errors()));
    rig.device = radio.device();
    QVERIFY(rig.Run(&GuiRadioSession::ReadFromRadio));
    // The second prompt differs from the successful read, and the block is still all 7s although
    // the calibration block itself arrived.
    QCOMPARE(rig.prompter.AskedIds(), (std::vector<int>{9004, 9008}));
    TestDataBlock untouched;
    untouched.fill(7);
    QCOMPARE(rig.ws.document.TestData, untouched);
  }

  void withoutTheModeTheBlockIsNeverAskedFor() {
    Rig rig(false);
    veltro::test::RadioSimulator radio({"--log", QString::fromStdString(rig.LogPath())});
    QVERIFY2(radio.started(), qPrintable(radio.errors()));
    rig.device = radio.device();
    QVERIFY(rig.Run(&GuiRadioSession::ReadFromRadio));
    QVERIFY(rig.Run(&GuiRadioSession::WriteToRadio));
    radio.Stop();
    // Read and write each go through their prompts, yet the log has no frame for 0x1FF0 and the
    // block stays all zero.
    QCOMPARE(rig.prompter.AskedIds(), (std::vector<int>{9004, 9009, 9005, 9010}));
    QVERIFY(CalibrationFramesIn(rig.LogPath()).isEmpty());
    QCOMPARE(rig.ws.document.TestData, TestDataBlock{});
  }
};

QTEST_MAIN(RadioTestDataTest)
#include "radio_test_data_test.moc"
