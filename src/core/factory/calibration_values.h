#pragma once
// The eleven calibration values of the test-data dialog: bytes 0..10 of the
// block, each an unsigned byte shown as a decimal number.
#include <cstdint>
#include <string>
#include <string_view>

namespace veltro::core {

inline constexpr int kCalibrationValues = 11;
// A box holds at most this many characters.
inline constexpr int kCalibrationTextLength = 3;

// What a box shows after any change: a non-number (an empty box included) or
// a negative number "0", a number above 255 "255", any other number its plain
// decimal form ("007" -> "7"; a fraction is rounded, ties to even).
std::string NormalizeCalibrationText(std::string_view text);

// The byte a box stands for (its text normalised first).
std::uint8_t CalibrationValueOf(std::string_view text);

}  // namespace veltro::core
