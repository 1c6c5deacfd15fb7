#pragma once
// Why a serial port could not be opened, in words a radio user can act on,
// in the user's language: shown after message 9003. The platform finds the
// facts (see platform/port_access.h); the texts come from the language file.
#include <string>

#include "core/common/text_source.h"

namespace veltro::core {

struct PortProblem {
  enum class Kind {
    None,
    NoDevice,            // no device is present for the chosen port number
    Missing,             // the device does not exist (cable unplugged)
    Busy,                // another program has it open
    NoAccess,            // no permission, and no group to join
    NoAccessJoinGroup,   // no permission: the udev rule, or join the group
    NoAccessLogInAgain,  // in the group already, but this login is older
    Other,               // the serial layer's own words in detail
  };
  Kind kind = Kind::None;
  std::string device;
  std::string group;   // the group owning the device
  std::string user;    // the login name
  std::string detail;  // what the serial layer said (Other)
};

// The text of the problem with its blanks filled in; "" for None.
std::string DescribePortProblem(const TextSource& texts, const PortProblem& problem);

}  // namespace veltro::core
