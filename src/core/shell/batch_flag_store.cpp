/*
 * Loads and saves the 21 batch-field flags through the fixed-record helpers. Loading maps the
 * record's state to flags, and saving writes normalized bytes through ReplaceFixedRecord, which
 * keeps a damaged file aside first.
 */
#include "core/shell/batch_flag_store.h"

#include "core/shell/fixed_record.h"

namespace veltro::core {

BatchFlags LoadBatchFlags(const FileStore& files, const std::string& path) {
  BatchFlags flags{};
  const FixedRecord record = ReadFixedRecord(files, path, kBatchFieldCount);
  switch (record.state) {
    // A fresh record leaves every flag 0.
    case RecordState::Fresh:
      break;
    case RecordState::Damaged:
      // A damaged file offers every field.
      flags.fill(1);
      break;
    case RecordState::Read:
      for (std::size_t i = 0; i < kBatchFieldCount; ++i) flags[i] = record.bytes[i] != 0 ? 1 : 0;
      break;
  }
  return flags;
}

Result<void> SaveBatchFlags(FileStore& files, const std::string& path, const BatchFlags& flags) {
  Bytes bytes(kBatchFieldCount);
  // Only 0 or 1 is written, whatever the array holds.
  for (std::size_t i = 0; i < kBatchFieldCount; ++i) bytes[i] = flags[i] != 0 ? 1 : 0;
  return ReplaceFixedRecord(files, path, bytes);
}

}  // namespace veltro::core
