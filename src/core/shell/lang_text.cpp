#include "core/shell/lang_text.h"

#include <array>
#include <charconv>

namespace veltro::core {

namespace {

// Sections by thousands, from 9000 up to 29999; below is OTHER, above Others.
constexpr std::array<const char*, 21> kSectionsFrom9000 = {
    "Msg", "Menu",  "ToolBar", "Main", "Model", "ChannelInfo", "ChannelEdit", "Option",   "Radio",   "DTMF",  "TestFre",
    "EMG", "Local", "Port",    "Lang", "About", "CHEdit",      "CHBatch",     "AlertSet", "ScanSet", "KeySet"};

}  // namespace

std::string LanguageFileName(LanguageId id) {
  return id == LanguageId::Chinese ? "chinese.ini" : "english.ini";
}

std::string LangSection(int number) {
  if (number < 9000) return "OTHER";
  const int index = (number - 9000) / 1000;
  if (index >= static_cast<int>(kSectionsFrom9000.size())) return "Others";
  return kSectionsFrom9000[static_cast<std::size_t>(index)];
}

LanguageTexts LanguageTexts::FromProfileText(std::string_view content) {
  LanguageTexts texts;
  ProfileFile::ForEachKey(content, [&texts](std::string_view section, std::string_view key, std::string_view value) {
    // A text counts where a look-up by name would find it: the key is the
    // number as written ("0917" is not 917), in the section of its thousand,
    // and the first such line wins.
    int number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    if (error != std::errc() || end != key.data() + key.size() || (key.size() > 1 && key.starts_with('0'))) return;
    if (!SameName(section, LangSection(number))) return;
    texts.texts_.try_emplace(number, value);
  });
  return texts;
}

std::string LanguageTexts::LangText(int number) const {
  const auto text = texts_.find(number);
  return text == texts_.end() ? std::string() : text->second;
}

}  // namespace veltro::core
