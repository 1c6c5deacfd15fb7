/*
 * Opens both documents in one environment, keeping a copy of the first because the second open
 * replaces env.ws.document, and prints their differences as lines or as JSON.
 */
#include <cstdio>
#include <memory>
#include <string>

#include "cli/cli_args.h"
#include "cli/cli_environment.h"
#include "cli/commands.h"
#include "core/channels/tone_list.h"
#include "core/document/document_diff.h"

namespace veltro::cli {

namespace {
constexpr const char* kCommand = "diff";
// Like diff(1): 0 equal, 1 different, 2 trouble.
constexpr int kDifferent = 1;
constexpr int kTrouble = 2;
}  // namespace

int RunDiff(const Words& words) {
  std::string error;
  const auto args = Args::Parse(words, {}, {"--json"}, error);
  if (!args) return UsageError(error, kCommand);
  if (args->positional().size() != 2) return UsageError("exactly two document files are expected", kCommand);
  const std::string& leftPath = args->positional()[0];
  const std::string& rightPath = args->positional()[1];

  CliEnvironment env;
  // Any open failure exits 2, not OpenDocumentOrFail's 1, so it cannot be mistaken for
  // "different".
  if (OpenDocumentOrFail(env, leftPath)) return kTrouble;
  // The copy must be taken before the second open overwrites env.ws.document.
  const auto left = std::make_unique<core::RadioDocument>(env.ws.document);
  if (OpenDocumentOrFail(env, rightPath)) return kTrouble;

  const auto toneName = [](int index) { return core::ToneText(index, "off"); };
  const auto differences = core::CompareDocuments(*left, env.ws.document, toneName);
  if (args->Flag("--json")) {
    const std::string json = core::DifferencesAsJson(differences);
    std::fputs(json.c_str(), stdout);
  } else {
    for (const auto& difference : differences)
      std::printf("%s\n", Printable(core::DifferenceLine(difference, leftPath, rightPath)).c_str());
  }
  // Exit 0 only when no difference was found.
  return differences.empty() ? 0 : kDifferent;
}

}  // namespace veltro::cli
