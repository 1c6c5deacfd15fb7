#pragma once
// The command line of veltro-radiosim.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/fault_plan.h"
#include "sim/sim_memory.h"

namespace veltro::sim {

struct SimOptions {
  std::string linkPath;
  std::string imagePath;
  std::string savePath;
  std::string infoPath;
  std::string logPath;
  std::optional<std::string> password;
  std::optional<std::string> serialNumber;
  Identity identity;
  bool echo = true;
  bool pace = false;
  FaultPlan faults;
  int corruptStore = -1;  // block address stored damaged; -1: none
  std::uint32_t seed = 1;
  bool help = false;
};

// nullopt with error set for a bad command line.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& words, std::string& error);

const char* SimHelpText();

}  // namespace veltro::sim
