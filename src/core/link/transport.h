#pragma once
// The serial line as the session sees it. The platform implements it over a
// real port (9600 8N1, no flow control, raw); tests use a fake that records
// every frame. Received bytes travel the other way: the owner hands them to
// Session::OnBytesArrived.
#include <cstdint>
#include <span>
#include <string>

#include "core/link/port_problem.h"

namespace veltro::core {

struct OpenResult {
  bool ok = false;
  // A cause in words of its own, shown after message 9003 when problem
  // says nothing.
  std::string cause;
  // Why the port could not be opened, shown after message 9003 in the
  // user's language; kind None when ok or when nothing more is known.
  PortProblem problem{};
};

class Transport {
 public:
  virtual ~Transport() = default;

  // Closes the port if it is open, applies the fixed line settings and opens
  // the configured port (or device) again.
  virtual OpenResult Open() = 0;
  // Closes the port if it is open; harmless when it is closed. Bytes already
  // written (the final "END") should reach the line first.
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;

  // Drops every byte waiting in the output buffer, then in the input buffer.
  virtual void DiscardBuffers() = 0;

  // The number of received bytes worth a notification. Transports may honour
  // it (deliver nothing until that many bytes wait) or deliver bytes as they
  // come: the session assembles replies against the same count itself.
  virtual void SetReceiveThreshold(int bytes) = 0;

  // Writes one frame as one block.
  virtual void Write(std::span<const std::uint8_t> bytes) = 0;
};

}  // namespace veltro::core
