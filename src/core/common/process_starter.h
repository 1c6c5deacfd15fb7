#pragma once
// Starting another program as a new process; the platform layer implements it.
#include <string>

namespace veltro::core {

class ProcessStarter {
 public:
  virtual ~ProcessStarter() = default;
  // Starts the program without waiting for it; false when it could not start.
  virtual bool Start(const std::string& programPath) = 0;
};

}  // namespace veltro::core
