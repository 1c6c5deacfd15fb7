#pragma once
// Keeps every channel's ID code within the length the DTMF signalling mode
// allows: 3 digits while signalling is on, 10 otherwise.
#include "core/document/radio_document.h"

namespace veltro::core {

// Brings records 1..ChannelCount in line with the current limit. Returns true
// when any record changed; the caller then asks open channel edit windows to
// refresh their ID-code field.
bool ApplyIdCodeLimit(RadioDocument& doc);

}  // namespace veltro::core
