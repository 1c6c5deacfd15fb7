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
  texts.file_ = ProfileFile::Parse(content);
  return texts;
}

std::string LanguageTexts::LangText(int number) const {
  char key[16];
  const auto end = std::to_chars(key, key + sizeof key, number).ptr;
  return file_.Get(LangSection(number), std::string_view(key, static_cast<std::size_t>(end - key)), "");
}

}  // namespace veltro::core
