/*
 * Splits received bytes into frames, keeping the unfinished frame in pending_ and skipped bytes in
 * noise_. Feed appends a byte and lets Resync move leading bytes to noise_ until pending_ could
 * start a frame. It returns a Frame once pending_ reaches the length its first byte fixes. Whether
 * 0x02, 'R', 'W' and "END" start a frame depends on the programming flag set from outside.
 */
#include "sim/frame_parser.h"

#include <algorithm>

namespace veltro::sim {

namespace {
constexpr std::string_view kHandshake = "PROGRAM";
constexpr std::string_view kEnd = "END";

// Whether pending could be the beginning of text.
bool IsPrefixOf(const Bytes& pending, std::string_view text) {
  if (pending.size() > text.size()) return false;
  return std::equal(pending.begin(), pending.end(), text.begin(),
                    [](std::uint8_t b, char c) { return b == static_cast<std::uint8_t>(c); });
}
}  // namespace

std::string_view FrameKindName(FrameKind kind) {
  switch (kind) {
    case FrameKind::Handshake:
      return "handshake";
    case FrameKind::Identify:
      return "identify";
    case FrameKind::Read:
      return "read";
    case FrameKind::Write:
      return "write";
    case FrameKind::End:
      return "end";
  }
  return "?";
}

std::optional<std::size_t> FrameParser::ExpectedLength() const {
  if (pending_.empty()) return std::nullopt;
  switch (pending_[0]) {
    case 'P':
      // "P" alone and "PRO" are accepted; with "PX" the prefix test fails and Resync drops the P
      // and tests again from X.
      return IsPrefixOf(pending_, kHandshake) ? std::optional<std::size_t>(kHandshake.size()) : std::nullopt;
    case 0x02:
      return programming_ ? std::optional<std::size_t>(1) : std::nullopt;
    case 'R':
      return programming_ ? std::optional<std::size_t>(4) : std::nullopt;
    case 'W':
      return programming_ ? std::optional<std::size_t>(22) : std::nullopt;
    case 'E':
      return programming_ && IsPrefixOf(pending_, kEnd) ? std::optional<std::size_t>(kEnd.size()) : std::nullopt;
    default:
      return std::nullopt;
  }
}

void FrameParser::Resync() {
  // With 'P','R','X' pending outside programming mode, all three go to noise; in programming mode
  // only the P goes, and 'R','X' stays as the start of a read.
  while (!pending_.empty() && !ExpectedLength()) {
    noise_.push_back(pending_.front());
    pending_.erase(pending_.begin());
  }
}

std::optional<Frame> FrameParser::Feed(std::uint8_t byte) {
  pending_.push_back(byte);
  Resync();
  const auto length = ExpectedLength();
  if (!length || pending_.size() < *length) return std::nullopt;
  Frame frame{FrameKind::Handshake, std::move(pending_)};
  pending_.clear();
  switch (frame.bytes[0]) {
    case 0x02:
      frame.kind = FrameKind::Identify;
      break;
    case 'R':
      frame.kind = FrameKind::Read;
      break;
    case 'W':
      frame.kind = FrameKind::Write;
      break;
    case 'E':
      frame.kind = FrameKind::End;
      break;
    default:
      frame.kind = FrameKind::Handshake;
  }
  return frame;
}

Bytes FrameParser::TakePartial() {
  Bytes partial = std::move(pending_);
  pending_.clear();
  return partial;
}

Bytes FrameParser::TakeNoise() {
  Bytes noise = std::move(noise_);
  noise_.clear();
  return noise;
}

}  // namespace veltro::sim
