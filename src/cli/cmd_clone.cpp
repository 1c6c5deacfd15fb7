/*
 * Clones one radio to several: the source is read into a new document's workspace, the read image
 * is applied, and RunFleet writes that workspace to every target port. All ports are checked
 * before any radio is touched.
 */
#include <cstdio>
#include <string>

#include "cli/cli_args.h"
#include "cli/cli_environment.h"
#include "cli/commands.h"
#include "cli/fleet_session.h"
#include "cli/radio_session.h"
#include "core/link/read_result.h"
#include "core/link/session_dialogs.h"

namespace veltro::cli {

namespace {
constexpr const char* kCommand = "clone";
}  // namespace

// Reads one radio and writes what it holds to the others. Every write keeps
// the identity of the radio it writes, so each target stays itself.
int RunClone(const Words& words) {
  std::string error;
  const auto args = Args::Parse(words, {"--from", "--to", "--password"}, {"--yes", "--verify"}, error);
  if (!args) return UsageError(error, kCommand);
  if (!args->positional().empty()) return UsageError("unexpected argument " + args->positional().front(), kCommand);
  const auto from = args->Value("--from");
  // Values is checked because Value alone returns only the last of several --from words.
  if (!from || from->empty() || args->Values("--from").size() != 1)
    return UsageError("one source radio (--from DEV) is expected", kCommand);
  RadioOptions source;
  source.port = *from;
  source.ports = {*from};
  source.yes = args->Flag("--yes");
  if (const auto password = args->Value("--password")) {
    // The length is checked on the typed text, before PasswordFromDialogText converts it.
    if (password->size() > 4) return UsageError("a radio password has at most 4 characters", kCommand);
    source.password = core::PasswordFromDialogText(*password);
  }
  // The copy carries --yes and the password over, so every target is opened with the source's
  // password.
  RadioOptions targets = source;
  targets.ports = args->Values("--to");
  if (targets.ports.empty()) return UsageError("at least one target radio (--to DEV) is expected", kCommand);
  for (std::size_t i = 0; i < targets.ports.size(); ++i) {
    // Each port is compared with every earlier one, so "--to A --to B --to A" fails at the third.
    if (targets.ports[i].empty() || targets.ports[i] == *from)
      return UsageError("a target radio must be another port than the source", kCommand);
    for (std::size_t j = 0; j < i; ++j) {
      if (targets.ports[j] == targets.ports[i])
        return UsageError("port " + targets.ports[i] + " is given twice", kCommand);
    }
  }
  // port is set to the last target; ports still lists every one.
  targets.port = targets.ports.back();

  CliEnvironment env;
  StartFromNewDocument(env);
  core::LinkMemory memory;
  // A failed read returns 1 before any target is written.
  if (!RunRadioSession(env, memory, source, core::LinkOperation::Read)) return 1;
  core::ApplyReadImage(env.ws);
  std::fprintf(stderr, "read %s; writing it to %zu radios\n", Printable(*from).c_str(), targets.ports.size());
  return RunFleet(env, targets, core::LinkOperation::Write, args->Flag("--verify"));
}

}  // namespace veltro::cli
