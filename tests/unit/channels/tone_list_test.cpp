/*
 * Checks the 1075-entry tone list: index 0 is the off text passed in, 1 to 50 are the CTCSS
 * values, then come 512 normal DCS codes and 512 inverted ones starting at 563, written in three
 * octal digits so that D007N is followed by D010N; ToneText shows the off text for indices outside
 * the list.
 */
#include "core/channels/tone_list.h"

#include <gtest/gtest.h>

#include <set>

namespace veltro::core {
namespace {

TEST(ToneList, HasOffFiftyCtcssAndAllNormalAndInvertedDcsCodes) {
  const auto list = ToneList("Off");
  ASSERT_EQ(list.size(), 1075u);
  struct Case {
    int index;
    const char* text;
  };
  const Case cases[] = {
      {0, "Off"},    {1, "67.0"},   {13, "100.0"},  {50, "254.1"},  {51, "D000N"},  {52, "D001N"},   {58, "D007N"},
      {59, "D010N"}, {70, "D023N"}, {562, "D777N"}, {563, "D000I"}, {582, "D023I"}, {1074, "D777I"},
  };
  for (const auto& c : cases) EXPECT_EQ(list[static_cast<std::size_t>(c.index)], c.text) << c.index;
  // Every entry is distinct, so a shown text finds its index again.
  EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size());
}

TEST(ToneList, OutOfRangeIndexShowsOff) {
  EXPECT_EQ(ToneText(-1, "Off"), "Off");
  EXPECT_EQ(ToneText(1075, "Off"), "Off");
  EXPECT_EQ(ToneText(20, "Off"), "127.3");
}

}  // namespace
}  // namespace veltro::core
