/*
 * Reads a settings file as a fixed-length record and classifies it as Fresh, Read or Damaged.
 * Before a damaged file is replaced, KeepDamagedRecordAside copies its bytes to a ".damaged" name.
 * ReplaceFixedRecord writes the new record only after that copy succeeds or was not needed.
 */
#include "core/shell/fixed_record.h"

namespace veltro::core {

FixedRecord ReadFixedRecord(const FileStore& files, const std::string& path, std::size_t length) {
  if (!files.Exists(path)) return {};
  // One byte more than the record so that a longer file shows as damaged.
  auto bytes = files.Read(path, length + 1);
  // A file that exists but cannot be read is damaged.
  if (!bytes) return {RecordState::Damaged, {}};
  // An existing empty file counts as fresh, like a missing one.
  if (bytes->empty()) return {};
  // With length 21, a 22-byte file reads 22 bytes and is damaged, as is a 20-byte file.
  if (bytes->size() != length) return {RecordState::Damaged, {}};
  return {RecordState::Read, std::move(*bytes)};
}

namespace {
// The most bytes of a damaged file that are read and copied aside (1 << 20).
constexpr std::size_t kMaxDamagedCopy = 1 << 20;
constexpr int kAsideNames = 9;

std::string AsideName(const std::string& path, int number) {
  std::string name = path + ".damaged";
  // Number 1 gives "<path>.damaged", number 3 gives "<path>.damaged.3".
  if (number > 1) name.append(".").append(std::to_string(number));
  return name;
}
}  // namespace

Result<KeptAside> KeepDamagedRecordAside(FileStore& files, const std::string& path, std::size_t length) {
  // A fresh or readable file needs no copy: empty keptAs, nothing written.
  if (ReadFixedRecord(files, path, length).state != RecordState::Damaged) return KeptAside{};
  const auto damaged = files.Read(path, kMaxDamagedCopy);
  if (!damaged) return tl::unexpected(damaged.error());
  for (int number = 1; number <= kAsideNames; ++number) {
    const std::string aside = AsideName(path, number);
    if (files.Exists(aside)) {
      const auto kept = files.Read(aside, kMaxDamagedCopy);
      // A name already holding the same bytes counts as kept, not new, so repeated saves do not
      // pile up copies. A name holding other bytes, or one that cannot be read, is passed over.
      if (kept && *kept == *damaged) return KeptAside{aside, false};
      continue;
    }
    if (auto written = files.WriteAtomic(aside, *damaged); !written) return tl::unexpected(written.error());
    return KeptAside{aside, true};
  }
  // All nine names hold other bytes; the error stops ReplaceFixedRecord from overwriting the
  // damaged file.
  return Fail(ErrorCode::FileError, path + ": damaged, and every name to keep it aside is taken");
}

Result<void> ReplaceFixedRecord(FileStore& files, const std::string& path, const Bytes& record) {
  // The copy must come first: if it fails, the damaged file stays untouched.
  if (auto aside = KeepDamagedRecordAside(files, path, record.size()); !aside) return tl::unexpected(aside.error());
  return WriteIfChanged(files, path, record);
}

}  // namespace veltro::core
