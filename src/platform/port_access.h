#pragma once
// Why a serial device could not be opened, in words a radio user can act on:
// the device is missing (cable unplugged), busy (another program has it), or
// the user lacks permission (then: which group grants it, and that a new
// login is needed after joining it).
#include <string>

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

// The cause shown after message 9003. otherText: the serial layer's own
// description, used when the facts explain nothing.
std::string DescribeOpenFailure(const std::string& device, const DeviceFacts& facts, OpenError error,
                                const std::string& otherText);

}  // namespace veltro::platform
