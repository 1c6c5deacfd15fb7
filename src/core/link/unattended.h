#pragma once
// A session with nobody at the radio: the command line, and every radio of a
// fleet in the GUI (the user confirmed once for all of them). The read and
// write confirmations and the band question are answered OK when the user
// confirmed beforehand and refused otherwise; every other question (retry
// after no answer, switching program version) is declined, so the session
// ends with that message; plain messages are acknowledged. The password
// cannot be typed and the version hand-over never happens.
#include <functional>
#include <string_view>

#include "core/common/prompter.h"
#include "core/link/session_dialogs.h"

namespace veltro::core {

class UnattendedPrompter : public Prompter {
 public:
  // onBandAccepted hears the band question when it is answered OK, so the
  // user learns that the bands differ.
  explicit UnattendedPrompter(bool confirmed, std::function<void(const Prompt&)> onBandAccepted = {})
      : confirmed_(confirmed), onBandAccepted_(std::move(onBandAccepted)) {}
  Answer Ask(const Prompt& prompt) override;

  static constexpr int kConfirmRead = 9004;
  static constexpr int kConfirmWrite = 9005;
  static constexpr int kBandDiffers = 9014;
  // True for the questions a prior confirmation answers.
  static bool IsConfirmation(int textId);

 private:
  bool confirmed_;
  std::function<void(const Prompt&)> onBandAccepted_;
};

class NoPasswordDialog : public PasswordDialog {
 public:
  void EditPassword(std::string&) override {}
};

class NoHandover : public VersionHandover {
 public:
  void HandOver(std::string_view) override {}
};

}  // namespace veltro::core
