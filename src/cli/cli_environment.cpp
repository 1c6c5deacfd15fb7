/*
 * Builds the state every command shares (folders, English texts, version table, file store) and
 * the helpers that turn core results into stderr lines and exit statuses: 1 for a failure, 2 for a
 * usage error. OpenDocumentOrFail and SaveDocumentOrFail put the path into env.ws.CurFilePath
 * before calling core, which is given the workspace rather than a path. CliPrompter routes
 * prompts: OK-only messages become warnings and questions go to a policy or default to No or
 * Cancel.
 */
#include "cli/cli_environment.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "cli/command_table.h"
#include "core/common/terminal_text.h"
#include "core/document/new_document.h"
#include "platform/folders.h"
#include "platform/language_file.h"
#include "platform/system_date.h"

namespace veltro::cli {

namespace {
constexpr std::size_t kMaxProfileSize = 1 << 20;

std::string ReadText(const platform::QtFileStore& files, const std::string& path) {
  // Reads at most kMaxProfileSize (1 MiB); a file that cannot be read gives empty text.
  const auto bytes = files.Read(path, kMaxProfileSize);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}
}  // namespace

CliEnvironment::CliEnvironment() {
  // The same data as the desktop program's, found from the executable.
  const platform::DataFolders data = platform::ThisProgramData();
  ws.programFolder = data.program;
  ws.rootFolder = data.root;
  // The document's version is set before any document is opened or created into the workspace.
  ws.document.DocVersion.Set(core::kProgramVersion);
  english = platform::LoadLanguageTexts(ws.programFolder, core::LanguageId::English);
  versions = core::VersionTable::FromProfileText(ReadText(files, ws.rootFolder + "/Version.ini"));
}

core::DocumentIo CliEnvironment::DocumentIo(core::Prompter& prompter) {
  // Only the file name of the executable is passed, without its folder.
  const std::string executable = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
  return core::DocumentIo{files, prompter, english, versions, starter, executable};
}

std::string CliEnvironment::Message(int id) const {
  std::string text = english.LangText(id);
  // A number missing from the language file, such as 9002, gives the text "message 9002".
  return text.empty() ? "message " + std::to_string(id) : text;
}

std::string CliEnvironment::PromptText(const core::Prompt& prompt) const {
  std::string text = prompt.text.empty() ? Message(prompt.textId) : prompt.text;
  // One line on stderr: message boxes may break lines with CR LF.
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A CR LF pair becomes one space and any lone CR or LF one space too, so "a\r\nb" prints as "a
    // b".
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    line += (c == '\r' || c == '\n') ? ' ' : c;
  }
  return Printable(line);
}

std::string Printable(const std::string& text) {
  return core::TerminalSafe(text);
}

int FailWith(const CliEnvironment& env, int messageId, const std::string& detail) {
  core::Prompt prompt;
  prompt.textId = messageId;
  std::string line = env.PromptText(prompt);
  if (!detail.empty()) line += " (" + detail + ")";
  return FailWithText(line);
}

int FailWithText(const std::string& text) {
  std::fprintf(stderr, "%s\n", Printable(text).c_str());
  return 1;
}

bool SameFile(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  std::error_code error;
  // equivalent fails when a path does not exist yet, such as an output not written so far, so the
  // weakly canonical forms are compared instead.
  if (fs::equivalent(a, b, error) && !error) return true;
  const fs::path first = fs::weakly_canonical(a, error);
  if (error) return false;
  const fs::path second = fs::weakly_canonical(b, error);
  return !error && first == second;
}

int UsageError(const std::string& problem, std::string_view command) {
  const Command* entry = FindCommand(command);
  // For a command missing from the table only the problem line is printed.
  const std::string usage = entry ? UsageLines(*entry, "Usage: veltro-cli ", "       veltro-cli ") : std::string();
  std::fprintf(stderr, "veltro-cli: %s\n%s", problem.c_str(), usage.c_str());
  return 2;
}

int OpenDocumentOrFail(CliEnvironment& env, const std::string& path) {
  // The command line never hands over to another version: the question is
  // answered No and its text becomes the failure line.
  std::string question;
  CliPrompter prompter(env, [&](const core::Prompt& prompt) {
    question = env.PromptText(prompt);
    return core::Answer::No;
  });
  // OpenDocumentFile receives only the workspace, so the path must be set here first.
  env.ws.CurFilePath = path;
  const auto opened = core::OpenDocumentFile(env.ws, env.DocumentIo(prompter));
  if (!opened) return FailWith(env, core::DocumentErrorMessage(opened.error()), opened.error().context);
  // A successful call whose outcome is not Opened means a question was answered No; its text and
  // the path make the failure line.
  if (*opened != core::OpenOutcome::Opened) return FailWithText(question + " (" + path + ")");
  return 0;
}

void StartFromNewDocument(CliEnvironment& env) {
  struct Silent : core::Prompter {
    core::Answer Ask(const core::Prompt& prompt) override {
      // Unlike CliPrompter, OK-only messages are answered without printing anything.
      if (prompt.buttons == core::Buttons::Ok) return core::Answer::Ok;
      return prompt.buttons == core::Buttons::YesNo ? core::Answer::No : core::Answer::Cancel;
    }
  } silent;
  core::NewDocument(env.ws, env.DocumentIo(silent), platform::SystemToday());
}

int SaveDocumentOrFail(CliEnvironment& env, const std::string& path) {
  env.ws.CurFilePath = path;
  // Saving is given only the file store, no prompter, so it asks no questions.
  const auto saved = core::SaveDocumentFile(env.ws, env.files);
  if (!saved) return FailWith(env, core::DocumentErrorMessage(saved.error()), saved.error().context);
  return 0;
}

core::Answer CliPrompter::Ask(const core::Prompt& prompt) {
  // OK-only messages are printed and answered here even when a policy is set; the policy sees
  // questions only.
  if (prompt.buttons == core::Buttons::Ok) {
    std::fprintf(stderr, "warning: %s\n", env_.PromptText(prompt).c_str());
    return core::Answer::Ok;
  }
  if (answer_) return answer_(prompt);
  return prompt.buttons == core::Buttons::YesNo ? core::Answer::No : core::Answer::Cancel;
}

}  // namespace veltro::cli
