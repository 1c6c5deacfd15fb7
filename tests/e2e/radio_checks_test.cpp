// What the program checks before it transfers a block: confirmation, the
// radio's password, its capability bits, model, band and version.
#include <filesystem>

#include "e2e/radio_fixture.h"

namespace veltro::test {
namespace {

class RadioChecksTest : public RadioTest {};

struct PasswordCase {
  const char* name;
  std::vector<std::string> extra;  // the CLI's password option
  bool succeeds;
};

class RadioPasswordTest : public RadioTest, public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(RadioPasswordTest, ReadAndWriteNeedTheRadiosPassword) {
  const std::string doc = MakeDocument();
  // before.dat starts as a copy of the document, so a failed read can be shown to leave it as it
  // was.
  WriteBytes(Path("before.dat"), ReadBytes(doc));
  StartRadio({"--password", "Ab12"});
  std::vector<std::string> read = {"read", "--port", radio_->device(), "-o", Path("before.dat"), "--yes"};
  std::vector<std::string> write = {"write", "--port", radio_->device(), doc, "--yes"};
  for (const auto& option : GetParam().extra) {
    read.push_back(option);
    write.push_back(option);
  }
  const core::Bytes unchanged = ReadBytes(Path("before.dat"));

  const ProcessResult readResult = Cli(read);
  const ProcessResult writeResult = Cli(write);
  // Both runs talk to the same radio, and its log is read once for the two of them.
  const auto frames = StopAndReadLog();
  if (GetParam().succeeds) {
    EXPECT_EQ(readResult.exitCode, 0) << readResult.err;
    EXPECT_EQ(writeResult.exitCode, 0) << writeResult.err;
    // Success means a write frame for each of the 320 blocks.
    EXPECT_EQ(FramesIn(frames, "write").size(), 320u);
    return;
  }
  for (const ProcessResult* result : {&readResult, &writeResult}) {
    EXPECT_EQ(result->exitCode, 1);
    // The last stderr line must be this exact literal, not a looked-up message.
    EXPECT_EQ(Lines(result->err).back(), "PassWord Failure!") << result->err;
  }
  // Nothing beyond the password block was transferred, the document is untouched.
  EXPECT_TRUE(FramesIn(frames, "write").empty());
  // Two read frames in all, across both runs.
  EXPECT_EQ(FramesIn(frames, "read").size(), 2u);
  EXPECT_EQ(ReadBytes(Path("before.dat")), unchanged);
}

// "WrongCase" differs from the radio's password only in letter case, so it must fail.
INSTANTIATE_TEST_SUITE_P(Passwords, RadioPasswordTest,
                         ::testing::Values(PasswordCase{"Right", {"--password", "Ab12"}, true},
                                           PasswordCase{"WrongCase", {"--password", "ab12"}, false},
                                           PasswordCase{"Missing", {}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RadioChecksTest, WithoutYesTheConfirmationFailsTheRunBeforeAnyFrame) {
  const std::string doc = MakeDocument();
  StartRadio({});
  // Without --yes, read must fail with message 9004 naming --yes, and write with message 9005,
  // before any handshake frame.
  const ProcessResult read = Cli({"read", "--port", radio_->device(), "-o", Path("out.dat")});
  const ProcessResult write = Cli({"write", "--port", radio_->device(), doc});
  EXPECT_EQ(read.exitCode, 1);
  EXPECT_TRUE(Contains(read.err, CliMessage(9004))) << read.err;
  EXPECT_TRUE(Contains(read.err, "--yes")) << read.err;
  EXPECT_EQ(write.exitCode, 1);
  EXPECT_TRUE(Contains(write.err, CliMessage(9005))) << write.err;
  EXPECT_FALSE(std::filesystem::exists(Path("out.dat")));
  EXPECT_TRUE(FramesIn(StopAndReadLog(), "handshake").empty());
}

struct RefusalCase {
  const char* feature;
  int message;
};

class RadioRefusesWritingTest : public RadioTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RadioRefusesWritingTest, NoWriteFrameReachesTheRadioButReadingWorks) {
  const std::string doc = MakeDocument();
  StartRadio({"--feature", GetParam().feature});
  const ProcessResult write = Cli({"write", "--port", radio_->device(), doc, "--yes"});
  EXPECT_EQ(write.exitCode, 1);
  EXPECT_TRUE(Contains(write.err, CliMessage(GetParam().message))) << write.err;
  const ProcessResult read = Cli({"read", "--port", radio_->device(), "-o", Path("out.dat"), "--yes"});
  EXPECT_EQ(read.exitCode, 0) << read.err;

  const auto frames = StopAndReadLog();
  EXPECT_TRUE(FramesIn(frames, "write").empty());
  // The refused write still said goodbye to the radio.
  EXPECT_EQ(FramesIn(frames, "end").size(), 2u);
}

// Feature 0x08 gives message 9031 and 0x04 gives 9032. With both bits set (0x0C) the expected
// message is 9031.
INSTANTIATE_TEST_SUITE_P(FeatureBits, RadioRefusesWritingTest,
                         ::testing::Values(RefusalCase{"0x08", 9031}, RefusalCase{"0x04", 9032},
                                           RefusalCase{"0x0C", 9031}));

TEST_F(RadioChecksTest, AnotherModelIsRefusedWithBothModelsNamed) {
  const std::string doc = MakeDocument();
  // Both read and write are refused, the failure line names both models, and no file or write
  // frame follows.
  StartRadio({"--model", "XK900"});
  for (const ProcessResult& result : {Cli({"read", "--port", radio_->device(), "-o", Path("out.dat"), "--yes"}),
                                      Cli({"write", "--port", radio_->device(), doc, "--yes"})}) {
    EXPECT_EQ(result.exitCode, 1);
    const std::string line = Lines(result.err).back();
    EXPECT_TRUE(Contains(line, CliMessage(9012))) << line;
    EXPECT_TRUE(Contains(line, "PC-Model is VELTRO-7KT")) << line;
    EXPECT_TRUE(Contains(line, "Radio-Model is XK900")) << line;
  }
  EXPECT_FALSE(std::filesystem::exists(Path("out.dat")));
  EXPECT_TRUE(FramesIn(StopAndReadLog(), "write").empty());
}

// A radio's model name goes into the message as it came, except for its
// control bytes: an escape sequence must not reach the user's terminal.
TEST_F(RadioChecksTest, ControlBytesInTheRadiosModelAreNotPrinted) {
  const std::string doc = MakeDocument();
  // The model holds an escape byte and a bell.
  StartRadio({"--model", "X\x1b[2JK\a"});
  for (const ProcessResult& result : {Cli({"read", "--port", radio_->device(), "-o", Path("out.dat"), "--yes"}),
                                      Cli({"write", "--port", radio_->device(), doc, "--yes"})}) {
    EXPECT_EQ(result.exitCode, 1);
    const std::string line = Lines(result.err).back();
    // Each control byte shows up as "?".
    EXPECT_TRUE(Contains(line, "Radio-Model is X?[2JK?")) << line;
    for (const char c : result.err) {
      // No byte below 0x20 other than newline may appear anywhere in stderr.
      EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\n') << static_cast<int>(c) << " in " << result.err;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(Path("out.dat")));
}

struct BandCase {
  const char* name;
  const char* radioBand;  // the document is 400 - 470 MHz (code 0, group 0)
  int exitCode;
  int message;
};

class RadioBandTest : public RadioTest, public ::testing::WithParamInterface<BandCase> {};

// --yes answers the band question of the same group with OK (and says so);
// another group is refused whatever the options.
TEST_P(RadioBandTest, WriteToAnotherBand) {
  const std::string doc = MakeDocument();
  StartRadio({"--band", GetParam().radioBand});
  const ProcessResult write = Cli({"write", "--port", radio_->device(), doc, "--yes"});
  EXPECT_EQ(write.exitCode, GetParam().exitCode) << write.err;
  EXPECT_TRUE(Contains(write.err, CliMessage(GetParam().message))) << write.err;
  const std::size_t writes = GetParam().exitCode == 0 ? 320u : 0u;
  EXPECT_EQ(FramesIn(StopAndReadLog(), "write").size(), writes);
}

INSTANTIATE_TEST_SUITE_P(Bands, RadioBandTest,
                         ::testing::Values(BandCase{"SameGroup", "1", 0, 9014},
                                           BandCase{"SameGroupUpperEnd", "7", 0, 9014},
                                           BandCase{"OtherGroup", "8", 1, 9030}, BandCase{"FarGroup", "32", 1, 9030}),
                         [](const auto& info) { return std::string(info.param.name); });

// Band 8 is refused for write above, but reading from it still succeeds.
TEST_F(RadioChecksTest, ReadIgnoresTheBandOfTheRadio) {
  StartRadio({"--band", "8"});
  const ProcessResult read = Cli({"read", "--port", radio_->device(), "-o", Path("out.dat"), "--yes"});
  EXPECT_EQ(read.exitCode, 0) << read.err;
}

TEST_F(RadioChecksTest, AnotherFirmwareVersionIsNotHandedOver) {
  // Version "V900" ends the read with exit 1; stderr shows it as "V9.00", and no output file is
  // created.
  StartRadio({"--version", "V900"});
  const ProcessResult read = Cli({"read", "--port", radio_->device(), "-o", Path("out.dat"), "--yes"});
  EXPECT_EQ(read.exitCode, 1);
  EXPECT_TRUE(Contains(read.err, "V9.00")) << read.err;
  EXPECT_FALSE(std::filesystem::exists(Path("out.dat")));
}

}  // namespace
}  // namespace veltro::test
