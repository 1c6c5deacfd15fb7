/*
 * Runs one link operation on several radios at once through the platform fleet runner, and reports
 * to the console. RunFleet builds the job from the options and adds one radio per port. It then
 * connects handlers for the progress and per-radio finish signals, and runs the fleet, with an
 * interrupt cancelling it. Each finished radio prints one result line, and an optional callback
 * can turn a link success into a failure, such as a save that fails. The exit status is 0 only
 * when no radio failed.
 */
#include "cli/fleet_session.h"

#include <cstdio>

#include "core/link/fleet_report.h"

namespace veltro::cli {

namespace {

constexpr int kProgressCaption = 9026;  // + operation: 9027 read, 9028 write

// "Write /dev/pts/3: 40%" for every tenth of every radio.
class FleetProgress {
 public:
  FleetProgress(const CliEnvironment& env, platform::FleetRunner& fleet, core::LinkOperation operation)
      : caption_(env.Message(kProgressCaption + static_cast<int>(operation))),
        fleet_(fleet),
        printed_(static_cast<std::size_t>(fleet.size()), -1) {}
  void Show(int radio, int percent) {
    // Progress is rounded down to tenths, so 37% and 39% print a single "30%" line. printed_
    // starts at -1 so that 0% is shown once.
    const int step = percent / 10 * 10;
    int& printed = printed_[static_cast<std::size_t>(radio)];
    if (step <= printed) return;
    printed = step;
    std::fprintf(stderr, "%s %s: %d%%\n", caption_.c_str(), Printable(fleet_.port(radio)).c_str(), step);
  }

 private:
  std::string caption_;
  platform::FleetRunner& fleet_;
  std::vector<int> printed_;
};

}  // namespace

int RunFleet(CliEnvironment& env, const RadioOptions& options, core::LinkOperation operation, bool verify,
             const AfterSuccess& afterSuccess, const Details& details) {
  platform::FleetJob job;
  job.operation = operation;
  job.verify = verify;
  job.confirmed = options.yes;
  job.password = options.password;
  platform::FleetRunner fleet(env.ws, env.english, env.versions, job,
                              [&env](const core::SessionOutcome& outcome) { return OutcomeText(env, outcome); });
  for (const std::string& port : options.ports) {
    const auto device = DeviceOf(port);
    // An unknown port ends the command before any radio is started.
    if (!device) {
      return FailWith(env, 9003, "there is no serial port number " + port + "; veltro-cli ports lists them");
    }
    fleet.AddRadio(port, *device);
  }

  FleetProgress progress(env, fleet, operation);
  std::vector<std::string> failed;
  QObject::connect(&fleet, &platform::FleetRunner::progress, [&](int radio, int percent) {
    if (operation != core::LinkOperation::ReadInfo) progress.Show(radio, percent);
  });
  QObject::connect(&fleet, &platform::FleetRunner::radioFinished, [&](int radio) {
    const platform::FleetRadioResult& result = fleet.result(radio);
    std::string failure = result.failure;
    // afterSuccess runs only after a successful link. A non-empty text it returns marks that radio
    // as failed and becomes its failure reason.
    if (result.success && afterSuccess) failure = afterSuccess(fleet, radio);
    const bool success = result.success && failure.empty();
    if (!success) failed.push_back(fleet.port(radio));
    const std::string line = core::RadioResultLine(fleet.port(radio), fleet.identity(radio), success, failure);
    std::printf("%s\n", Printable(line).c_str());
    if (success && details) details(fleet, radio);
    // Flushed so each result line appears as its radio finishes, not at exit.
    std::fflush(stdout);
  });
  InterruptGuard interrupt([&fleet] { fleet.Cancel(); });
  fleet.Run();

  if (failed.empty()) return 0;
  std::string names;
  // The failed ports are joined with commas in the order they finished. For example, "2 of 3
  // radios failed: A, C".
  for (const std::string& port : failed) names += (names.empty() ? "" : ", ") + port;
  const std::string count = std::to_string(failed.size()) + " of " + std::to_string(fleet.size());
  return FailWithText(count + " radios failed: " + names);
}

}  // namespace veltro::cli
