#include <cstdio>

#include "cli/commands.h"

namespace veltro::cli {

int RunEncode(const Words&) {
  std::fputs("veltro-cli encode: not built yet\n", stderr);
  return 1;
}

}  // namespace veltro::cli
