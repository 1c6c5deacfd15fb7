#pragma once
// Qt's own texts (the standard buttons of message boxes and file dialogs)
// in the chosen language, from Qt's installed translations.
#include <QTranslator>

#include "core/shell/lang_text.h"

namespace veltro::app {

class QtTranslations {
 public:
  ~QtTranslations();
  // Replaces the installed translator; English needs none.
  void Apply(core::LanguageId id);

 private:
  QTranslator translator_;
  bool installed_ = false;
};

}  // namespace veltro::app
