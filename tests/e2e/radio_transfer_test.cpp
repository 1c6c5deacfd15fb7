// Reading and writing the simulated radio through veltro-cli over a real
// pseudo-terminal: the bytes that arrive are the bytes that were sent.
#include <filesystem>

#include "e2e/radio_fixture.h"

namespace veltro::test {
namespace {

struct CableCase {
  const char* name;
  const char* echoOption;
  std::size_t handshakes;  // the program starts in echo mode
};

class RadioTransferTest : public RadioTest, public ::testing::WithParamInterface<CableCase> {};

TEST_P(RadioTransferTest, ReadBringsTheRadiosImageIntoTheDocument) {
  // The radio holds a real configuration: the encoded document, with a
  // capability byte of its own at 5116.
  const std::string doc = MakeDocument();
  core::Bytes served = Encode(doc);
  served[5116] = 0x01;
  WriteBytes(Path("served.bin"), served);
  StartRadio({GetParam().echoOption, "--image", Path("served.bin"), "--feature", "0x01"});

  const ProcessResult read =
      Cli({"read", "--port", radio_->device(), "-o", Path("read.dat"), "--image", Path("read.bin"), "--yes"});
  ASSERT_EQ(read.exitCode, 0) << read.err;
  EXPECT_TRUE(Contains(read.err, "100%")) << read.err;

  EXPECT_EQ(ReadBytes(Path("read.bin")), served);
  // The document built from the image encodes back to the same image.
  core::Bytes expected = served;
  expected[5116] = 0xFF;  // not the encoder's byte
  EXPECT_EQ(Encode(Path("read.dat")), expected);

  const auto frames = StopAndReadLog();
  EXPECT_EQ(FramesIn(frames, "handshake").size(), GetParam().handshakes);
  EXPECT_EQ(FramesIn(frames, "read").size(), 1u + 320u);  // the password block, then every block once
  EXPECT_TRUE(FramesIn(frames, "write").empty());
  EXPECT_EQ(FramesIn(frames, "end").size(), 1u);
}

TEST_P(RadioTransferTest, WriteLeavesTheEncodedDocumentInTheRadio) {
  const std::string doc = MakeDocument();
  StartRadio({GetParam().echoOption, "--save", Path("radio.bin"), "--feature", "0x03", "--band", "0"});

  const ProcessResult written = Cli({"write", "--port", radio_->device(), doc, "--yes"});
  ASSERT_EQ(written.exitCode, 0) << written.err;

  const auto frames = StopAndReadLog();
  EXPECT_EQ(FramesIn(frames, "handshake").size(), GetParam().handshakes);
  EXPECT_EQ(FramesIn(frames, "write").size(), 320u);
  // EncodeImage of the document, with the radio's own identification in
  // 5104..5110 and 5112..5116 (5111, the band, stays the document's).
  core::Bytes expected = Encode(doc);
  const std::uint8_t identity[] = {'N', 'B', '2', '7', '4', '9', 0x00};
  std::copy(std::begin(identity), std::end(identity), expected.begin() + 5104);
  const std::uint8_t version[] = {'V', '1', '0', '0', 0x03};
  std::copy(std::begin(version), std::end(version), expected.begin() + 5112);
  EXPECT_EQ(ReadBytes(Path("radio.bin")), expected);
}

INSTANTIATE_TEST_SUITE_P(Cables, RadioTransferTest,
                         ::testing::Values(CableCase{"Echo", "--echo", 1}, CableCase{"NoEcho", "--no-echo", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RadioTransferTest, RadioWrittenAndReadAgainGivesTheSameDocument) {
  const std::string doc = MakeDocument();
  StartRadio({});
  ASSERT_EQ(Cli({"write", "--port", radio_->device(), doc, "--yes"}).exitCode, 0);
  // The radio keeps serving: a second session on the same line.
  const ProcessResult read = Cli({"read", "--port", radio_->device(), "-o", Path("back.dat"), "--yes"});
  ASSERT_EQ(read.exitCode, 0) << read.err;
  EXPECT_EQ(Encode(Path("back.dat")), Encode(doc));
}

TEST_F(RadioTransferTest, InformationReadShowsTheRadiosServiceRecord) {
  core::Bytes info(512, 0xFF);
  const std::string serial = "SN-4711";
  std::copy(serial.begin(), serial.end(), info.begin() + 48);
  info[44] = 'x';  // a password does not stop an information read
  WriteBytes(Path("info.bin"), info);
  StartRadio({"--info", Path("info.bin")});

  const ProcessResult shown = Cli({"info", "--port", radio_->device(), "--json"});
  ASSERT_EQ(shown.exitCode, 0) << shown.err;
  EXPECT_TRUE(Contains(shown.out, "\"serialNumber\": \"SN-4711\"")) << shown.out;

  const auto frames = StopAndReadLog();
  const auto reads = FramesIn(frames, "read");
  ASSERT_EQ(reads.size(), 32u);
  EXPECT_EQ(reads.front().addr, 5120);
  EXPECT_EQ(reads.back().addr, 5616);
}

TEST_F(RadioTransferTest, MissingDeviceIsNamedAndNothingIsWritten) {
  const ProcessResult read = Cli({"read", "--port", Path("no-such-tty"), "-o", Path("out.dat"), "--yes"});
  EXPECT_EQ(read.exitCode, 1);
  EXPECT_TRUE(Contains(read.err, CliMessage(9003))) << read.err;
  EXPECT_TRUE(Contains(read.err, "does not exist")) << read.err;
  EXPECT_EQ(Lines(read.err).size(), 1u) << read.err;
  EXPECT_FALSE(std::filesystem::exists(Path("out.dat")));
}

// A port given by a bare name that exists in the current folder (the link
// the simulated radio made there) is that file, not a device under /dev.
TEST_F(RadioTransferTest, PortNamedInTheCurrentFolderIsFound) {
  StartRadio({"--link", Path("myradio")});
  const std::string script = "cd \"$1\" && exec \"$0\" info --port myradio";
  const ProcessResult shown =
      RunProgram("/bin/sh", {"-c", script, BinFolder() + "/veltro-cli", dir_.path().string()}, {}, 60000);
  EXPECT_EQ(shown.exitCode, 0) << shown.err;
  EXPECT_TRUE(Contains(shown.out, "serialNumber:")) << shown.out;
  EXPECT_EQ(FramesIn(StopAndReadLog(), "read").size(), 32u);
}

}  // namespace
}  // namespace veltro::test
