/*
 * Copies a text and replaces each control byte with '?'; bytes from 0x80 up pass through
 * unchanged.
 */
#include "core/common/terminal_text.h"

namespace veltro::core {

std::string TerminalSafe(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return out;
}

}  // namespace veltro::core
