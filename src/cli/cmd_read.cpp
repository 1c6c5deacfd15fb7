#include <cstdio>

#include "cli/commands.h"

namespace veltro::cli {

int RunRead(const Words&) {
  std::fputs("veltro-cli read: not built yet\n", stderr);
  return 1;
}

}  // namespace veltro::cli
