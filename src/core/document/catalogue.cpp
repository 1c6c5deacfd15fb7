/*
 * Translates between the model's internal identifier and its display name, and between band codes
 * and band texts. It also copies model and band between the document's ModelInfo and the
 * workspace's current selection. The band travels as a code in the document and as text in the
 * workspace, and its edges are recomputed from the text each time it is copied in.
 */
#include "core/document/catalogue.h"

#include "core/common/numeric_text.h"
#include "core/document/text_field.h"

namespace veltro::core {

std::string ModelDisplayName(std::string_view id) {
  const std::string cut = CutText(id);
  // Any other identifier is returned cut but otherwise unchanged, so an unknown model shows its
  // own identifier.
  return cut == kModelId ? kModelDisplay : cut;
}

std::string ModelInternalId(std::string_view displayName) {
  const std::string cut = CutText(displayName);
  return cut == kModelDisplay ? kModelId : cut;
}

const std::vector<BandEntry>& AllBands() {
  // The codes are not consecutive, so both lookups scan this list.
  static const std::vector<BandEntry> bands = {
      {0, "400 - 470 MHz"},  {1, "430 - 450 MHz"},  {2, "400 - 440 MHz"},  {3, "440 - 470 MHz"},
      {4, "446 - 447 MHz"},  {5, "430 - 432 MHz"},  {6, "430 - 440 MHz"},  {7, "430 - 470 MHz"},
      {8, "136 - 174 MHz"},  {9, "136 - 150 MHz"},  {10, "150 - 174 MHz"}, {11, "136 - 145 MHz"},
      {12, "145 - 174 MHz"}, {13, "144 - 146 MHz"}, {14, "144 - 148 MHz"}, {16, "350 - 390 MHz"},
      {32, "450 - 520 MHz"},
  };
  return bands;
}

std::string BandText(int code) {
  for (const auto& band : AllBands()) {
    if (band.code == code) return band.text;
  }
  return "";
}

int BandCode(std::string_view text) {
  for (const auto& band : AllBands()) {
    if (text == band.text) return band.code;
  }
  return 0;
}

std::vector<std::string> BandsOfModel(std::string_view modelId) {
  if (CutText(modelId) == kModelId) return {"400 - 470 MHz", "136 - 174 MHz"};
  return {};
}

void UpdateBandEdges(CurrentModel& current) {
  const std::string_view text = current.CurBandText;
  const auto edge = [&](std::size_t from) {
    // Three characters are parsed at each position; a short or non-numeric text yields 0 for that
    // edge, and an empty band text gives 0 and 0.
    return from < text.size() ? ParseNumber(text.substr(from, 3)).value_or(0) : 0.0;
  };
  current.BandLowMHz = edge(0);
  current.BandHighMHz = edge(6);
}

void ModelToCurrent(Workspace& ws) {
  const ModelRecord& model = ws.document.ModelInfo;
  ws.current.CurModelName = model.ModelName.Cut();
  ws.current.CurBandText = BandText(model.BandIndex);
  ws.RadioInfo.InfoModel = ws.current.CurModelName;
  ws.RadioInfo.InfoBand = model.BandIndex;
  // Must follow the CurBandText assignment, because the edges are derived from that text.
  UpdateBandEdges(ws.current);
}

void CurrentToModel(Workspace& ws) {
  ws.document.ModelInfo.ModelName.Set(ws.current.CurModelName);
  // A band text that is not in the catalogue stores code 0.
  ws.document.ModelInfo.BandIndex = static_cast<Int16>(BandCode(ws.current.CurBandText));
}

}  // namespace veltro::core
