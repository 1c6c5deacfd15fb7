#pragma once
#include "core/common/file_store.h"

namespace veltro::platform {

// Files through Qt; writes go through QSaveFile so a failed save leaves the
// old file as it was.
class QtFileStore : public core::FileStore {
 public:
  bool Exists(const std::string& path) const override;
  core::Result<core::Bytes> Read(const std::string& path, std::size_t maxBytes) const override;
  core::Result<void> WriteAtomic(const std::string& path, const core::Bytes& bytes) override;
};

}  // namespace veltro::platform
