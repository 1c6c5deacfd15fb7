#pragma once
// What a settings window needs, and nothing more: the working state, the
// language texts, where the help pages are, and the other windows it may
// have to re-show. Tests build it without a main window.
#include <QString>
#include <string>

#include "core/common/text_source.h"
#include "core/document/workspace.h"
#include "core/editors/editor_views.h"
#include "core/shell/lang_text.h"

namespace veltro::app {

struct EditorContext {
  core::Workspace& ws;
  const core::TextSource& texts;
  // The program folder (help pages live in its help/ folder) and the
  // language of the help pages.
  std::string programFolder;
  core::LanguageId language = core::LanguageId::English;
  core::EditorViews& views = core::NoEditorViews();

  core::RadioDocument& doc() const { return ws.document; }
  QString Text(int number) const { return QString::fromStdString(texts.Text(number)); }
};

}  // namespace veltro::app
