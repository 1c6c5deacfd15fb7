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
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_gid == info.st_gid) facts.userListedInGroup = true;
  const int count = getgroups(0, nullptr);
  std::vector<gid_t> groups(count > 0 ? static_cast<std::size_t>(count) : 0);
  if (count > 0 && getgroups(count, groups.data()) == count) {
    for (const gid_t g : groups) facts.processInGroup |= g == info.st_gid;
  }
  facts.processInGroup |= getegid() == info.st_gid;
  return facts;
}

std::string DescribeOpenFailure(const std::string& device, const DeviceFacts& facts, OpenError error,
                                const std::string& otherText) {
  if (!facts.exists || error == OpenError::NotFound)
    return device + " does not exist: is the programming cable plugged in, and is this its device?";
  if (!facts.accessible) {
    std::string text = "permission denied on " + device;
    if (facts.group.empty() || facts.group == "root") return text + ": ask the administrator for access to it";
    text += ": the group \"" + facts.group + "\" grants access";
    if (facts.userListedInGroup && !facts.processInGroup)
      return text + "; you are in it, but this login started before you joined: log out and in again";
    const std::string user = facts.user.empty() ? "$USER" : facts.user;
    return text + "; join it (sudo usermod -aG " + facts.group + " " + user +
           ") and log in again, since a new login is needed before it takes effect";
  }
  if (error == OpenError::Permission) return device + " is busy: another program is using it (close it and try again)";
  return otherText.empty() ? device + " cannot be opened" : device + ": " + otherText;
}

}  // namespace veltro::platform
