#pragma once
// The codec between the radio's 5120-byte memory image (and its 512-byte
// information block) and the working document. Every operation works on the
// one state object: ws.image, ws.infoBlock, ws.document, ws.current,
// ws.RadioInfo, ws.featureFlags and ws.radioCaps.
#include "core/common/result.h"
#include "core/document/workspace.h"

namespace veltro::core {

// Fills the whole image with 0xFF, except during a radio-information read
// (which must not disturb the image of the last read or write).
void ClearImage(Workspace& ws);

// Document + current model/band -> ws.image, and ModelInfo from the current
// model/band. Every table record 1..ChannelCount must hold a numeric receive
// frequency; otherwise nothing is changed and the result is
// ErrorCode::InvalidArgument with a context naming the channel.
// Bytes the encoder does not own keep what the image held before.
Result<void> EncodeImage(Workspace& ws);

// ClearImage + EncodeImage on a copy of the workspace: the image a write of
// this document would send, with nothing of ws changed.
Result<RadioImage> EncodedImageOf(Workspace ws);

// ws.image -> the document (all but TestFreqs and DocVersion), the current
// model and band, the radio-info model fields, RadioCaps and FeatureFlags;
// ends with ApplyIdCodeLimit.
void DecodeImage(Workspace& ws);

// ws.infoBlock -> ws.RadioInfo (InfoText1 and InfoStr1 are left alone).
void DecodeInfoBlock(Workspace& ws);

// Image byte 5116 bits 3, 2, 1, 0 -> RadioCaps 0..3; each FeatureFlags entry
// that is 0 takes the matching RadioCaps value.
void ApplyRadioCaps(Workspace& ws);

// Image bytes 5104..5111 -> ModelInfo, then the current model and band.
void DecodeModelId(Workspace& ws);

// Current model and band -> ModelInfo and image bytes 5104..5115.
void EncodeModelId(Workspace& ws);

}  // namespace veltro::core
