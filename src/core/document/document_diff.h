#pragma once
// How two documents differ, field by field, under the names `show` lists
// them by: "ChannelCount", "Channels[12].RxFreq" (channels by their channel
// number, FM slots by slot, test frequencies by index), "RadioSettings.
// OptFeat.SquelchLevel", text lines as "Name[2]". A record present in one
// document only is one difference named by the record ("Channels[12]").
#include <optional>
#include <string>
#include <vector>

#include "core/document/document_dump.h"
#include "core/document/radio_document.h"

namespace veltro::core {

// The value shown for a whole record (a channel, a table row) that only one
// side holds; the windows show it in the user's language.
inline constexpr const char* kWholeRecordValue = "present";

struct FieldDifference {
  std::string name;
  // The values as `show` prints them (a tone index with its name beside it:
  // "12 (CT12)"); nullopt where the record is missing on that side.
  std::optional<std::string> left;
  std::optional<std::string> right;
};

// Every difference, in the order `show` lists the fields; empty when equal.
std::vector<FieldDifference> CompareDocuments(const RadioDocument& left, const RadioDocument& right,
                                              const ToneNamer& toneName = ToneShortName);

// One line per difference ("Channels[3].RxFreq: 145.00000 -> 146.00000";
// "Channels[9]: only in the first"), for a terminal or a list view.
std::string DifferenceLine(const FieldDifference& difference, const std::string& leftName = "the first",
                           const std::string& rightName = "the second");

// The differences as a JSON array of {"field", "left", "right"} objects
// (null for a missing record).
std::string DifferencesAsJson(const std::vector<FieldDifference>& differences);

}  // namespace veltro::core
