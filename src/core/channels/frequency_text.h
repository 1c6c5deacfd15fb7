#pragma once
// Stored frequencies and offsets (digit strings in 10 Hz units) to the
// megahertz texts the windows show and accept, and back; the band clamp and
// the 5 / 6.25 kHz raster alignment of a channel.
#include <string>
#include <string_view>

#include "core/common/prompter.h"
#include "core/document/radio_document.h"
#include "core/document/workspace.h"

namespace veltro::core {

// The current band's edges in whole MHz.
struct BandLimits {
  double lower = 400;
  double upper = 470;
};
BandLimits BandOf(const CurrentModel& current);

// The fixed diagnostic shown for a stored frequency that is not a number.
inline constexpr const char* kNotNumericText = "Not IsNumeric";
// Shown when a typed frequency was replaced by a band edge.
inline constexpr int kOutOfBandMessage = 9021;

// "43512500" -> "435.12500"; "FFFFFFFF" or blank -> "". A stored value that is
// not a number shows "Not IsNumeric" and gives the lower edge as plain text.
std::string FreCodeToText(std::string_view code, const BandLimits& band, Prompter& prompter);

// "435.125" -> "43512500" (digits cut to 8, padded with "0"); "" stays "".
// A text that is not a number stands for the lower edge.
std::string FreTextToCode(std::string_view text, const BandLimits& band);

// "0500000" with direction 2 -> "+5.00000"; blank or not a number reads as 0.
std::string OffsetCodeToText(std::string_view code, int dir);

// The transmit column's text: the signed offset when useOffset, else the
// transmit frequency. "" when the channel has no receive frequency.
std::string TxFreText(std::string_view rxCode, std::string_view shiftCode, int dir, bool useOffset,
                      const BandLimits& band, Prompter& prompter);

// What the user typed for the transmit side (a signed offset when relative,
// else a transmit frequency) to a new 7-digit offset; sets dir.
std::string OffsetFromTx(std::string_view rxCode, std::string_view entry, bool relative, std::string_view shiftCode,
                         Byte& dir, const BandLimits& band, Prompter& prompter);

// mhz clamped to the band; warn (when given) hears 9021 when an edge was used.
double LimitFreToBand(double mhz, const BandLimits& band, Prompter* warn);
// Any value to a clamped "#0.00000" text; not a number gives the lower edge (and 9021).
std::string LimitFreText(std::string_view value, const BandLimits& band, Prompter* warn);
std::string LimitFreText(double value, const BandLimits& band, Prompter* warn);

// Puts the receive frequency on the 5 or 6.25 kHz raster counted from the
// lower edge (rounding down onto 5 kHz when it is on neither), the offset on
// the raster counted from 0, and sets RxStep625 / ShiftStep625. A channel
// without a numeric receive frequency is left alone.
void AlignChannelStep(ChannelRecord& record, const BandLimits& band, Prompter& prompter);

}  // namespace veltro::core
