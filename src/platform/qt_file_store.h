#pragma once
#include "core/common/file_store.h"
#include "platform/atomic_file.h"

namespace veltro::platform {

// Files on disk. Every write goes through AtomicFile, so a failed save
// (a full disk, say) leaves the old file as it was.
class QtFileStore : public core::FileStore {
 public:
  QtFileStore() = default;
  // Tests hand in system calls that fail.
  explicit QtFileStore(FileCalls& calls) : calls_(&calls) {}
  bool Exists(const std::string& path) const override;
  core::Result<core::Bytes> Read(const std::string& path, std::size_t maxBytes) const override;
  core::Result<void> WriteAtomic(const std::string& path, const core::Bytes& bytes) override;

 private:
  FileCalls* calls_ = &SystemFileCalls();
};

}  // namespace veltro::platform
