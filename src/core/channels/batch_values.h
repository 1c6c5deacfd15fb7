#pragma once
// The batch window's input texts and how each is normalised before it is
// used: steps and frequencies onto the 5 / 6.25 kHz raster, numbers that
// fall back to a default, the start and step of numbered names and ID codes.
#include <string>
#include <string_view>

#include "core/channels/frequency_text.h"

namespace veltro::core {

// The text when it is a number, otherwise fallback ("0" by default).
std::string DefaultData(std::string_view text, std::string_view fallback = "0");

// A step in kHz onto the 5 or 6.25 kHz raster: 7 -> 5, 6.25 and 12.5 stay;
// a text that is not a number is 0.
std::string StepData(std::string_view text);

// A start frequency in MHz: clamped to the band without a warning, then onto
// the raster counted from the band's lower edge; "#0.00000".
std::string StepDataFre(std::string_view text, const BandLimits& band);

// An offset in MHz onto the raster counted from 0; "#0.00000".
std::string StepDataFree(std::string_view text);

// The two range boxes after every change: "1" for no number or below 1,
// "128" above 128, else the integer part.
std::string BatchRangeText(std::string_view text);

// A step box (kHz) while typing: capped at "1000".
std::string CapStepText(std::string_view text);

// The step of a numbered name or ID code: a number (else "0"), cut to the
// length of its start text.
std::string NumberedStepText(std::string_view step, std::string_view start);

// The start of the ID codes: a number of at least three characters, else "000".
std::string IdStartText(std::string_view text);

}  // namespace veltro::core
