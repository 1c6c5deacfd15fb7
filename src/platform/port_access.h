#pragma once
// Why a serial device could not be opened: the device is missing (cable
// unplugged), busy (another program has it), or the user lacks permission
// (then: which group grants it, and whether a new login is needed after
// joining it). The words are the language file's (core/link/port_problem.h).
#include <string>

#include "core/link/port_problem.h"

namespace veltro::platform {

struct DeviceFacts {
  bool exists = true;
  bool accessible = true;          // read and write allowed for this process
  std::string group;               // the group owning the device ("dialout")
  std::string user;                // the login name
  bool userListedInGroup = false;  // the group database lists the user
  bool processInGroup = false;     // this login already carries the group
};

DeviceFacts GatherDeviceFacts(const std::string& device);

enum class OpenError { NotFound, Permission, Other };

// What to tell the user (see core::PortProblem): device "" is no device at
// all; otherText is the serial layer's own description, used when the facts
// explain nothing.
core::PortProblem DiagnoseOpenFailure(const std::string& device, const DeviceFacts& facts, OpenError error,
                                      const std::string& otherText);

}  // namespace veltro::platform
