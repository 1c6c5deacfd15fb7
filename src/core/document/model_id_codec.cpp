// The radio's identity in the image: model identifier, band, format version
// and the capability bits the identification reply leaves in byte 5116.
#include <algorithm>
#include <string_view>

#include "core/document/catalogue.h"
#include "core/document/image_bytes.h"
#include "core/document/image_codec.h"

namespace veltro::core {

namespace {
// The model identifier takes 7 bytes. A read stops at 0x00 or 0xFF, and a write cuts a longer name
// and zero-pads a shorter one.
constexpr int kModelIdSize = 7;
constexpr std::string_view kImageVersion = "V100";
}  // namespace

void DecodeModelId(Workspace& ws) {
  ModelRecord& model = ws.document.ModelInfo;
  model.ModelName.SetWithNul(ReadTerminatedText(ConstByteSpan(ws.image).subspan(image_offset::kModelId, kModelIdSize)));
  model.BandIndex = ws.image[image_offset::kBand];
  // The band byte is stored unchanged, and ModelToCurrent then selects model and band from
  // ModelInfo.
  ModelToCurrent(ws);
}

void EncodeModelId(Workspace& ws) {
  // Runs first so that the bytes written reflect the current selection rather than a stale
  // ModelInfo.
  CurrentToModel(ws);
  const ModelRecord& model = ws.document.ModelInfo;
  WriteZeroPaddedText(ByteSpan(ws.image).subspan(image_offset::kModelId, kModelIdSize), model.ModelName.Cut());
  ws.image[image_offset::kBand] = LowBits(model.BandIndex, 8);
  // The four version characters are copied with no terminator.
  std::copy(kImageVersion.begin(), kImageVersion.end(), ws.image.begin() + image_offset::kVersion);
}

void ApplyRadioCaps(Workspace& ws) {
  const int bits = ws.image[image_offset::kRadioCaps];
  // Bit 3 goes to entry 0 and bit 0 to entry 3, so the byte 0b1010 gives caps {1, 0, 1, 0}. A
  // FeatureFlags entry that is already nonzero is kept.
  for (int i = 0; i < 4; ++i) {
    ws.radioCaps[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((bits >> (3 - i)) & 1);
    if (ws.featureFlags[static_cast<std::size_t>(i)] == 0) {
      ws.featureFlags[static_cast<std::size_t>(i)] = ws.radioCaps[static_cast<std::size_t>(i)];
    }
  }
}

}  // namespace veltro::core
