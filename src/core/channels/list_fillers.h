#pragma once
// Entries of the small lists other windows show: auto-dial memories, the
// channel numbers in use, the FM channels in use.
#include <string>
#include <string_view>
#include <vector>

#include "core/document/radio_document.h"

namespace veltro::core {

// Entry 0 is offText (language text 14013); then the numbers of the DTMF
// memories 1..16 that hold a code. An entry is the memory number's text, not
// its position.
std::vector<std::string> FillAutoDialList(const RadioDocument& doc, std::string_view offText);

// The numbers of the channels that have a record, in ascending order.
std::vector<std::string> FillChannelNoList(const RadioDocument& doc);

// The numbers 1..20 of the FM channels in use.
std::vector<std::string> FillFmChannelNoList(const RadioDocument& doc);

}  // namespace veltro::core
