// The serial transport and the session runner on a real pseudo-terminal
// pair: the test holds the radio's (master) end.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "core/link/session_dialogs.h"
#include "platform/qt_serial_transport.h"
#include "platform/serial_trace.h"
#include "platform/session_runner.h"
#include "support/test_support.h"

namespace veltro::platform {
namespace {

// Creates the single QCoreApplication that the Qt transport and the timers need. argc and argv are
// static because Qt keeps referring to them for the life of the application. The application is
// never deleted, so every later fixture in the same process finds it through instance().
void EnsureApplication() {
  static int argc = 1;
  static char name[] = "platform_tests";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

// Runs the event loop until done() or the time is up.
template <class Done>
bool ProcessEventsUntil(Done done, int timeoutMs = 5000) {
  // Each round processes events for at most 10 ms and then checks done() again. The final done()
  // call lets a condition that was met in the last round still count. A done that is always false
  // just lets the full timeout pass, which the tests use as a pause.
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < timeoutMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

// The master descriptor plays the part of the radio. The slave path is filled in only when
// posix_openpt, grantpt and unlockpt all succeed, so an empty slave() means there is no usable
// pair, and the fixtures assert on that.
class PtyPair {
 public:
  PtyPair() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    // ptsname returns static storage, so the name is copied into the string right away.
    if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0) slave_ = ptsname(master_);
  }
  ~PtyPair() { CloseMaster(); }
  const std::string& slave() const { return slave_; }
  void Send(const std::vector<std::uint8_t>& bytes) {
    // The whole frame must go out in one write. An ASSERT here leaves only Send, not the calling
    // test.
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // What the program wrote, waiting up to a second for the first byte.
  std::vector<std::uint8_t> Receive() {
    std::vector<std::uint8_t> bytes;
    pollfd ready{master_, POLLIN, 0};
    // Receive waits up to 1000 ms for the first chunk and then 20 ms for each further one, so it
    // returns soon after the program stops writing. A read of zero or an error also ends it.
    while (poll(&ready, 1, bytes.empty() ? 1000 : 20) > 0) {
      std::uint8_t buffer[256];
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
  }
  void CloseMaster() {
    // Closing the master hangs up the slave end, which is how the loss tests pull the cable.
    // Setting the descriptor to -1 keeps the destructor from closing it a second time.
    if (master_ >= 0) close(master_);
    master_ = -1;
  }

 private:
  int master_ = -1;
  std::string slave_;
};

class SerialTransportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    ASSERT_FALSE(pty_.slave().empty());
    transport_.SetDevice(pty_.slave());
    // Each delivery is stored as its own vector, so a test can tell one batch of bytes from
    // several.
    transport_.SetReceiver(
        [this](std::span<const std::uint8_t> bytes) { deliveries_.emplace_back(bytes.begin(), bytes.end()); });
  }
  PtyPair pty_;
  QtSerialTransport transport_;
  std::vector<std::vector<std::uint8_t>> deliveries_;
};

TEST_F(SerialTransportTest, BytesWaitForTheThresholdAndThenComeTogether) {
  ASSERT_TRUE(transport_.Open().ok);
  // Worked case: three bytes stay below the threshold of 5 and nothing is delivered within 100 ms.
  // After three more bytes (6 ≥ 5) all six arrive in one delivery, not only the first five.
  transport_.SetReceiveThreshold(5);
  pty_.Send({1, 2, 3});
  ProcessEventsUntil([] { return false; }, 100);
  EXPECT_TRUE(deliveries_.empty());
  pty_.Send({4, 5, 6});
  ASSERT_TRUE(ProcessEventsUntil([&] { return !deliveries_.empty(); }));
  EXPECT_EQ(deliveries_.front(), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}));
}

