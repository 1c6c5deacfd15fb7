#pragma once
#include <string>

namespace veltro::platform {

// The program folder: VELTRO_HOME when set, else the executable's folder.
std::string ProgramFolder();
// Its parent, which holds Version.ini and language/mysetup.ini.
std::string RootFolder();

}  // namespace veltro::platform
