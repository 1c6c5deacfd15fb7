#pragma once
// Language files on disk. Current files are UTF-8; files from older
// installations are GBK and are converted here, so the core only ever sees UTF-8.
#include <QByteArray>
#include <string>

#include "core/shell/lang_text.h"

namespace veltro::platform {

// UTF-8 content as it is (without a byte-order mark); anything that is not
// well-formed UTF-8 is read as GBK.
std::string LanguageBytesToUtf8(const QByteArray& bytes);

// The file's text as UTF-8; "" when it is missing or cannot be read.
std::string ReadLanguageFile(const std::string& path);

// The texts of a language from <programFolder>/language/; a missing file gives
// empty texts.
core::LanguageTexts LoadLanguageTexts(const std::string& programFolder, core::LanguageId id);

}  // namespace veltro::platform
