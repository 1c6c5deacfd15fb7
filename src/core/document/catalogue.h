#pragma once
// The model and band catalogue: internal identifiers and display names,
// band codes and band texts, and the band edges derived from the text.
#include <string>
#include <string_view>
#include <vector>

#include "core/document/workspace.h"

namespace veltro::core {

inline constexpr const char* kModelId = "NB2749";
inline constexpr const char* kModelDisplay = "VELTRO-7KT";

std::string ModelDisplayName(std::string_view id);
std::string ModelInternalId(std::string_view displayName);

// "" for a code that is not in the catalogue.
std::string BandText(int code);
// 0 for a text that is not in the catalogue (compared exactly).
int BandCode(std::string_view text);

struct BandEntry {
  int code;
  const char* text;
};
const std::vector<BandEntry>& AllBands();
// The bands the model dialog offers for a model, in order.
std::vector<std::string> BandsOfModel(std::string_view modelId);

// Low and high edge from the first three and the three characters from the
// seventh of the band text ("400 - 470 MHz" gives 400 and 470).
void UpdateBandEdges(CurrentModel& current);

// Document ModelInfo -> current model and band (and the radio-info copies).
void ModelToCurrent(Workspace& ws);
// Current model and band -> document ModelInfo.
void CurrentToModel(Workspace& ws);

}  // namespace veltro::core
