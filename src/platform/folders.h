#pragma once
// Where the three programs find their files.
//
// Read-only installation data (language files, templates, pictures, help,
// Version.ini) is found relative to the executable, in one of two layouts:
//  - a folder install (the build tree, an unpacked archive): the data lies
//    beside the executable (<exe>/language, <exe>/Init, ...) and
//    Version.ini in the folder above;
//  - an installed prefix: <prefix>/bin/<exe> with the data in
//    <prefix>/share/veltro-cps/program and Version.ini in
//    <prefix>/share/veltro-cps.
//
// What the programs write for a user (settings stores, read backups) never
// goes beside the program: it lives in the user's XDG folders
// ($XDG_CONFIG_HOME/veltro-cps, $XDG_DATA_HOME/veltro-cps). VELTRO_HOME, when
// set, holds all of it instead (tests). A folder install with the marker file
// kPortableMarker beside the executable keeps it with the data, as a
// portable install on a memory stick wants.
#include <optional>
#include <string>

namespace veltro::platform {

inline constexpr const char* kPortableMarker = "veltro-cps.portable";

struct DataFolders {
  std::string program;  // language/, Init/, PIC/, help/, StartE.jpg, TestData.ini
  std::string root;     // Version.ini
};

// The data of the program whose executable lies in executableFolder; nullopt
// when neither layout holds it there.
std::optional<DataFolders> FindDataFolders(const std::string& executableFolder);

// The data of this program (QCoreApplication must exist). When it cannot be
// found, the executable's folder and its parent, so that every read fails
// with the file's name rather than somewhere else.
DataFolders ThisProgramData();

// Where a user's writable files go.
struct UserFolders {
  std::string store;      // Setting.ini, Habit.ini, BatchFun.ini
  std::string setupRoot;  // language/mysetup.ini below it
  std::string data;       // read backups, the demo radio's memory
};

// VELTRO_HOME when set; else the portable folder when data.program holds
// the marker; else the XDG folders.
UserFolders ResolveUserFolders(const DataFolders& data);

}  // namespace veltro::platform
