#pragma once
// What read, write and info share: the options every radio command takes,
// the command line's answers to the session's questions, progress on stderr,
// and the one line that says why a session failed.
#include <string>

#include "cli/cli_args.h"
#include "cli/cli_environment.h"
#include "core/link/link_memory.h"
#include "core/link/session_observer.h"

namespace veltro::cli {

struct RadioOptions {
  std::string port;
  std::string password;
  std::string tracePath;
  bool yes = false;
};

// Reads --port, --password, --trace and --yes; "" on success, else the usage problem.
std::string ReadRadioOptions(const Args& args, RadioOptions& options);

// Runs one session against the radio on options.port. On failure the reason
// has been printed (one line) and the result is false.
bool RunRadioSession(CliEnvironment& env, core::LinkMemory& memory, const RadioOptions& options,
                     core::LinkOperation operation);

// The failure line for a session outcome.
std::string OutcomeText(const CliEnvironment& env, const core::SessionOutcome& outcome);

}  // namespace veltro::cli
