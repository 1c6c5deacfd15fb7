/*
 * Recognises and unpacks the radio's replies. Each check first cuts off the echoed frame and then
 * tests fixed marker bytes. IsDataReply is stricter: it reads the length byte before demanding an
 * exact size, then checks the block address, the trailing acknowledgement and the checksum. The
 * parse, store and password functions do no length checks of their own and rely on the matching
 * check having accepted the buffer.
 */
#include "core/link/replies.h"

#include <algorithm>

#include "core/document/image_codec.h"
#include "core/link/frames.h"

namespace veltro::core {

namespace {

// The reply proper, after the echo; empty when the buffer is not exactly
// echoOffset + length bytes long.
ByteView ReplyOfLength(ByteView buffer, int echoOffset, int length) {
  // A negative offset is rejected before the cast, which would otherwise wrap it. For example,
  // echoOffset 5 and length 3 accept only an 8-byte buffer.
  if (echoOffset < 0 || buffer.size() != static_cast<std::size_t>(echoOffset) + static_cast<std::size_t>(length)) {
    return {};
  }
  return buffer.subspan(static_cast<std::size_t>(echoOffset));
}

// Text bytes up to (not including) the first byte that is one of the stops.
std::string TextUpTo(ByteView bytes, bool stopAtFF) {
  std::string text;
  for (std::uint8_t b : bytes) {
    if (b == 0x00 || (stopAtFF && b == 0xFF)) break;
    text.push_back(static_cast<char>(b));
  }
  return text;
}

std::string TrimTrailingBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

bool IsHandshakeAck(ByteView buffer, int echoOffset) {
  const ByteView reply = ReplyOfLength(buffer, echoOffset, kHandshakeReplyLength);
  // The emptiness test short-circuits before any indexing when the size check has failed.
  return !reply.empty() && reply[0] == 'N' && reply[1] == 'B' && reply[2] == kAck;
}

bool IsAck(ByteView buffer, int echoOffset) {
  const ByteView reply = ReplyOfLength(buffer, echoOffset, kAckReplyLength);
  return !reply.empty() && reply[0] == kAck;
}

// This shares the acknowledgement's length and differs only in its first byte, so a reply can pass
// at most one of the two.
bool IsRepeatRequest(ByteView buffer, int echoOffset) {
  const ByteView reply = ReplyOfLength(buffer, echoOffset, kAckReplyLength);
  return !reply.empty() && reply[0] == kRepeatRequest;
}

bool IsIdentificationReply(ByteView buffer, int echoOffset) {
  const ByteView reply = ReplyOfLength(buffer, echoOffset, kIdentificationReplyLength);
  return !reply.empty() && reply[0] == 'P' && reply[15] == kAck;
}

bool IsDataReply(ByteView buffer, int echoOffset, int blockAddress) {
  // Only a minimum size is checked here; the exact size waits for the length byte.
  if (echoOffset < 0 || buffer.size() < static_cast<std::size_t>(echoOffset) + kDataReplyLength) return false;
  const ByteView reply = buffer.subspan(static_cast<std::size_t>(echoOffset));
  if (reply[0] != 'W') return false;
  // Big-endian: AH 0x01 and AL 0x40 give 320.
  const int address = reply[1] * 256 + reply[2];
  const int length = reply[3];
  if (address != blockAddress || length != kBlockLength) return false;
  // LEN 16 needs 22 bytes: 'W', AH, AL, LEN, 16 data bytes, CHK and the acknowledgement.
  if (reply.size() != static_cast<std::size_t>(length) + 6) return false;
  if (reply.back() != kAck) return false;
  // With LEN 16 the sum covers indices 1..19, and CHK sits at index 20.
  return reply[reply.size() - 2] == Checksum(reply.subspan(1, static_cast<std::size_t>(length) + 3));
}

void ParseIdentification(ByteView buffer, int echoOffset, Workspace& ws, RadioIdentity& identity) {
  const ByteView reply = buffer.subspan(static_cast<std::size_t>(echoOffset), kIdentificationReplyLength);
  const ByteView model = reply.subspan(1, 7);
  const ByteView version = reply.subspan(9, 4);

  // The model text loses trailing blanks; the version text is kept as received.
  identity.RadioModelId = TrimTrailingBlanks(TextUpTo(model, false));
  identity.RadioBandCode = reply[8];
  identity.RadioVersion = TextUpTo(version, false);
  identity.RadioFeatureByte = reply[13];

  // Raw bytes are copied here, including any blanks or zeros that the text fields dropped.
  std::copy(model.begin(), model.end(), ws.image.begin() + image_offset::kModelId);
  std::copy(version.begin(), version.end(), ws.image.begin() + image_offset::kVersion);
  ws.image[image_offset::kRadioCaps] = reply[13];
  ApplyRadioCaps(ws);
}

std::span<const std::uint8_t, 16> DataBytesOfReply(ByteView buffer, int echoOffset) {
  // The data starts after 'W', AH, AL and LEN.
  return std::span<const std::uint8_t, 16>(buffer.data() + echoOffset + 4, 16);
}

void StoreDataReply(ByteView buffer, int echoOffset, int blockAddress, Workspace& ws) {
  const auto data = DataBytesOfReply(buffer, echoOffset);
  // For example, 5104 goes to the image and 5616 to information-block offset 496. A block
  // straddling 5120 matches neither branch and is dropped.
  if (blockAddress >= 0 && blockAddress + kBlockLength <= kImageSize) {
    std::copy(data.begin(), data.end(), ws.image.begin() + blockAddress);
  } else if (blockAddress >= kImageSize && blockAddress + kBlockLength <= kImageSize + kInfoBlockSize) {
    std::copy(data.begin(), data.end(), ws.infoBlock.begin() + (blockAddress - kImageSize));
  }
}

std::string PasswordOfReply(ByteView buffer, int echoOffset) {
  const auto data = DataBytesOfReply(buffer, echoOffset);
  const ByteView passwordBytes = ByteView(data).subspan(12, 4);
  std::string password = TextUpTo(passwordBytes, true);
  // Only a password that fills all four bytes has blanks trimmed.
  if (password.size() == passwordBytes.size()) password = TrimTrailingBlanks(std::move(password));
  // '1','2',' ',' ' gives "12", while '1',' ',0x00 keeps "1 ".
  return password;
}

}  // namespace veltro::core
