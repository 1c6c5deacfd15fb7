/*
 * Reports a developer machine when VELTRO_DEVELOPER is exactly "1" or when the host name contains
 * any of the marker texts.
 */
#include "core/factory/developer_machine.h"

namespace veltro::core {

bool IsDeveloperMachine(std::string_view hostName, const char* environmentValue) {
  if (environmentValue != nullptr && std::string_view(environmentValue) == "1") return true;
  for (const std::string_view marker : kDeveloperHostMarkers) {
    if (hostName.find(marker) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace veltro::core
