#pragma once
// Cuts the byte stream from the programming cable into the PC's frames.
// Outside programming mode the radio listens only for "PROGRAM"; inside it
// the first byte names the frame and fixes its length:
//   "PROGRAM" 7, 0x02 1, 'R' AH AL LEN 4, 'W' AH AL 0x10 data CHK 0x06 22, "END" 3.
// Bytes that start no frame are noise and are skipped.
#include <cstdint>
#include <optional>
#include <string_view>

#include "sim/sim_memory.h"

namespace veltro::sim {

enum class FrameKind { Handshake, Identify, Read, Write, End };

std::string_view FrameKindName(FrameKind kind);

struct Frame {
  FrameKind kind;
  Bytes bytes;
};

class FrameParser {
 public:
  void SetProgramming(bool programming) { programming_ = programming; }
  bool programming() const { return programming_; }

  // Takes one byte; returns the frame it completes, if any.
  std::optional<Frame> Feed(std::uint8_t byte);

  bool HasPartial() const { return !pending_.empty(); }
  // Drops a partial frame (the line went quiet in the middle of it) and
  // returns its bytes.
  Bytes TakePartial();
  // Bytes skipped as noise since the last call.
  Bytes TakeNoise();

 private:
  // Shortens pending_ from the front until it could still become a frame.
  void Resync();
  std::optional<std::size_t> ExpectedLength() const;

  bool programming_ = false;
  Bytes pending_;
  Bytes noise_;
};

}  // namespace veltro::sim
