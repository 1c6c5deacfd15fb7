#pragma once
// The two things a session needs from the user beyond plain message boxes:
// the password dialog and the hand-over to another program version.
#include <string>
#include <string_view>

namespace veltro::core {

class PasswordDialog {
 public:
  virtual ~PasswordDialog() = default;
  // Shows the password dialog modally with the current password. On OK the
  // typed text, through PasswordFromDialogText, replaces `programPassword`;
  // on Cancel it stays unchanged.
  virtual void EditPassword(std::string& programPassword) = 0;
};

class VersionHandover {
 public:
  virtual ~VersionHandover() = default;
  // The user agreed to hand the radio of version `radioVersion` to the program
  // version that handles it: start it (StartHandler) and end this program.
  // The session is already finished and the port closed when this is called.
  virtual void HandOver(std::string_view radioVersion) = 0;
};

// What the password dialog's OK stores: trailing blanks removed, cut at the
// first NUL, at most 4 characters.
std::string PasswordFromDialogText(std::string_view typed);

}  // namespace veltro::core
