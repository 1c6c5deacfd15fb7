/*
 * Finds, reads and writes the 16-byte calibration file beside a document, doing all file access
 * through FileStore and turning its failures into FileError results.
 */
#include "core/factory/test_data_file.h"

#include <algorithm>

namespace veltro::core {

namespace {
// A larger file is not a calibration block that picked up a few bytes.
constexpr std::size_t kReadLimit = 64 * 1024;
constexpr std::string_view kExtension = ".ted";
}  // namespace

std::optional<std::string> TestDataCompanionPath(const std::string& documentPath) {
  if (documentPath.size() <= 3) return std::nullopt;
  const std::size_t slash = documentPath.find_last_of('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = documentPath.find_last_of('.');
  // A leading dot names a hidden file; it is no extension.
  const bool hasExtension = dot != std::string::npos && dot > nameStart;
  // Only "/" separates folders here, so in "a.b/c" the dot lies before the name and the result is
  // "a.b/c.ted"; "x.ted" becomes "x.ted.ted".
  if (!hasExtension || documentPath.compare(dot, std::string::npos, kExtension) == 0) {
    return documentPath + std::string(kExtension);
  }
  return documentPath.substr(0, dot) + std::string(kExtension);
}

Result<TestDataBlock> ReadTestDataFile(const FileStore& files, const std::string& path) {
  const auto bytes = files.Read(path, kReadLimit);
  if (!bytes) return Fail(ErrorCode::FileError, bytes.error().context);
  // A longer file passes and only its first 16 bytes are kept; a shorter one is refused here with
  // its actual size, before copy_n reads 16 bytes from it.
  if (bytes->size() < kTestDataFileSize) {
    return Fail(ErrorCode::FileError,
                path + ": a test data file holds 16 bytes, this one " + std::to_string(bytes->size()));
  }
  TestDataBlock block{};
  std::copy_n(bytes->begin(), block.size(), block.begin());
  return block;
}

Result<void> WriteTestDataFile(FileStore& files, const std::string& path, const TestDataBlock& block) {
  // The block is copied into a Bytes buffer for WriteAtomic, and any error context is passed on
  // unchanged.
  const auto written = files.WriteAtomic(path, Bytes(block.begin(), block.end()));
  if (!written) return Fail(ErrorCode::FileError, written.error().context);
  return {};
}

}  // namespace veltro::core
