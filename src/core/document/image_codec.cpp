// The whole image: prefill, channels, FM slots, identity and settings, in
// the order the radio's layout needs.
#include "core/document/image_codec.h"

#include <algorithm>

#include "core/document/codec_parts.h"
#include "core/document/id_code_limit.h"
#include "core/document/image_bytes.h"
#include "core/document/image_map.h"

namespace veltro::core {

namespace {

namespace map = image_map;

// Table positions 1..n; a damaged count never reaches past the table.
int UsedRecords(const RadioDocument& doc) {
  return std::clamp<int>(doc.ChannelCount, 0, kChannelCapacity);
}

// Both ends are inclusive: from..to.
void Fill(RadioImage& image, int from, int to, std::uint8_t value) {
  std::fill(image.begin() + from, image.begin() + to + 1, value);
}

}  // namespace

void ClearImage(Workspace& ws) {
  if (ws.linkOperation == LinkOperation::ReadInfo) return;
  ws.image.fill(0xFF);
}

Result<void> EncodeImage(Workspace& ws) {
  RadioDocument& doc = ws.document;
  const int used = UsedRecords(doc);
  // Check first so that a refused document leaves the image as it was.
  for (int position = 1; position <= used; ++position) {
    if (auto ok = codec::CheckChannelEncodable(doc.Channel(position), position); !ok) return ok;
  }

  RadioImage& image = ws.image;
  // Bytes 0..4127 become 0, the empty bitmap through 4159 becomes 0xFF so that every channel
  // starts out unused, and 4160..4927 become 0. Bytes from 4928 on keep their old content.
  Fill(image, 0, map::kEmptyBitmap - 1, 0x00);
  Fill(image, map::kEmptyBitmap, map::kFmEmptyBitmap - 1, 0xFF);
  Fill(image, map::kFmEmptyBitmap, map::kEncodedAreaEnd - 1, 0x00);

  // Only the lowest bit of DtmfSignalling selects three-digit ID codes here.
  const bool idCodeThreeDigits = LowBits(doc.RadioSettings.Dtmf.DtmfSignalling, 1) == 1;
  for (int position = 1; position <= used; ++position) {
    codec::EncodeChannel(doc.Channel(position), idCodeThreeDigits, image);
  }

  // After the channels, the FM empty bitmap and the area up to the current-frequency field are set
  // to 0xFF before the slots are written, and the current frequency is then fixed.
  Fill(image, map::kFmEmptyBitmap, map::kFmCurrentFreq - 1, 0xFF);
  for (int k = 0; k < kFmSlots; ++k) codec::EncodeFmChannel(doc.FmChannels[static_cast<std::size_t>(k)], k, image);
  WriteDigitPairs(ByteSpan(image).subspan(map::kFmCurrentFreq, map::kFmFreqSize), "09050000");

  // EncodeModelId also copies the current model and band into ModelInfo; the settings are written
  // last.
  EncodeModelId(ws);
  codec::EncodeSettings(doc.RadioSettings, image);
  return {};
}

Result<RadioImage> EncodedImageOf(Workspace ws) {
  // Resetting the operation on this copy ensures that ClearImage really clears it.
  ws.linkOperation = LinkOperation::None;
  ClearImage(ws);
  if (auto encoded = EncodeImage(ws); !encoded) return tl::unexpected(encoded.error());
  return ws.image;
}

void DecodeImage(Workspace& ws) {
  RadioDocument& doc = ws.document;
  doc.ChannelCount = 0;
  for (int m = 0; m < kChannelCapacity; ++m) {
    // Used blocks are packed into consecutive table positions. If only blocks 0 and 5 hold
    // channels, they become positions 1 and 2 and ChannelCount ends at 2.
    if (codec::DecodeChannel(ws.image, m, doc.Channel(doc.ChannelCount + 1))) ++doc.ChannelCount;
  }
  for (int k = 0; k < kFmSlots; ++k) codec::DecodeFmChannel(ws.image, k, doc.FmChannels[static_cast<std::size_t>(k)]);
  DecodeModelId(ws);
  codec::DecodeSettings(ws.image, doc.RadioSettings);
  // Runs after the settings are decoded, then the ID-code limit brings the decoded codes in line
  // with the DTMF mode.
  ApplyRadioCaps(ws);
  ApplyIdCodeLimit(doc);
}

}  // namespace veltro::core
