#include <cstdio>

#include "cli/commands.h"

namespace veltro::cli {

int RunWrite(const Words&) {
  std::fputs("veltro-cli write: not built yet\n", stderr);
  return 1;
}

}  // namespace veltro::cli
