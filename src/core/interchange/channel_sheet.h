#pragma once
// The printable channel sheet: the used channels as a table and the settings
// that matter on paper, as HTML in the current language. The GUI's print
// preview and `veltro-cli print` lay out the same text.
#include <string>

#include "core/common/text_source.h"
#include "core/document/workspace.h"

namespace veltro::core {

// documentName: the file name shown in the heading. Texts that the language
// file lacks fall back to English.
std::string ChannelSheetHtml(const Workspace& ws, const TextSource& texts, const std::string& documentName);

}  // namespace veltro::core
