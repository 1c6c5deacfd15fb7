// veltro-cli: the radio programming tool from a command line.
#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "cli/command_table.h"

namespace {

using veltro::cli::Command;
using veltro::cli::FindCommand;
using veltro::cli::UsageLines;

constexpr const char* kExitStatus = "Exit status: 0 success, 1 failure (the reason on stderr), 2 usage error.\n";

void PrintUsage(std::FILE* out) {
  std::fputs("Usage: veltro-cli COMMAND ...\n\nCommands:\n", out);
  for (const auto& command : veltro::cli::Commands())
    std::fputs(UsageLines(command, "  veltro-cli ", "  veltro-cli ").c_str(), out);
  std::fputs("\n'veltro-cli COMMAND --help' describes one command.\n", out);
  std::fputs(kExitStatus, out);
}

void PrintCommandHelp(const Command& command) {
  std::printf("%s\n%s\n%s", UsageLines(command, "Usage: veltro-cli ", "       veltro-cli ").c_str(), command.help,
              kExitStatus);
}

int UnknownCommand(const char* name) {
  std::fprintf(stderr, "veltro-cli: unknown command '%s'\n", name);
  PrintUsage(stderr);
  return 2;
}

bool AsksForHelp(const veltro::cli::Words& words) {
  return std::any_of(words.begin(), words.end(),
                     [](const std::string& word) { return word == "--help" || word == "-h"; });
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
  // Printing lays out text with fonts: the print command makes its own
  // application of the GUI library once its arguments are known.
  const bool printing = argc >= 2 && std::string_view(argv[1]) == "print";
  const std::unique_ptr<QCoreApplication> app = printing ? nullptr : std::make_unique<QCoreApplication>(argc, argv);
  if (argc < 2) {
    PrintUsage(stderr);
    return 2;
  }
  const std::string_view name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    // "veltro-cli help COMMAND" is "veltro-cli COMMAND --help".
    if (argc > 2) {
      const Command* command = FindCommand(argv[2]);
      if (!command) return UnknownCommand(argv[2]);
      PrintCommandHelp(*command);
      return CheckedExit(0);
    }
    PrintUsage(stdout);
    return CheckedExit(0);
  }
  const veltro::cli::Words words(argv + 2, argv + argc);
  if (const Command* command = FindCommand(name)) {
    if (AsksForHelp(words)) {
      PrintCommandHelp(*command);
      return CheckedExit(0);
    }
    return CheckedExit(command->run(words));
  }
  return UnknownCommand(argv[1]);
}
