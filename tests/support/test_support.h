#pragma once
// Small fixtures shared by the core tests: a file store on real temporary
// files, and a prompter that answers from a script and records what it saw.
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "core/common/file_store.h"
#include "core/common/prompter.h"

namespace veltro::test {

// A fresh temporary folder, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// FileStore on the real file system with std::filesystem (the platform one
// uses Qt; the core tests stay free of it). Atomic through rename.
class DiskFileStore : public core::FileStore {
 public:
  bool Exists(const std::string& path) const override;
  core::Result<core::Bytes> Read(const std::string& path, std::size_t maxBytes) const override;
  core::Result<void> WriteAtomic(const std::string& path, const core::Bytes& bytes) override;
};

void WriteBytes(const std::string& path, const core::Bytes& bytes);
core::Bytes ReadBytes(const std::string& path);
// The same for text files, byte for byte.
void WriteText(const std::string& path, const std::string& text);
std::string ReadText(const std::string& path);

// Answers prompts in order; when the script runs out it answers fallback.
class ScriptedPrompter : public core::Prompter {
 public:
  explicit ScriptedPrompter(std::vector<core::Answer> answers = {}, core::Answer fallback = core::Answer::Ok)
      : answers_(answers.begin(), answers.end()), fallback_(fallback) {}
  core::Answer Ask(const core::Prompt& prompt) override;

  std::vector<core::Prompt> asked;
  std::vector<int> AskedIds() const;

 private:
  std::deque<core::Answer> answers_;
  core::Answer fallback_;
};

}  // namespace veltro::test
