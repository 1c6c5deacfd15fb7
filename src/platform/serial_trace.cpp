#include "platform/serial_trace.h"

#include "core/common/numeric_text.h"

namespace veltro::platform {

bool SerialTrace::Open(const std::string& path, std::string& error) {
  file_.setFileName(QString::fromStdString(path));
  if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
    error = path + ": " + file_.errorString().toStdString();
    return false;
  }
  clock_.start();
  return true;
}

void SerialTrace::Bytes(const char* direction, std::span<const std::uint8_t> bytes) {
  if (!active()) return;
  static const char* hex = "0123456789ABCDEF";
  std::string text = direction;
  for (const std::uint8_t byte : bytes) {
    text += ' ';
    text += hex[byte >> 4];
    text += hex[byte & 15];
  }
  Line(text);
}

void SerialTrace::Mark(const std::string& text) {
  if (active()) Line(text);
}

void SerialTrace::Line(const std::string& text) {
  const double seconds = static_cast<double>(clock_.nsecsElapsed()) / 1e9;
  const std::string line = core::FormatFixed(seconds, 6) + " " + text + "\n";
  file_.write(line.data(), static_cast<qint64>(line.size()));
  // Flushed at once: the trace matters most when the program is stopped hard.
  file_.flush();
}

}  // namespace veltro::platform
