// A radio that misses replies, asks for frames again, stays silent or dies
// in the middle of a transfer.
#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>

#include "e2e/radio_fixture.h"

namespace veltro::test {
namespace {

class RadioFaultsTest : public RadioTest {};

std::string Range(long first, long last) {
  return std::to_string(first) + "-" + std::to_string(last);
}

// The block at 2048 goes unanswered `drops` times in a row.
struct DropCase {
  const char* name;
  const char* command;
  int drops;
  bool recovers;
};

class RadioDropTest : public RadioTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(RadioDropTest, ThreeRetriesPerBlockThenTheNoAnswerMessage) {
  const std::string doc = MakeDocument();
  WriteBytes(Path("served.bin"), Encode(doc));
  const long first = BlockFrame(2048);
  StartRadio({"--drop", Range(first, first + GetParam().drops - 1), "--image", Path("served.bin")});
  const bool read = std::string(GetParam().command) == "read";
  const ProcessResult result = read ? Cli({"read", "--port", radio_->device(), "-o", Path("out.dat"), "--yes"})
                                    : Cli({"write", "--port", radio_->device(), doc, "--yes"});
  const auto frames = StopAndReadLog();
  std::size_t tries = 0;
  for (const auto& frame : FramesIn(frames, read ? "read" : "write")) tries += frame.addr == 2048 ? 1 : 0;

