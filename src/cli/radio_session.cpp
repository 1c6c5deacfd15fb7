#include "cli/radio_session.h"

#include <signal.h>

#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <optional>

#include "core/link/session_dialogs.h"
#include "platform/serial_ports.h"
#include "platform/session_runner.h"

namespace veltro::cli {

namespace {

constexpr int kConfirmRead = 9004;
constexpr int kConfirmWrite = 9005;
constexpr int kBandDiffers = 9014;
constexpr int kProgressCaption = 9026;  // + operation: 9027 read, 9028 write

// The command line's answers: the read and write confirmations and the
// band question are OK with --yes and refused without it; everything else
// (retry after no answer, switching program version) is declined, so the
// run ends with that message. Nothing is printed here but the band question
// answered by --yes (the user should know the bands differ); the one failure
// line comes from the outcome.
class SessionPrompter : public core::Prompter {
 public:
  SessionPrompter(const CliEnvironment& env, bool yes) : env_(env), yes_(yes) {}
  core::Answer Ask(const core::Prompt& prompt) override {
    switch (prompt.buttons) {
      case core::Buttons::Ok:
        return core::Answer::Ok;
      case core::Buttons::YesNo:
      case core::Buttons::YesNoCancel:
        return core::Answer::No;
      default:
        break;
    }
    const bool confirmable =
        prompt.textId == kConfirmRead || prompt.textId == kConfirmWrite || prompt.textId == kBandDiffers;
    if (!confirmable || !yes_) return core::Answer::Cancel;
    if (prompt.textId == kBandDiffers)
      std::fprintf(stderr, "note: %s (OK by --yes)\n", env_.PromptText(prompt).c_str());
    return core::Answer::Ok;
  }

 private:
  const CliEnvironment& env_;
  bool yes_;
};

// The radio's password cannot be typed here: --password is the only way.
class NoPasswordDialog : public core::PasswordDialog {
 public:
  void EditPassword(std::string&) override {}
};

// The version question is always answered No, so this is never asked.
class NoHandover : public core::VersionHandover {
 public:
  void HandOver(std::string_view) override {}
};

class ProgressPrinter : public core::SessionObserver {
 public:
  explicit ProgressPrinter(const CliEnvironment& env) : env_(env) {}
  void ShowProgress(core::LinkOperation operation) override {
    caption_ = env_.Message(kProgressCaption + static_cast<int>(operation));
    printed_ = -1;
    SetProgress(0);
  }
  void SetProgress(int percent) override {
    // A line per tenth keeps a log readable.
    const int step = percent / 10 * 10;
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

std::string ReadRadioOptions(const Args& args, RadioOptions& options) {
  const auto port = args.Value("--port");
  if (!port || port->empty()) return "the serial device (--port DEV) is missing";
  options.port = *port;
  if (const auto password = args.Value("--password")) {
    if (password->size() > 4) return "a radio password has at most 4 characters";
    options.password = core::PasswordFromDialogText(*password);
  }
  if (const auto trace = args.Value("--trace")) options.tracePath = *trace;
  options.yes = args.Flag("--yes");
  return {};
}

std::string OutcomeText(const CliEnvironment& env, const core::SessionOutcome& outcome) {
  core::Prompt prompt;
  prompt.textId = outcome.messageId;
  prompt.text = outcome.text;
  if (outcome.text.empty() && outcome.messageId == 0) return "the session with the radio was cancelled";
  std::string line = env.PromptText(prompt);
  const int id = outcome.messageId;
  if (outcome.text.empty() && (id == kConfirmRead || id == kConfirmWrite || id == kBandDiffers))
    line += " (not confirmed: add --yes to answer OK)";
  return line;
}

namespace {

volatile std::sig_atomic_t interruptRequested = 0;
void RequestInterrupt(int) {
  interruptRequested = 1;
}

// Ctrl+C (or SIGTERM) during a session ends it properly: the radio gets its
// end frame and leaves programming mode, the port is closed, nothing is
// written. Restores the previous handlers when the session is over.
class InterruptGuard {
 public:
  explicit InterruptGuard(core::Session& session) {
    interruptRequested = 0;
    struct sigaction action {};
    action.sa_handler = RequestInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &oldInt_);
    sigaction(SIGTERM, &action, &oldTerm_);
    poll_.setInterval(50);
    QObject::connect(&poll_, &QTimer::timeout, [&session] {
      if (interruptRequested && session.IsRunning()) session.Cancel();
    });
    poll_.start();
  }
  ~InterruptGuard() {
    sigaction(SIGINT, &oldInt_, nullptr);
    sigaction(SIGTERM, &oldTerm_, nullptr);
  }
  bool interrupted() const { return interruptRequested != 0; }

 private:
  QTimer poll_;
  struct sigaction oldInt_ {};
  struct sigaction oldTerm_ {};
};

// --port takes a device path, or a port number 1..16 as `veltro-cli ports`
// lists them.
std::optional<std::string> DeviceOf(const std::string& port) {
  const bool number = !port.empty() && port.size() <= 2 &&
                      std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!number) return port;
  return platform::DeviceOfPortNumber(std::stoi(port));
}
}  // namespace

bool RunRadioSession(CliEnvironment& env, core::LinkMemory& memory, const RadioOptions& options,
                     core::LinkOperation operation) {
  const auto device = DeviceOf(options.port);
  if (!device) {
    FailWith(env, 9003, "there is no serial port number " + options.port + "; veltro-cli ports lists them");
    return false;
  }
  memory.ProgramPassword = options.password;
  SessionPrompter prompter(env, options.yes);
  NoPasswordDialog passwordDialog;
  NoHandover handover;
  ProgressPrinter progress(env);
  platform::SessionRunner runner(
      {env.ws, memory, prompter, progress, passwordDialog, handover, env.english, env.versions});
  runner.SetDevice(*device);
  std::string error;
  if (!options.tracePath.empty() && !runner.OpenTrace(options.tracePath, error)) {
    FailWithText("cannot write the trace: " + error);
    return false;
  }
  InterruptGuard interrupt(runner.session());
  const core::SessionOutcome outcome = runner.Run(operation);
  if (const std::string traceError = runner.CloseTrace(); !traceError.empty())
    std::fprintf(stderr, "warning: the trace was not written: %s\n", Printable(traceError).c_str());
  if (!outcome.success) {
    const bool interrupted = interrupt.interrupted() && outcome.messageId == 0 && outcome.text.empty();
    std::string line = interrupted ? "interrupted: the session with the radio was ended." : OutcomeText(env, outcome);
    if (core::LeftPartialConfiguration(outcome)) line += " " + env.Message(core::kMsgPartialConfiguration);
    FailWithText(line);
    return false;
  }
  if (outcome.messageId != 0) std::fprintf(stderr, "%s\n", OutcomeText(env, outcome).c_str());
  return true;
}

}  // namespace veltro::cli
