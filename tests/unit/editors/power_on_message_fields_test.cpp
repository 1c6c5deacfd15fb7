#include "core/editors/power_on_message_fields.h"

#include <gtest/gtest.h>

namespace veltro::core {
namespace {

// A shorter text is followed by a NUL and then blanks, and a sixteen-character text fills the
// field with no NUL. Because the NUL marks the end, the text's own trailing blanks are shown back.
TEST(PowerOnMessageFieldsTest, LinesAreStoredWithANulUnlessFull) {
  struct Case {
    std::string typed;
    std::string stored;
    std::string shown;
  } cases[] = {
      {"HELLO", std::string("HELLO\0          ", 16), "HELLO"},
      {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
      {"", std::string("\0               ", 16), ""},
      {"AB  ", std::string("AB  \0           ", 16), "AB  "},
  };
  for (const Case& c : cases) {
    MessageRecord msg;
    StoreMsgLine(msg, 2, c.typed);
    EXPECT_EQ(std::string(msg.MsgLine[1].raw()), c.stored) << c.typed;
    EXPECT_EQ(MsgLineShown(msg, 2), c.shown) << c.typed;
  }
}

// A line set without a NUL has its blank padding trimmed when shown. A blank and '~' are accepted
// as line characters, while a tab and 0x80 are refused.
TEST(PowerOnMessageFieldsTest, TrailingSpacesWithoutNulAreNotShown) {
  MessageRecord msg;
  msg.MsgLine[0].Set("HI");
  EXPECT_EQ(MsgLineShown(msg, 1), "HI");
  EXPECT_FALSE(IsMsgLineChar('\x80'));
  EXPECT_FALSE(IsMsgLineChar('\t'));
  EXPECT_TRUE(IsMsgLineChar(' '));
  EXPECT_TRUE(IsMsgLineChar('~'));
}

}  // namespace
}  // namespace veltro::core
