#pragma once
#include "core/document/new_document.h"

namespace veltro::platform {

// Today in the system's short date format, and the month, for the radio
// information of a new document.
core::TodayDate SystemToday();

}  // namespace veltro::platform
