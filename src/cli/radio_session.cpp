/*
 * Carries out one radio session from the command line. ReadRadioOptions checks the --port,
 * --password, --trace and --yes words, and DeviceOf turns a port word into a device.
 * RunRadioSession builds a SessionRunner that gets unattended answers, no password dialog and a
 * progress printer on stderr, then runs the operation. InterruptGuard turns SIGINT and SIGTERM
 * into a flag that a 50 ms timer on the event loop checks, so the cancel runs outside the signal
 * handler. OutcomeText makes the single failure line from a session outcome.
 */
#include "cli/radio_session.h"

#include <signal.h>

#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <optional>

#include "core/link/session_dialogs.h"
#include "core/link/unattended.h"
#include "platform/serial_ports.h"
#include "platform/session_runner.h"

namespace veltro::cli {

namespace {

constexpr int kProgressCaption = 9026;  // + operation: 9027 read, 9028 write

class ProgressPrinter : public core::SessionObserver {
 public:
  explicit ProgressPrinter(const CliEnvironment& env) : env_(env) {}
  // Called when an operation starts: the caption is message kProgressCaption plus the operation's
  // value, and printed_ goes back to -1 so the 0% line prints again for each operation.
  void ShowProgress(core::LinkOperation operation) override {
    caption_ = env_.Message(kProgressCaption + static_cast<int>(operation));
    printed_ = -1;
    SetProgress(0);
  }
  void SetProgress(int percent) override {
    // A line per tenth keeps a log readable.
    const int step = percent / 10 * 10;
    // Only a tenth above the last printed one prints: 37 after 30 gives step 30 and is skipped, 42
    // gives 40 and a line; repeated or falling percentages print nothing.
    if (step <= printed_) return;
    printed_ = step;
    std::fprintf(stderr, "%s: %d%%\n", caption_.c_str(), step);
  }
  void CloseProgress() override {}
  void SessionFinished(const core::SessionOutcome&) override {}

 private:
  const CliEnvironment& env_;
  std::string caption_;
  int printed_ = -1;
};

}  // namespace

// Every --port is checked in order against the earlier ones, so "a b a" fails at the third word;
// the comparison is on the words as typed, so a port number and its device path are not seen as
// the same port.
std::string ReadRadioOptions(const Args& args, RadioOptions& options) {
  options.ports = args.Values("--port");
  if (options.ports.empty()) return "the serial device (--port DEV) is missing";
  for (std::size_t i = 0; i < options.ports.size(); ++i) {
    if (options.ports[i].empty()) return "the serial device (--port DEV) is missing";
    for (std::size_t j = 0; j < i; ++j) {
      if (options.ports[j] == options.ports[i]) return "port " + options.ports[i] + " is given twice";
    }
  }
  // The last --port is the one RunRadioSession uses.
  options.port = options.ports.back();
  if (const auto password = args.Value("--password")) {
    // The length is checked on the text as typed, before PasswordFromDialogText converts it.
    if (password->size() > 4) return "a radio password has at most 4 characters";
    options.password = core::PasswordFromDialogText(*password);
  }
  if (const auto trace = args.Value("--trace")) {
    // A trace file belongs to one session, so --trace with several ports is a usage error.
    if (options.ports.size() > 1) return "--trace works with one --port only";
    options.tracePath = *trace;
  }
  options.yes = args.Flag("--yes");
  return {};
}

std::string OutcomeText(const CliEnvironment& env, const core::SessionOutcome& outcome) {
  core::Prompt prompt;
  prompt.textId = outcome.messageId;
  prompt.text = outcome.text;
  // An outcome with neither a message id nor a text is reported as a cancel.
  if (outcome.text.empty() && outcome.messageId == 0) return "the session with the radio was cancelled";
  std::string line = env.PromptText(prompt);
  const int id = outcome.messageId;
  // A confirmation given only by its id gets the hint that --yes would have answered it.
  if (outcome.text.empty() && core::UnattendedPrompter::IsConfirmation(id))
    line += " (not confirmed: add --yes to answer OK)";
  return line;
}

namespace {

// Set only by the signal handler and cleared by each new InterruptGuard; volatile sig_atomic_t is
// the type a handler may write.
volatile std::sig_atomic_t interruptRequested = 0;
void RequestInterrupt(int) {
  interruptRequested = 1;
}

}  // namespace

struct InterruptGuard::Impl {
  QTimer poll;
  struct sigaction oldInt {};
  struct sigaction oldTerm {};
};

InterruptGuard::InterruptGuard(std::function<void()> cancel) : impl_(std::make_unique<Impl>()) {
  // Clearing first keeps an interrupt seen by an earlier guard from cancelling this session. The
  // handler only sets the flag, and the timer calls cancel every 50 ms from the event loop, so
  // cancel runs only while the loop turns.
  interruptRequested = 0;
  struct sigaction action {};
  action.sa_handler = RequestInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &impl_->oldInt);
  sigaction(SIGTERM, &action, &impl_->oldTerm);
  impl_->poll.setInterval(50);
  QObject::connect(&impl_->poll, &QTimer::timeout, [cancel = std::move(cancel)] {
    if (interruptRequested) cancel();
  });
  impl_->poll.start();
}

