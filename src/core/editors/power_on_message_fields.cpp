/*
 * Converts between the four fixed-width lines of MessageRecord and the text their boxes show, and
 * offers them to the command line as the indexed setter PowerOnMsg.MsgLine, which checks a text
 * before storing it.
 */
#include "core/editors/power_on_message_fields.h"

#include <algorithm>

namespace veltro::core {

// `line` counts from 1; nothing here checks it, the setter's range 1..kMsgLines is what keeps it
// inside MsgLine.
std::string MsgLineShown(const MessageRecord& msg, int line) {
  return msg.MsgLine[static_cast<std::size_t>(line - 1)].Cut();
}

void StoreMsgLine(MessageRecord& msg, int line, std::string_view text) {
  msg.MsgLine[static_cast<std::size_t>(line - 1)].SetWithNul(text.substr(0, kMsgLineLength));
}

bool IsMsgLineChar(char c) {
  return c >= ' ' && c <= '~';
}

SetterList PowerOnMsgSetters() {
  return {{"PowerOnMsg.MsgLine", 1, kMsgLines,
           [](SettingsEdit& edit, int line, std::string_view text) -> std::string {
             // The whole text is checked before anything is stored, and the returned words become
             // the refusal; an empty text passes and stores an empty line.
             if (text.size() > kMsgLineLength || !std::all_of(text.begin(), text.end(), IsMsgLineChar)) {
               return "up to 16 characters from ' ' to '~'";
             }
             StoreMsgLine(edit.doc.RadioSettings.PowerOnMsg, line, text);
             return {};
           },
           [](const RadioDocument& doc, int line) { return MsgLineShown(doc.RadioSettings.PowerOnMsg, line); }}};
}

}  // namespace veltro::core
