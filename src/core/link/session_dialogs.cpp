/*
 * Turns the dialog's typed text into the stored password: CutText first, then at most the first 4
 * characters are kept, so "abcdef" becomes "abcd".
 */
#include "core/link/session_dialogs.h"

#include "core/document/text_field.h"

namespace veltro::core {

std::string PasswordFromDialogText(std::string_view typed) {
  std::string password = CutText(typed);
  if (password.size() > 4) password.resize(4);
  return password;
}

}  // namespace veltro::core
