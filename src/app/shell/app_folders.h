#pragma once
// The folders of a run of veltro-cps: the read-only data found from the
// executable, and the user's folders for what the program writes (see
// platform/folders.h for the layouts).
#include <string>

namespace veltro::app {

struct AppFolders {
  std::string program;    // language/, Init/, PIC/, help/, StartE.jpg, TestData.ini (read only)
  std::string root;       // Version.ini; the handover folders of other versions (read only)
  std::string store;      // Setting.ini, Habit.ini, BatchFun.ini
  std::string setupRoot;  // language/mysetup.ini below it
  std::string userData;   // read backups and the like
};

// The folders of this run: the data beside or above the executable, the
// stores in VELTRO_HOME, the portable folder or the XDG folders.
AppFolders ResolveAppFolders();

// A portable folder install around a given program folder, everything kept
// in it (tests use a temporary copy).
AppFolders PortableFolders(const std::string& programFolder);

}  // namespace veltro::app
