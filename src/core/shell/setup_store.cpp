/*
 * Reads and writes the installation settings in the setup profile file. ReadSetupSettings turns
 * the file's "language" section into a SetupSettings. StartupSetup reads the file, writes the
 * start-up keys back and returns the settings. The Store functions change single keys through
 * StoreKeys, which reads the whole file, lets a callback set keys and writes it back through
 * WriteIfChanged. Every read goes through ReadSetupFile with one size cap, and every integer key
 * is parsed by ParseSetupInt, so all keys share the same rounding and range check.
 */
#include "core/shell/setup_store.h"

#include <cmath>
#include <optional>

#include "core/common/numeric_text.h"

namespace veltro::core {

namespace {

// The byte cap handed to ReadProfileFile: 1 << 20 = 1,048,576 bytes.
constexpr std::size_t kMaxSetupFileSize = 1 << 20;

// Folds only ASCII A-Z, so any other byte must match exactly. Lengths are compared first, so
// "TRUE" equals "true" but "true " does not; callers trim blanks before calling.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// An integer value as the settings hold it: a number rounded to the nearest
// integer (ties to even), within the 16-bit range.
std::optional<int> ParseSetupInt(std::string_view text) {
  const auto value = ParseNumber(text);
  // An out-of-range value gives nullopt, so the caller keeps its default. For example, "40000"
  // gives nothing, while "32767.4" passes the check and becomes 32767.
  if (!value || std::fabs(*value) > 32767.0) return std::nullopt;
  return static_cast<int>(RoundHalfEven(*value));
}

std::string DecimalText(int value) {
  return FormatNumber(static_cast<double>(value));
}

std::optional<ProfileFile> ReadSetupFile(const FileStore& files, const std::string& path) {
  return ReadProfileFile(files, path, kMaxSetupFileSize);
}

Result<void> WriteSetupFile(FileStore& files, const std::string& path, const ProfileFile& file) {
  const std::string text = file.Serialize();
  return WriteIfChanged(files, path, Bytes(text.begin(), text.end()));
}

// Reads the file, lets change set its keys, writes it back.
template <class Change>
Result<void> StoreKeys(FileStore& files, const std::string& path, Change change) {
  auto file = ReadSetupFile(files, path);
  // Never replace a file that could not be read: its other keys would be lost.
  if (!file) return Fail(ErrorCode::FileError, path + ": cannot read");
  // The callback only edits the copy in memory; nothing reaches the disk until WriteSetupFile.
  change(*file);
  return WriteSetupFile(files, path, *file);
}

}  // namespace

// Only the exact identifier 0x0804 gives Chinese; every other identifier, including other Chinese
// locales, gives English.
LanguageId LanguageFromLcid(std::uint32_t lcid) {
  return lcid == 0x0804 ? LanguageId::Chinese : LanguageId::English;
}

// A prefix test, so "zh_CN.UTF-8" matches through "zh_CN", while "zh_TW" or a bare "zh" gives
// English.
LanguageId LanguageFromLocaleName(std::string_view name) {
  // "zh_CN", "zh-CN", "zh_CN.UTF-8", "zh-Hans-CN"
  const bool chinese = name.starts_with("zh_CN") || name.starts_with("zh-CN") || name.starts_with("zh_Hans_CN") ||
                       name.starts_with("zh-Hans-CN");
  return chinese ? LanguageId::Chinese : LanguageId::English;
}

// The words are tried before the number, so "True" gives true and "-1" gives true as a nonzero
// number. "0" gives false, and "yes" or an empty value gives fallback.
bool ParseProfileBool(std::string_view text, bool fallback) {
  const std::string t = TrimBlanks(text);
  if (EqualsNoCase(t, "true")) return true;
  if (EqualsNoCase(t, "false")) return false;
  if (const auto value = ParseNumber(t)) return *value != 0;
  return fallback;
}

// The language starts as the system language and is replaced only by a stored 1 or 2. For example,
// IsFirstRun=1 with CurrentLanguage=2 keeps systemLanguage.
SetupSettings ReadSetupSettings(const ProfileFile& file, LanguageId systemLanguage) {
  SetupSettings settings;
  settings.language = systemLanguage;
  settings.IsFirstRun = ParseProfileBool(file.Get(kSetupSection, "IsFirstRun"), false);
  if (const auto port = ParseSetupInt(file.Get(kSetupSection, "comPort"))) {
    // A port of 0 or 17 is dropped here, and CommPortNo keeps its default of 1.
    if (*port >= kFirstPort && *port <= kLastPort) settings.CommPortNo = *port;
  }
  settings.CommPortId = TrimBlanks(file.Get(kSetupSection, "comPortId"));
  settings.HandshakeSetting = ParseSetupInt(file.Get(kSetupSection, "Handshaking")).value_or(0);
  settings.StopBitSetting = ParseSetupInt(file.Get(kSetupSection, "StopBit")).value_or(0);
  // On the first run a stored language is ignored, so the system locale decides.
  if (!settings.IsFirstRun) {
    const auto language = ParseSetupInt(file.Get(kSetupSection, "CurrentLanguage"));
    if (language == 1) settings.language = LanguageId::English;
    if (language == 2) settings.language = LanguageId::Chinese;
  }
  return settings;
}

// CurrentLanguage is written as the enum's integer value; ReadSetupSettings accepts back only 1
// and 2.
void WriteStartupKeys(ProfileFile& file, const SetupSettings& settings) {
  if (settings.IsFirstRun) file.Set(kSetupSection, "IsFirstRun", "0");
  file.Set(kSetupSection, "comPort", DecimalText(settings.CommPortNo));
  file.Set(kSetupSection, "CurrentLanguage", DecimalText(static_cast<int>(settings.language)));
}

SetupSettings StartupSetup(FileStore& files, const std::string& path, LanguageId systemLanguage) {
  auto file = ReadSetupFile(files, path);
  // A file that cannot be read returns defaults and is never written, so it is not replaced.
  if (!file) {
    SetupSettings defaults;
    defaults.language = systemLanguage;
    return defaults;
  }
  // Reading comes before writing, so on a first run the system language chosen here is what
  // WriteStartupKeys stores, and the next start reads it back.
  const SetupSettings settings = ReadSetupSettings(*file, systemLanguage);
  WriteStartupKeys(*file, settings);
  (void)WriteSetupFile(files, path, *file);  // a read-only installation still starts
  return settings;
}

Result<void> StoreComPort(FileStore& files, const std::string& path, int port, const std::string& byId) {
  // The lambda captures by reference; StoreKeys runs it before returning, so port and byId are
  // still alive.
  return StoreKeys(files, path, [&](ProfileFile& file) {
    file.Set(kSetupSection, "comPort", DecimalText(port));
    // A port without a by-id name adds no empty key to a file that has none.
    if (!byId.empty() || file.Has(kSetupSection, "comPortId")) file.Set(kSetupSection, "comPortId", byId);
  });
}

// Only CurrentLanguage changes; every other key and section is written back as it was read.
Result<void> StoreCurrentLanguage(FileStore& files, const std::string& path, LanguageId language) {
  return StoreKeys(files, path, [&](ProfileFile& file) {
    file.Set(kSetupSection, "CurrentLanguage", DecimalText(static_cast<int>(language)));
  });
}

}  // namespace veltro::core
