#pragma once
// The import report in English for the command line: one line per row and a
// summary, or the same as JSON.
#include <string>

#include "core/interchange/channel_import.h"

namespace veltro::core {

const char* StatusWord(RowStatus status);  // "accepted", "adjusted", "rejected"

// "line 3, Location 5 (REP): adjusted: name cut to 6 letters (VHF AP)" ...,
// then "12 accepted, 3 adjusted, 1 rejected".
std::string ImportReportText(const ImportReport& report);

// {"rows":[{"line":3,"location":"5","channel":5,"name":"REP","status":"adjusted",
// "notes":["..."]}],"accepted":12,"adjusted":3,"rejected":1}
std::string ImportReportJson(const ImportReport& report);

}  // namespace veltro::core
