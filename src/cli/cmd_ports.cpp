/*
 * Implements the ports command. It takes no arguments or options. It lists the serial ports the
 * platform layer finds, under a heading, one line per port. When none are found it prints a hint
 * on stderr and still exits 0.
 */
#include <cstdio>
#include <string>

#include "cli/cli_args.h"
#include "cli/cli_environment.h"
#include "cli/commands.h"
#include "platform/serial_ports.h"

namespace veltro::cli {

namespace {
constexpr const char* kCommand = "ports";
}  // namespace

int RunPorts(const Words& words) {
  std::string error;
  const auto args = Args::Parse(words, {}, {}, error);
  if (!args) return UsageError(error, kCommand);
  if (!args->positional().empty()) return UsageError("unexpected argument " + args->positional().front(), kCommand);

  const auto ports = platform::ListSerialPorts();
  if (ports.empty()) {
    std::fputs("No serial ports found. Plug in the programming cable; any device path also works with --port.\n",
               stderr);
    return 0;
  }
  std::printf("%s\n", platform::PortListHeading().c_str());
  for (const auto& port : ports) std::printf("%s\n", platform::PortListLine(port).c_str());
  return 0;
}

}  // namespace veltro::cli
