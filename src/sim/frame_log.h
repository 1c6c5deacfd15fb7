#pragma once
// --log FILE: one JSON object per line for every frame the radio receives
// and every answer it sends, with times in microseconds since the start:
//   {"t_us":1200,"end_us":1210,"dir":"in","frame":3,"kind":"read","addr":5152,"bytes":"52 14 20 10"}
//   {"t_us":1260,"end_us":1275,"dir":"out","frame":3,"bytes":"57 14 20 10 ... 06"}
// "t_us" is when the first byte was seen (in) or handed to the line (out),
// "end_us" when the last one was. "fault" and "note" appear when a frame was
// dropped, corrupted or asked again.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "sim/sim_memory.h"

namespace veltro::sim {

struct LogEntry {
  long long startMicros = 0;
  long long endMicros = 0;
  std::string_view direction;  // "in", "out", "noise"
  long frame = 0;              // 0: not part of a frame
  std::string_view kind;
  int address = -1;
  std::string_view fault;
  std::string_view note;
  const Bytes* bytes = nullptr;
};

class FrameLog {
 public:
  FrameLog() = default;
  ~FrameLog();
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;

  bool Open(const std::string& path);
  bool active() const { return file_ != nullptr; }
  void Write(const LogEntry& entry);
  // A line of its own: {"event":"start",...}; fields is the JSON after the event name.
  void Event(long long micros, std::string_view name, const std::string& fields);
  void Flush();

 private:
  std::FILE* file_ = nullptr;
};

std::string JsonText(std::string_view text);
std::string IntegerText(long long value);

}  // namespace veltro::sim
