/*
 * Checks the hex listing of a 5120-byte image. HexLineCount puts sixteen bytes on a line, 320
 * lines in all. HexListingPage returns an address column and a byte column for a run of lines,
 * joined by the given line end with none after the last line. HexBytesText renders one line, and
 * HexExportPresetName builds the export file name.
 */
#include "core/factory/hex_listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace veltro::core {
namespace {

// Splits on '\n' only, so text joined by "\r\n" keeps a '\r' on each piece. The second test strips
// it.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line, '\n');) lines.push_back(line);
  return lines;
}

// Byte k holds k mod 256, so every line shows where it comes from.
std::array<std::uint8_t, 5120> CountingImage() {
  std::array<std::uint8_t, 5120> image{};
  for (std::size_t k = 0; k < image.size(); ++k) image[k] = static_cast<std::uint8_t>(k);
  return image;
}

TEST(HexListing, FirstAndLastPagesOfTheImage) {
  const auto image = CountingImage();
  ASSERT_EQ(HexLineCount(image.size()), 320);
  ASSERT_EQ(HexLineCount(image.size()) - kHexLinesPerPage, 272);

  struct Case {
    int first;
    const char* firstAddress;
    const char* lastAddress;
  };
  for (const Case& c : {Case{0, "0000", "02F0"}, Case{272, "1100", "13F0"}, Case{1, "0010", "0300"}}) {
    const HexPage page = HexListingPage(image, c.first, kHexLinesPerPage, "\n");
    const auto addresses = Lines(page.addresses);
    const auto bytes = Lines(page.bytes);
    ASSERT_EQ(addresses.size(), 48u) << c.first;
    ASSERT_EQ(bytes.size(), 48u) << c.first;
    EXPECT_EQ(addresses.front(), c.firstAddress);
    EXPECT_EQ(addresses.back(), c.lastAddress);
    // Neither column ends with a newline, so separators go only between lines.
    EXPECT_NE(page.bytes.back(), '\n');
    EXPECT_NE(page.addresses.back(), '\n');
  }
}

TEST(HexListing, EveryLineHasSixteenEntriesAndNoTrailingComma) {
  const auto image = CountingImage();
  EXPECT_EQ(HexBytesText(image, 0), "0x00,0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08,0x09,0x0A,0x0B,0x0C,0x0D,0x0E,0x0F");
  EXPECT_EQ(HexBytesText(image, 319),
            "0xF0,0xF1,0xF2,0xF3,0xF4,0xF5,0xF6,0xF7,0xF8,0xF9,0xFA,0xFB,0xFC,0xFD,0xFE,0xFF");
  const HexPage page = HexListingPage(image, 0, 320, "\r\n");
  int lines = 0;
  for (const std::string& line : Lines(page.bytes)) {
    const std::string entries = line.back() == '\r' ? line.substr(0, line.size() - 1) : line;
    // Sixteen entries of four characters plus fifteen commas make 79 characters.
    EXPECT_EQ(entries.size(), 16u * 4 + 15) << line;
    EXPECT_EQ(std::count(entries.begin(), entries.end(), ','), 15);
    EXPECT_NE(entries.back(), ',');
    ++lines;
  }
  EXPECT_EQ(lines, 320);
  // Addresses are four upper-case hex digits joined by the page's line end.
  EXPECT_EQ(page.addresses.substr(0, 10), "0000\r\n0010");
}

TEST(HexListing, PageAtTheEndIsCutAtTheImage) {
  const auto image = CountingImage();
  const HexPage page = HexListingPage(image, 300, kHexLinesPerPage, "\n");
  const auto addresses = Lines(page.addresses);
  ASSERT_EQ(addresses.size(), 20u);
  EXPECT_EQ(addresses.back(), "13F0");
}

// The name is a fixed prefix, then the year, the zero-padded month and the zero-padded day joined
// by hyphens, then ".ROM".
TEST(HexListing, ExportNameUsesTheIsoDate) {
  EXPECT_EQ(HexExportPresetName(2026, 12, 8), "27492026-12-08.ROM");
  EXPECT_EQ(HexExportPresetName(2027, 1, 31), "27492027-01-31.ROM");
}

}  // namespace
}  // namespace veltro::core
