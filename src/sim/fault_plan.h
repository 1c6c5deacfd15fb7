#pragma once
// Faults the simulated radio puts on the line, chosen per frame. Frames are
// numbered 1, 2, 3, ... in the order the radio receives them, over its whole
// run (the log shows every number).
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>

namespace veltro::sim {

enum class Fault {
  None,
  Drop,           // no answer at all
  RepeatRequest,  // a write frame answered with 0x0A; the data is not kept
  Corrupt,        // the answer goes out with one bit flipped
  WrongAddress,   // a read answered with a well-formed reply for the block 16 bytes lower
};

std::string_view FaultName(Fault fault);

// "5", "5,9", "130-133", "4,130-133": frame numbers and ranges. nullopt for
// anything else.
std::optional<std::set<long>> ParseFrameList(std::string_view text);

class FaultPlan {
 public:
  std::set<long> drop;
  std::set<long> repeatRequest;
  std::set<long> corrupt;
  std::set<long> wrongAddress;
  double dropRate = 0;  // 0..1
  bool silent = false;

  void Seed(std::uint32_t seed) { random_.seed(seed); }
  // The fault for frame number n; a repeat request only applies to write
  // frames, a wrong address only to read frames.
  Fault Decide(long frameNumber, bool isWrite, bool isRead = false);

 private:
  std::mt19937 random_{1};
};

}  // namespace veltro::sim
