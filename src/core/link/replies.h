#pragma once
// Recognising the radio's replies. Every check takes the whole received
// buffer and the echo offset (the length of the frame just sent in echo mode,
// 0 otherwise); the echoed bytes themselves are never compared. A reply is
// rejected unless the buffer holds exactly echoOffset + its length.
#include <cstdint>
#include <span>
#include <string>

#include "core/document/workspace.h"
#include "core/link/link_memory.h"

namespace veltro::core {

using ByteView = std::span<const std::uint8_t>;

bool IsHandshakeAck(ByteView buffer, int echoOffset);         // "NB" 0x06
bool IsAck(ByteView buffer, int echoOffset);                  // 0x06
bool IsRepeatRequest(ByteView buffer, int echoOffset);        // 0x0A
bool IsIdentificationReply(ByteView buffer, int echoOffset);  // 16 bytes, 'P' first, 0x06 last

// A data reply 'W' AH AL LEN, LEN data bytes, CHK, 0x06 for the block at
// `blockAddress` (LEN 16, checksum over AH..last data byte).
bool IsDataReply(ByteView buffer, int echoOffset, int blockAddress);

// The identification: fills `identity`, copies bytes 1..7 to image 5104..5110,
// bytes 9..12 to 5112..5115, byte 13 to 5116, then ApplyRadioCaps. Image byte
// 5111 is left alone. Call only for a buffer IsIdentificationReply accepted.
void ParseIdentification(ByteView buffer, int echoOffset, Workspace& ws, RadioIdentity& identity);

// Stores the 16 data bytes of an accepted data reply at radio address
// `blockAddress`: into the image below 5120, into the information block from
// 5120 to 5631; nothing elsewhere.
void StoreDataReply(ByteView buffer, int echoOffset, int blockAddress, Workspace& ws);

// The 16 data bytes of an accepted data reply.
std::span<const std::uint8_t, 16> DataBytesOfReply(ByteView buffer, int echoOffset);

// The password held in an accepted password-block reply (data bytes 12..15 up
// to the first 0x00 or 0xFF; trailing blanks removed when all four are used).
// Empty: the radio has no password.
std::string PasswordOfReply(ByteView buffer, int echoOffset);

}  // namespace veltro::core
