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

}  // namespace veltro::core
