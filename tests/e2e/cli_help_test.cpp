// Help on the command line: every command listed by `veltro-cli --help`
// answers `veltro-cli COMMAND --help` with its own usage on stdout and exit
// status 0, and does nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/cli_process.h"
#include "support/test_support.h"

namespace veltro::test {
namespace {

// The command names of the overview ("  veltro-cli NAME ...").
std::vector<std::string> ListedCommands() {
  std::vector<std::string> names;
  const std::string prefix = "  veltro-cli ";
  for (const std::string& line : Lines(RunCli({"--help"}).out)) {
    if (line.rfind(prefix, 0) != 0) continue;
    const std::string rest = line.substr(prefix.size());
    names.push_back(rest.substr(0, rest.find(' ')));
  }
  return names;
}

TEST(CliHelp, EveryCommandDescribesItself) {
  const std::vector<std::string> commands = ListedCommands();
  ASSERT_GE(commands.size(), 9u);
  for (const std::string& name : commands) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {name, "--help"}, {name, "-h"}, {"help", name}, {name, "x.dat", "--port", "/dev/null", "--help"}}) {
      SCOPED_TRACE(args.front() + " " + args[1]);
      const ProcessResult run = RunCli(args);
      EXPECT_EQ(run.exitCode, 0) << run.err;
      EXPECT_EQ(run.out.rfind("Usage: veltro-cli " + name, 0), 0u) << run.out;
      // More than the usage line: what the command does.
      EXPECT_GE(Lines(run.out).size(), 4u) << run.out;
      EXPECT_EQ(run.err, "");
    }
  }
}

TEST(CliHelp, HelpRunsNothing) {
  TempDir dir;
  const std::string out = dir.File("new.dat");
  EXPECT_EQ(RunCli({"new", "-o", out, "--help"}).exitCode, 0);
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(CliHelp, UnknownCommandIsAUsageError) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"help", "fly"}, {"fly", "--help"}}) {
    const ProcessResult run = RunCli(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("unknown command 'fly'"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace veltro::test
