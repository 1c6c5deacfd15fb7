#pragma once
// Window.ini: where the main window was left, in twips (MainLeft, MainTop,
// MainWidth, MainHeight), in a section named by the application title, so
// that each language (whose title differs) keeps its own place. It lies in the user's settings
// folder beside Setting.ini, so a test home or a portable install keeps it
// with the rest, and it is written like every other file: atomically, and
// only when something changed.
#include <string>
#include <string_view>

#include "core/common/file_store.h"

namespace veltro::core {

struct WindowPlace {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const WindowPlace&) const = default;
};

// A value is decimal text read as a single-precision number and cut to an
// integer; one that is missing or no number keeps its default, and so does
// every value of a missing or unreadable file.
WindowPlace ReadWindowPlace(const FileStore& files, const std::string& path, std::string_view title,
                            const WindowPlace& defaults);

// Sets the four keys and keeps every other line of the file. A file that
// exists but cannot be read is left alone (an error is returned).
Result<void> StoreWindowPlace(FileStore& files, const std::string& path, std::string_view title,
                              const WindowPlace& place);

}  // namespace veltro::core
