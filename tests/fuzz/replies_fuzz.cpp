// Reply frames: every classifier and parser over any buffer, with and
// without the cable's echo in front.
#include <cstddef>
#include <cstdint>

#include "core/link/replies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace veltro::core;
  if (size < 3) return 0;
  const int echoOffset = data[0] % 24;  // the longest frame the PC sends is 23 bytes
  const int blockAddress = ((data[1] << 8) | data[2]) % 0x2000;
  const ByteView buffer(data + 3, size - 3);
  Workspace ws;
  RadioIdentity identity;
  (void)IsHandshakeAck(buffer, echoOffset);
  (void)IsAck(buffer, echoOffset);
  (void)IsRepeatRequest(buffer, echoOffset);
  if (IsIdentificationReply(buffer, echoOffset)) ParseIdentification(buffer, echoOffset, ws, identity);
  if (IsDataReply(buffer, echoOffset, blockAddress)) {
    (void)DataBytesOfReply(buffer, echoOffset);
    (void)PasswordOfReply(buffer, echoOffset);
    StoreDataReply(buffer, echoOffset, blockAddress, ws);
  }
  return 0;
}
