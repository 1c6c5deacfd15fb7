#pragma once
// The pieces the image codec is assembled from; one translation unit each.
#include "core/common/result.h"
#include "core/document/radio_document.h"
#include "core/document/radio_image.h"

namespace veltro::core::codec {

// Fails when the record cannot be encoded (its receive frequency is not a
// non-negative number); position is the record's place in the table.
Result<void> CheckChannelEncodable(const ChannelRecord& record, int position);
// Writes one checked record into its block and the two channel bitmaps.
// A channel number outside 1..128 has no place in the image: nothing is written.
// idCodeThreeDigits: the radio reads only 3 ID-code digits (DTMF signalling on).
void EncodeChannel(ChannelRecord& record, bool idCodeThreeDigits, RadioImage& image);
// Reads the block of channel index m (channel number m + 1) into record.
// Returns false, leaving record alone, when the image holds no usable
// channel there.
bool DecodeChannel(const RadioImage& image, int m, ChannelRecord& record);

void EncodeFmChannel(const FmChannelRecord& slot, int k, RadioImage& image);
void DecodeFmChannel(const RadioImage& image, int k, FmChannelRecord& slot);

void EncodeSettings(const SettingsRecord& settings, RadioImage& image);
void DecodeSettings(const RadioImage& image, SettingsRecord& settings);

}  // namespace veltro::core::codec
