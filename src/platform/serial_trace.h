#pragma once
// --trace FILE: a timestamped hex log of every byte to and from the radio,
// with the reply time-outs and the port opening and closing marked, so a
// failing cable or radio can be looked at after the fact:
//   0.000000 open /dev/ttyUSB0
//   0.000412 out 50 52 4F 47 52 41 4D
//   0.012983 in  50 52 4F 47 52 41 4D 4E 42 06
//   0.163401 timeout
// Times are seconds since the trace was opened.
#include <QElapsedTimer>
#include <QFile>
#include <cstdint>
#include <span>
#include <string>

namespace veltro::platform {

class SerialTrace {
 public:
  // false (with error set) when the file cannot be written.
  bool Open(const std::string& path, std::string& error);
  bool active() const { return file_.isOpen(); }

  void Bytes(const char* direction, std::span<const std::uint8_t> bytes);
  void Mark(const std::string& text);

 private:
  void Line(const std::string& text);
  QFile file_;
  QElapsedTimer clock_;
};

}  // namespace veltro::platform
