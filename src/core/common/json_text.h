#pragma once
#include <string>
#include <string_view>

namespace veltro::core {

// A JSON string literal of single-byte radio text. Control characters and
// bytes above 126 are escaped as \u00XX (the byte read as Latin-1), so the
// output is valid UTF-8 whatever the radio holds.
std::string JsonString(std::string_view bytes);

}  // namespace veltro::core
