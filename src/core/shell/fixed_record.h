#pragma once
// The binary settings files hold one fixed-length record. A file that does
// not exist yet, or is empty, reads as a fresh record of zeros; a file that
// cannot be read or has another length is damaged and each store falls back
// to its own defaults.
#include <cstddef>
#include <string>

#include "core/common/file_store.h"

namespace veltro::core {

enum class RecordState { Fresh, Read, Damaged };

struct FixedRecord {
  RecordState state = RecordState::Fresh;
  Bytes bytes;  // exactly the record length when state is Read, else empty
};

FixedRecord ReadFixedRecord(const FileStore& files, const std::string& path, std::size_t length);

// A damaged file may still be recovered by hand, so it is never simply
// overwritten: before a fresh record replaces it, its bytes are copied to
// "<path>.damaged" (".damaged.2", ... when that name holds other bytes).
struct KeptAside {
  std::string keptAs;      // where the damaged bytes are; "" when the file is not damaged
  bool newlyKept = false;  // the copy was made just now: tell the user (once)
};
// An error when the file is damaged and could not be copied: then it must
// not be replaced.
Result<KeptAside> KeepDamagedRecordAside(FileStore& files, const std::string& path, std::size_t length);

// Writes a fixed record, keeping a damaged file aside first. Unchanged
// content is not written.
Result<void> ReplaceFixedRecord(FileStore& files, const std::string& path, const Bytes& record);

}  // namespace veltro::core
