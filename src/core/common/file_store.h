#pragma once
// Files are touched by the platform layer; the core sees them through this
// interface so it stays pure and testable.
#include <cstdint>
#include <string>
#include <vector>

#include "core/common/result.h"

namespace veltro::core {

using Bytes = std::vector<std::uint8_t>;

class FileStore {
 public:
  virtual ~FileStore() = default;
  virtual bool Exists(const std::string& path) const = 0;
  // The whole file; at most maxBytes are read (a larger file is an error).
  virtual Result<Bytes> Read(const std::string& path, std::size_t maxBytes) const = 0;
  // Replaces the file atomically: on failure the old file is left intact.
  virtual Result<void> WriteAtomic(const std::string& path, const Bytes& bytes) = 0;
};

// Settings files: written only when the bytes differ from what the file
// holds now, so an unchanged setting never touches the disk (a full disk at
// start-up cannot cost a file that did not need writing).
Result<void> WriteIfChanged(FileStore& files, const std::string& path, const Bytes& bytes);

}  // namespace veltro::core
