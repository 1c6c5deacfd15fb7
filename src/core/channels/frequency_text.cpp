#include "core/channels/frequency_text.h"

#include <cmath>
#include <cstdlib>

#include "core/common/numeric_text.h"

namespace veltro::core {

namespace {

constexpr double kUnitsPerMHz = 100000;  // stored values count 10 Hz
constexpr long long kRaster5k = 500;
constexpr long long kRaster625 = 625;
constexpr long long kMaxOffsetUnits = 9999999;      // seven digits
constexpr long long kMaxFrequencyUnits = 99999999;  // eight digits

void Warn(Prompter* warn, Prompt prompt) {
  if (warn != nullptr) warn->Ask(prompt);
}

Prompt OutOfBandPrompt() {
  return Prompt{kOutOfBandMessage, "", Buttons::Ok, Icon::Warning};
}

std::string SignOf(int dir) {
  if (dir == 1) return "-";
  if (dir == 2) return "+";
  return "";
}

long long ToUnits(double mhz) {
  return RoundHalfEven(mhz * kUnitsPerMHz);
}

// Digits of a value in 10 Hz units, zero-padded to width.
std::string PaddedDigits(long long units, std::size_t width) {
  std::string digits = FormatNumber(static_cast<double>(units));
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

// An offset magnitude as the stored 7 digits ("00.00000" without the point).
std::string OffsetDigits(double mhz) {
  long long units = ToUnits(std::fabs(mhz));
  if (units > kMaxOffsetUnits) units = kMaxOffsetUnits;
  return PaddedDigits(units, 7);
}

// Steps 2 and 5 of the alignment: keeps a value on the 5 kHz raster or the
// 6.25 kHz raster, else rounds it down onto the 5 kHz one.
long long OntoRaster(long long value, long long anchor, Int16& step625) {
  const long long d = value - anchor;
  step625 = 0;
  if (d % kRaster5k == 0) return value;
  if (d % kRaster625 == 0) {
    step625 = 1;
    return value;
  }
  return value - d % kRaster5k;
}

}  // namespace

BandLimits BandOf(const CurrentModel& current) {
  return BandLimits{current.BandLowMHz, current.BandHighMHz};
}

std::string FreCodeToText(std::string_view code, const BandLimits& band, Prompter& prompter) {
  const std::string cut = CutText(code);
  if (cut.empty() || cut == "FFFFFFFF") return "";
  if (IsNumeric(cut)) {
    // The digits split after the third: 43512500 -> 435.12500, 09050000 -> 090.50000.
    const std::string split = cut.substr(0, 3) + "." + cut.substr(std::min<std::size_t>(3, cut.size()));
    if (const auto mhz = ParseNumber(split)) return FormatFixed(*mhz, 5);
  }
  prompter.Ask(Prompt{0, kNotNumericText, Buttons::Ok, Icon::None});
  return FormatNumber(band.lower);
}

std::string FreTextToCode(std::string_view text, const BandLimits& band) {
  if (text.empty()) return "";
  std::string t = TrimBlanks(text);
  if (!IsNumeric(t)) t = FormatNumber(band.lower);
  const std::size_t point = t.find('.');
  std::string whole = point == std::string::npos ? t : t.substr(0, std::min<std::size_t>(3, point));
  const std::string fraction = point == std::string::npos ? "" : t.substr(point + 1);
  // The code splits after its third digit: 90.5 is 090.5.
  if (whole.size() < 3 && whole.find_first_of("+-") == std::string::npos) whole.insert(0, 3 - whole.size(), '0');
  std::string digits = whole + fraction;
  if (digits.size() > 8) digits.resize(8);
  digits.append(8 - digits.size(), '0');
  return digits;
}

std::string OffsetCodeToText(std::string_view code, int dir) {
  std::string cut = CutText(code);
  if (cut.empty() || !IsNumeric(cut)) cut = "0000000";
  // First two characters, the point, the last five: 0500000 -> 05.00000.
  const std::string split = cut.substr(0, 2) + "." + cut.substr(cut.size() > 5 ? cut.size() - 5 : 0);
  const double mhz = ParseNumber(split).value_or(0);
  // The direction carries the sign; the stored magnitude never does.
  return SignOf(dir).append(FormatFixed(std::fabs(mhz), 5));
}

std::string TxFreText(std::string_view rxCode, std::string_view shiftCode, int dir, bool useOffset,
                      const BandLimits& band, Prompter& prompter) {
  const std::string off = OffsetCodeToText(shiftCode, dir);
  if (useOffset) return off;
  const auto rx = ParseNumber(FreCodeToText(rxCode, band, prompter));
  if (!rx) return "";
  double tx = *rx;
  if (dir == 1 || dir == 2) tx += ParseNumber(off).value_or(0);
  return FormatFixed(std::fabs(tx), 5);
}

std::string OffsetFromTx(std::string_view rxCode, std::string_view entry, bool relative, std::string_view shiftCode,
                         Byte& dir, const BandLimits& band, Prompter& prompter) {
  double magnitude = std::fabs(ParseNumber(OffsetCodeToText(shiftCode, dir)).value_or(0));
  const auto rx = ParseNumber(FreCodeToText(rxCode, band, prompter));
  const std::string typed = TrimBlanks(entry);
  const auto value = ParseNumber(typed);
  if (!rx || !value) {
    dir = 0;
  } else if (relative) {
    dir = typed[0] == '-' ? 1 : typed[0] == '+' ? 2 : 0;
    magnitude = std::fabs(*value);
  } else {
    // Compared in 10 Hz units so that equal texts are equal frequencies.
    const long long d = ToUnits(*value) - ToUnits(*rx);
    if (d > 0) {
      dir = 2;
      magnitude = static_cast<double>(d) / kUnitsPerMHz;
    } else if (d < 0) {
      dir = 1;
      magnitude = static_cast<double>(-d) / kUnitsPerMHz;
    } else {
      dir = 0;
    }
  }
  return OffsetDigits(magnitude);
}

double LimitFreToBand(double mhz, const BandLimits& band, Prompter* warn) {
  if (mhz < band.lower) {
    Warn(warn, OutOfBandPrompt());
    return band.lower;
  }
  if (mhz <= band.upper) return mhz;
  Warn(warn, OutOfBandPrompt());
  return band.upper;
}

std::string LimitFreText(std::string_view value, const BandLimits& band, Prompter* warn) {
  if (const auto mhz = ParseNumber(value)) return LimitFreText(*mhz, band, warn);
  Warn(warn, OutOfBandPrompt());
  return FormatFixed(band.lower, 5);
}

std::string LimitFreText(double value, const BandLimits& band, Prompter* warn) {
  return FormatFixed(LimitFreToBand(value, band, warn), 5);
}

void AlignChannelStep(ChannelRecord& record, const BandLimits& band, Prompter& prompter) {
  const std::string rxCode = record.RxFreq.Cut();
  if (!IsNumeric(rxCode)) return;
  const auto rx = ParseNumber(FreCodeToText(rxCode, band, prompter));
  if (!rx) return;
  const long long f = OntoRaster(ToUnits(*rx), ToUnits(band.lower), record.RxStep625);
  // A value without an 8-digit form (negative) leaves the field as it was.
  if (f >= 0 && f <= kMaxFrequencyUnits) record.RxFreq.Set(PaddedDigits(f, 8));

  const double offset = std::fabs(ParseNumber(OffsetCodeToText(record.ShiftFreq.Cut(), record.ShiftDir)).value_or(0));
  const long long o = OntoRaster(ToUnits(offset), 0, record.ShiftStep625);
  record.ShiftFreq.Set(OffsetDigits(static_cast<double>(o) / kUnitsPerMHz));
  // The direction stays as it was, also with a zero magnitude; a value other
  // than minus or plus reads as "on the receive frequency".
  if (record.ShiftDir != 1 && record.ShiftDir != 2) record.ShiftDir = 0;
}

}  // namespace veltro::core
