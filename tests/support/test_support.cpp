/*
 * Implements the shared test fixtures on the real file system: a temporary folder that removes
 * itself, a FileStore built on std::filesystem and fstreams, plain byte and text file helpers, and
 * a prompter that plays back a script. The text helpers go through the byte helpers, so text is
 * written and read unchanged.
 */
#include "support/test_support.h"

#include <fstream>
#include <random>

namespace veltro::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::random_device random;
  // The folder name comes from one std::random_device draw.
  path_ = fs::temp_directory_path() / ("veltro-test-" + std::to_string(random()));
  fs::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Owner permissions are added first so that remove_all can still clear a folder that a test made
  // read-only; errors are ignored because cleanup must not throw.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

bool DiskFileStore::Exists(const std::string& path) const {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

core::Result<core::Bytes> DiskFileStore::Read(const std::string& path, std::size_t maxBytes) const {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return core::Fail(core::ErrorCode::FileError, path + ": not a file");
  std::ifstream in(path, std::ios::binary);
  if (!in) return core::Fail(core::ErrorCode::FileError, path + ": cannot open");
  core::Bytes bytes;
  char c;
  while (in.get(c)) {
    // The limit is checked before each byte is stored, so a file of exactly maxBytes is read
    // whole. With maxBytes 4, a five-byte file fails with WrongSize when the fifth byte arrives.
    if (bytes.size() == maxBytes) return core::Fail(core::ErrorCode::WrongSize, path + ": too large");
    bytes.push_back(static_cast<std::uint8_t>(c));
  }
  return bytes;
}

core::Result<void> DiskFileStore::WriteAtomic(const std::string& path, const core::Bytes& bytes) {
  // The bytes go to a sibling file first and only a successful rename replaces the target, so a
  // failed write leaves the old file unchanged and removes the partial copy.
  const std::string temp = path + ".tmp-save";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return core::Fail(core::ErrorCode::FileError, path + ": cannot write");
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      std::error_code ignored;
      fs::remove(temp, ignored);
      return core::Fail(core::ErrorCode::FileError, path + ": cannot write");
    }
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) {
    fs::remove(temp, ec);
    return core::Fail(core::ErrorCode::FileError, path + ": cannot replace");
  }
  return {};
}

void WriteBytes(const std::string& path, const core::Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

core::Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return core::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(const std::string& path, const std::string& text) {
  WriteBytes(path, core::Bytes(text.begin(), text.end()));
}

std::string ReadText(const std::string& path) {
  const core::Bytes bytes = ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

core::Answer ScriptedPrompter::Ask(const core::Prompt& prompt) {
  asked.push_back(prompt);
  // Every prompt is recorded, even once the script has run out and the fallback is the answer.
  if (answers_.empty()) return fallback_;
  const core::Answer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

std::vector<int> ScriptedPrompter::AskedIds() const {
  std::vector<int> ids;
  for (const auto& prompt : asked) ids.push_back(prompt.textId);
  return ids;
}

}  // namespace veltro::test
