#include <cstdio>

#include "cli/commands.h"

namespace veltro::cli {

int RunSet(const Words&) {
  std::fputs("veltro-cli set: not built yet\n", stderr);
  return 1;
}

}  // namespace veltro::cli
