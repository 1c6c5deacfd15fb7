/*
 * Checks the helpers that map stored numbers and texts to combo-box entries and back. An index
 * outside the list falls back to the first entry, shown at index 0. An empty list gives no item
 * and the shown index -1. Text matching is exact, and the store helpers leave their target alone
 * when nothing is selected.
 */
#include "core/editors/list_choice.h"

#include <gtest/gtest.h>

namespace veltro::core {
namespace {

const ListEntries kThree{"Off", "On", "Auto"};

// Index 3 in the three-entry list is past the end, so ListItemAt gives "Off" and ShowListIndex
// gives 0, as it does for -1. The empty list has no first entry to fall back to, so it yields ""
// and -1.
TEST(ListChoiceTest, ItemAtFallsBackToTheFirstItem) {
  struct Case {
    ListEntries list;
    int index;
    std::string item;
    int shown;
  } cases[] = {
      {kThree, 1, "On", 1}, {kThree, 2, "Auto", 2}, {kThree, 3, "Off", 0},
      {kThree, -1, "Off", 0}, {{}, 0, "", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListItemAt(c.list, c.index), c.item) << c.index;
    EXPECT_EQ(ShowListIndex(c.list, c.index), c.shown) << c.index;
  }
}

TEST(ListChoiceTest, MatchingByText) {
  EXPECT_EQ(ListItemMatching(kThree, "Auto"), "Auto");
  EXPECT_EQ(ListItemMatching(kThree, "auto"), "Off");  // exact text only
  EXPECT_EQ(ListItemMatching({}, "Auto"), "");
  EXPECT_EQ(ShowListTextIndex(kThree, "On"), 1);
  EXPECT_EQ(ShowListTextIndex({}, "On"), -1);
  // ListIndexOfText returns the matching position. A non-empty text that matches nothing gives 0.
  // An empty text, or an empty list, gives the passed default, 7 here.
  EXPECT_EQ(ListIndexOfText(kThree, "Auto", 7), 2);
  EXPECT_EQ(ListIndexOfText(kThree, "none", 7), 0);
  EXPECT_EQ(ListIndexOfText(kThree, "", 7), 7);
  EXPECT_EQ(ListIndexOfText({}, "On", 7), 7);
}

// StoreListIndex treats -1 as no selection and keeps 9. StoreListNumber parses the selected
// entry's text, so index 1 of the channel list stores 17. An entry that is not a number stores 0.
TEST(ListChoiceTest, StoringLeavesTheTargetWithoutSelection) {
  Int16 target = 9;
  StoreListIndex(-1, target);
  EXPECT_EQ(target, 9);
  StoreListIndex(2, target);
  EXPECT_EQ(target, 2);

  const ListEntries channels{"3", "17", "128"};
  StoreListNumber(channels, 1, target);
  EXPECT_EQ(target, 17);
  StoreListNumber(channels, -1, target);
  EXPECT_EQ(target, 17);
  StoreListNumber({"x"}, 0, target);
  EXPECT_EQ(target, 0);
}

// NumberOrDefault trims surrounding blanks, but returns the default for empty text, text with
// other characters, and "99999". SetCheckValue is true only for exactly 1.
TEST(ListChoiceTest, NumberOrDefaultAndCheckValue) {
  EXPECT_EQ(NumberOrDefault("45", 3), 45);
  EXPECT_EQ(NumberOrDefault(" 7 ", 3), 7);
  EXPECT_EQ(NumberOrDefault("", 3), 3);
  EXPECT_EQ(NumberOrDefault("4a", 3), 3);
  EXPECT_EQ(NumberOrDefault("99999", 3), 3);
  EXPECT_TRUE(SetCheckValue(1));
  EXPECT_FALSE(SetCheckValue(0));
  EXPECT_FALSE(SetCheckValue(2));
  EXPECT_FALSE(SetCheckValue(-1));
}

}  // namespace
}  // namespace veltro::core
