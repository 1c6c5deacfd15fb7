#include "core/interchange/csv_table.h"

namespace veltro::core {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsBlankRow(const std::vector<std::string>& cells) {
  for (const auto& cell : cells) {
    if (cell.find_first_not_of(" \t") != std::string::npos) return false;
  }
  return true;
}

}  // namespace

char DetectCsvDelimiter(std::string_view text) {
  // The first line that is not a comment decides (quotes are rare in headers).
  // Lines end where the reader ends them: at CR, LF or CRLF.
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    while (line.substr(0, kBom.size()) == kBom) line.remove_prefix(kBom.size());
    if (!line.empty() && line[0] != '#') {
      if (line.find('\t') != std::string_view::npos) return '\t';
      if (line.find(';') != std::string_view::npos && line.find(',') == std::string_view::npos) return ';';
      return ',';
    }
    start = end + 1;
  }
  return ',';
}

Result<CsvTable> ParseCsv(std::string_view text) {
  if (text.size() > kMaxCsvBytes) {
    return Fail(ErrorCode::InvalidArgument, "the file is larger than " + std::to_string(kMaxCsvBytes) + " bytes");
  }

  CsvTable table;
  table.delimiter = DetectCsvDelimiter(text);
  table.decimalCommaAllowed = table.delimiter != ',';

  int line = 1;
  std::size_t i = 0;
  while (i < text.size()) {
    CsvRow row{line, {}};
    // Byte-order marks start a line where files were joined, and an editor
    // that adds one to a file that has one leaves two.
    while (text.substr(i, kBom.size()) == kBom) i += kBom.size();
    if (i >= text.size()) break;
    if (text[i] == '#') {  // a comment line, up to its end
      while (i < text.size() && text[i] != '\n') ++i;
      ++i;
      ++line;
      continue;
    }
    std::string cell;
    bool rowEnded = false;
    while (!rowEnded) {
      if (i < text.size() && text[i] == '"') {
        const int quoteLine = line;
        ++i;
        for (;;) {
          if (i >= text.size()) {
            return Fail(ErrorCode::InvalidArgument,
                        "line " + std::to_string(quoteLine) + ": a quoted field is not closed");
          }
          const char c = text[i++];
          if (c == '"') {
            if (i < text.size() && text[i] == '"') {
              cell += '"';
              ++i;
              continue;
            }
            break;
          }
          if (c == '\n') ++line;
          cell += c;
        }
      }
      // Unquoted text (or what follows a closing quote, kept as written).
      while (i < text.size() && text[i] != table.delimiter && text[i] != '\n' && text[i] != '\r') cell += text[i++];
      if (i < text.size() && text[i] == table.delimiter) {
        ++i;
        row.cells.push_back(std::move(cell));
        cell.clear();
        continue;
      }
      row.cells.push_back(std::move(cell));
      cell.clear();
      if (i < text.size() && text[i] == '\r') ++i;
      if (i < text.size() && text[i] == '\n') ++i;
      ++line;
      rowEnded = true;
    }
    if (!IsBlankRow(row.cells)) table.rows.push_back(std::move(row));
  }
  return table;
}

std::string CsvLine(const std::vector<std::string>& cells, char delimiter, std::string_view lineEnd) {
  std::string out;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += delimiter;
    const std::string& cell = cells[i];
    const bool quote = cell.find_first_of(std::string{delimiter, '"', '\r', '\n'}) != std::string::npos;
    if (!quote) {
      out += cell;
      continue;
    }
    out += '"';
    for (const char c : cell) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
  out += lineEnd;
  return out;
}

}  // namespace veltro::core