TEST_F(SerialTransportTest, ReplyCutShortStillShowsInTheTrace) {
  veltro::test::TempDir dir;
  SerialTrace trace;
  std::string error;
  ASSERT_TRUE(trace.Open(dir.File("trace.txt"), error)) << error;
  transport_.SetTrace(&trace);
  ASSERT_TRUE(transport_.Open().ok);
  // With a threshold of 10, the two reply bytes are never delivered, yet the trace must still show
  // the write, the short reply and the close.
  transport_.SetReceiveThreshold(10);
  transport_.Write(std::vector<std::uint8_t>{0x50, 0x52});
  pty_.Send({0x4E, 0x42});
  ProcessEventsUntil([] { return false; }, 100);
  EXPECT_TRUE(deliveries_.empty());
  transport_.Close();
  // An empty string from Close() means the trace file was written without error.
  ASSERT_EQ(trace.Close(), "");
  QFile file(QString::fromStdString(dir.File("trace.txt")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::string text = file.readAll().toStdString();
  EXPECT_NE(text.find(" out 50 52\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" in  4E 42\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" close\n"), std::string::npos) << text;
}

TEST_F(SerialTransportTest, ADeviceOpenUnderOneNameIsBusyUnderAnother) {
  // A link in a folder and the device itself name one port: whichever opens
  // first has it, even for root, whom the exclusive-open flag does not stop.
  veltro::test::TempDir dir;
  const std::string link = dir.File("radio");
  std::filesystem::create_symlink(pty_.slave(), link);
  struct Case {
    std::string first;
    std::string second;
  };
  // Covers link then device, device then link, and the same link opened twice.
  const Case cases[] = {{link, pty_.slave()}, {pty_.slave(), link}, {link, link}};
  for (const Case& c : cases) {
    QtSerialTransport first;
    QtSerialTransport second;
    first.SetDevice(c.first);
    second.SetDevice(c.second);
    ASSERT_TRUE(first.Open().ok) << c.first;
    const core::OpenResult busy = second.Open();
    EXPECT_FALSE(busy.ok) << c.first << " then " << c.second;
    EXPECT_FALSE(second.IsOpen());
    first.Close();
    // Free again once the first has let go.
    EXPECT_TRUE(second.Open().ok) << c.second;
  }
}

TEST_F(SerialTransportTest, FramesGoOutWholeAndBinarySafe) {
  ASSERT_TRUE(transport_.Open().ok);
  // Bytes a terminal would translate or swallow: CR, LF, XON/XOFF, Ctrl-C, 0xFF.
  const std::vector<std::uint8_t> frame = {0x0D, 0x0A, 0x11, 0x13, 0x03, 0x00, 0xFF, 0x7F};
  transport_.Write(frame);
  EXPECT_EQ(pty_.Receive(), frame);
  pty_.Send(frame);
  ASSERT_TRUE(ProcessEventsUntil([&] { return !deliveries_.empty(); }));
  EXPECT_EQ(deliveries_.front(), frame);
}

TEST_F(SerialTransportTest, DiscardDropsWhatWaitsBeforeTheNextFrame) {
  ASSERT_TRUE(transport_.Open().ok);
  pty_.Send({0x55, 0x66});
  // The 20 ms pause lets both bytes reach the slave's input queue before DiscardBuffers drops
  // them, so only the later 0x06 should be delivered.
  usleep(20000);
  transport_.DiscardBuffers();
  pty_.Send({0x06});
  ASSERT_TRUE(ProcessEventsUntil([&] { return !deliveries_.empty(); }));
  EXPECT_EQ(deliveries_.front(), std::vector<std::uint8_t>{0x06});
}

TEST_F(SerialTransportTest, LostDeviceIsReportedAndThePortClosed) {
  std::string lost;
  // An empty reason is stored as "?" so the wait condition !lost.empty() still holds when the
  // reason text is empty.
  transport_.SetLossHandler([&](const std::string& why) { lost = why.empty() ? "?" : why; });
  ASSERT_TRUE(transport_.Open().ok);
  pty_.CloseMaster();
  EXPECT_TRUE(ProcessEventsUntil([&] { return !lost.empty(); }));
  EXPECT_FALSE(transport_.IsOpen());
}

TEST_F(SerialTransportTest, SecondUserOfThePortIsToldItIsBusy) {
  ASSERT_TRUE(transport_.Open().ok);
  QtSerialTransport other;
  other.SetDevice(pty_.slave());
  const core::OpenResult opened = other.Open();
  EXPECT_FALSE(opened.ok);
  EXPECT_EQ(opened.problem.kind, core::PortProblem::Kind::Busy);
  EXPECT_EQ(opened.problem.device, pty_.slave());
  // The refused second open must leave the first transport's port open.
  EXPECT_TRUE(transport_.IsOpen());
}

TEST_F(SerialTransportTest, MissingDeviceNamesTheCause) {
  veltro::test::TempDir dir;
  // The path lies in a fresh folder where no ttyUSB9 exists.
  transport_.SetDevice(dir.File("ttyUSB9"));
  const core::OpenResult opened = transport_.Open();
  EXPECT_FALSE(opened.ok);
  EXPECT_EQ(opened.problem.kind, core::PortProblem::Kind::Missing);
  EXPECT_EQ(opened.problem.device, dir.File("ttyUSB9"));
  EXPECT_FALSE(transport_.IsOpen());
}

// ---------------------------------------------------------------- runner

class AnswerPrompter : public core::Prompter {
 public:
  core::Answer Ask(const core::Prompt& prompt) override {
    asked.push_back(prompt.textId);
    // Every prompt id is recorded. Ids 9004 and 9005 are answered Ok and every other prompt is
    // cancelled.
    return prompt.textId == 9004 || prompt.textId == 9005 ? core::Answer::Ok : core::Answer::Cancel;
  }
  std::vector<int> asked;
};

class NullObserver : public core::SessionObserver {
 public:
  void ShowProgress(core::LinkOperation) override {}
  void SetProgress(int) override {}
  void CloseProgress() override {}
  // Counts the end reports so a test can check that a session reports its end exactly once.
  void SessionFinished(const core::SessionOutcome&) override { ++finished; }
  int finished = 0;
};

// One object serves as both the password dialog and the version handover; the runner receives it
// twice.
class NoDialog : public core::PasswordDialog, public core::VersionHandover {
 public:
  void EditPassword(std::string&) override {}
  void HandOver(std::string_view) override {}
};

class NoTexts : public core::TextSource {
 public:
  std::string Text(int) const override { return {}; }
};

class SessionRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    ASSERT_FALSE(pty_.slave().empty());
    runner_.SetDevice(pty_.slave());
    std::string error;
    // Every runner test writes a trace to the fixture's temporary folder from the start.
    ASSERT_TRUE(runner_.OpenTrace(dir_.File("trace.txt"), error)) << error;
  }
  // The trace file is put in place when the trace is closed.
  std::string Trace() {
    // CloseTrace ends the trace, so Trace() is meant to be called once, after Run.
    EXPECT_EQ(runner_.CloseTrace(), "");
    QFile file(QString::fromStdString(dir_.File("trace.txt")));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
  }
  static int Count(const std::string& text, const std::string& part) {
    int count = 0;
    // The search restarts one character after each match, so overlapping matches are counted too.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }

  veltro::test::TempDir dir_;
  PtyPair pty_;
  core::Workspace ws_;
  core::LinkMemory memory_;
  AnswerPrompter prompter_;
  NullObserver observer_;
  NoDialog dialogs_;
  NoTexts texts_;
  core::VersionTable versions_;
  // The runner holds these members, which are declared before it, so they are built before it and
  // destroyed after it.
  SessionRunner runner_{{ws_, memory_, prompter_, observer_, dialogs_, dialogs_, texts_, versions_}};
};

TEST_F(SessionRunnerTest, SilentRadioGivesUpAfterSixHandshakesAndClosesThePort) {
  // Nothing answers on the master end, so every handshake waits out its timeout.
  const core::SessionOutcome outcome = runner_.Run(core::LinkOperation::Read);
  EXPECT_FALSE(outcome.success);
  EXPECT_EQ(outcome.messageId, 9008);
  EXPECT_EQ(observer_.finished, 1);
  EXPECT_FALSE(runner_.transport().IsOpen());
  const std::string trace = Trace();
  // Six handshake frames, each followed by a timeout, before the session gives up.
  EXPECT_EQ(Count(trace, "out 50 52 4F 47 52 41 4D"), 6) << trace;
  EXPECT_EQ(Count(trace, " timeout"), 6) << trace;
  // Giving up still tells the radio to leave programming mode.
  EXPECT_EQ(Count(trace, "out 45 4E 44"), 1) << trace;
  EXPECT_NE(trace.find(" close"), std::string::npos);
}

TEST_F(SessionRunnerTest, PortLostMidSessionEndsItAtOnceWithTheReason) {
  QTimer::singleShot(50, [this] { pty_.CloseMaster(); });
  QElapsedTimer clock;
  clock.start();
  const core::SessionOutcome outcome = runner_.Run(core::LinkOperation::Write);
  EXPECT_FALSE(outcome.success);
  EXPECT_NE(outcome.text.find("lost"), std::string::npos) << outcome.text;
  EXPECT_FALSE(runner_.transport().IsOpen());
  // Well before the handshakes would have run out.
  EXPECT_LT(clock.elapsed(), 400);
  EXPECT_FALSE(runner_.session().IsRunning());
}

}  // namespace
}  // namespace veltro::platform
