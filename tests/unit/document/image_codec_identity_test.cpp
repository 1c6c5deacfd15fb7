// Model identity, capability bits, the information block and ClearImage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/document/image_codec.h"
#include "image_codec_fixtures.h"

namespace veltro::core {
namespace {

// Widens the bytes to int, so comparisons against int lists print numbers; from + count must stay
// inside the image.
std::vector<int> ImageBytes(const Workspace& ws, int from, int count) {
  return std::vector<int>(ws.image.begin() + from, ws.image.begin() + from + count);
}

TEST(ModelIdCodec, EncodeWritesTheCurrentModelAndBand) {
  struct Case {
    const char* model;
    const char* band;
    std::vector<int> bytes;  // 5104..5115
    int bandIndex;
  };
  // Bytes 5104..5110 hold the model name cut to seven characters and zero-padded. Byte 5111 holds
  // the band index, which is 0 when the band text is not found. Bytes 5112..5115 read V100 in
  // every case.
  const Case cases[] = {
      {"NB2749", "136 - 174 MHz", {'N', 'B', '2', '7', '4', '9', 0, 8, 'V', '1', '0', '0'}, 8},
      {"NB2749", "450 - 520 MHz", {'N', 'B', '2', '7', '4', '9', 0, 32, 'V', '1', '0', '0'}, 32},
      {"NB2749", "136-174 MHz", {'N', 'B', '2', '7', '4', '9', 0, 0, 'V', '1', '0', '0'}, 0},  // not in the catalogue
      {"ABCDEFGHIJ", "400 - 470 MHz", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 0, 'V', '1', '0', '0'}, 0},
      {"", "400 - 470 MHz", {0, 0, 0, 0, 0, 0, 0, 0, 'V', '1', '0', '0'}, 0},
  };
  for (const Case& c : cases) {
    auto ws = testing::WorkspaceWith({});
    ws->current.CurModelName = c.model;
    ws->current.CurBandText = c.band;
    EncodeModelId(*ws);
    EXPECT_EQ(ImageBytes(*ws, 5104, 12), c.bytes) << c.model << " " << c.band;
    EXPECT_EQ(ws->document.ModelInfo.BandIndex, c.bandIndex);
    EXPECT_EQ(ws->document.ModelInfo.ModelName.Cut(), std::string(c.model).substr(0, 7));
    EXPECT_EQ(ws->image[5116], 0xFF);  // the capability byte belongs to the radio
  }
}

TEST(ModelIdCodec, DecodeSetsTheCurrentModelBandAndRadioInfo) {
  auto ws = testing::WorkspaceWith({});
  const std::string id = "NB2749";
  // The six bytes go to 5104..5109; byte 5110 stays 0xFF and still ends the name.
  std::copy(id.begin(), id.end(), ws->image.begin() + 5104);
  ws->image[5111] = 8;
  DecodeModelId(*ws);
  EXPECT_EQ(ws->document.ModelInfo.ModelName.Cut(), "NB2749");
  EXPECT_EQ(ws->document.ModelInfo.BandIndex, 8);
  EXPECT_EQ(ws->current.CurModelName, "NB2749");
  EXPECT_EQ(ws->current.CurBandText, "136 - 174 MHz");
  EXPECT_EQ(ws->current.BandLowMHz, 136);
  EXPECT_EQ(ws->current.BandHighMHz, 174);
  EXPECT_EQ(ws->RadioInfo.InfoModel, "NB2749");
  EXPECT_EQ(ws->RadioInfo.InfoBand, 8);

  // Seven characters fill the field; an unknown band has no text.
  const std::string seven = "ABCDEFG";
  std::copy(seven.begin(), seven.end(), ws->image.begin() + 5104);
  ws->image[5111] = 15;
  DecodeModelId(*ws);
  EXPECT_EQ(ws->document.ModelInfo.ModelName.raw(), "ABCDEFG");
  EXPECT_EQ(ws->current.CurBandText, "");

  // A zero first byte gives an empty name even though the bytes after it still hold BCDEFG.
  ws->image[5104] = 0x00;
  DecodeModelId(*ws);
  EXPECT_EQ(ws->current.CurModelName, "");
}

// Bit 3 of byte 5116 goes to the first cap and bit 0 to the last, so 0x05 sets caps two and four.
// A flag that is still 0 takes its cap's value and a non-zero flag stays, so 0x0F with flags
// {0,2,0,1} gives {1,2,1,1}.
TEST(RadioCaps, BitsThreeToZeroFillTheCapsAndEmptyFeatureFlags) {
  struct Case {
    int byte;
    FeatureFlags flagsBefore;
    RadioCaps caps;
    FeatureFlags flagsAfter;
  };
  const Case cases[] = {
      {0x08, {0, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}}, {0x05, {0, 0, 0, 0}, {0, 1, 0, 1}, {0, 1, 0, 1}},
      {0xF0, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},  // high bits mean nothing
      {0x0F, {0, 2, 0, 1}, {1, 1, 1, 1}, {1, 2, 1, 1}},  // set flags are kept
      {0x00, {1, 0, 1, 0}, {0, 0, 0, 0}, {1, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    auto ws = testing::WorkspaceWith({});
    ws->featureFlags = c.flagsBefore;
    // Every cap starts at 9, so each one must be overwritten, even by a zero bit.
    ws->radioCaps = {9, 9, 9, 9};
    ws->image[5116] = static_cast<std::uint8_t>(c.byte);
    ApplyRadioCaps(*ws);
    EXPECT_EQ(ws->radioCaps, c.caps) << c.byte;
    EXPECT_EQ(ws->featureFlags, c.flagsAfter) << c.byte;
  }
}

// Each text stops at the first 0x00 or 0xFF, or at its field's end, and SERIAL 42 comes back
// without its trailing blanks. InfoStr3 sits at 0, InfoText8 at 16 with 8 bytes, and the dealer
// texts take 16 bytes each from 448.
TEST(InfoBlockCodec, TextsEndAtZeroOrFF) {
  Workspace ws;
  // Filling with x shows what each field reads where nothing was put: DealerText[1] at 464 returns
  // 16 x.
  ws.infoBlock.fill('x');
  const auto put = [&](int at, const std::string& bytes) {
    std::copy(bytes.begin(), bytes.end(), ws.infoBlock.begin() + at);
  };
  put(0, std::string("AB\0", 3));
  put(16, "12345678");  // runs into byte 24: stops at the field's end
  put(32, "Q\xFF");
  put(48, std::string("SERIAL 42  \0", 12));
  put(64, "\xFF");
  put(80, std::string("\xC4\xD6\0", 3));
  put(96, std::string(90, 'L') + std::string("\0", 1));
  put(448, std::string("DEALER", 6) + std::string("\0", 1));
  put(496, "0123456789ABCDEF");  // the last text ends with the block
  // Fields with no place in the block keep their earlier values.
  ws.RadioInfo.InfoText1.Set("KEEP");
  ws.RadioInfo.InfoStr1 = "keep";

  DecodeInfoBlock(ws);
  const RadioInfoRecord& info = ws.RadioInfo;
  EXPECT_EQ(info.InfoStr3, "AB");
  EXPECT_EQ(info.InfoText8.Cut(), "12345678");
  EXPECT_EQ(info.InfoText4c.Cut(), "Q");
  EXPECT_EQ(info.InfoText2.Cut(), "SERIAL 42");
  EXPECT_EQ(info.InfoText3.Cut(), "");
  EXPECT_EQ(info.InfoText4.Cut(), "\xC4\xD6");
  EXPECT_EQ(info.InfoText96.Cut(), std::string(90, 'L'));
  EXPECT_EQ(info.DealerText[0].Cut(), "DEALER");
  EXPECT_EQ(info.DealerText[1].Cut(), "xxxxxxxxxxxxxxxx");
  EXPECT_EQ(info.DealerText[3].Cut(), "0123456789ABCDEF");
  EXPECT_EQ(info.InfoText1.Cut(), "KEEP");
  EXPECT_EQ(info.InfoStr1, "keep");
}

// Only ReadInfo leaves the image as it was; None, Read and Write each fill all of it with 0xFF.
TEST(ClearImage, FillsWithFFExceptDuringAnInformationRead) {
  Workspace ws;
  ws.image.fill(0x12);
  ws.linkOperation = LinkOperation::ReadInfo;
  ClearImage(ws);
  EXPECT_EQ(ws.image[0], 0x12);
  EXPECT_EQ(ws.image[kImageSize - 1], 0x12);
  for (const LinkOperation op : {LinkOperation::None, LinkOperation::Read, LinkOperation::Write}) {
    ws.image.fill(0x12);
    ws.linkOperation = op;
    ClearImage(ws);
    for (const std::uint8_t byte : ws.image) ASSERT_EQ(byte, 0xFF);
  }
}

}  // namespace
}  // namespace veltro::core
