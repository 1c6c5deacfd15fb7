#include <cstdio>

#include "cli/commands.h"

namespace veltro::cli {

int RunShow(const Words&) {
  std::fputs("veltro-cli show: not built yet\n", stderr);
  return 1;
}

}  // namespace veltro::cli
