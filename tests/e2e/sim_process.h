#pragma once
// The simulated radio as a process for the end-to-end tests: started with a
// frame log, connected through the device path it prints first, stopped
// with SIGTERM (which also writes its --save file and flushes the log).
#include <QProcess>
#include <string>
#include <vector>

namespace veltro::test {

// One line of the radio's frame log.
struct SimFrame {
  std::string dir;  // "in" (from the PC), "out" (the radio's answer), "noise"
  long frame = 0;
  std::string kind;  // handshake, identify, read, write, end
  int addr = -1;
  std::string fault;
  std::string bytes;  // hex, "52 14 20 10"
  long long startMicros = 0;
  long long endMicros = 0;
};

class SimulatedRadio {
 public:
  // Starts veltro-radiosim with args plus --log logPath; waits (generously)
  // for the device line.
  SimulatedRadio(const std::vector<std::string>& args, const std::string& logPath);
  ~SimulatedRadio();
  SimulatedRadio(const SimulatedRadio&) = delete;
  SimulatedRadio& operator=(const SimulatedRadio&) = delete;

  bool started() const { return !device_.empty(); }
  const std::string& device() const { return device_; }
  std::string errors() { return process_.readAllStandardError().toStdString(); }

  // SIGTERM and wait: the log is complete afterwards.
  void Stop();
  // SIGKILL: a radio switched off in the middle of things.
  void Kill();

  // The frame log (call after Stop).
  std::vector<SimFrame> Frames() const;

 private:
  QProcess process_;
  std::string logPath_;
  std::string device_;
};

// Frames from the PC of one kind, in order.
std::vector<SimFrame> FramesIn(const std::vector<SimFrame>& frames, const std::string& kind);

}  // namespace veltro::test
