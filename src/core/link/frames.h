#pragma once
// The frames the PC sends to the radio. Addresses are radio addresses
// 0..5631 (5120.. is the information block); on the wire AH AL, high first.
#include <cstdint>
#include <span>
#include <vector>

#include "core/document/radio_image.h"

namespace veltro::core {

using Frame = std::vector<std::uint8_t>;

inline constexpr int kBlockLength = 16;
inline constexpr int kPasswordBlockAddress = 5152;  // 0x1420
inline constexpr int kTestDataAddress = 0x1FF0;
inline constexpr std::uint8_t kAck = 0x06;
inline constexpr std::uint8_t kRepeatRequest = 0x0A;
inline constexpr std::uint8_t kIdentificationRequest = 0x02;

// Sum of the bytes modulo 256.
std::uint8_t Checksum(std::span<const std::uint8_t> bytes);

Frame HandshakeFrame();               // "PROGRAM"
Frame IdentificationRequestFrame();   // 0x02
Frame ReadRequestFrame(int address);  // 'R' AH AL 0x10
// 'W' AH AL 0x10, 16 data bytes, CHK over AH..last data byte, 0x06.
Frame WriteFrame(int address, std::span<const std::uint8_t, kBlockLength> data);
// The write frame of the image block at `address` (0..5104).
Frame ImageWriteFrame(const RadioImage& image, int address);
Frame EndFrame();  // "END"

// Reply length (after any echo) the radio sends for each frame.
inline constexpr int kHandshakeReplyLength = 3;  // "NB" 0x06
inline constexpr int kIdentificationReplyLength = 16;
inline constexpr int kDataReplyLength = kBlockLength + 6;
inline constexpr int kAckReplyLength = 1;

}  // namespace veltro::core
