#pragma once
// Whether the local computer is a developer machine, where the main window
// offers the memory hex view: its host name holds one of three marker texts
// (exact, case-sensitive substrings), or VELTRO_DEVELOPER=1 is set.
#include <array>
#include <string_view>

namespace veltro::core {

inline constexpr std::array<std::string_view, 3> kDeveloperHostMarkers = {"veltro-dev", "VELTRO-LAB", "vcps-bench"};

// environmentValue: VELTRO_DEVELOPER, or nullptr when unset.
bool IsDeveloperMachine(std::string_view hostName, const char* environmentValue);

}  // namespace veltro::core
