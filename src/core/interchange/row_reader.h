#pragma once
// One row of a channel list to the channel record it asks for, with the
// reasons it cannot be stored or the changes made on the way. Pure: the
// document is not touched.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/common/result.h"
#include "core/document/workspace.h"
#include "core/interchange/channel_columns.h"
#include "core/interchange/csv_table.h"
#include "core/interchange/import_notes.h"

namespace veltro::core {

// Where each column is in the rows (-1: the file has no such column).
struct ColumnMap {
  std::array<int, kAllColumnCount> index{};
  bool decimalComma = false;
  int firstChannel = 0;  // used when there is no Location column
  std::size_t firstDataRow = 0;
};

// The header is the first row when it names Frequency; otherwise, when
// headerOptional, the rows follow the export column order. Fails when the
// text has no Frequency column or neither a Location column nor firstChannel.
Result<ColumnMap> MapColumns(const CsvTable& table, bool headerOptional, int firstChannel);

struct RowTarget {
  int channel = 0;
  ChannelRecord record;  // the channel as the row asks for it
  long long rxHz = 0;    // the file's values, for the "moved" notes
  long long offsetHz = 0;
};

// The channel row (at position `ordinal` among the data rows) asks for,
// built on `defaults` (a new channel's record); nullopt when notes hold a
// rejection.
std::optional<RowTarget> ReadChannelRow(const CsvRow& row, std::size_t ordinal, const ColumnMap& columns,
                                        const Workspace& ws, const ChannelRecord& defaults,
                                        std::vector<ImportNote>& notes);

// A frequency for a note: five decimals unless it has finer digits.
std::string HzText(long long hz);

// The cell of a column, trimmed; nullopt when the file lacks the column or
// the cell is empty.
std::optional<std::string> CellOf(const CsvRow& row, const ColumnMap& columns, Column column);

}  // namespace veltro::core
