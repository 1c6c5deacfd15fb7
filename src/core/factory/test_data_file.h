#pragma once
// The .ted file: the 16 bytes of the calibration block, in order, nothing
// else. Every document file has one beside it in the test-data mode, its
// companion.
#include <optional>
#include <string>

#include "core/common/file_store.h"
#include "core/common/result.h"
#include "core/document/radio_document.h"

namespace veltro::core {

inline constexpr std::size_t kTestDataFileSize = 16;

// The companion of a document: its extension replaced by ".ted" ("a/b.dat"
// -> "a/b.ted"); a name without an extension gets ".ted" added, and so does
// a document that is itself named *.ted, so the companion never replaces the
// document or a file in another folder. nullopt for a path of three
// characters or fewer.
std::optional<std::string> TestDataCompanionPath(const std::string& documentPath);

// The first 16 bytes of the file. A missing file, a read error or a file of
// fewer than 16 bytes is a FileError naming the problem.
Result<TestDataBlock> ReadTestDataFile(const FileStore& files, const std::string& path);

// Replaces the file with the 16 bytes of the block (atomically).
Result<void> WriteTestDataFile(FileStore& files, const std::string& path, const TestDataBlock& block);

}  // namespace veltro::core
