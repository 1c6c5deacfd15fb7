#pragma once
// mysetup.ini, section "language": the installation settings shared by all
// program versions under one root folder.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/common/file_store.h"
#include "core/shell/lang_text.h"
#include "core/shell/profile_file.h"

namespace veltro::core {

inline constexpr const char* kSetupSection = "language";
inline constexpr int kFirstPort = 1;
inline constexpr int kLastPort = 16;

struct SetupSettings {
  bool IsFirstRun = false;
  int CommPortNo = 1;
  // The stable /dev/serial/by-id name of the cable chosen with the port, ""
  // when it has none; key comPortId. It finds the cable in any USB socket;
  // CommPortNo is used when it is missing or the cable is not plugged in.
  std::string CommPortId;
  int HandshakeSetting = 0;  // read and kept; nothing uses it
  int StopBitSetting = 0;    // read and kept; nothing uses it
  LanguageId language = LanguageId::English;
};

// The language of the system default locale: Chinese for the PRC locale
// (identifier 0x0804, locale name "zh_CN"), English for every other.
LanguageId LanguageFromLcid(std::uint32_t lcid);
LanguageId LanguageFromLocaleName(std::string_view name);

// "1", "-1", "True", "false", ... ; anything else gives fallback.
bool ParseProfileBool(std::string_view text, bool fallback);

// Reads IsFirstRun, comPort, Handshaking, StopBit and, unless it is the first
// run, CurrentLanguage. A missing or unusable value keeps its default: not
// the first run, port 1 (also for a port outside 1..16), 0, and
// systemLanguage for a CurrentLanguage other than 1 or 2.
SetupSettings ReadSetupSettings(const ProfileFile& file, LanguageId systemLanguage);

// What the start routine writes back: IsFirstRun = 0 on the first run, and
// always comPort and CurrentLanguage. Every other line stays.
void WriteStartupKeys(ProfileFile& file, const SetupSettings& settings);

// The whole start-up pass over the file: read, then write back. A missing
// file reads as empty and is created; a file that exists but cannot be read
// gives the defaults and is left untouched. Write errors are ignored.
SetupSettings StartupSetup(FileStore& files, const std::string& path, LanguageId systemLanguage);

// The port and language dialogs store their keys, keeping the rest of the
// file: the port dialog comPort and comPortId (byId may be "").
Result<void> StoreComPort(FileStore& files, const std::string& path, int port, const std::string& byId = "");
Result<void> StoreCurrentLanguage(FileStore& files, const std::string& path, LanguageId language);

}  // namespace veltro::core
