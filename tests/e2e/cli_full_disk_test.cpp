// veltro-cli on a disk that is really full (a tiny tmpfs, as root): every
// command that saves fails with exit 1, names the file and the reason, and
// leaves the files that were there byte for byte.
#include <filesystem>

#include "e2e/radio_fixture.h"
#include "support/small_disk.h"

namespace veltro::test {
namespace {

constexpr int kCannotSave = 9002;

// Runs the CLI on a 256 KiB disk; RadioTest supplies Cli, StartRadio and radio_.
class CliFullDiskTest : public RadioTest {
 protected:
  void SetUp() override {
    // Without a mounted disk each test is skipped with the reason SmallDisk gives.
    if (!disk_.mounted()) GTEST_SKIP() << disk_.problem();
  }
  SmallDisk disk_{256 * 1024};
};

TEST_F(CliFullDiskTest, SetFailsAndKeepsTheDocument) {
  const std::string doc = disk_.File("doc.dat");
  ASSERT_EQ(Cli({"new", "-o", doc}).exitCode, 0);
  const core::Bytes before = ReadBytes(doc);
  // The document is written before the disk is filled, so only the save made by set meets the full
  // disk.
  disk_.Fill();

  const ProcessResult set = Cli({"set", doc, "2", "1", "439.000"});
  EXPECT_EQ(set.exitCode, 1);
  ASSERT_FALSE(Lines(set.err).empty());
  // The last stderr line must carry the save message, the document's path and the system's reason.
  const std::string line = Lines(set.err).back();
  EXPECT_TRUE(Contains(line, CliMessage(kCannotSave))) << line;
  EXPECT_TRUE(Contains(line, doc + ": No space left on device")) << line;
  EXPECT_EQ(ReadBytes(doc), before);
}

TEST_F(CliFullDiskTest, ReadFailsAndTruncatesNeitherOutput) {
  const std::string doc = disk_.File("radio.dat");
  const std::string image = disk_.File("radio.bin");
  // The outputs are pre-filled with short, known bytes, so any truncation or partial write shows.
  const core::Bytes oldDoc = {'o', 'l', 'd', ' ', 'd', 'o', 'c'};
  const core::Bytes oldImage = {'o', 'l', 'd', ' ', 'i', 'm', 'g'};
  WriteBytes(doc, oldDoc);
  WriteBytes(image, oldImage);
  disk_.Fill();
  StartRadio({});

  const ProcessResult read = Cli({"read", "--port", radio_->device(), "-o", doc, "--image", image, "--yes"});
  EXPECT_EQ(read.exitCode, 1) << read.err;
  ASSERT_FALSE(Lines(read.err).empty());
  const std::string line = Lines(read.err).back();
  EXPECT_TRUE(Contains(line, CliMessage(kCannotSave))) << line;
  EXPECT_TRUE(Contains(line, ": No space left on device")) << line;
  EXPECT_EQ(ReadBytes(doc), oldDoc);
  EXPECT_EQ(ReadBytes(image), oldImage);
  // After the failed read the folder may hold only .filler and the two outputs; any other name,
  // such as a leftover partial file, fails the test.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(disk_.path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".filler", "radio.bin", "radio.dat"}));
}

}  // namespace
}  // namespace veltro::test
