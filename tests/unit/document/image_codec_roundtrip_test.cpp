// Whole images: the prefill layout, FM slots, and encode -> decode -> encode.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/document/image_codec.h"
#include "image_codec_fixtures.h"

namespace veltro::core {
namespace {

// This is the same widening helper as in the other tests; from + count must stay inside the image.
std::vector<int> ImageBytes(const Workspace& ws, int from, int count) {
  return std::vector<int>(ws.image.begin() + from, ws.image.begin() + from + count);
}

TEST(ImageCodec, LayoutOfAnEmptyDocument) {
  auto ws = testing::WorkspaceWith({});
  ws->image.fill(0xAA);  // whatever the image held before
  ASSERT_TRUE(EncodeImage(*ws));
  const auto all = [&](int from, int to, int value) {
    for (int i = from; i <= to; ++i) ASSERT_EQ(ws->image[i], value) << "offset " << i;
  };
  all(0, 4127, 0x00);
  all(4128, 4175, 0xFF);  // channel bitmaps, FM bitmap with its spare bits, filler
  EXPECT_EQ(ImageBytes(*ws, 4176, 4), (std::vector<int>{0x09, 0x05, 0x00, 0x00}));
  all(4180, 4271, 0x00);
  all(4686, 4927, 0x00);
  all(4928, 5103, 0xAA);  // the radio's own bytes are not touched
  all(5116, 5119, 0xAA);
}

// Frequencies are four BCD bytes at 4192 + 4 * slot. A used slot clears its bit in the bitmap from
// 4160, lowest bit first. Slots 0 and 3 give 0xF6, slot 9 is bit 1 of the second byte giving 0xFD,
// and slot 19 is bit 3 of the third byte giving 0xF7.
TEST(ImageCodec, FmSlots) {
  auto ws = testing::WorkspaceWith({});
  auto& fm = ws->document.FmChannels;
  fm[0] = {0, {}};
  fm[0].Freq.Set("10800000");
  fm[3] = {0, {}};
  fm[3].Freq.Set("1015");  // padded with zeros on the right
  fm[9] = {0, {}};         // used but blank: only the bitmap bit
  fm[19] = {0, {}};
  fm[19].Freq.Set("08750000");
  // fm[5] is marked empty with 1, so its bitmap bit stays set and bytes 4212..4215 stay zero.
  fm[5] = {1, {}};
  fm[5].Freq.Set("09900000");  // an empty slot writes nothing
  ASSERT_TRUE(EncodeImage(*ws));
  EXPECT_EQ(ImageBytes(*ws, 4160, 3), (std::vector<int>{0xF6, 0xFD, 0xF7}));
  EXPECT_EQ(ImageBytes(*ws, 4192, 4), (std::vector<int>{0x10, 0x80, 0x00, 0x00}));
  EXPECT_EQ(ImageBytes(*ws, 4204, 4), (std::vector<int>{0x10, 0x15, 0x00, 0x00}));
  EXPECT_EQ(ImageBytes(*ws, 4212, 4), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(ImageBytes(*ws, 4228, 4), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(ImageBytes(*ws, 4268, 4), (std::vector<int>{0x08, 0x75, 0x00, 0x00}));

  auto back = std::make_unique<Workspace>();
  back->image = ws->image;
  // A set bitmap bit decodes as an empty slot with an all-zero frequency, not the frequency the
  // encoder dropped.
  DecodeImage(*back);
  const auto& d = back->document.FmChannels;
  EXPECT_EQ(d[3].IsEmpty, 0);
  EXPECT_EQ(d[3].Freq.Cut(), "10150000");
  EXPECT_EQ(d[5].IsEmpty, 1);
  EXPECT_EQ(d[5].Freq.Cut(), "00000000");
  EXPECT_EQ(d[9].IsEmpty, 0);
  EXPECT_EQ(d[19].Freq.Cut(), "08750000");
}

TEST(ImageCodec, RichDocumentSurvivesEncodeDecodeEncode) {
  auto original = testing::RichWorkspace();
  ASSERT_TRUE(EncodeImage(*original));

  auto back = std::make_unique<Workspace>();
  back->image = original->image;
  DecodeImage(*back);
  RadioDocument& d = back->document;
  // This must run before the comparisons, because the decoder leaves the document-only fields of
  // the fresh workspace at their defaults.
  testing::CopyDocumentOnlyFields(original->document, d);
  RadioDocument& o = original->document;

  ASSERT_EQ(d.ChannelCount, o.ChannelCount);
  for (int i = 1; i <= o.ChannelCount; ++i) EXPECT_TRUE(d.Channel(i) == o.Channel(i)) << "table record " << i;
  for (int k = 0; k < kFmSlots; ++k) EXPECT_TRUE(d.FmChannels[k] == o.FmChannels[k]) << "FM slot " << k;
  // The encoder stores the model name as typed, the decoder with a NUL.
  EXPECT_EQ(d.ModelInfo.ModelName.Cut(), o.ModelInfo.ModelName.Cut());
  EXPECT_EQ(d.ModelInfo.BandIndex, o.ModelInfo.BandIndex);
  // Copying the decoded name lets the whole-document comparison below pass despite the differing
  // terminator.
  o.ModelInfo.ModelName = d.ModelInfo.ModelName;
  EXPECT_TRUE(d.RadioSettings.OptFeat == o.RadioSettings.OptFeat);
  EXPECT_TRUE(d.RadioSettings.Dtmf == o.RadioSettings.Dtmf);
  EXPECT_TRUE(d.RadioSettings.PowerOnMsg == o.RadioSettings.PowerOnMsg);
  EXPECT_TRUE(d.RadioSettings.Keys == o.RadioSettings.Keys);
  EXPECT_TRUE(d.RadioSettings.Alert == o.RadioSettings.Alert);
  EXPECT_TRUE(d.RadioSettings.Scan == o.RadioSettings.Scan);
  EXPECT_TRUE(d == o);
  EXPECT_EQ(back->current.CurBandText, "136 - 174 MHz");

  // Clearing first makes the radio-owned bytes 0xFF, as they were in the original built by
  // WorkspaceWith, so the two images can match byte for byte.
  ClearImage(*back);
  ASSERT_TRUE(EncodeImage(*back));
  EXPECT_TRUE(back->image == original->image);
}

// Bytes 10 and 28..31 of each used channel block, plus 4928..5103 and 5116..5119, are set to 0x5A.
// After decode, clear and encode, they read 0x00 inside the channel area below 4096 and 0xFF
// elsewhere, so none of them passes through the document. Every other byte must match the radio
// image.
TEST(ImageCodec, DecodedImageReEncodesAllButTheRadiosOwnBytes) {
  auto ws = testing::RichWorkspace();
  ASSERT_TRUE(EncodeImage(*ws));
  // What a radio may hold where the encoder writes nothing of its own.
  std::set<int> foreign;
  for (const int channel : {1, 7, 64, 128}) {
    // This is the block base for a channel number; channel 64 starts at 63 * 32 = 2016.
    const int base = (channel - 1) * 32;
    for (const int b : {10, 28, 29, 30, 31}) foreign.insert(base + b);
  }
  for (int i = 4928; i <= 5103; ++i) foreign.insert(i);
  for (int i = 5116; i <= 5119; ++i) foreign.insert(i);
  RadioImage radio = ws->image;
  for (const int offset : foreign) radio[offset] = 0x5A;

  auto back = std::make_unique<Workspace>();
  back->image = radio;
  DecodeImage(*back);
  ClearImage(*back);
  ASSERT_TRUE(EncodeImage(*back));
  for (int i = 0; i < kImageSize; ++i) {
    if (foreign.count(i)) {
      EXPECT_EQ(back->image[i], i < 4096 ? 0x00 : 0xFF) << "offset " << i;
    } else {
      EXPECT_EQ(back->image[i], radio[i]) << "offset " << i;
    }
  }
}

// The target is also a RichWorkspace, so only its document-only fields differ before decoding;
// Channel(2) is table record 2, which holds channel 7.
TEST(ImageCodec, DecodeLeavesDocumentOnlyFieldsAlone) {
  auto source = testing::RichWorkspace();
  ASSERT_TRUE(EncodeImage(*source));

  auto ws = testing::RichWorkspace();
  RadioDocument& doc = ws->document;
  doc.TestFreqs[4].TestRxFreq.Set("43000000");
  doc.DocVersion.Set("V099");
  doc.RadioSettings.Dtmf.AutoAnswer = 5;
  doc.RadioSettings.OptFeat.FreqStep = 6;
  doc.RadioSettings.OptFeat.ScanMode = 1;
  doc.Channel(2).RevTalkMode = 3;
  doc.Channel(2).Reverse = 0;
  const RadioDocument before = doc;
  ws->image = source->image;
  ws->featureFlags = {0, 0, 0, 0};
  DecodeImage(*ws);
  EXPECT_TRUE(doc.TestFreqs == before.TestFreqs);
  EXPECT_EQ(doc.DocVersion.raw(), "V099");
  EXPECT_EQ(doc.RadioSettings.Dtmf.AutoAnswer, 5);
  EXPECT_EQ(doc.RadioSettings.OptFeat.FreqStep, 6);
  EXPECT_EQ(doc.RadioSettings.OptFeat.ScanMode, 1);
  EXPECT_EQ(doc.Channel(2).RevTalkMode, 3);
  EXPECT_EQ(doc.Channel(2).Reverse, 0);
  // The capability byte was never written by the encoder: all four caps set.
  EXPECT_EQ(ws->radioCaps, (RadioCaps{1, 1, 1, 1}));
}

}  // namespace
}  // namespace veltro::core
