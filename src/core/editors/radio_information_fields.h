#pragma once
// What the radio information window (FrmRadioInfo) shows of the record a
// radio-information read leaves behind. The window only shows: nothing is
// stored back.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/document/radio_document.h"

namespace veltro::core {

inline constexpr int kRadioInfoTextBoxes = 12;

struct RadioInformationView {
  std::string model;             // Combo1(0): its only entry, the model's display name
  std::optional<int> bandIndex;  // Combo1(1): the band's entry, none for an unknown band
  // Text1(0)..Text1(11): sales area, serial number, factory date, repair
  // date, repair reason, version, batch, customer code, the four dealer texts.
  std::array<std::string, kRadioInfoTextBoxes> Text1;
};

// The seventeen band texts the band list offers, in list order.
std::vector<std::string> RadioInfoBandList();

RadioInformationView RadioInformationOf(const RadioInfoRecord& info);

}  // namespace veltro::core
