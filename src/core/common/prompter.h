#pragma once
// The seam through which the core asks the user something or tells them
// something. The GUI shows a message box; the CLI prints or answers from
// its options; tests script the answers.
#include <string>

namespace veltro::core {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Icon { None, Information, Warning, Question, Critical };
enum class Answer { Ok, Cancel, Yes, No, Retry };

struct Prompt {
  int textId = 0;    // the message number; identifies the prompt in tests
  std::string text;  // the full text when composed by the caller; empty = text of textId
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::None;
  int titleId = 12000;  // every message box is titled with the program name
  // An optional check box under the text: the text number of its caption,
  // and where its state is read from before and written to after the
  // question (nullptr: no check box).
  int checkBoxTextId = 0;
  bool* checkBox = nullptr;
};

class Prompter {
 public:
  virtual ~Prompter() = default;
  virtual Answer Ask(const Prompt& prompt) = 0;
};

}  // namespace veltro::core
