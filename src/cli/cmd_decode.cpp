#include <cstdio>

#include "cli/commands.h"

namespace veltro::cli {

int RunDecode(const Words&) {
  std::fputs("veltro-cli decode: not built yet\n", stderr);
  return 1;
}

}  // namespace veltro::cli
