#pragma once
// --trace FILE: a timestamped hex log of every byte to and from the radio,
// with the reply time-outs and the port opening and closing marked, so a
// failing cable or radio can be looked at after the fact:
//   0.000000 open /dev/ttyUSB0
//   0.000412 out 50 52 4F 47 52 41 4D
//   0.012983 in  50 52 4F 47 52 41 4D 4E 42 06
//   0.163401 timeout
// Times are seconds since the trace was opened.
//
// The trace is written like every other file: to a temporary file that
// replaces the named one when the trace is closed, so an old trace survives a
// full disk. Each line reaches the temporary file at once, so a program
// stopped hard still leaves the lines behind (in ".NAME.tmp-*").
#include <QElapsedTimer>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/atomic_file.h"

namespace veltro::platform {

class SerialTrace {
 public:
  SerialTrace() = default;
  ~SerialTrace() { Close(); }
  SerialTrace(const SerialTrace&) = delete;
  SerialTrace& operator=(const SerialTrace&) = delete;

  // false (with error set) when the file cannot be written.
  bool Open(const std::string& path, std::string& error);
  // Puts the trace in place; "" or why it could not be written.
  std::string Close();
  bool active() const { return file_ && !file_->failed(); }

  void Bytes(const char* direction, std::span<const std::uint8_t> bytes);
  void Mark(const std::string& text);

 private:
  void Line(const std::string& text);
  std::unique_ptr<AtomicFile> file_;
  QElapsedTimer clock_;
};

}  // namespace veltro::platform
