/*
 * Writes the trace lines through an AtomicFile. Open creates the file and starts the clock. Bytes
 * and Mark add one line each, but only while the trace is active. Close commits the file and drops
 * it, so later calls write nothing.
 */
#include "platform/serial_trace.h"

#include "core/common/numeric_text.h"

namespace veltro::platform {

bool SerialTrace::Open(const std::string& path, std::string& error) {
  file_ = std::make_unique<AtomicFile>(path);
  if (!file_->Open()) {
    error = file_->error();
    file_.reset();
    return false;
  }
  clock_.start();
  return true;
}

std::string SerialTrace::Close() {
  if (!file_) return {};
  // Moving the file out first leaves the trace inactive even when Commit fails, and a second Close
  // returns "".
  const auto file = std::move(file_);
  return file->Commit() ? std::string() : file->error();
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
  // Unbuffered: the trace matters most when the program is stopped hard.
  file_->Append(line.data(), line.size());
}

}  // namespace veltro::platform
