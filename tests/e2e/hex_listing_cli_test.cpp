// veltro-cli hex: the listing of the image a write of the document sends.
#include "e2e/radio_fixture.h"

namespace veltro::test {
namespace {

class HexListingCliTest : public RadioTest {};

// Two uppercase digits, so 10 gives "0x0A" and 60 gives "0x3C".
std::string HexByte(std::uint8_t value) {
  static const char* const digits = "0123456789ABCDEF";
  return std::string("0x") + digits[value >> 4] + digits[value & 0xF];
}

TEST_F(HexListingCliTest, ListsEveryLineOfTheEncodedImage) {
  const std::string doc = MakeDocument();
  const core::Bytes image = Encode(doc);
  ASSERT_EQ(image.size(), 5120u);
  const ProcessResult hex = Cli({"hex", doc});
  ASSERT_EQ(hex.exitCode, 0) << hex.err;
  const auto lines = Lines(hex.out);
  ASSERT_EQ(lines.size(), 320u);
  EXPECT_EQ(lines.front().substr(0, 5), "0000 ");
  EXPECT_EQ(lines[47].substr(0, 5), "02F0 ");
  EXPECT_EQ(lines.back().substr(0, 5), "13F0 ");
  for (std::size_t k = 0; k < lines.size(); ++k) {
    std::string expected;
    // The bytes are separated by commas only, with no spaces.
    for (std::size_t j = 0; j < 16; ++j) expected.append(j ? "," : "").append(HexByte(image[16 * k + j]));
    ASSERT_EQ(lines[k].substr(5), expected) << "line " << k;
  }
}

TEST_F(HexListingCliTest, RefusesWhatIsNoDocument) {
  // 100 'A' bytes are no document: exit 1 and nothing on stdout. A missing or an extra argument
  // gives exit 2.
  WriteBytes(Path("junk.dat"), core::Bytes(100, 0x41));
  const ProcessResult junk = Cli({"hex", Path("junk.dat")});
  EXPECT_EQ(junk.exitCode, 1);
  EXPECT_TRUE(junk.out.empty());
  EXPECT_EQ(Cli({"hex"}).exitCode, 2);
  EXPECT_EQ(Cli({"hex", Path("a.dat"), Path("b.dat")}).exitCode, 2);
}

}  // namespace
}  // namespace veltro::test
