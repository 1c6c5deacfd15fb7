#pragma once
#include "core/common/process_starter.h"

namespace veltro::platform {

// Starts another program as a detached process (a handover to another
// installed version); nothing waits for it.
class QtProcessStarter : public core::ProcessStarter {
 public:
  bool Start(const std::string& programPath) override;
};

}  // namespace veltro::platform
