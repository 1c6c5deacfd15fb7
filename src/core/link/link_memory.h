#pragma once
// Link state that outlives a single session and lives for the program run:
// the echo mode that last worked, the password the user typed, and what the
// last identification said about the radio.
#include <cstdint>
#include <string>

namespace veltro::core {

struct RadioIdentity {
  std::string RadioModelId;           // bytes 1..7 up to the first 0x00, trailing blanks removed
  std::uint8_t RadioBandCode = 0;     // byte 8
  std::string RadioVersion;           // bytes 9..12 up to the first 0x00, not trimmed
  std::uint8_t RadioFeatureByte = 0;  // byte 13
};

struct LinkMemory {
  // false: every reply starts with a copy of the frame just sent. Flipped on
  // each unanswered handshake; never reset between sessions.
  bool NoEcho = false;
  // What the user typed in the password dialog (at most 4 characters); never saved.
  std::string ProgramPassword;
  RadioIdentity identity;
};

}  // namespace veltro::core
