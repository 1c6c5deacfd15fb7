/*
 * Answers each PC frame as the radio would and applies at most one planned fault. Handle checks
 * the fault first: Drop, and RepeatRequest on a write, replace the answer outright. Otherwise
 * Answer builds the normal reply from SimMemory, and Corrupt or WrongAddress then alters it.
 * Answer also switches the shared FrameParser in and out of programming mode and sets the flag
 * that TakeWritten reads.
 */
#include "sim/sim_radio.h"

namespace veltro::sim {

// Callers start at AH with a count of 19 (AH, AL, LEN and 16 data bytes). For example, 01 40 10
// followed by sixteen 0xFF bytes gives 1+64+16+4080 = 4161, and 4161 mod 256 = 0x41.
std::uint8_t BlockChecksum(const std::uint8_t* fromAddressByte, int count) {
  unsigned sum = 0;
  for (int i = 0; i < count; ++i) sum += fromAddressByte[i];
  return static_cast<std::uint8_t>(sum & 0xFF);
}

// Reads and clears the flag, so each write session is reported once.
bool SimRadio::TakeWritten() {
  const bool written = written_;
  written_ = false;
  return written;
}

Outcome SimRadio::Handle(const Frame& frame, Fault fault) {
  const bool addressed = frame.kind == FrameKind::Read || frame.kind == FrameKind::Write;
  if (fault == Fault::Drop) {
    Outcome dropped;
    dropped.note = "dropped";
    if (addressed) dropped.address = frame.bytes[1] * 256 + frame.bytes[2];
    return dropped;
  }
  if (fault == Fault::RepeatRequest && frame.kind == FrameKind::Write) {
    Outcome repeat;
    repeat.address = frame.bytes[1] * 256 + frame.bytes[2];
    repeat.reply = {0x0A};
    repeat.note = "repeat request";
    return repeat;
  }
  Outcome outcome = Answer(frame);
  if (fault == Fault::Corrupt && !outcome.reply.empty()) {
    // Line noise: a data reply loses a data bit (its checksum no longer
    // matches); any other answer has its final byte damaged.
    if (outcome.reply.size() == 22)
      outcome.reply[4] ^= 0x01;
    else
      outcome.reply.back() ^= 0x01;
    outcome.note = "corrupted";
  }
  // Only successful read answers are 22 bytes long. The subtraction wraps at 16 bits, so block
  // 0x0000 is reported as 0xFFF0.
  if (fault == Fault::WrongAddress && outcome.reply.size() == 22) {
    // Well formed, checksum and all, but for the block below the one asked for.
    const int other = (outcome.address - kBlockLength) & 0xFFFF;
    outcome.reply[1] = static_cast<std::uint8_t>(other >> 8);
    outcome.reply[2] = static_cast<std::uint8_t>(other & 0xFF);
    outcome.reply[20] = BlockChecksum(&outcome.reply[1], 19);
    outcome.note = "answered for another address";
  }
  return outcome;
}

Outcome SimRadio::Answer(const Frame& frame) {
  Outcome outcome;
  const Bytes& in = frame.bytes;
  switch (frame.kind) {
    case FrameKind::Handshake:
      parser_.SetProgramming(true);
      outcome.reply = {'N', 'B', 0x06};
      break;
    case FrameKind::Identify:
      outcome.reply = memory_.IdentificationReply();
      break;
    case FrameKind::Read: {
      outcome.address = in[1] * 256 + in[2];
      Bytes reply(22);
      // A wrong length byte, or an address ReadBlock refuses, leaves the reply empty, so nothing
      // is answered. For example, AH AL = 1F F0 gives 31*256+240 = 0x1FF0, the calibration block.
      if (in[3] != kBlockLength || !memory_.ReadBlock(outcome.address, &reply[4])) {
        outcome.note = "no such block";
        break;
      }
      reply[0] = 'W';
      reply[1] = in[1];
      reply[2] = in[2];
      reply[3] = kBlockLength;
      reply[20] = BlockChecksum(&reply[1], 19);
      reply[21] = 0x06;
      outcome.reply = std::move(reply);
      break;
    }
    case FrameKind::Write: {
      outcome.address = in[1] * 256 + in[2];
      if (in[3] != kBlockLength) {
        outcome.note = "bad length byte";
        break;
      }
      if (BlockChecksum(&in[1], 19) != in[20] || in[21] != 0x06) {
        outcome.reply = {0x0A};
        outcome.note = "checksum wrong, asked again";
        break;
      }
      if (!memory_.WriteBlock(outcome.address, &in[4])) {
        outcome.note = "no such block";
        break;
      }
      // The block is read back, flipped and rewritten, yet still acknowledged below, so only a
      // later read shows the damage. WriteBlock has just taken this address, so both calls
      // succeed.
      if (outcome.address == corruptStore_) {
        std::uint8_t damaged[kBlockLength];
        memory_.ReadBlock(outcome.address, damaged);
        damaged[0] ^= 0x01;
        memory_.WriteBlock(outcome.address, damaged);
        outcome.note = "stored damaged";
      }
      written_ = true;
      outcome.reply = {0x06};
      break;
    }
    case FrameKind::End:
      parser_.SetProgramming(false);
      outcome.reply = {0x06};
      outcome.ended = true;
      break;
  }
  return outcome;
}

}  // namespace veltro::sim
