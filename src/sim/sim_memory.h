#pragma once
// What the simulated radio holds: its 5120-byte configuration memory, the
// 512-byte information block behind it (radio addresses 5120..5631), the
// 16-byte factory calibration block at 0x1FF0, and its identity.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace veltro::sim {

using Bytes = std::vector<std::uint8_t>;

inline constexpr int kImageSize = 5120;
inline constexpr int kInfoSize = 512;
inline constexpr int kRadioSize = kImageSize + kInfoSize;
inline constexpr int kBlockLength = 16;
inline constexpr int kCalibrationAddress = 0x1FF0;

struct Identity {
  std::string model = "NB2749";  // up to 7 characters
  std::uint8_t band = 0;
  std::string version = "V100";  // up to 4 characters
  std::uint8_t feature = 0;      // bit 3: refuses writing; bit 2: refuses writing too
};

class SimMemory {
 public:
  explicit SimMemory(Identity identity);

  const Identity& identity() const { return identity_; }
  // The 16-byte answer to the identification request.
  Bytes IdentificationReply() const;

  // Blocks of 16 bytes at multiples of 16: 0..5631 and the calibration block
  // for reading; 0..5119 and the calibration block for writing. false for any
  // other address.
  bool ReadBlock(int address, std::uint8_t* out) const;
  bool WriteBlock(int address, const std::uint8_t* data);

  std::array<std::uint8_t, kImageSize>& image() { return image_; }
  const std::array<std::uint8_t, kImageSize>& image() const { return image_; }
  std::array<std::uint8_t, kInfoSize>& info() { return info_; }
  // The password lives in information-block bytes 44..47: up to four
  // characters, 0xFF after them (all 0xFF: no password).
  void SetPassword(const std::string& password);
  // The serial number lives in information-block bytes 48..63 (0xFF after it).
  void SetSerialNumber(const std::string& serial);

 private:
  Identity identity_;
  std::array<std::uint8_t, kImageSize> image_{};
  std::array<std::uint8_t, kInfoSize> info_{};
  std::array<std::uint8_t, kBlockLength> calibration_{};
};

}  // namespace veltro::sim
