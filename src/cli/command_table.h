#pragma once
// Every command of veltro-cli with its usage and its help: the one place they
// are written. A new command gets its entry in command_table.cpp and nowhere
// else; its usage errors and `veltro-cli COMMAND --help` come from there.
#include <span>
#include <string>
#include <string_view>

#include "cli/commands.h"

namespace veltro::cli {

struct Command {
  const char* name;
  int (*run)(const Words&);
  // One form of the command a line, without "veltro-cli ".
  const char* usage;
  // What `veltro-cli COMMAND --help` prints below the usage.
  const char* help = "";
};

std::span<const Command> Commands();
// nullptr for a name that is no command.
const Command* FindCommand(std::string_view name);

// The usage forms of a command, one a line: the first after firstPrefix,
// the others after otherPrefix ("Usage: veltro-cli new ..." and its
// continuation lines aligned below it).
std::string UsageLines(const Command& command, std::string_view firstPrefix, std::string_view otherPrefix);

}  // namespace veltro::cli
