#pragma once
// Message boxes for the core's prompts: the text of the message number (or
// the composed text), the stated buttons and icon, titled with text 12000
// (or the prompt's own title number). Qt's button texts follow the
// installed translation.
#include <QMessageBox>

#include "core/common/prompter.h"
#include "core/common/text_source.h"

namespace veltro::app {

class QtPrompter : public core::Prompter {
 public:
  explicit QtPrompter(const core::TextSource& texts) : texts_(texts) {}
  core::Answer Ask(const core::Prompt& prompt) override;

 private:
  const core::TextSource& texts_;
};

// The pieces of a prompt as a message box shows them (shared with tests).
QString PromptText(const core::TextSource& texts, const core::Prompt& prompt);
QString PromptTitle(const core::TextSource& texts, const core::Prompt& prompt);
QMessageBox::StandardButtons PromptButtons(core::Buttons buttons);
QMessageBox::Icon PromptIcon(core::Icon icon);
core::Answer AnswerOf(QMessageBox::StandardButton button);

}  // namespace veltro::app
