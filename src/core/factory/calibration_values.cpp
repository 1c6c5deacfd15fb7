/*
 * Turns a box's text into its calibration byte by clamping to 0..255 and rounding, and writes that
 * byte back as the box text.
 */
#include "core/factory/calibration_values.h"

#include "core/common/numeric_text.h"

namespace veltro::core {

std::uint8_t CalibrationValueOf(std::string_view text) {
  const auto number = ParseNumber(text);
  // A parse failure and zero both give 0, while 254.6 passes both checks and rounds to 255.
  if (!number || *number <= 0) return 0;
  if (*number >= 255) return 255;
  return static_cast<std::uint8_t>(RoundHalfEven(*number));
}

std::string NormalizeCalibrationText(std::string_view text) {
  return std::to_string(CalibrationValueOf(text));
}

}  // namespace veltro::core
