#pragma once
// What read, write and info share: the options every radio command takes,
// the command line's answers to the session's questions, progress on stderr,
// and the one line that says why a session failed.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_args.h"
#include "cli/cli_environment.h"
#include "core/link/link_memory.h"
#include "core/link/session_observer.h"

namespace veltro::cli {

struct RadioOptions {
  std::string port;                // the last --port
  std::vector<std::string> ports;  // every --port, in order (several radios at once)
  std::string password;
  std::string tracePath;
  bool yes = false;
};

// Reads --port, --password, --trace and --yes; "" on success, else the usage
// problem (a port given twice, --trace with several ports).
std::string ReadRadioOptions(const Args& args, RadioOptions& options);

// Runs one session against the radio on options.port. On failure the reason
// has been printed (one line) and the result is false.
bool RunRadioSession(CliEnvironment& env, core::LinkMemory& memory, const RadioOptions& options,
                     core::LinkOperation operation);

// The device of a --port word: a device path, or a port number 1..16 as
// `veltro-cli ports` lists them (nullopt when there is no such number).
std::optional<std::string> DeviceOf(const std::string& port);

// Ctrl+C (or SIGTERM) while radios are busy calls `cancel` (from the event
// loop), so every radio gets its end frame and every port is closed.
// Restores the previous handlers when it goes.
class InterruptGuard {
 public:
  explicit InterruptGuard(std::function<void()> cancel);
  ~InterruptGuard();
  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;
  bool interrupted() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The failure line for a session outcome.
std::string OutcomeText(const CliEnvironment& env, const core::SessionOutcome& outcome);

}  // namespace veltro::cli
