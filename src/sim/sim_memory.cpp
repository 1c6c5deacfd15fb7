#include "sim/sim_memory.h"

#include <algorithm>
#include <cstring>

namespace veltro::sim {

namespace {

void PutText(std::uint8_t* out, std::size_t width, const std::string& text, std::uint8_t fill) {
  for (std::size_t i = 0; i < width; ++i) out[i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : fill;
}

// A fresh radio: an empty configuration that carries its identity, and a
// service record with a few fields filled so the information window has
// something to show.
void FillFactoryState(const Identity& id, std::uint8_t* image, std::uint8_t* info, std::uint8_t* calibration) {
  std::memset(image, 0xFF, kImageSize);
  PutText(image + 5104, 7, id.model, 0x00);
  image[5111] = id.band;
  PutText(image + 5112, 4, id.version, 0x00);
  image[5116] = id.feature;

  std::memset(info, 0xFF, kInfoSize);
  PutText(info + 0, 4, "EU", 0xFF);             // sales area
  PutText(info + 16, 8, "SIM-0001", 0xFF);      // production batch
  PutText(info + 32, 4, "0001", 0xFF);          // customer code
  PutText(info + 48, 16, "SIM00000001", 0xFF);  // serial number
  PutText(info + 64, 16, "2024-01-15", 0xFF);   // factory date

  const std::uint8_t trims[kBlockLength] = {0x80, 0xC8, 0x96, 0x50, 0x64, 0x64, 0x64, 0x64,
                                            0x64, 0x64, 0x64, 0xFF, 0xFF, 0xFF, 0xFF, 0xA5};
  std::memcpy(calibration, trims, kBlockLength);
}

}  // namespace

SimMemory::SimMemory(Identity identity) : identity_(std::move(identity)) {
  FillFactoryState(identity_, image_.data(), info_.data(), calibration_.data());
}

Bytes SimMemory::IdentificationReply() const {
  Bytes reply(16, 0x00);
  reply[0] = 'P';
  PutText(&reply[1], 7, identity_.model, 0x00);
  reply[8] = identity_.band;
  PutText(&reply[9], 4, identity_.version, 0x00);
  reply[13] = identity_.feature;
  reply[14] = 0x00;
  reply[15] = 0x06;
  return reply;
}

bool SimMemory::ReadBlock(int address, std::uint8_t* out) const {
  if (address == kCalibrationAddress) {
    std::memcpy(out, calibration_.data(), kBlockLength);
    return true;
  }
  if (address < 0 || address % kBlockLength != 0 || address + kBlockLength > kRadioSize) return false;
  const std::uint8_t* from = address < kImageSize ? &image_[address] : &info_[address - kImageSize];
  std::memcpy(out, from, kBlockLength);
  return true;
}

bool SimMemory::WriteBlock(int address, const std::uint8_t* data) {
  if (address == kCalibrationAddress) {
    std::memcpy(calibration_.data(), data, kBlockLength);
    return true;
  }
  // The information block is the factory's: the radio does not take writes there.
  if (address < 0 || address % kBlockLength != 0 || address + kBlockLength > kImageSize) return false;
  std::memcpy(&image_[address], data, kBlockLength);
  return true;
}

void SimMemory::SetSerialNumber(const std::string& serial) {
  PutText(&info_[48], 16, serial, 0xFF);
}

void SimMemory::SetPassword(const std::string& password) {
  PutText(&info_[44], 4, password, 0xFF);
}

}  // namespace veltro::sim
