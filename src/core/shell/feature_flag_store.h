#pragma once
// Setting.ini: the four FeatureFlags bytes as one 4-byte record.
#include <string>

#include "core/common/file_store.h"
#include "core/document/radio_image.h"

namespace veltro::core {

inline constexpr std::size_t kFeatureFlagRecordSize = 4;

// A fresh, empty, unreadable or wrongly sized file gives 0, 0, 0, 0.
FeatureFlags LoadFeatureFlags(const FileStore& files, const std::string& path);
// Written at exit; the caller ignores a failure (the old file stays).
Result<void> SaveFeatureFlags(FileStore& files, const std::string& path, const FeatureFlags& flags);

}  // namespace veltro::core
