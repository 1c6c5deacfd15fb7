/*
 * Builds the read-only view of a RadioInfoRecord: the model's display name, the position of the
 * band's text in the band list, and the twelve text boxes in the window's order. Fixed text fields
 * are cut at their end, while the InfoStr fields are copied as they are.
 */
#include "core/editors/radio_information_fields.h"

#include "core/document/catalogue.h"

namespace veltro::core {

std::vector<std::string> RadioInfoBandList() {
  std::vector<std::string> texts;
  for (const BandEntry& band : AllBands()) texts.emplace_back(band.text);
  return texts;
}

RadioInformationView RadioInformationOf(const RadioInfoRecord& info) {
  RadioInformationView view;
  view.model = ModelDisplayName(info.InfoModel);
  // The band is matched by its text, not by its code; an empty text matches nothing, so bandIndex
  // stays empty, and the loop does not stop early, so with duplicate texts the last match wins.
  const std::string band = BandText(info.InfoBand);
  const std::vector<std::string> bands = RadioInfoBandList();
  for (std::size_t i = 0; i < bands.size(); ++i) {
    if (!band.empty() && bands[i] == band) view.bandIndex = static_cast<int>(i);
  }
  view.Text1 = {info.InfoStr3,
                info.InfoText2.Cut(),
                info.InfoText3.Cut(),
                info.InfoText4.Cut(),
                info.InfoText96.Cut(),
                info.InfoStr1,
                info.InfoText8.Cut(),
                info.InfoText4c.Cut(),
                info.DealerText[0].Cut(),
                info.DealerText[1].Cut(),
                info.DealerText[2].Cut(),
                info.DealerText[3].Cut()};
  return view;
}

}  // namespace veltro::core
