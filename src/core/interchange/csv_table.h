#pragma once
// Delimited text as spreadsheets and channel-list programs write it: RFC 4180
// quoting (a quoted field may hold the delimiter, "" and line breaks), an
// optional UTF-8 BOM, CRLF or LF line ends, "#" comment lines, and comma,
// semicolon or tab as the delimiter. The reader is a pure function over bytes
// so it can be fuzzed on its own.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/result.h"

namespace veltro::core {

struct CsvRow {
  int line = 0;  // 1-based line of the file where the row starts
  std::vector<std::string> cells;
};

struct CsvTable {
  char delimiter = ',';
  // A semicolon or tab file may write numbers with a decimal comma
  // ("446,00625"), as spreadsheets in many locales do.
  bool decimalCommaAllowed = false;
  std::vector<CsvRow> rows;  // blank lines and comment lines are left out
};

// Larger input is refused rather than read: a channel list is a few kB.
inline constexpr std::size_t kMaxCsvBytes = 4 * 1024 * 1024;

// The delimiter is the tab when the first line that is not a comment holds
// one, else the semicolon when that line holds one and no comma, else the
// comma. A blank first line (";;" in a semicolon file) decides too.
char DetectCsvDelimiter(std::string_view text);

// Reads with the delimiter DetectCsvDelimiter finds. Fails on a quoted field
// that is never closed and on input above kMaxCsvBytes.
Result<CsvTable> ParseCsv(std::string_view bytes);

// One record: minimal quoting (only a cell holding the delimiter, a quote, CR
// or LF is quoted), cells joined by delimiter, ended by lineEnd.
std::string CsvLine(const std::vector<std::string>& cells, char delimiter, std::string_view lineEnd);

}  // namespace veltro::core