InterruptGuard::~InterruptGuard() {
  // Puts back the handlers saved by the constructor, so signals after the session act as before.
  sigaction(SIGINT, &impl_->oldInt, nullptr);
  sigaction(SIGTERM, &impl_->oldTerm, nullptr);
}

bool InterruptGuard::interrupted() const {
  return interruptRequested != 0;
}

std::optional<std::string> DeviceOf(const std::string& port) {
  // Only one or two digits count as a port number: 3 or 12 are looked up, while 123 or a device
  // path are used as given.
  const bool number = !port.empty() && port.size() <= 2 &&
                      std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!number) return port;
  return platform::DeviceOfPortNumber(std::stoi(port));
}

bool RunRadioSession(CliEnvironment& env, core::LinkMemory& memory, const RadioOptions& options,
                     core::LinkOperation operation) {
  const auto device = DeviceOf(options.port);
  // A number with no matching device stops the run before any session starts.
  if (!device) {
    FailWith(env, 9003, "there is no serial port number " + options.port + "; veltro-cli ports lists them");
    return false;
  }
  // Assigned even when empty, so a password left in the memory from an earlier session is
  // replaced.
  memory.ProgramPassword = options.password;
  // Each prompt that --yes answers is noted on stderr.
  core::UnattendedPrompter prompter(options.yes, [&env](const core::Prompt& prompt) {
    std::fprintf(stderr, "note: %s (OK by --yes)\n", env.PromptText(prompt).c_str());
  });
  core::NoPasswordDialog passwordDialog;
  core::NoHandover handover;
  ProgressPrinter progress(env);
  platform::SessionRunner runner(
      {env.ws, memory, prompter, progress, passwordDialog, handover, env.english, env.versions});
  runner.SetDevice(*device);
  std::string error;
  // A trace file that cannot be opened fails the run before the radio is used.
  if (!options.tracePath.empty() && !runner.OpenTrace(options.tracePath, error)) {
    FailWithText("cannot write the trace: " + error);
    return false;
  }
  // The guard lives until the function returns, so it covers Run; cancel only acts while the
  // session is still running.
  InterruptGuard interrupt([&runner] {
    if (runner.session().IsRunning()) runner.session().Cancel();
  });
  const core::SessionOutcome outcome = runner.Run(operation);
  // A trace that could not be written is only a warning; the session outcome alone decides the
  // result.
  if (const std::string traceError = runner.CloseTrace(); !traceError.empty())
    std::fprintf(stderr, "warning: the trace was not written: %s\n", Printable(traceError).c_str());
  if (!outcome.success) {
    // An empty outcome after a signal is reported as an interruption rather than as a cancel.
    const bool interrupted = interrupt.interrupted() && outcome.messageId == 0 && outcome.text.empty();
    std::string line = interrupted ? "interrupted: the session with the radio was ended." : OutcomeText(env, outcome);
    if (core::LeftPartialConfiguration(outcome)) line.append(" ").append(env.Message(core::kMsgPartialConfiguration));
    FailWithText(line);
    return false;
  }
  // A successful session may still carry a message, which is printed on stderr without failing.
  if (outcome.messageId != 0) std::fprintf(stderr, "%s\n", OutcomeText(env, outcome).c_str());
  return true;
}

}  // namespace veltro::cli
