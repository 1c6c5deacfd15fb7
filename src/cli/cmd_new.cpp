#include <cstdio>

#include "cli/commands.h"

namespace veltro::cli {

int RunNew(const Words&) {
  std::fputs("veltro-cli new: not built yet\n", stderr);
  return 1;
}

}  // namespace veltro::cli
