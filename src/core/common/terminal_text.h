#pragma once
#include <string>
#include <string_view>

namespace veltro::core {

// The text with every control byte (below 0x20, and 0x7F) shown as '?', safe
// to print on a terminal: names from documents, radios and USB devices must
// not smuggle an escape sequence or a line break into the output.
std::string TerminalSafe(std::string_view text);

}  // namespace veltro::core
