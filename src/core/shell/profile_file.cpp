#include "core/shell/profile_file.h"

#include <optional>

#include "core/common/numeric_text.h"

namespace veltro::core {

namespace {

char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Each line of the text with its own line end (a rewrite keeps the file's
// line ends), after a byte-order mark at the start.
template <class Visit>
void ForEachLine(std::string_view content, Visit visit) {
  if (content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);
  while (!content.empty()) {
    std::size_t end = content.find_first_of("\r\n");
    if (end != std::string_view::npos) end += content.compare(end, 2, "\r\n") == 0 ? 2 : 1;
    visit(content.substr(0, end));
    if (end == std::string_view::npos) break;
    content.remove_prefix(end);
  }
}

// Lines are stored with their own line end: CR LF, LF or CR alone (files
// from old editors), or none for a last line without one.
std::string_view LineEndOf(std::string_view line) {
  if (line.ends_with("\r\n")) return line.substr(line.size() - 2);
  if (line.ends_with('\n') || line.ends_with('\r')) return line.substr(line.size() - 1);
  return {};
}

std::string_view Body(std::string_view line) {
  line.remove_suffix(LineEndOf(line).size());
  return line;
}

// The text without the blanks around it (a view into the same text: the
// readers below look at every line of a file and copy nothing).
std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The name of a "[name]" line, trimmed; nullopt for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  const std::string_view t = Trimmed(Body(line));
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  const std::size_t close = t.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trimmed(t.substr(1, close - 1));
}

bool IsComment(std::string_view line) {
  const std::string_view t = Trimmed(Body(line));
  return !t.empty() && t.front() == ';';
}

// Key and value of a "key = value" line; the value keeps any further '='.
struct KeyLine {
  std::string_view key;
  std::string_view value;
};

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
  if (IsComment(line) || SectionName(line)) return std::nullopt;
  line = Body(line);
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  KeyLine result{Trimmed(line.substr(0, eq)), Trimmed(line.substr(eq + 1))};
  if (result.key.empty()) return std::nullopt;
  // Values are read into a NUL-terminated buffer: nothing after a NUL counts.
  const std::size_t nul = result.value.find('\0');
  if (nul != std::string_view::npos) result.value = Trimmed(result.value.substr(0, nul));
  return result;
}

// A value or name written into one line must not break the file apart.
std::string OneLine(std::string_view text) {
  const std::size_t stop = text.find_first_of(std::string_view("\r\n\0", 3));
  return TrimBlanks(text.substr(0, stop));
}

// New lines follow the file's first line: CR LF unless the file uses LF or
// CR alone.
std::string NewLineEndFor(const std::vector<std::string>& lines) {
  if (lines.empty()) return "\r\n";
  const std::string_view end = LineEndOf(lines.front());
  return end.empty() ? "\n" : std::string(end);
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

ProfileFile ProfileFile::Parse(std::string_view content) {
  ProfileFile file;
  ForEachLine(content, [&file](std::string_view line) { file.lines_.emplace_back(line); });
  return file;
}

bool ProfileFile::Has(std::string_view section, std::string_view key) const {
  bool inSection = false;
  for (const std::string& line : lines_) {
    if (const auto name = SectionName(line)) {
      inSection = SameName(*name, section);
      continue;
    }
    if (!inSection) continue;
    const auto kv = ParseKeyLine(line);
    if (kv && SameName(kv->key, key)) return true;
  }
  return false;
}

std::string ProfileFile::Get(std::string_view section, std::string_view key, std::string_view fallback) const {
  bool inSection = false;
  for (const std::string& line : lines_) {
    if (const auto name = SectionName(line)) {
      inSection = SameName(*name, section);
      continue;
    }
    if (!inSection) continue;
    const auto kv = ParseKeyLine(line);
    if (kv && SameName(kv->key, key)) return std::string(kv->value);
  }
  return std::string(fallback);
}

void ProfileFile::ForEachKey(std::string_view content, const KeyVisitor& visit) {
  std::string_view section;
  ForEachLine(content, [&](std::string_view line) {
    if (const auto name = SectionName(line)) {
      section = *name;
    } else if (const auto kv = ParseKeyLine(line)) {
      visit(section, kv->key, kv->value);
    }
  });
}

std::unordered_map<std::string, std::string> ProfileFile::SectionValues(std::string_view section) const {
  std::unordered_map<std::string, std::string> values;
  bool inSection = false;
  for (const std::string& line : lines_) {
    if (const auto name = SectionName(line)) {
      inSection = SameName(*name, section);
      continue;
    }
    if (!inSection) continue;
    if (const auto kv = ParseKeyLine(line)) {
      std::string lowerKey(kv->key);
      for (char& c : lowerKey) c = LowerAscii(c);
      values.try_emplace(std::move(lowerKey), kv->value);  // the first one counts, as for Get
    }
  }
  return values;
}

void ProfileFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  const std::string sectionName = OneLine(section);
  std::string keyName = OneLine(key);
  if (sectionName.empty() || keyName.empty()) return;
  if (const std::size_t eq = keyName.find('='); eq != std::string::npos) return;  // would not read back
  const std::string newValue = OneLine(value);
  const auto NewLineEnd = [this] { return NewLineEndFor(lines_); };

  bool inSection = false;
  std::optional<std::size_t> insertAfter;  // last non-blank line of the first matching section
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (const auto name = SectionName(lines_[i])) {
      inSection = SameName(*name, sectionName);
      if (inSection && !insertAfter) insertAfter = i;
      continue;
    }
    if (!inSection) continue;
    if (const auto kv = ParseKeyLine(lines_[i]); kv && SameName(kv->key, keyName)) {
      // Keep the spelling and indentation of the existing key, and its line end.
      const std::size_t eq = lines_[i].find('=');
      lines_[i] = lines_[i].substr(0, eq) + "=" + newValue + std::string(LineEndOf(lines_[i]));
      return;
    }
  }

  if (insertAfter) {
    // Append to the first matching section, after its last non-blank line.
    std::size_t pos = *insertAfter;
    for (std::size_t i = *insertAfter + 1; i < lines_.size(); ++i) {
      if (SectionName(lines_[i])) break;
      if (!Trimmed(Body(lines_[i])).empty()) pos = i;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(pos + 1), keyName + "=" + newValue + NewLineEnd());
    return;
  }

  lines_.push_back("[" + sectionName + "]" + NewLineEnd());
  lines_.push_back(keyName + "=" + newValue + NewLineEnd());
}

std::string ProfileFile::Serialize() const {
  std::string out;
  for (const std::string& line : lines_) {
    out += line;
    if (LineEndOf(line).empty()) out += NewLineEndFor(lines_);
  }
  return out;
}

std::optional<ProfileFile> ReadProfileFile(const FileStore& files, const std::string& path, std::size_t maxBytes) {
  if (!files.Exists(path)) return ProfileFile();
  const auto bytes = files.Read(path, maxBytes);
  if (!bytes) return std::nullopt;
  return ProfileFile::Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

}  // namespace veltro::core
