#pragma once
// Version tags and the table of which program version handles which
// document or radio version (Version.ini in the root folder).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common/process_starter.h"
#include "core/common/prompter.h"
#include "core/common/text_source.h"

namespace veltro::core {

inline constexpr const char* kProgramVersion = "V100";

// After CutText: 4 characters, "V" first, the last three a number.
bool IsVersionTag(std::string_view text);
// "V100" is shown "V1.00".
std::string ShowVersion(std::string_view tag);

class VersionTable {
 public:
  VersionTable() = default;
  // Reads the profile text of Version.ini; missing or bad counts give an
  // empty table (nothing is handled, so every question is asked).
  static VersionTable FromProfileText(std::string_view content);

  struct Pair {
    std::string handler;
    std::string handled;
  };
  const std::vector<Pair>& pairs() const { return pairs_; }
  void AddPair(std::string handler, std::string handled) { pairs_.push_back({std::move(handler), std::move(handled)}); }

  bool VersionHandled(std::string_view handler, std::string_view handled) const;
  // The handler of the first pair whose handled tag matches; "" when none.
  std::string HandlerFolder(std::string_view handled) const;

 private:
  std::vector<Pair> pairs_;
};

enum class VersionKind { Radio = 0, Document = 1 };

// Text 9062, then a line naming the other version (9060 radio / 9064 file),
// then a line naming this program's version (9061); lines end CR LF.
std::string VersionQuestion(const TextSource& texts, std::string_view own, std::string_view other, VersionKind kind);

// Starts the program version registered for a version tag: rootFolder/<handler
// folder>/<executable name>. When no handler is registered, message 9063 is
// shown instead. Either way the caller then ends this program.
void StartHandler(const VersionTable& table, std::string_view handled, const std::string& rootFolder,
                  const std::string& executableName, ProcessStarter& starter, Prompter& prompter);

}  // namespace veltro::core
