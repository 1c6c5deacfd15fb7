/*
 * Builds the simulator's log lines as JSON by hand and writes them to a stdio file. Write and
 * Event each produce one object per line from integers, escaped strings and hex byte text. Write
 * leaves out fields that hold their empty value: frame 0, address -1, "" or no bytes. Both do
 * nothing until Open succeeds, and lines reach the file only through stdio buffering, on Flush or
 * when the destructor closes it.
 */
#include "sim/frame_log.h"

#include <charconv>

namespace veltro::sim {

std::string IntegerText(long long value) {
  // 24 characters hold any long long: at most 19 digits plus a sign.
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string JsonText(std::string_view text) {
  static const char* hex = "0123456789abcdef";
  std::string out = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte >= 0x7F) {
      out += "\\u00";
      out += hex[byte >> 4];
      out += hex[byte & 15];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

namespace {
std::string HexBytes(const Bytes& bytes) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 3);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i) out += ' ';
    out += hex[bytes[i] >> 4];
    out += hex[bytes[i] & 15];
  }
  return out;
}
}  // namespace

FrameLog::~FrameLog() {
  if (file_) std::fclose(file_);
}

bool FrameLog::Open(const std::string& path) {
  file_ = std::fopen(path.c_str(), "w");
  return file_ != nullptr;
}

void FrameLog::Write(const LogEntry& e) {
  if (!file_) return;
  std::string line = "{\"t_us\":" + IntegerText(e.startMicros) + ",\"end_us\":" + IntegerText(e.endMicros) +
                     ",\"dir\":" + JsonText(e.direction);
  if (e.frame > 0) line += ",\"frame\":" + IntegerText(e.frame);
  if (!e.kind.empty()) line += ",\"kind\":" + JsonText(e.kind);
  if (e.address >= 0) line += ",\"addr\":" + IntegerText(e.address);
  if (!e.fault.empty()) line += ",\"fault\":" + JsonText(e.fault);
  if (!e.note.empty()) line += ",\"note\":" + JsonText(e.note);
  if (e.bytes) line += ",\"bytes\":\"" + HexBytes(*e.bytes) + "\"";
  line += "}\n";
  std::fputs(line.c_str(), file_);
}

void FrameLog::Event(long long micros, std::string_view name, const std::string& fields) {
  if (!file_) return;
  std::string line = "{\"t_us\":" + IntegerText(micros) + ",\"event\":" + JsonText(name);
  if (!fields.empty()) line += "," + fields;
  line += "}\n";
  std::fputs(line.c_str(), file_);
}

void FrameLog::Flush() {
  if (file_) std::fflush(file_);
}

}  // namespace veltro::sim
