#pragma once
// The radio's memory as it travels over the wire.
#include <array>
#include <cstdint>

namespace veltro::core {

inline constexpr int kImageSize = 5120;
inline constexpr int kInfoBlockSize = 512;

using RadioImage = std::array<std::uint8_t, kImageSize>;
using InfoBlock = std::array<std::uint8_t, kInfoBlockSize>;

// Where the radio keeps its identity in the image.
namespace image_offset {
inline constexpr int kModelId = 5104;   // 7 text bytes, 0 after the text
inline constexpr int kBand = 5111;
inline constexpr int kVersion = 5112;   // "V100"
inline constexpr int kRadioCaps = 5116; // capability bits from the identification
}  // namespace image_offset

// Four flags each: FeatureFlags persist in Setting.ini; RadioCaps hold
// bits 3, 2, 1, 0 of image byte 5116.
using FeatureFlags = std::array<std::uint8_t, 4>;
using RadioCaps = std::array<std::uint8_t, 4>;

}  // namespace veltro::core
