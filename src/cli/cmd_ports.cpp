#include <cstdio>

#include "cli/commands.h"

namespace veltro::cli {

int RunPorts(const Words&) {
  std::fputs("veltro-cli ports: not built yet\n", stderr);
  return 1;
}

}  // namespace veltro::cli
