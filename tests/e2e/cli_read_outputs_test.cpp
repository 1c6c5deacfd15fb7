// veltro-cli read checks that it can save what it reads before it talks to
// the radio: an output that cannot be written ends the run at once, and the
// radio never sees a frame.
#include <filesystem>

#include "e2e/radio_fixture.h"

namespace veltro::test {
namespace {

class CliReadOutputsTest : public RadioTest {};

TEST_F(CliReadOutputsTest, AnUnwritableOutputFailsBeforeTheRadioIsAsked) {
  std::filesystem::create_directory(Path("folder"));
  struct Case {
    const char* name;
    std::string document;
    std::string image;  // "" for none
    std::string named;  // what the failure line names
  };
  const Case cases[] = {
      {"document in a missing folder", Path("missing/out.dat"), "", Path("missing/out.dat")},
      {"document is a folder", Path("folder"), "", Path("folder") + ": is a folder"},
      {"image in a missing folder", Path("out.dat"), Path("missing/out.bin"), Path("missing/out.bin")},
      {"image is a device", Path("out.dat"), "/dev/null", "/dev/null: not a regular file"},
  };
  StartRadio({});
  for (const Case& c : cases) {
    std::vector<std::string> args = {"read", "--port", radio_->device(), "-o", c.document, "--yes"};
    if (!c.image.empty()) args.insert(args.end(), {"--image", c.image});
    const ProcessResult read = Cli(args);
    EXPECT_EQ(read.exitCode, 1) << c.name << "\n" << read.err;
    ASSERT_FALSE(Lines(read.err).empty()) << c.name;
    const std::string line = Lines(read.err).back();
    EXPECT_TRUE(Contains(line, CliMessage(9002))) << c.name << ": " << line;
    EXPECT_TRUE(Contains(line, c.named)) << c.name << ": " << line;
    EXPECT_FALSE(std::filesystem::exists(Path("out.dat"))) << c.name;
  }
  EXPECT_TRUE(StopAndReadLog().empty());
  EXPECT_EQ(std::filesystem::directory_iterator(Path("folder")), std::filesystem::directory_iterator());
}

}  // namespace
}  // namespace veltro::test
