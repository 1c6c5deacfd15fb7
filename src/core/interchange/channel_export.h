#pragma once
// The channel table as a channel list: a CSV file (UTF-8 without BOM, CRLF,
// the 21 shared columns, our extra columns when allFields) or tab-separated
// text with a header line for the clipboard. Channels without data are not
// written; the rows are in channel order.
#include <string>
#include <vector>

#include "core/document/radio_document.h"

namespace veltro::core {

// channels: the channel numbers to write; empty = every channel.
std::string ChannelsAsCsv(const RadioDocument& doc, bool allFields, const std::vector<int>& channels = {});

// The same rows separated by tabs, LF line ends, for a spreadsheet.
std::string ChannelsAsTabText(const RadioDocument& doc, bool allFields, const std::vector<int>& channels);

// How many rows ChannelsAsCsv would write.
int ExportableChannelCount(const RadioDocument& doc, const std::vector<int>& channels = {});

}  // namespace veltro::core
