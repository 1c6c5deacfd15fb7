#pragma once
// The radio's side of the programming conversation: it answers each frame of
// the PC and keeps what is written to it.
//   "PROGRAM"          -> "NB" 0x06, and the radio enters programming mode
//   0x02               -> 'P', model (7), band, version (4), feature, 0x00, 0x06
//   'R' AH AL 0x10     -> 'W' AH AL 0x10, 16 data bytes, CHK, 0x06
//   'W' AH AL 0x10 ... -> 0x06 when stored; 0x0A (send again) when CHK or the
//                         final 0x06 is wrong
//   "END"              -> 0x06, and the radio leaves programming mode
// CHK is the sum of AH, AL, LEN and the data bytes, modulo 256. Frames for an
// address the radio does not have are not answered.
#include <string>

#include "sim/fault_plan.h"
#include "sim/frame_parser.h"
#include "sim/sim_memory.h"

namespace veltro::sim {

std::uint8_t BlockChecksum(const std::uint8_t* fromAddressByte, int count);

struct Outcome {
  Bytes reply;         // empty: no answer
  std::string note;    // why there is no answer, or what a repeat request means
  int address = -1;    // for read and write frames
  bool ended = false;  // "END" was taken: the session is over
};

class SimRadio {
 public:
  SimRadio(SimMemory& memory, FrameParser& parser) : memory_(memory), parser_(parser) {}

  Outcome Handle(const Frame& frame, Fault fault);

  // Whether data was written since the last call (for --save).
  bool TakeWritten();

  // A radio with a bad memory cell: a write to this block address is
  // acknowledged but stored with its first byte's lowest bit flipped.
  void SetCorruptStore(int address) { corruptStore_ = address; }

 private:
  Outcome Answer(const Frame& frame);

  SimMemory& memory_;
  FrameParser& parser_;
  bool written_ = false;
  int corruptStore_ = -1;
};

}  // namespace veltro::sim
