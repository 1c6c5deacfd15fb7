/*
 * Normalises the batch window's texts. Frequencies and steps become integers (10 Hz units for MHz
 * values, hundredths of a kHz for steps, so 5 kHz is 500 either way), go through OntoRaster and
 * are formatted back. The other helpers clamp the range boxes, fall back to defaults, or cut
 * numbered steps and ID starts.
 */
#include "core/channels/batch_values.h"

#include <cmath>

#include "core/common/numeric_text.h"

namespace veltro::core {

namespace {

constexpr long long kRaster5k = 500;   // 5 kHz in 10 Hz units
constexpr long long kRaster625 = 625;  // 6.25 kHz in 10 Hz units
constexpr double kUnitsPerMHz = 100000;

// Onto the 5 kHz raster unless already on the 5 or 6.25 kHz one; counted
// from anchor.
long long OntoRaster(long long units, long long anchor) {
  // A distance that is already a multiple of 500 or 625 is kept; otherwise it is cut down onto the
  // 5 kHz raster: 7 kHz is 700, loses 200 and becomes 500.
  const long long d = units - anchor;
  if (d % kRaster5k == 0 || d % kRaster625 == 0) return units;
  return units - d % kRaster5k;
}

}  // namespace

std::string DefaultData(std::string_view text, std::string_view fallback) {
  return IsNumeric(text) ? std::string(text) : std::string(fallback);
}

std::string StepData(std::string_view text) {
  const double khz = ParseNumber(text).value_or(0);
  // 12.5 kHz is 1250, a multiple of 625, and stays.
  const long long c = OntoRaster(RoundHalfEven(khz * 100), 0);
  return FormatNumber(static_cast<double>(c) / 100);
}

std::string StepDataFre(std::string_view text, const BandLimits& band) {
  // A text that still does not parse after the clamp becomes the band's lower edge, and the raster
  // is counted from that edge.
  const double mhz = ParseNumber(LimitFreText(text, band, nullptr)).value_or(band.lower);
  const long long g = OntoRaster(RoundHalfEven(mhz * kUnitsPerMHz), RoundHalfEven(band.lower * kUnitsPerMHz));
  return FormatFixed(static_cast<double>(g) / kUnitsPerMHz, 5);
}

std::string StepDataFree(std::string_view text) {
  const double mhz = ParseNumber(text).value_or(0);
  const long long o = OntoRaster(RoundHalfEven(mhz * kUnitsPerMHz), 0);
  return FormatFixed(static_cast<double>(o) / kUnitsPerMHz, 5);
}

std::string BatchRangeText(std::string_view text) {
  const auto value = ParseNumber(text);
  if (!value || *value < 1) return "1";
  if (*value > 128) return "128";
  // 12.9 gives 12; 0 and any non-number give 1.
  return FormatNumber(std::trunc(*value));
}

std::string CapStepText(std::string_view text) {
  const auto value = ParseNumber(text);
  // A text that is not a number, or is 1000 or less, is returned unchanged.
  return value && *value > 1000 ? std::string("1000") : std::string(text);
}

std::string NumberedStepText(std::string_view step, std::string_view start) {
  std::string text = DefaultData(step);
  // Step 123 with start "05" becomes "12".
  if (text.size() > start.size()) text.resize(start.size());
  return text;
}

std::string IdStartText(std::string_view text) {
  const std::string id = DefaultData(text, "000");
  // Two characters or fewer give "000": "12" becomes "000", while "0123" stays.
  return id.size() <= 2 ? std::string("000") : id;
}

}  // namespace veltro::core
