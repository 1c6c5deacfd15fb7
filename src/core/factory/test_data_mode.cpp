/*
 * Turns the mode on from the environment value, or else from the marker's exact bytes after
 * trailing whitespace is trimmed.
 */
#include "core/factory/test_data_mode.h"

#include <string>

namespace veltro::core {

bool MarkerOpensTestData(const Bytes& content) {
  std::size_t end = content.size();
  // Only trailing blanks, tabs, CR and LF are dropped, so a leading blank still fails and empty
  // content never matches.
  while (end > 0 && (content[end - 1] == ' ' || content[end - 1] == '\t' || content[end - 1] == '\r' ||
                     content[end - 1] == '\n')) {
    --end;
  }
  const std::string text(content.begin(), content.begin() + static_cast<std::ptrdiff_t>(end));
  return text == kTestDataAccessText;
}

bool DecideTestDataMode(const Result<Bytes>& marker, const char* environmentValue) {
  if (environmentValue != nullptr && std::string_view(environmentValue) == "1") return true;
  return marker.has_value() && MarkerOpensTestData(*marker);
}

}  // namespace veltro::core
