#pragma once
// Habit.ini: the five user preferences as one 10-byte record of 16-bit
// little-endian Booleans (-1 true, 0 false) in the order PasteNoPrompt,
// PasteInsert, DeleteNoPrompt, DeleteShift, UseOffset.
#include <string>

#include "core/common/file_store.h"
#include "core/document/workspace.h"

namespace veltro::core {

inline constexpr std::size_t kPreferenceRecordSize = 10;

// Any nonzero 16-bit value reads as true.
Preferences ParseUserPreferences(const Bytes& record);
Bytes SerializeUserPreferences(const Preferences& prefs);

// A missing, empty, unreadable or wrongly sized file gives all false. (The
// caller also clears the channel clipboard flag at start-up.)
Preferences LoadUserPreferences(const FileStore& files, const std::string& path);
// A failed write leaves the file as it was; callers ignore the error.
Result<void> SaveUserPreferences(FileStore& files, const std::string& path, const Preferences& prefs);

// The paste / delete confirmation: how it was asked and how it was left.
enum class ConfirmMode { Paste = 1, Delete = 2 };
enum class ConfirmResult { Closed = 0, Yes = 1, No = 2 };

// Yes / No set PasteInsert (paste) or DeleteShift (delete) and take the
// "do not ask again" box into PasteNoPrompt or DeleteNoPrompt; closing the
// dialog otherwise changes nothing. Returns true when the preferences must
// now be saved.
bool ApplyConfirmAnswer(Preferences& prefs, ConfirmMode mode, ConfirmResult result, bool dontAskAgain);

}  // namespace veltro::core