  if (GetParam().recovers) {
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(tries, static_cast<std::size_t>(GetParam().drops) + 1);
    if (read) {
      EXPECT_EQ(Encode(Path("out.dat")), Encode(doc));
    } else {
      EXPECT_EQ(FramesIn(frames, "write").size(), 320u + GetParam().drops);
    }
  } else {
    EXPECT_EQ(result.exitCode, 1);
    // A write that gave up after 128 blocks left the radio half new.
    const std::string partial = read ? "" : " " + CliMessage(31002);
    EXPECT_EQ(Lines(result.err).back(), CliMessage(9008) + partial) << result.err;
    EXPECT_EQ(tries, 4u);
    EXPECT_FALSE(std::filesystem::exists(Path("out.dat")));
    // After giving up the program still ends the radio's programming mode.
    EXPECT_EQ(FramesIn(frames, "end").size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Drops, RadioDropTest,
                         ::testing::Values(DropCase{"ReadOne", "read", 1, true}, DropCase{"ReadThree", "read", 3, true},
                                           DropCase{"ReadFour", "read", 4, false},
                                           DropCase{"WriteThree", "write", 3, true},
                                           DropCase{"WriteFour", "write", 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RadioFaultsTest, DropsBeforeADataBlockAreRetriedToo) {
  // Identification and password block each have their own three tries.
  StartRadio({"--drop", "2-3,5-6"});
  const ProcessResult read = Cli({"read", "--port", radio_->device(), "-o", Path("out.dat"), "--yes"});
  EXPECT_EQ(read.exitCode, 0) << read.err;
}

TEST_F(RadioFaultsTest, RepeatRequestSendsTheSameFrameWithoutUsingARetry) {
  const std::string doc = MakeDocument();
  // The block at 2048 is asked for again, then missed three times: had the
  // repeat request cost a retry, the fourth miss would end the write.
  const long first = BlockFrame(2048);
  StartRadio(
      {"--repeat-request", std::to_string(first), "--drop", Range(first + 1, first + 3), "--save", Path("radio.bin")});
  const ProcessResult write = Cli({"write", "--port", radio_->device(), doc, "--yes"});
  ASSERT_EQ(write.exitCode, 0) << write.err;

  const auto frames = StopAndReadLog();
  std::vector<SimFrame> tries;
  for (const auto& frame : FramesIn(frames, "write"))
    if (frame.addr == 2048) tries.push_back(frame);
  ASSERT_EQ(tries.size(), 5u);
  for (const auto& again : tries) EXPECT_EQ(again.bytes, tries.front().bytes);
  EXPECT_EQ(tries[0].fault, "repeat-request");
  // What the radio kept is what was sent.
  core::Bytes saved = ReadBytes(Path("radio.bin"));
  core::Bytes expected = Encode(doc);
  EXPECT_TRUE(std::equal(saved.begin() + 2048, saved.begin() + 2064, expected.begin() + 2048));
}

TEST_F(RadioFaultsTest, CorruptedRepliesAreRetried) {
  // A data reply with a bad checksum, and a damaged acknowledgement.
  const std::string doc = MakeDocument();
  WriteBytes(Path("served.bin"), Encode(doc));
  StartRadio({"--corrupt", std::to_string(BlockFrame(160)), "--image", Path("served.bin")});
  EXPECT_EQ(Cli({"read", "--port", radio_->device(), "-o", Path("out.dat"), "--yes"}).exitCode, 0);
  EXPECT_EQ(Encode(Path("out.dat")), Encode(doc));
  EXPECT_EQ(FramesIn(StopAndReadLog(), "read").size(), 1u + 320u + 1u);

  StartRadio({"--corrupt", std::to_string(BlockFrame(160))});
  EXPECT_EQ(Cli({"write", "--port", radio_->device(), doc, "--yes"}).exitCode, 0);
  EXPECT_EQ(FramesIn(StopAndReadLog(), "write").size(), 320u + 1u);
}

struct SilentCase {
  const char* command;
  std::size_t handshakes;
};

class RadioSilentTest : public RadioTest, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(RadioSilentTest, HandshakesAlternateModesThenTheRunFails) {
  const std::string doc = MakeDocument();
  StartRadio({"--silent", "--no-echo"});
  const bool read = std::string(GetParam().command) == "read";
  const ProcessResult result = read ? Cli({"read", "--port", radio_->device(), "-o", Path("out.dat"), "--yes"})
                                    : Cli({"write", "--port", radio_->device(), doc, "--yes"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(Lines(result.err).back(), CliMessage(9008)) << result.err;
  const auto frames = StopAndReadLog();
  const auto handshakes = FramesIn(frames, "handshake");
  ASSERT_EQ(handshakes.size(), GetParam().handshakes);
  // Each retry waits for the reply time-out (150 ms; the fake-clock unit
  // tests pin it exactly). The radio stamps frames when they arrive, which
  // can lag on a busy machine, so only "clearly waited" is checked here.
  for (std::size_t i = 1; i < handshakes.size(); ++i) {
    const long long gap = handshakes[i].startMicros - handshakes[i - 1].startMicros;
    EXPECT_GE(gap, 100000) << "handshake " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Operations, RadioSilentTest, ::testing::Values(SilentCase{"read", 6}, SilentCase{"write", 4}),
                         [](const auto& info) { return std::string(info.param.command); });

// Starts a paced read (about nine seconds) into `out` and returns once the
// program reports 10% on stderr; `progress` collects what it printed.
void StartPacedRead(QProcess& cli, const std::string& device, const std::vector<std::string>& extra,
                    std::string& progress) {
  QStringList args = {"read", "--port", QString::fromStdString(device), "--yes"};
  for (const auto& arg : extra) args << QString::fromStdString(arg);
  cli.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
  cli.start(QString::fromStdString(BinFolder() + "/veltro-cli"), args);
  ASSERT_TRUE(cli.waitForStarted(20000));
  cli.setReadChannel(QProcess::StandardError);  // progress lines come on stderr
  while (!Contains(progress, "10%") && cli.state() == QProcess::Running) {
    cli.waitForReadyRead(20000);
    progress += cli.readAllStandardError().toStdString();
  }
  ASSERT_TRUE(Contains(progress, "10%")) << progress;
}

TEST_F(RadioFaultsTest, RadioKilledInTheMiddleOfAReadEndsTheRunCleanly) {
  const std::string before = MakeDocument("out.dat");
  const core::Bytes unchanged = ReadBytes(before);
  StartRadio({"--pace"});
  QProcess cli;
  std::string progress;
  StartPacedRead(cli, radio_->device(), {"-o", before}, progress);
  radio_->Kill();

  ASSERT_TRUE(cli.waitForFinished(10000)) << "the program hangs after losing the radio";
  const std::string err = progress + cli.readAllStandardError().toStdString();
  EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(cli.exitCode(), 1);
  const std::string last = Lines(err).back();
  EXPECT_TRUE(Contains(last, "lost") || last == CliMessage(9008)) << err;
  EXPECT_EQ(ReadBytes(before), unchanged);
}

TEST_F(RadioFaultsTest, InterruptedReadLetsTheRadioGoAndWritesNothing) {
  const std::string before = MakeDocument("out.dat");
  const core::Bytes unchanged = ReadBytes(before);
  StartRadio({"--pace"});
  QProcess cli;
  std::string progress;
  StartPacedRead(cli, radio_->device(), {"-o", before, "--trace", Path("trace.txt")}, progress);
  cli.terminate();

  ASSERT_TRUE(cli.waitForFinished(10000));
  EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(cli.exitCode(), 1);
  EXPECT_TRUE(Contains(Lines(progress + cli.readAllStandardError().toStdString()).back(), "interrupted"));
  EXPECT_EQ(ReadBytes(before), unchanged);
  // The radio was told to leave programming mode, then the port was closed.
  const core::Bytes trace = ReadBytes(Path("trace.txt"));
  const std::string text(trace.begin(), trace.end());
  const auto end = text.find(" out 45 4E 44\n");
  ASSERT_NE(end, std::string::npos) << text.substr(text.size() > 600 ? text.size() - 600 : 0);
  EXPECT_NE(text.find(" close\n", end), std::string::npos);
}

}  // namespace
}  // namespace veltro::test
