#pragma once
// Where each settings store lies. The program folder holds the binary stores
// and the language files; the root folder (its parent) holds mysetup.ini,
// shared by all program versions installed side by side.
#include <string>

#include "core/shell/lang_text.h"

namespace veltro::core {

std::string SetupFilePath(const std::string& rootFolder);           // language/mysetup.ini
std::string FeatureFlagFilePath(const std::string& programFolder);  // Setting.ini
std::string HabitFilePath(const std::string& programFolder);        // Habit.ini
std::string BatchFunFilePath(const std::string& programFolder);     // BatchFun.ini
std::string WindowPlaceFilePath(const std::string& programFolder);  // Window.ini
std::string LanguageFilePath(const std::string& programFolder, LanguageId id);

}  // namespace veltro::core
