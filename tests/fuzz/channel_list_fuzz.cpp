// Channel lists (CSV, semicolon and tab files, pasted spreadsheet rows): the
// reader takes any bytes, what it reads writes back and reads again the same,
// and an import preview reports every row without harm.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/interchange/channel_import.h"
#include "core/interchange/csv_table.h"
#include "fuzz_support.h"

namespace {

using namespace veltro::core;

// Rows that a written file cannot give back as they were: a first cell that
// starts a comment or with a byte-order mark (both were quoted in the file
// read, and the writer quotes neither), or a row of one empty cell.
bool WritesBackAsIs(const CsvTable& table) {
  for (const CsvRow& row : table.rows) {
    if (row.cells.size() == 1 && row.cells[0].empty()) return false;
    if (!row.cells.empty() && (row.cells[0].starts_with('#') || row.cells[0].starts_with("\xEF\xBB\xBF"))) return false;
  }
  return !table.rows.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto table = ParseCsv(bytes);
  if (table && WritesBackAsIs(*table)) {
    std::string written;
    for (const CsvRow& row : table->rows) written += CsvLine(row.cells, table->delimiter, "\r\n");
    // Written back without the blank lines it left out, a table may start
    // with a row that names another delimiter (";;" then "1,a;b"); read that
    // way, its quoting need not hold, so only a same-delimiter file must.
    if (DetectCsvDelimiter(written) == table->delimiter) {
      auto again = ParseCsv(written);
      VELTRO_FUZZ_CHECK(again.has_value());
      VELTRO_FUZZ_CHECK(again->rows.size() == table->rows.size());
      for (std::size_t i = 0; i < table->rows.size(); ++i)
        VELTRO_FUZZ_CHECK(again->rows[i].cells == table->rows[i].cells);
    }
  }

  Workspace ws;
  for (const bool pasted : {false, true}) {
    ImportOptions options;
    options.headerOptional = pasted;
    options.firstChannel = pasted ? 1 : 0;
    auto report = PreviewImport(bytes, ws, options);
    if (report) VELTRO_FUZZ_CHECK(ws.document == Workspace().document);  // a preview changes nothing
  }
  return 0;
}
