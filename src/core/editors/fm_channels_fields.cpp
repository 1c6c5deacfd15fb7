/*
 * Converts between a typed FM frequency, the digit string stored in an FM slot and the text a cell
 * shows. CheckRadioFre clamps and steps the typed MHz, and GetSaveRadioFreData drops the dot for
 * storage. FmCellText reads the stored digits back as MHz. FmChannelSetters exposes slots 0 to
 * kFmSlots - 1 to the command line through the same path.
 */
#include "core/editors/fm_channels_fields.h"

#include <algorithm>
#include <cmath>

#include "core/channels/channel_refs.h"
#include "core/common/numeric_text.h"

namespace veltro::core {

std::string CheckRadioFre(std::string_view typed) {
  if (typed.empty()) return {};
  const auto number = ParseNumber(typed);
  // A text that fails to parse becomes 76 MHz. Clamped limits skip stepping because 76 and 108 are
  // already multiples of 0.05.
  double mhz = number.value_or(kFmLowMHz);
  if (mhz < kFmLowMHz) {
    mhz = kFmLowMHz;
  } else if (mhz > kFmHighMHz) {
    mhz = kFmHighMHz;
  } else {
    mhz = StepRadio(mhz);
  }
  const std::string fixed = FormatFixed(mhz, 5);
  // Three integer digits: 87.50000 -> 087.50000.
  return std::string(9 - std::min<std::size_t>(fixed.size(), 9), '0') + fixed;
}

double StepRadio(double megahertz) {
  // Works in hundredths so the step is exact. 87.53 gives 8753, whose remainder 3 is above 2, so
  // the result is 8750 + 5 = 8755, or 87.55 MHz. 87.52 gives remainder 2 and stays at 8750.
  long long c = RoundHalfEven(megahertz * 100);
  const long long r = c % 5;
  c -= r;
  if (r > 2) c += 5;
  return static_cast<double>(c) / 100;
}

std::string GetSaveRadioFreData(std::string_view normalised) {
  std::string digits(normalised);
  digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
  return digits;
}

std::string FmCellText(const FmChannelRecord& record) {
  // The digits count hundred-thousandths of a MHz: "08750000" is 87.5 and shows as "87.50000".
  if (record.IsEmpty != 0) return {};
  const std::string code = record.Freq.Cut();
  const bool digits =
      !code.empty() && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
  // A damaged frequency is shown as it stands rather than hidden.
  if (!digits) return code;
  return FormatFixed(static_cast<double>(std::stoll(code)) / 100000, 5);
}

std::string FmEditorText(const std::string& cellText) {
  return cellText.size() >= 7 ? cellText.substr(0, 6) : cellText;
}

void StoreFmChannel(RadioDocument& doc, int slot, std::string_view typed) {
  FmChannelRecord& record = doc.FmChannels[static_cast<std::size_t>(slot)];
  const std::string normalised = CheckRadioFre(typed);
  record.IsEmpty = normalised.empty() ? 1 : 0;
  record.Freq.Set(GetSaveRadioFreData(normalised));
}

bool IsFmFrequencyChar(char c) {
  return (c >= '0' && c <= '9') || c == '.';
}

SetterList FmChannelSetters() {
  return {{"FmChannels", 0, kFmSlots - 1,
           [](SettingsEdit& edit, int slot, std::string_view text) -> std::string {
             // Only the characters and the length are checked here; range and step are left to
             // CheckRadioFre. References are refreshed after every store, because an emptied slot
             // can change which FM channels are in use.
             if (!std::all_of(text.begin(), text.end(), IsFmFrequencyChar) || text.size() > 9) {
               return "a frequency in MHz from 76 to 108 such as 87.50 (an empty text empties the slot)";
             }
             StoreFmChannel(edit.doc, slot, text);
             RefreshChannelRefs(edit.doc, edit.views);
             return {};
           },
           [](const RadioDocument& doc, int slot) {
             const std::string text = FmCellText(doc.FmChannels[static_cast<std::size_t>(slot)]);
             return text.empty() ? std::string("empty") : text;
           }}};
}

}  // namespace veltro::core
