/*
 * Reads and stores the main window's four coordinates in a profile section named by the title. The
 * kKeys table maps key names to WindowPlace members, so both functions visit the same four keys in
 * the same order. Reading starts from the given defaults and overrides key by key. Storing reads
 * the whole file first so other sections survive, then writes through WriteIfChanged.
 */
#include "core/shell/window_place_store.h"

#include "core/common/numeric_text.h"
#include "core/shell/profile_file.h"

namespace veltro::core {

namespace {

// The byte cap handed to ReadProfileFile: 1 << 16 = 65,536 bytes.
constexpr std::size_t kMaxPlaceFileSize = 1 << 16;

struct Key {
  const char* name;
  int WindowPlace::*value;
};
constexpr Key kKeys[] = {{"MainLeft", &WindowPlace::left},
                         {"MainTop", &WindowPlace::top},
                         {"MainWidth", &WindowPlace::width},
                         {"MainHeight", &WindowPlace::height}};

}  // namespace

WindowPlace ReadWindowPlace(const FileStore& files, const std::string& path, std::string_view title,
                            const WindowPlace& defaults) {
  WindowPlace place = defaults;
  const auto file = ReadProfileFile(files, path, kMaxPlaceFileSize);
  if (!file) return place;
  for (const Key& key : kKeys) {
    const auto number = ParseNumber(file->Get(title, key.name));
    // The range check keeps the conversion to int defined. "1234.7" becomes 1234 and "-5.9"
    // becomes -5, since the cast cuts toward zero; "2e9" is rejected and keeps the default.
    if (number && *number > -1e9 && *number < 1e9) place.*key.value = static_cast<int>(static_cast<float>(*number));
  }
  return place;
}

Result<void> StoreWindowPlace(FileStore& files, const std::string& path, std::string_view title,
                              const WindowPlace& place) {
  auto file = ReadProfileFile(files, path, kMaxPlaceFileSize);
  // The file is refused rather than written, so a file that exists but cannot be read does not
  // lose its other sections.
  if (!file) return Fail(ErrorCode::FileError, path + ": cannot read");
  // std::to_string writes plain decimal integers, which ReadWindowPlace parses back to the same
  // values.
  for (const Key& key : kKeys) file->Set(title, key.name, std::to_string(place.*key.value));
  const std::string text = file->Serialize();
  return WriteIfChanged(files, path, Bytes(text.begin(), text.end()));
}

}  // namespace veltro::core
