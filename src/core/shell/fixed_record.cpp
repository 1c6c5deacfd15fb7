#include "core/shell/fixed_record.h"

namespace veltro::core {

FixedRecord ReadFixedRecord(const FileStore& files, const std::string& path, std::size_t length) {
  if (!files.Exists(path)) return {};
  // One byte more than the record so that a longer file shows as damaged.
  auto bytes = files.Read(path, length + 1);
  if (!bytes) return {RecordState::Damaged, {}};
  if (bytes->empty()) return {};
  if (bytes->size() != length) return {RecordState::Damaged, {}};
  return {RecordState::Read, std::move(*bytes)};
}

}  // namespace veltro::core
