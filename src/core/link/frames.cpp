/*
 * Builds the byte frames sent to the radio; addressed frames share a four-byte header of type,
 * address high, address low and block length.
 */
#include "core/link/frames.h"

#include <algorithm>

namespace veltro::core {

namespace {

Frame AddressedHeader(std::uint8_t type, int address) {
  // Address 5152 gives AH 0x14 and AL 0x20.
  return Frame{type, static_cast<std::uint8_t>((address >> 8) & 0xFF), static_cast<std::uint8_t>(address & 0xFF),
               static_cast<std::uint8_t>(kBlockLength)};
}

}  // namespace

std::uint8_t Checksum(std::span<const std::uint8_t> bytes) {
  unsigned sum = 0;
  for (std::uint8_t b : bytes) sum += b;
  return static_cast<std::uint8_t>(sum & 0xFF);
}

Frame HandshakeFrame() {
  return Frame{'P', 'R', 'O', 'G', 'R', 'A', 'M'};
}

Frame IdentificationRequestFrame() {
  return Frame{kIdentificationRequest};
}

Frame ReadRequestFrame(int address) {
  return AddressedHeader('R', address);
}

// The frame is 22 bytes; the checksum sits at offset 20 and the trailing ack at 21.
Frame WriteFrame(int address, std::span<const std::uint8_t, kBlockLength> data) {
  // 'W' AH AL LEN, the data, CHK, 0x06.
  Frame frame(4 + kBlockLength + 2);
  const Frame header = AddressedHeader('W', address);
  std::copy(header.begin(), header.end(), frame.begin());
  std::copy(data.begin(), data.end(), frame.begin() + 4);
  // The checksum covers AH up to the last data byte; the type byte is left out.
  frame[4 + kBlockLength] = Checksum(std::span<const std::uint8_t>(frame).subspan(1, 3 + kBlockLength));
  frame[4 + kBlockLength + 1] = kAck;
  return frame;
}

Frame ImageWriteFrame(const RadioImage& image, int address) {
  // The caller keeps address + 16 within the image; the span points straight into the image bytes.
  return WriteFrame(address, std::span<const std::uint8_t, kBlockLength>(image.data() + address, kBlockLength));
}

Frame EndFrame() {
  return Frame{'E', 'N', 'D'};
}

}  // namespace veltro::core
