#pragma once
// The radio's end of the programming cable: the master side of a
// pseudo-terminal. The program under test opens the slave side (its path, or
// a symlink to it) as if it were a serial port.
#include <cstdint>
#include <memory>
#include <string>

namespace veltro::sim {

class PtyPort {
 public:
  // nullptr with error set when no pseudo-terminal can be had.
  static std::unique_ptr<PtyPort> Open(std::string& error);
  ~PtyPort();
  PtyPort(const PtyPort&) = delete;
  PtyPort& operator=(const PtyPort&) = delete;

  const std::string& slavePath() const { return slavePath_; }
  int fd() const { return master_; }

  // A symlink at path to the slave; an existing symlink there is replaced,
  // anything else is left alone (error). Removed again on destruction.
  bool Link(const std::string& path, std::string& error);

  // What is waiting, at most size bytes; 0 when nothing is.
  long Read(std::uint8_t* out, std::size_t size);
  // Writes all bytes, waiting up to a second for room; false when the other
  // side takes nothing.
  bool Write(const std::uint8_t* data, std::size_t size);

 private:
  PtyPort() = default;
  int master_ = -1;
  // Kept open so the master never sees a hang-up between two sessions, when
  // the program has closed its port.
  int slaveKeeper_ = -1;
  std::string slavePath_;
  std::string linkPath_;
};

}  // namespace veltro::sim
