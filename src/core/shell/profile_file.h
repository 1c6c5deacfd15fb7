#pragma once
// Profile (INI) files with the semantics the settings rely on: sections and
// keys match without regard to case, blanks around values are dropped, and a
// write updates one key and keeps the rest of the file as it was.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/common/file_store.h"

namespace veltro::core {

// Whether two section or key names are the same name (ASCII letters match
// without regard to case).
bool SameName(std::string_view a, std::string_view b);

class ProfileFile {
 public:
  ProfileFile() = default;
  static ProfileFile Parse(std::string_view content);

  bool Has(std::string_view section, std::string_view key) const;
  // The value of the key, or fallback when the section or key is missing.
  std::string Get(std::string_view section, std::string_view key, std::string_view fallback = "") const;
  // Every key of a section with its value as Get gives it, read in one pass:
  // for a large section, one look-up each without rescanning the file. Keys
  // are in lower case.
  std::unordered_map<std::string, std::string> SectionValues(std::string_view section) const;
  // Every key line of a profile text in order, with the name of its section
  // ("" for lines before the first section), as Get reads them: for an index
  // built in one pass, without keeping the lines.
  using KeyVisitor = std::function<void(std::string_view section, std::string_view key, std::string_view value)>;
  static void ForEachKey(std::string_view content, const KeyVisitor& visit);
  // Updates the key in place, or appends it (and its section) when missing.
  void Set(std::string_view section, std::string_view key, std::string_view value);

  std::string Serialize() const;

 private:
  std::vector<std::string> lines_;
};

// The file as a profile: an empty one when it is missing, nullopt when it
// exists but cannot be read (so that a caller never replaces a file whose
// other keys it could not see).
std::optional<ProfileFile> ReadProfileFile(const FileStore& files, const std::string& path, std::size_t maxBytes);

}  // namespace veltro::core
