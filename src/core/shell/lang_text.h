#pragma once
// Language texts by number from a language file (english.ini, chinese.ini).
// Numbers fall in sections by thousands (9017 in section Msg, ...).
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/common/text_source.h"
#include "core/shell/profile_file.h"

namespace veltro::core {

enum class LanguageId { English = 1, Chinese = 2 };

// "english.ini" or "chinese.ini".
std::string LanguageFileName(LanguageId id);

// The section that holds a text number; "" for a number outside every section.
std::string LangSection(int number);

class LanguageTexts : public TextSource {
 public:
  LanguageTexts() = default;
  // content: the whole language file, UTF-8 (legacy GBK files are converted
  // by the platform layer before they reach here).
  static LanguageTexts FromProfileText(std::string_view content);

  // The text of a number; "" when the file, section or key is missing.
  std::string LangText(int number) const;
  std::string Text(int number) const override { return LangText(number); }

 private:
  // Every text by its number, indexed once: the windows ask for hundreds of
  // texts while they are built, and each look-up used to scan the file.
  std::unordered_map<int, std::string> texts_;
};

}  // namespace veltro::core
