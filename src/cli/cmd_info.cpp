#include <cstdio>

#include "cli/commands.h"

namespace veltro::cli {

int RunInfo(const Words&) {
  std::fputs("veltro-cli info: not built yet\n", stderr);
  return 1;
}

}  // namespace veltro::cli
