// The factory calibration block (radio address 0x1FF0) between veltro-cli
// and the simulated radio: read and write with --test-data, the .ted file
// beside the document, a reply for the wrong address, and no such frame at
// all without the option.
#include <filesystem>
#include <sstream>

#include "e2e/radio_fixture.h"

namespace veltro::test {
namespace {

constexpr int kCalibrationAddress = 0x1FF0;

// The 16 data bytes of a 22-byte frame or reply in the log ("57 1F F0 10 ...").
core::Bytes DataOf(const std::string& hexBytes) {
  std::istringstream in(hexBytes);
  std::vector<int> all;
  for (std::string word; in >> word;) all.push_back(std::stoi(word, nullptr, 16));
  if (all.size() != 22) return {};
  return core::Bytes(all.begin() + 4, all.begin() + 20);
}

std::vector<SimFrame> CalibrationFrames(const std::vector<SimFrame>& frames) {
  std::vector<SimFrame> found;
  for (const SimFrame& frame : frames) {
    if (frame.dir == "in" && frame.addr == kCalibrationAddress) found.push_back(frame);
  }
  return found;
}

// The radio's answer to frame number n.
std::string ReplyTo(const std::vector<SimFrame>& frames, long n) {
  for (const SimFrame& frame : frames) {
    if (frame.dir == "out" && frame.frame == n) return frame.bytes;
  }
  return {};
}

class TestDataTransferTest : public RadioTest {};

TEST_F(TestDataTransferTest, ReadFetchesTheBlockIntoTheTedBesideTheDocument) {
  StartRadio({});
  const ProcessResult read = Cli({"read", "--port", radio_->device(), "-o", Path("radio.dat"), "--yes", "--test-data"});
  ASSERT_EQ(read.exitCode, 0) << read.err;
  const auto frames = StopAndReadLog();

  const auto calibration = CalibrationFrames(frames);
  ASSERT_EQ(calibration.size(), 1u);
  EXPECT_EQ(calibration[0].kind, "read");
  // Asked after the password block and before the first image block.
  EXPECT_EQ(calibration[0].frame, 4);
  EXPECT_EQ(FramesIn(frames, "read").at(2).addr, 0);
  const core::Bytes served = DataOf(ReplyTo(frames, calibration[0].frame));
  ASSERT_EQ(served.size(), 16u);
  EXPECT_EQ(ReadBytes(Path("radio.ted")), served);
  EXPECT_EQ(std::filesystem::file_size(Path("radio.dat")), 10958u);
}

TEST_F(TestDataTransferTest, WriteSendsTheBlockOfTheTedMarkedA5) {
  const std::string doc = MakeDocument("radio.dat");
  core::Bytes block(16);
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(10 * i);
  WriteBytes(Path("radio.ted"), block);
  StartRadio({});
  const ProcessResult write = Cli({"write", "--port", radio_->device(), doc, "--yes", "--test-data"});
  ASSERT_EQ(write.exitCode, 0) << write.err;
  const auto frames = StopAndReadLog();

  const auto calibration = CalibrationFrames(frames);
  ASSERT_EQ(calibration.size(), 1u);
  EXPECT_EQ(calibration[0].kind, "write");
  EXPECT_EQ(FramesIn(frames, "write").at(1).addr, 0);  // before the first image block
  core::Bytes sent = block;
  sent[15] = 0xA5;
  EXPECT_EQ(DataOf(calibration[0].bytes), sent);
  // The write changes nothing on disk.
  EXPECT_EQ(ReadBytes(Path("radio.ted")), block);
}

TEST_F(TestDataTransferTest, WriteWithoutATedIsRefusedBeforeTheRadioIsTouched) {
  const std::string doc = MakeDocument("radio.dat");
  StartRadio({});
  const ProcessResult missing = Cli({"write", "--port", radio_->device(), doc, "--yes", "--test-data"});
  WriteBytes(Path("radio.ted"), core::Bytes(7, 1));
  const ProcessResult shorter = Cli({"write", "--port", radio_->device(), doc, "--yes", "--test-data"});
  const auto frames = StopAndReadLog();

  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(Contains(missing.err, "radio.ted")) << missing.err;
  EXPECT_EQ(shorter.exitCode, 1);
  EXPECT_TRUE(Contains(shorter.err, "7")) << shorter.err;
  EXPECT_TRUE(FramesIn(frames, "handshake").empty());
}

TEST_F(TestDataTransferTest, ReplyForAnotherAddressIsNotTakenAsTheBlock) {
  // Frame 4 is the calibration request; its answer claims address 0x1FE0.
  StartRadio({"--wrong-address", "4"});
  const ProcessResult read = Cli({"read", "--port", radio_->device(), "-o", Path("radio.dat"), "--yes", "--test-data"});
  ASSERT_EQ(read.exitCode, 0) << read.err;
  const auto frames = StopAndReadLog();

  const auto calibration = CalibrationFrames(frames);
  ASSERT_EQ(calibration.size(), 2u);  // asked again after the reply timer ran out
  EXPECT_EQ(calibration[0].fault, "wrong-address");
  EXPECT_EQ(ReplyTo(frames, 4).substr(0, 11), "57 1F E0 10");
  EXPECT_EQ(ReadBytes(Path("radio.ted")), DataOf(ReplyTo(frames, calibration[1].frame)));

  // Every try answered for the wrong address: the read fails, nothing is written.
  StartRadio({"--wrong-address", "4-7"});
  const ProcessResult failed =
      Cli({"read", "--port", radio_->device(), "-o", Path("other.dat"), "--yes", "--test-data"});
  StopAndReadLog();
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_EQ(Lines(failed.err).back(), CliMessage(9008)) << failed.err;
  EXPECT_FALSE(std::filesystem::exists(Path("other.dat")));
  EXPECT_FALSE(std::filesystem::exists(Path("other.ted")));
}

TEST_F(TestDataTransferTest, WithoutTheOptionNoFrameForTheBlockIsEverSent) {
  const std::string doc = MakeDocument("radio.dat");
  WriteBytes(Path("radio.ted"), core::Bytes(16, 0x33));
  StartRadio({});
  const ProcessResult read = Cli({"read", "--port", radio_->device(), "-o", Path("read.dat"), "--yes"});
  const ProcessResult write = Cli({"write", "--port", radio_->device(), doc, "--yes"});
  const auto frames = StopAndReadLog();
  ASSERT_EQ(read.exitCode, 0) << read.err;
  ASSERT_EQ(write.exitCode, 0) << write.err;
  EXPECT_FALSE(FramesIn(frames, "write").empty());
  EXPECT_TRUE(CalibrationFrames(frames).empty());
  EXPECT_FALSE(std::filesystem::exists(Path("read.ted")));
}

}  // namespace
}  // namespace veltro::test
