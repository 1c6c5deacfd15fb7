#pragma once
// One function per command, each in its own cmd_<name>.cpp. A command
// returns the exit status: 0 success, 1 failure (one line on stderr), 2 usage.
#include <string>
#include <vector>

namespace veltro::cli {

using Words = std::vector<std::string>;

int RunNew(const Words& words);
int RunEncode(const Words& words);
int RunDecode(const Words& words);
int RunShow(const Words& words);
int RunSet(const Words& words);
int RunRead(const Words& words);
int RunWrite(const Words& words);
int RunInfo(const Words& words);
int RunPorts(const Words& words);
int RunExport(const Words& words);
int RunImport(const Words& words);
int RunPrint(const Words& words);
int RunHex(const Words& words);
int RunDiff(const Words& words);
int RunClone(const Words& words);

}  // namespace veltro::cli
