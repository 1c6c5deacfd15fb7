#include <string>

#include "cli/cli_args.h"
#include "cli/cli_environment.h"
#include "cli/commands.h"
#include "cli/radio_session.h"

namespace veltro::cli {

namespace {
constexpr const char* kUsage = "write --port DEV DOC.dat [--password PW] [--yes] [--trace FILE]";
}  // namespace

int RunWrite(const Words& words) {
  std::string error;
  const auto args = Args::Parse(words, {"--port", "--password", "--trace"}, {"--yes"}, error);
  if (!args) return UsageError(error, kUsage);
  if (args->positional().size() != 1) return UsageError("exactly one document file is expected", kUsage);
  RadioOptions radio;
  if (const std::string problem = ReadRadioOptions(*args, radio); !problem.empty()) return UsageError(problem, kUsage);

  CliEnvironment env;
  if (const int status = OpenDocumentOrFail(env, args->positional().front())) return status;
  core::LinkMemory memory;
  return RunRadioSession(env, memory, radio, core::LinkOperation::Write) ? 0 : 1;
}

}  // namespace veltro::cli
