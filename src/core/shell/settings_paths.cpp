/*
 * Builds the path of each settings and language file by joining a folder with a fixed relative
 * name. The setup file hangs off the root folder, the others off the program folder.
 */
#include "core/shell/settings_paths.h"

namespace veltro::core {

namespace {
std::string Join(const std::string& folder, const std::string& name) {
  // An empty folder yields the bare relative name.
  if (folder.empty()) return name;
  const char last = folder.back();
  // A trailing slash or backslash is not doubled: "/opt/app" and "/opt/app/" both give
  // "/opt/app/Setting.ini".
  return (last == '/' || last == '\\') ? folder + name : folder + "/" + name;
}
}  // namespace

std::string SetupFilePath(const std::string& rootFolder) {
  return Join(rootFolder, "language/mysetup.ini");
}
std::string FeatureFlagFilePath(const std::string& programFolder) {
  return Join(programFolder, "Setting.ini");
}
std::string HabitFilePath(const std::string& programFolder) {
  return Join(programFolder, "Habit.ini");
}
std::string BatchFunFilePath(const std::string& programFolder) {
  return Join(programFolder, "BatchFun.ini");
}
std::string WindowPlaceFilePath(const std::string& programFolder) {
  return Join(programFolder, "Window.ini");
}
std::string LanguageFilePath(const std::string& programFolder, LanguageId id) {
  // For example "language/english.ini" under the program folder.
  return Join(programFolder, "language/" + LanguageFileName(id));
}

}  // namespace veltro::core
