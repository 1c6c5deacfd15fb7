/*
 * Checks the text normalisers behind the batch-edit boxes. Each case feeds raw box text in and
 * expects the corrected text back. Unparsable or empty input falls back to zero, the lower band
 * edge or 1, depending on the box. Frequencies come back with five decimals and snapped onto a
 * raster that starts at the band edge.
 */
#include "core/channels/batch_values.h"

#include <gtest/gtest.h>

namespace veltro::core {
namespace {

// One input text and the text the normaliser is expected to return for it.
struct TextCase {
  const char* in;
  const char* out;
};

TEST(BatchValues, StepsSnapOntoTheFiveOrSixPointTwoFiveRaster) {
  // The cases expect values off the raster to drop to the multiple of 5 or 6.25 below them. For
  // example, 7 and 7.5 both become 5, and 2.5 becomes 0.
  const TextCase cases[] = {
      {"7", "5"},   {"6.25", "6.25"}, {"12.5", "12.5"}, {"25", "25"}, {"7.5", "5"},
      {"2.5", "0"}, {"1000", "1000"}, {"abc", "0"},     {"", "0"},    {"18.75", "18.75"},
  };
  for (const auto& c : cases) EXPECT_EQ(StepData(c.in), c.out) << c.in;
}

TEST(BatchValues, StartFrequencyIsClampedAndCountedFromTheLowerEdge) {
  const BandLimits band400{400, 470};
  // The 400 - 470 band clamps 480 to 470 and 350 to 400. 435.123 drops to 435.12, which is 7024
  // steps of 0.005 above 400.
  const TextCase cases[] = {
      {"435.123", "435.12000"}, {"435.00625", "435.00625"}, {"435.0125", "435.01250"}, {"480", "470.00000"},
      {"350", "400.00000"},     {"abc", "400.00000"},       {"", "400.00000"},         {"435", "435.00000"},
  };
  for (const auto& c : cases) EXPECT_EQ(StepDataFre(c.in, band400), c.out) << c.in;
  // The raster is anchored at the band's edge, not at 0.
  EXPECT_EQ(StepDataFre("136.0075", BandLimits{136, 174}), "136.00500");
  // 0.00625 above 136 is itself a raster point, so it survives. The 0.0075 case above it drops to
  // 0.005.
  EXPECT_EQ(StepDataFre("136.00625", BandLimits{136, 174}), "136.00625");
}

TEST(BatchValues, OffsetIsCountedFromZero) {
  const TextCase cases[] = {
      {"1.23456", "1.23000"}, {"0.00625", "0.00625"}, {"5", "5.00000"}, {"x", "0.00000"}, {"", "0.00000"},
  };
  for (const auto& c : cases) EXPECT_EQ(StepDataFree(c.in), c.out) << c.in;
}

TEST(BatchValues, RangeBoxesStayWithinTheChannels) {
  // The cases expect values clamped to 1..128, with fractions cut off rather than rounded: 12.7
  // becomes 12.
  const TextCase cases[] = {
      {"", "1"}, {"0", "1"}, {"abc", "1"}, {"200", "128"}, {"12.7", "12"}, {"128", "128"}, {"5", "5"},
  };
  for (const auto& c : cases) EXPECT_EQ(BatchRangeText(c.in), c.out) << c.in;
}

TEST(BatchValues, NumberedStartsAndSteps) {
  EXPECT_EQ(DefaultData("12"), "12");
  EXPECT_EQ(DefaultData(""), "0");
  EXPECT_EQ(DefaultData("1a"), "0");
  // A step never has more digits than its start.
  EXPECT_EQ(NumberedStepText("123", "01"), "12");
  EXPECT_EQ(NumberedStepText("x", "01"), "0");
  EXPECT_EQ(NumberedStepText("5", "001"), "5");

  // The cases expect anything shorter than three characters, valid or not, to give "000", while
  // "0012" is kept whole.
  const TextCase ids[] = {{"12", "000"}, {"", "000"}, {"x", "000"}, {"998", "998"}, {"0012", "0012"}};
  for (const auto& c : ids) EXPECT_EQ(IdStartText(c.in), c.out) << c.in;

  EXPECT_EQ(CapStepText("2000"), "1000");
  EXPECT_EQ(CapStepText("999"), "999");
  // A trailing dot is left alone, so partly typed text passes through as typed.
  EXPECT_EQ(CapStepText("12."), "12.");
}

}  // namespace
}  // namespace veltro::core
