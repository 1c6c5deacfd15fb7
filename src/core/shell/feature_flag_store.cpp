#include "core/shell/feature_flag_store.h"

#include <algorithm>

#include "core/shell/fixed_record.h"

namespace veltro::core {

FeatureFlags LoadFeatureFlags(const FileStore& files, const std::string& path) {
  FeatureFlags flags{};
  const FixedRecord record = ReadFixedRecord(files, path, kFeatureFlagRecordSize);
  // Any byte value is kept: 0 is clear, anything else is set.
  if (record.state == RecordState::Read) std::copy(record.bytes.begin(), record.bytes.end(), flags.begin());
  return flags;
}

Result<void> SaveFeatureFlags(FileStore& files, const std::string& path, const FeatureFlags& flags) {
  return ReplaceFixedRecord(files, path, Bytes(flags.begin(), flags.end()));
}

}  // namespace veltro::core
