/*
 * Explains a failed serial open. GatherDeviceFacts stats the device and reads the user and group
 * databases to learn whether this process may read and write it, which group owns it, and whether
 * the user belongs to that group on paper and in the running process. DiagnoseOpenFailure maps
 * those facts and the open error to one problem kind, checked in a fixed order.
 */
#include "platform/port_access.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace veltro::platform {

DeviceFacts GatherDeviceFacts(const std::string& device) {
  DeviceFacts facts;
  struct stat info {};
  if (stat(device.c_str(), &info) != 0) {
    facts.exists = false;
    return facts;
  }
  facts.accessible = access(device.c_str(), R_OK | W_OK) == 0;
  if (const passwd* pw = getpwuid(getuid())) facts.user = pw->pw_name;
  if (const group* gr = getgrgid(info.st_gid)) {
    facts.group = gr->gr_name;
    for (char** member = gr->gr_mem; member && *member; ++member) {
      if (facts.user == *member) facts.userListedInGroup = true;
    }
  }
  // A user whose primary group owns the device also counts as listed, because the member list
  // checked above may not name them.
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_gid == info.st_gid) facts.userListedInGroup = true;
  const int count = getgroups(0, nullptr);
  std::vector<gid_t> groups(count > 0 ? static_cast<std::size_t>(count) : 0);
  if (count > 0 && getgroups(count, groups.data()) == count) {
    for (const gid_t g : groups) facts.processInGroup |= g == info.st_gid;
  }
  facts.processInGroup |= getegid() == info.st_gid;
  return facts;
}

core::PortProblem DiagnoseOpenFailure(const std::string& device, const DeviceFacts& facts, OpenError error,
                                      const std::string& otherText) {
  using Kind = core::PortProblem::Kind;
  core::PortProblem problem;
  problem.device = device;
  problem.group = facts.group;
  problem.user = facts.user;
  if (device.empty()) {
    problem.kind = Kind::NoDevice;
  } else if (!facts.exists || error == OpenError::NotFound) {
    problem.kind = Kind::Missing;
  } else if (!facts.accessible) {
    if (facts.group.empty() || facts.group == "root") {
      problem.kind = Kind::NoAccess;
    } else {
      // Listed in the database but not carried by this process means the group was joined after
      // login, so logging in again grants access; otherwise the user must join the group first.
      problem.kind =
          facts.userListedInGroup && !facts.processInGroup ? Kind::NoAccessLogInAgain : Kind::NoAccessJoinGroup;
    }
  } else if (error == OpenError::Permission) {
    // Readable and writable, yet refused: another program holds it.
    problem.kind = Kind::Busy;
  } else {
    problem.kind = Kind::Other;
    problem.detail = otherText;
  }
  return problem;
}

}  // namespace veltro::platform
