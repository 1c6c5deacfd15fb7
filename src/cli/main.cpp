// veltro-cli: the radio programming tool from a command line.
#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "cli/commands.h"

namespace {

struct Command {
  const char* name;
  int (*run)(const veltro::cli::Words&);
  const char* usage;
};

constexpr Command kCommands[] = {
    {"new", veltro::cli::RunNew, "new -o OUT.dat [--band CODE]"},
    {"encode", veltro::cli::RunEncode, "encode DOC.dat -o IMAGE.bin"},
    {"decode", veltro::cli::RunDecode, "decode IMAGE.bin -o OUT.dat [--base DOC.dat]"},
    {"show", veltro::cli::RunShow, "show DOC.dat [--json]"},
    {"set", veltro::cli::RunSet, "set DOC.dat CHANNEL FIELD VALUE [--use-offset] | set DOC.dat settings FIELD VALUE"},
    {"read", veltro::cli::RunRead,
     "read --port DEV -o OUT.dat [--image IMG] [--password PW] [--base DOC.dat] [--yes] [--trace FILE]"},
    {"write", veltro::cli::RunWrite, "write --port DEV DOC.dat [--password PW] [--yes] [--trace FILE]"},
    {"info", veltro::cli::RunInfo, "info --port DEV [--json] [--trace FILE]"},
    {"ports", veltro::cli::RunPorts, "ports"},
    {"export", veltro::cli::RunExport, "export DOC.dat -o FILE.csv [--all-fields]"},
    {"import", veltro::cli::RunImport, "import DOC.dat FILE.csv [--dry-run] [--json]"},
};

void PrintUsage(std::FILE* out) {
  std::fputs("Usage: veltro-cli COMMAND ...\n\nCommands:\n", out);
  for (const auto& command : kCommands) std::fprintf(out, "  veltro-cli %s\n", command.usage);
  std::fputs("\nExit status: 0 success, 1 failure (the reason on stderr), 2 usage error.\n", out);
}

// What a command printed must have reached its destination: a listing cut
// short by a full disk or a closed pipe is a failure, not a success.
int CheckedExit(int status) {
  errno = 0;
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  const int error = errno;
  std::fprintf(stderr, "veltro-cli: cannot write the output: %s\n", error != 0 ? std::strerror(error) : "write error");
  return status == 0 ? 1 : status;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) {
    PrintUsage(stderr);
    return 2;
  }
  const std::string_view name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    PrintUsage(stdout);
    return CheckedExit(0);
  }
  const veltro::cli::Words words(argv + 2, argv + argc);
  for (const auto& command : kCommands) {
    if (name == command.name) return CheckedExit(command.run(words));
  }
  std::fprintf(stderr, "veltro-cli: unknown command '%s'\n", argv[1]);
  PrintUsage(stderr);
  return 2;
}
