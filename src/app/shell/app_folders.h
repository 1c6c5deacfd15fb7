#pragma once
// Where the program finds its files. Two layouts:
//  - portable (build tree, unpacked archive): the program folder is the
//    executable's folder (VELTRO_HOME overrides it), the root folder its
//    parent; both are writable and hold the settings stores themselves;
//  - installed (<prefix>/bin/veltro-cps with <prefix>/share/veltro-cps/):
//    read-only data comes from share/veltro-cps/program (the program folder)
//    and share/veltro-cps (the root folder); when they cannot be written the
//    stores live in the per-user configuration folder instead.
#include <string>

namespace veltro::app {

struct AppFolders {
  std::string program;    // language/, Init/, PIC/, help/, StartE.jpg, TestData.ini
  std::string root;       // Version.ini; the handover folders of other versions
  std::string store;      // Setting.ini, Habit.ini, BatchFun.ini
  std::string setupRoot;  // language/mysetup.ini below it
  // Per-user data (read backups and the like); always writable.
  std::string userData;
};

// The folders of this run, from VELTRO_HOME or the executable's place.
AppFolders ResolveAppFolders();

// Portable layout for a given program folder (tests use a temporary copy).
AppFolders PortableFolders(const std::string& programFolder);

}  // namespace veltro::app
