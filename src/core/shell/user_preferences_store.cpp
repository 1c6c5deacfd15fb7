/*
 * Converts the five Boolean preferences to and from a fixed 10-byte record, and loads and saves
 * that record through ReadFixedRecord and ReplaceFixedRecord. RecordOrder is the one table both
 * directions index, so preference i always sits at bytes 2i and 2i+1. ApplyConfirmAnswer folds a
 * confirmation dialog's answer into the preferences and tells the caller whether to save.
 */
#include "core/shell/user_preferences_store.h"

#include <array>

#include "core/shell/fixed_record.h"

namespace veltro::core {

namespace {

// The record order of the five preferences.
std::array<bool Preferences::*, 5> RecordOrder() {
  // Reordering this list changes the file layout for both reading and writing; UseOffset occupies
  // bytes 8 and 9.
  return {&Preferences::PasteNoPrompt, &Preferences::PasteInsert, &Preferences::DeleteNoPrompt,
          &Preferences::DeleteShift, &Preferences::UseOffset};
}

}  // namespace

Preferences ParseUserPreferences(const Bytes& record) {
  Preferences prefs;
  // Any other size, including an empty record, gives a default-constructed Preferences.
  if (record.size() != kPreferenceRecordSize) return prefs;
  const auto order = RecordOrder();
  for (std::size_t i = 0; i < order.size(); ++i) {
    // Either byte being nonzero is enough, so 01 00 reads as true.
    prefs.*order[i] = record[2 * i] != 0 || record[2 * i + 1] != 0;
  }
  return prefs;
}

Bytes SerializeUserPreferences(const Preferences& prefs) {
  Bytes record(kPreferenceRecordSize, 0);
  const auto order = RecordOrder();
  for (std::size_t i = 0; i < order.size(); ++i) {
    // True is written as FF FF, which is -1 as a 16-bit little-endian value.
    const std::uint8_t byte = prefs.*order[i] ? 0xFF : 0x00;
    record[2 * i] = byte;
    record[2 * i + 1] = byte;
  }
  return record;
}

Preferences LoadUserPreferences(const FileStore& files, const std::string& path) {
  return ParseUserPreferences(ReadFixedRecord(files, path, kPreferenceRecordSize).bytes);
}

Result<void> SaveUserPreferences(FileStore& files, const std::string& path, const Preferences& prefs) {
  return ReplaceFixedRecord(files, path, SerializeUserPreferences(prefs));
}

bool ApplyConfirmAnswer(Preferences& prefs, ConfirmMode mode, ConfirmResult result, bool dontAskAgain) {
  // Closed returns false before mode is looked at, so prefs stay unchanged and nothing needs
  // saving.
  if (result != ConfirmResult::Yes && result != ConfirmResult::No) return false;
  const bool yes = result == ConfirmResult::Yes;
  switch (mode) {
    case ConfirmMode::Paste:
      prefs.PasteInsert = yes;
      prefs.PasteNoPrompt = dontAskAgain;
      return true;
    case ConfirmMode::Delete:
      prefs.DeleteShift = yes;
      prefs.DeleteNoPrompt = dontAskAgain;
      return true;
  }
  return false;
}

}  // namespace veltro::core
