/*
 * Renders an ImportReport for the command line, either as one English line per row plus a count
 * summary or as one JSON object with the same rows and counts. The cells copied from the file may
 * hold any bytes, so the text form passes them through Shown and the JSON form through Json. Notes
 * always use their English wording from NoteText in both forms.
 */
#include "core/interchange/import_report_text.h"

#include <cstdio>

namespace veltro::core {

namespace {

// The length of a valid UTF-8 sequence starting at text[i], or 0.
std::size_t Utf8Length(const std::string& text, std::size_t i) {
  const auto byte = static_cast<unsigned char>(text[i]);
  // Bytes below 0xC2 (ASCII, continuation bytes and C0/C1) give length 0; higher lead bytes map to
  // 2, 3 or 4 by their value, and each following byte must then have the form 10xxxxxx.
  const std::size_t length = byte >= 0xF0 && byte <= 0xF4 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 && byte < 0xE0 ? 2 : 0;
  if (length == 0 || i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// A JSON string of file text: valid UTF-8 passes, control characters and
// stray bytes are escaped, so the output is always valid JSON.
std::string Json(const std::string& text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += text[i];
    } else if (byte >= 0x20 && byte < 0x7F) {
      out += text[i];
    } else if (const std::size_t length = byte >= 0x80 ? Utf8Length(text, i) : 0) {
      out.append(text, i, length);
      i += length - 1;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    }
  }
  return out + "\"";
}

// File text on a terminal: its control bytes (an escape sequence, say) are shown as '?'.
std::string Shown(std::string text) {
  for (char& c : text) {
    // Bytes of 0x80 and above pass unchanged, so UTF-8 names still show.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return text;
}

std::string Summary(const ImportReport& report) {
  return std::to_string(report.Count(RowStatus::Accepted)) + " accepted, " +
         std::to_string(report.Count(RowStatus::Adjusted)) + " adjusted, " +
         std::to_string(report.Count(RowStatus::Rejected)) + " rejected";
}

}  // namespace

const char* StatusWord(RowStatus status) {
  switch (status) {
    case RowStatus::Accepted:
      return "accepted";
    case RowStatus::Adjusted:
      return "adjusted";
    case RowStatus::Rejected:
      return "rejected";
  }
  // Reached only for a value outside the three enumerators.
  return "";
}

std::string ImportReportText(const ImportReport& report) {
  std::string out;
  for (const auto& row : report.rows) {
    out += "line " + std::to_string(row.line) + ", Location " + Shown(row.location);
    if (!row.name.empty()) out += " (" + Shown(row.name) + ")";
    out += ": ";
    out += StatusWord(row.status);
    // The first note follows the status after ": ", each later one after "; ".
    for (std::size_t i = 0; i < row.notes.size(); ++i) out += (i == 0 ? ": " : "; ") + Shown(NoteText(row.notes[i]));
    out += "\n";
  }
  return out + Summary(report) + "\n";
}

std::string ImportReportJson(const ImportReport& report) {
  std::string out = "{\"rows\":[";
  for (std::size_t r = 0; r < report.rows.size(); ++r) {
    const RowReport& row = report.rows[r];
    if (r > 0) out += ",";
    out += "{\"line\":" + std::to_string(row.line) + ",\"location\":" + Json(row.location) +
           ",\"channel\":" + std::to_string(row.channel) + ",\"name\":" + Json(row.name) + ",\"status\":\"" +
           StatusWord(row.status) + "\",\"replacesData\":" + (row.replacesData ? "true" : "false") + ",\"notes\":[";
    // Each note goes out as its English text, not as its kind.
    for (std::size_t i = 0; i < row.notes.size(); ++i) out.append(i == 0 ? "" : ",").append(Json(NoteText(row.notes[i])));
    out += "]}";
  }
  out += "],\"accepted\":" + std::to_string(report.Count(RowStatus::Accepted)) +
         ",\"adjusted\":" + std::to_string(report.Count(RowStatus::Adjusted)) +
         ",\"rejected\":" + std::to_string(report.Count(RowStatus::Rejected)) + "}\n";
  return out;
}

}  // namespace veltro::core
