#include "core/common/file_store.h"

namespace veltro::core {

Result<void> WriteIfChanged(FileStore& files, const std::string& path, const Bytes& bytes) {
  if (files.Exists(path)) {
    // One byte more than the new content: a longer file is a change too.
    const auto now = files.Read(path, bytes.size() + 1);
    if (now && *now == bytes) return {};
  }
  return files.WriteAtomic(path, bytes);
}

}  // namespace veltro::core
