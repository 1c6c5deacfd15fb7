#pragma once
// The power-on message window (FrmEmbMsg) without its widgets: four lines of
// up to 16 characters.
#include <string>
#include <string_view>

#include "core/editors/settings_setters.h"

namespace veltro::core {

inline constexpr int kMsgLines = 4;
inline constexpr int kMsgLineLength = 16;

// What box `line` (1..4) shows: the stored line cut at its end (spaces typed
// before the end stay).
std::string MsgLineShown(const MessageRecord& msg, int line);

// Stores what box `line` holds: 16 characters as they are; a shorter text
// followed by one NUL and spaces (the radio shows the line up to the NUL).
// A longer text is cut to 16.
void StoreMsgLine(MessageRecord& msg, int line, std::string_view text);

// What a message box lets the user type: any character from space to '~'.
bool IsMsgLineChar(char c);

SetterList PowerOnMsgSetters();

}  // namespace veltro::core
