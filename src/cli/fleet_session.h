#pragma once
// Several radios at once for read, write, info and clone: one session per
// port, a result line on stdout per radio as it finishes, progress on
// stderr, and the ports that failed named at the end.
#include <functional>
#include <string>
#include <vector>

#include "cli/cli_environment.h"
#include "cli/radio_session.h"
#include "platform/fleet_runner.h"

namespace veltro::cli {

// What happens with a radio that succeeded, before its line is printed
// (saving the document it held, printing its information): "" when that
// worked too, else why not.
using AfterSuccess = std::function<std::string(platform::FleetRunner& fleet, int radio)>;

// Prints what a radio told (its information) below its result line.
using Details = std::function<void(platform::FleetRunner& fleet, int radio)>;

// Runs `operation` on every port of options.ports, starting from env.ws.
// Returns the exit status: 0 when every radio succeeded, 1 otherwise.
int RunFleet(CliEnvironment& env, const RadioOptions& options, core::LinkOperation operation, bool verify,
             const AfterSuccess& afterSuccess = {}, const Details& details = {});

}  // namespace veltro::cli
