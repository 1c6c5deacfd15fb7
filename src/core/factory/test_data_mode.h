#pragma once
// Whether this installation runs in the factory test-data mode. The mode is
// on when the marker file TestData.ini in the program folder holds the access
// text, or when the environment says VELTRO_TEST_DATA=1 (tests, demos).
// The marker is read as bytes, not as an INI file.
#include <string_view>

#include "core/common/file_store.h"
#include "core/common/result.h"

namespace veltro::core {

inline constexpr std::string_view kTestDataMarkerName = "TestData.ini";
// The whole content the marker must hold; trailing blanks and line ends do
// not count. Compared byte for byte, case included.
inline constexpr std::string_view kTestDataAccessText = "VELTRO-7KT FACTORY CALIBRATION";

// True when the content is the access text.
bool MarkerOpensTestData(const Bytes& content);

// marker: what reading the marker file gave (a missing or unreadable file is
// an error and leaves the mode off). environmentValue: VELTRO_TEST_DATA, or
// nullptr when unset.
bool DecideTestDataMode(const Result<Bytes>& marker, const char* environmentValue);

}  // namespace veltro::core
