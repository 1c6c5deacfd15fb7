#pragma once
// What every veltro-cli command starts from: the working state with its
// folders, the English message texts and the version table.
#include <functional>
#include <string>
#include <string_view>

#include "core/common/prompter.h"
#include "core/document/document_file.h"
#include "core/document/version_table.h"
#include "core/document/workspace.h"
#include "core/shell/lang_text.h"
#include "platform/qt_file_store.h"
#include "platform/qt_process_starter.h"

namespace veltro::cli {

struct CliEnvironment {
  core::Workspace ws;
  core::LanguageTexts english;
  core::VersionTable versions;
  platform::QtFileStore files;
  platform::QtProcessStarter starter;

  CliEnvironment();

  // What opening a document needs, asking through prompter.
  core::DocumentIo DocumentIo(core::Prompter& prompter);

  // The English text of a message number; "message N" when the file lacks it.
  std::string Message(int id) const;
  // The text of a prompt as the GUI would show it.
  std::string PromptText(const core::Prompt& prompt) const;
};

// Prints the English text of a message (and the detail, when given) as one
// line on stderr and returns exit status 1.
int FailWith(const CliEnvironment& env, int messageId, const std::string& detail = "");
// Prints a plain one-line error and returns exit status 1.
int FailWithText(const std::string& text);
// The text with every control byte shown as '?', safe to print on a terminal.
std::string Printable(const std::string& text);
// True when both paths name one file (the second may not exist yet).
bool SameFile(const std::string& a, const std::string& b);
// Prints the usage line of a command and returns exit status 2.
// The problem and the usage of the command (its entry in command_table.cpp)
// on stderr; returns the usage exit status 2.
int UsageError(const std::string& problem, std::string_view command);

// Opens a document file into env.ws (another version's file is not switched
// to). Returns 0, or 1 after printing why (9002, 9065 or the version question).
int OpenDocumentOrFail(CliEnvironment& env, const std::string& path);
// A new document of the current model in env.ws, for a read to replace:
// a missing template is not worth a warning there.
void StartFromNewDocument(CliEnvironment& env);
// Saves env.ws.document to path atomically. Returns 0, or 1 after printing 9002.
int SaveDocumentOrFail(CliEnvironment& env, const std::string& path);

// A prompter for the command line: a message with only an OK button is
// printed to stderr as "warning: ..." (the run goes on); a question is
// answered by `answer`, whose default answers No / Cancel.
class CliPrompter : public core::Prompter {
 public:
  using Policy = std::function<core::Answer(const core::Prompt&)>;
  CliPrompter(const CliEnvironment& env, Policy answer = {}) : env_(env), answer_(std::move(answer)) {}
  core::Answer Ask(const core::Prompt& prompt) override;

 private:
  const CliEnvironment& env_;
  Policy answer_;
};

}  // namespace veltro::cli
