#include <cstdio>
#include <string>

#include "cli/cli_args.h"
#include "cli/cli_environment.h"
#include "cli/commands.h"
#include "platform/serial_ports.h"

namespace veltro::cli {

namespace {
constexpr const char* kUsage = "ports";
}  // namespace

int RunPorts(const Words& words) {
  std::string error;
  const auto args = Args::Parse(words, {}, {}, error);
  if (!args) return UsageError(error, kUsage);
  if (!args->positional().empty()) return UsageError("unexpected argument " + args->positional().front(), kUsage);

  const auto ports = platform::ListSerialPorts();
  if (ports.empty()) {
    std::fputs("No serial ports found. Plug in the programming cable; any device path also works with --port.\n",
               stderr);
    return 0;
  }
  std::printf("%-4s %-20s %-11s %-24s %s\n", "PORT", "DEVICE", "USB ID", "MAKER", "DESCRIPTION");
  for (const auto& port : ports) {
    const std::string number = port.number > 0 ? std::to_string(port.number) : "-";
    const std::string usb = platform::UsbIdText(port);
    std::printf("%-4s %-20s %-11s %-24s %s", number.c_str(), port.device.c_str(), usb.empty() ? "-" : usb.c_str(),
                port.manufacturer.empty() ? "-" : port.manufacturer.c_str(),
                port.description.empty() ? "-" : port.description.c_str());
    if (!port.serialNumber.empty()) std::printf(" (serial %s)", port.serialNumber.c_str());
    std::printf("\n");
  }
  return 0;
}

}  // namespace veltro::cli
