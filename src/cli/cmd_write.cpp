/*
 * Implements write. It parses the radio options, opens the document, and sends it to one radio
 * over a single session. When several ports or --verify are given, it hands the document to the
 * fleet runner instead. With --test-data, the calibration file beside the document must be
 * readable before the document is even opened, and only a single radio without --verify is
 * allowed. The exit status is 0 on success, 1 on failure and 2 on a usage error.
 */
#include <string>

#include "cli/cli_args.h"
#include "cli/cli_environment.h"
#include "cli/commands.h"
#include "cli/fleet_session.h"
#include "cli/radio_session.h"
#include "core/factory/test_data_file.h"

namespace veltro::cli {

namespace {

// With --test-data the block the radio gets must come from the document's
// .ted file: without it the radio's calibration would be replaced by zeros.
int RefuseMissingTestData(CliEnvironment& env, const std::string& docPath) {
  // A returned 0 means carry on; any other value is the exit status. Without --test-data there is
  // nothing to check.
  if (!env.ws.TestDataMode) return 0;
  const auto companion = core::TestDataCompanionPath(docPath);
  if (!companion) return FailWithText(docPath + ": no test data file can sit beside this document");
  if (const auto block = core::ReadTestDataFile(env.files, *companion); !block)
    return FailWithText("--test-data needs the calibration block beside the document: " + block.error().context);
  return 0;
}

constexpr const char* kCommand = "write";
}  // namespace

int RunWrite(const Words& words) {
  std::string error;
  const auto args =
      Args::Parse(words, {"--port", "--password", "--trace"}, {"--yes", "--verify", "--test-data"}, error);
  if (!args) return UsageError(error, kCommand);
  if (args->positional().size() != 1) return UsageError("exactly one document file is expected", kCommand);
  RadioOptions radio;
  if (const std::string problem = ReadRadioOptions(*args, radio); !problem.empty())
    return UsageError(problem, kCommand);

  const bool verify = args->Flag("--verify");
  if (verify && !radio.tracePath.empty()) return UsageError("--trace does not work with --verify", kCommand);

  CliEnvironment env;
  // The factory calibration block too, from DOC.ted beside the document.
  env.ws.TestDataMode = args->Flag("--test-data");
  // This depends on TestDataMode being set on the line above. A missing calibration file stops the
  // command before the document is opened.
  if (const int status = RefuseMissingTestData(env, args->positional().front())) return status;
  if (const int status = OpenDocumentOrFail(env, args->positional().front())) return status;
  // --verify alone makes even one port a fleet run, since the single-session call below is given
  // no verify flag.
  const bool fleet = radio.ports.size() > 1 || verify;
  if (fleet && env.ws.TestDataMode) return UsageError("--test-data writes one radio, without --verify", kCommand);
  if (fleet) return RunFleet(env, radio, core::LinkOperation::Write, verify);
  core::LinkMemory memory;
  return RunRadioSession(env, memory, radio, core::LinkOperation::Write) ? 0 : 1;
}

}  // namespace veltro::cli
