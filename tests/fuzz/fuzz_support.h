#pragma once
// Small pieces the fuzz targets share: an in-memory file store and a check
// that stops the run with a message (a failed check is a finding, like a crash).
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "core/common/file_store.h"

namespace veltro::fuzz {

[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

#define VELTRO_FUZZ_CHECK(condition)                    \
  do {                                                  \
    if (!(condition)) ::veltro::fuzz::Fail(#condition); \
  } while (false)

class MemoryFiles : public core::FileStore {
 public:
  std::map<std::string, core::Bytes> files;

  bool Exists(const std::string& path) const override { return files.count(path) != 0; }
  core::Result<core::Bytes> Read(const std::string& path, std::size_t maxBytes) const override {
    const auto it = files.find(path);
    if (it == files.end()) return core::Fail(core::ErrorCode::FileError, path);
    if (it->second.size() > maxBytes) return core::Fail(core::ErrorCode::WrongSize, path);
    return it->second;
  }
  core::Result<void> WriteAtomic(const std::string& path, const core::Bytes& bytes) override {
    files[path] = bytes;
    return {};
  }
};

}  // namespace veltro::fuzz
