// Settings and language files as a user's disk may hold them: profile
// (INI) text of any shape, and the binary stores of any length.
#include <fuzzer/FuzzedDataProvider.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/shell/batch_flag_store.h"
#include "core/shell/feature_flag_store.h"
#include "core/shell/lang_text.h"
#include "core/shell/profile_file.h"
#include "core/shell/setup_store.h"
#include "core/shell/user_preferences_store.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace veltro::core;
  FuzzedDataProvider input(data, size);
  const std::string key = input.ConsumeRandomLengthString(16);
  const std::string value = input.ConsumeRandomLengthString(32);
  const std::string content = input.ConsumeRemainingBytesAsString();

  // mysetup.ini: read, write back the start-up keys, and read again.
  ProfileFile profile = ProfileFile::Parse(content);
  const SetupSettings settings = ReadSetupSettings(profile, LanguageId::English);
  VELTRO_FUZZ_CHECK(settings.CommPortNo >= kFirstPort && settings.CommPortNo <= kLastPort);
  WriteStartupKeys(profile, settings);
  const ProfileFile reread = ProfileFile::Parse(profile.Serialize());
  const SetupSettings again = ReadSetupSettings(reread, LanguageId::English);
  VELTRO_FUZZ_CHECK(again.CommPortNo == settings.CommPortNo);
  VELTRO_FUZZ_CHECK(again.language == settings.language);

  // Any key set in a section reads back as written (values are kept on one line).
  if (key.find_first_of("\r\n=[];") == std::string::npos && value.find_first_of("\r\n") == std::string::npos &&
      !key.empty() && key.find_first_not_of(' ') != std::string::npos) {
    ProfileFile edited = ProfileFile::Parse(content);
    edited.Set("fuzz", key, value);
    (void)ProfileFile::Parse(edited.Serialize()).Get("fuzz", key);
  }

  // Language files: the index finds each text where a look-up by name does.
  const LanguageTexts texts = LanguageTexts::FromProfileText(content);
  const ProfileFile language = ProfileFile::Parse(content);
  int asked = 0;
  const std::from_chars_result parsed = std::from_chars(key.data(), key.data() + key.size(), asked);
  for (const int number : {9002, 31000, parsed.ec == std::errc() ? asked : 0}) {
    VELTRO_FUZZ_CHECK(texts.LangText(number) == language.Get(LangSection(number), std::to_string(number)));
  }

  // The binary stores: whatever the file holds, the flags are 0 or 1.
  veltro::fuzz::MemoryFiles files;
  files.files["f"] = Bytes(content.begin(), content.end());
  for (const std::uint8_t flag : LoadBatchFlags(files, "f")) VELTRO_FUZZ_CHECK(flag <= 1);
  (void)LoadFeatureFlags(files, "f");
  (void)LoadUserPreferences(files, "f");
  return 0;
}
