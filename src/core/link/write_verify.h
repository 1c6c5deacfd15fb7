#pragma once
// Checking a write: the image read back from the radio against the image
// that was sent. The identity bytes (model 5104..5110, version and
// capabilities 5112..5116) are the radio's own and are not compared: every
// session overwrites them with what the radio reports.
#include <string>
#include <vector>

#include "core/document/radio_image.h"

namespace veltro::core {

// The addresses of the 16-byte blocks that differ, in ascending order.
std::vector<int> DifferingBlocks(const RadioImage& sent, const RadioImage& readBack);

// "0x0140, 0x0150 and 3 more": the first few block addresses for a message.
std::string BlockListText(const std::vector<int>& blocks, std::size_t shown = 4);

}  // namespace veltro::core
