#pragma once
// Runs the built programs (veltro-cli, veltro-radiosim, ...) as processes for
// the end-to-end tests: arguments, extra environment, a time limit, and the
// exit code with everything written to stdout and stderr.
#include <map>
#include <string>
#include <vector>

namespace veltro::test {

struct ProcessResult {
  bool started = false;
  bool finished = false;  // false when the time limit ran out (the process was killed)
  int exitCode = -1;      // valid when finished normally
  std::string out;
  std::string err;
};

// VELTRO_BIN (the program folder of the build) and VELTRO_SOURCE (the repository).
std::string BinFolder();
std::string SourceFolder();

// program: a path, or a name looked up in BinFolder(). env: variables set on
// top of this process's environment. stdinText is written and the input closed.
ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& env = {}, int timeoutMs = 30000,
                         const std::string& stdinText = "");

// veltro-cli with the given arguments.
ProcessResult RunCli(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {},
                     int timeoutMs = 30000);

// The text of a number in the built English language file; "" when missing.
std::string EnglishText(int number);
// What veltro-cli prints for a message: its English text, or "message N"
// while the language file lacks it.
std::string CliMessage(int number);

// The lines of a text, without their line ends; no trailing empty line.
std::vector<std::string> Lines(const std::string& text);

}  // namespace veltro::test
