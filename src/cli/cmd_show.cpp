/*
 * Implements show. It opens one document and prints all its channels and settings, either as
 * aligned text or, with --json, as JSON. Tones are named as the radio's lists name them. Output
 * that is not empty is made to end with a newline.
 */
#include <cstdio>
#include <string>

#include "cli/cli_args.h"
#include "cli/cli_environment.h"
#include "cli/commands.h"
#include "core/channels/tone_list.h"
#include "core/document/document_dump.h"

namespace veltro::cli {

namespace {
constexpr const char* kCommand = "show";
}  // namespace

int RunShow(const Words& words) {
  std::string error;
  const auto args = Args::Parse(words, {}, {"--json"}, error);
  if (!args) return UsageError(error, kCommand);
  if (args->positional().size() != 1) return UsageError("exactly one document file is expected", kCommand);

  CliEnvironment env;
  if (const int status = OpenDocumentOrFail(env, args->positional().front())) return status;
  // Tones read as the radio's lists show them: "67.0" Hz, "D023N", "off".
  const auto toneName = [](int index) { return core::ToneText(index, "off"); };
  const std::string text =
      args->Flag("--json") ? core::DocumentAsJson(env.ws, toneName) : core::DocumentAsText(env.ws, toneName);
  std::fwrite(text.data(), 1, text.size(), stdout);
  // Output that is empty gets no newline.
  if (!text.empty() && text.back() != '\n') std::fputc('\n', stdout);
  return 0;
}

}  // namespace veltro::cli
