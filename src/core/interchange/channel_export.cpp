/*
 * Writes the channel table as delimited text: ChannelsToWrite picks and orders the channels, and
 * Table writes a header of column names followed by one line per channel through ChannelCells and
 * CsvLine. The two public formats differ only in delimiter and line end, and
 * ExportableChannelCount runs the same selection, so it equals the rows written, header excluded.
 */
#include "core/interchange/channel_export.h"

#include <algorithm>

#include "core/channels/channel_records.h"
#include "core/interchange/channel_columns.h"
#include "core/interchange/csv_table.h"

namespace veltro::core {

namespace {

// Names are single bytes in the document; the file is UTF-8.
std::string Latin1ToUtf8(const std::string& bytes) {
  std::string out;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      // Each byte is read as a Latin-1 code point and encoded as two UTF-8 bytes: 0xE9 gives 0xC3
      // 0xA9.
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return out;
}

bool Exportable(const RadioDocument& doc, int ch) {
  if (!ChannelHasData(doc, ch)) return false;
  const std::string rx = FindChannel(doc, ch)->RxFreq.Cut();
  // A channel whose receive code holds any non-digit is left out, since its Frequency cell would
  // come out empty.
  return rx.find_first_not_of("0123456789") == std::string::npos;
}

std::vector<int> ChannelsToWrite(const RadioDocument& doc, const std::vector<int>& channels) {
  std::vector<int> wanted = channels;
  if (wanted.empty()) {
    for (int ch = kFirstChannel; ch <= kLastChannel; ++ch) wanted.push_back(ch);
  }
  std::sort(wanted.begin(), wanted.end());
  // Sorting and then removing neighbours drops duplicates, so {5, 3, 5} writes channels 3 and 5
  // once each, in order.
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
  std::erase_if(wanted, [&](int ch) { return !Exportable(doc, ch); });
  return wanted;
}

std::string Table(const RadioDocument& doc, bool allFields, const std::vector<int>& channels, char delimiter,
                  std::string_view lineEnd) {
  const std::vector<Column> columns = ExportColumns(allFields);
  std::string out = CsvLine(ColumnNames(columns), delimiter, lineEnd);
  for (const int ch : ChannelsToWrite(doc, channels)) {
    std::vector<std::string> cells = ChannelCells(*FindChannel(doc, ch), columns);
    // Column::Name can index the cells directly because ExportColumns always starts at Location in
    // enum order.
    cells[static_cast<std::size_t>(Column::Name)] = Latin1ToUtf8(cells[static_cast<std::size_t>(Column::Name)]);
    out += CsvLine(cells, delimiter, lineEnd);
  }
  return out;
}

}  // namespace

std::string ChannelsAsCsv(const RadioDocument& doc, bool allFields, const std::vector<int>& channels) {
  return Table(doc, allFields, channels, ',', "\r\n");
}

std::string ChannelsAsTabText(const RadioDocument& doc, bool allFields, const std::vector<int>& channels) {
  return Table(doc, allFields, channels, '\t', "\n");
}

int ExportableChannelCount(const RadioDocument& doc, const std::vector<int>& channels) {
  return static_cast<int>(ChannelsToWrite(doc, channels).size());
}

}  // namespace veltro::core
