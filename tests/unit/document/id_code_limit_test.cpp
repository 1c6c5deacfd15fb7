/*
 * Checks ApplyIdCodeLimit, which sets each used channel's IdCodeMaxLen to 3 when DtmfSignalling is
 * non-zero and to 10 when it is zero. Only records whose limit actually changes are touched, and a
 * code longer than a lowered limit is reset to 000. The function returns whether any record
 * changed.
 */
#include "core/document/id_code_limit.h"

#include <gtest/gtest.h>

namespace veltro::core {
namespace {

TEST(IdCodeLimit, AlignsEachRecordWithTheSignallingMode) {
  struct Case {
    int signalling;
    int maxLenBefore;
    const char* codeBefore;
    int maxLenAfter;
    const char* codeAfter;
    bool changed;
  };
  const Case cases[] = {
      {1, 10, "12345", 3, "000", true},  // signalling on: longer codes reset
      {1, 10, "123", 3, "123", true},
      {1, 10, "12", 3, "12", true},
      {2, 10, "1234", 3, "000", true},     // any non-zero mode limits to 3
      {1, 3, "12345", 3, "12345", false},  // already at the limit: left alone
      {0, 3, "123", 10, "123", true},
      {0, 0, "1234567890", 10, "1234567890", true},  // a growing limit keeps the code
      {0, 10, "1234567890", 10, "1234567890", false},
  };
  for (const Case& c : cases) {
    RadioDocument doc;
    doc.RadioSettings.Dtmf.DtmfSignalling = static_cast<Int16>(c.signalling);
    doc.ChannelCount = 1;
    doc.Channel(1).IdCodeMaxLen = static_cast<Int16>(c.maxLenBefore);
    doc.Channel(1).IdCode.SetWithNul(c.codeBefore);
    EXPECT_EQ(ApplyIdCodeLimit(doc), c.changed) << c.signalling << " " << c.maxLenBefore << " " << c.codeBefore;
    EXPECT_EQ(doc.Channel(1).IdCodeMaxLen, c.maxLenAfter);
    EXPECT_EQ(doc.Channel(1).IdCode.Cut(), c.codeAfter);
  }
}

// Records 1 and 2 already have limit 3 and keep their long codes, record 3 is lowered and reset,
// and record 4 lies past the count. A second call then finds nothing to change.
TEST(IdCodeLimit, OnlyTheUsedRecordsAndAnyOfThemCounts) {
  RadioDocument doc;
  doc.RadioSettings.Dtmf.DtmfSignalling = 1;
  doc.ChannelCount = 3;
  for (int i = 1; i <= 4; ++i) {
    doc.Channel(i).IdCodeMaxLen = 3;
    doc.Channel(i).IdCode.Set("98765");
  }
  doc.Channel(3).IdCodeMaxLen = 10;
  doc.Channel(4).IdCodeMaxLen = 10;  // beyond ChannelCount
  EXPECT_TRUE(ApplyIdCodeLimit(doc));
  EXPECT_EQ(doc.Channel(1).IdCode.Cut(), "98765");
  EXPECT_EQ(doc.Channel(3).IdCode.Cut(), "000");
  EXPECT_EQ(doc.Channel(4).IdCode.Cut(), "98765");
  EXPECT_EQ(doc.Channel(4).IdCodeMaxLen, 10);
  EXPECT_FALSE(ApplyIdCodeLimit(doc));

  doc.ChannelCount = 500;  // damaged: the table ends at 128
  // The count is clamped to the table instead of being refused, so channel 128 is lowered too.
  EXPECT_TRUE(ApplyIdCodeLimit(doc));
  EXPECT_EQ(doc.Channel(128).IdCodeMaxLen, 3);
}

}  // namespace
}  // namespace veltro::core
