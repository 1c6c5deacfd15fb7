#pragma once
// BatchFun.ini: which of the 21 batch fields the batch window offers, one
// byte each (1 offered, 0 not), as one 21-byte record.
#include <array>
#include <cstdint>
#include <string>

#include "core/common/file_store.h"

namespace veltro::core {

inline constexpr std::size_t kBatchFieldCount = 21;
using BatchFlags = std::array<std::uint8_t, kBatchFieldCount>;

// A missing or empty file offers no field (all 0); an unreadable or wrongly
// sized file offers every field (all 1). Any nonzero byte reads as 1, so a
// damaged byte can never reach a check box as a value other than 0 or 1.
BatchFlags LoadBatchFlags(const FileStore& files, const std::string& path);
// Rewritten after every change of a field choice; a failure is ignored by the caller.
Result<void> SaveBatchFlags(FileStore& files, const std::string& path, const BatchFlags& flags);

}  // namespace veltro::core
