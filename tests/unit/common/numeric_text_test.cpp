/*
 * Pins down the number helpers, which use a point as the decimal separator whatever the locale. A
 * number may have spaces around it, one sign, and at least one digit with at most one point;
 * commas, exponents, hex and trailing letters fail. RoundHalfEven sends ties to the even integer,
 * and ParseInt16Or truncates decimals and returns the fallback for text or values beyond Int16.
 */
#include "core/common/numeric_text.h"

#include <gtest/gtest.h>

namespace veltro::core {
namespace {

TEST(NumericText, WhatCountsAsANumber) {
  struct Case {
    const char* text;
    bool numeric;
  };
  const Case cases[] = {
      {"435.125", true}, {" 12 ", true}, {"+5", true},  {"-0.5", true}, {".5", true}, {"5.", true},
      {"", false},       {" ", false},   {"1,5", false}, {"1e3", false}, {"--1", false}, {"1.2.3", false},
      {".", false},      {"+", false},   {"0x10", false}, {"12a", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsNumeric(c.text), c.numeric) << '"' << c.text << '"';
}

TEST(NumericText, ParsesAndFormatsWithAPointWhateverTheLocale) {
  EXPECT_DOUBLE_EQ(*ParseNumber(" -435.125 "), -435.125);
  EXPECT_DOUBLE_EQ(*ParseNumber(".5"), 0.5);
  EXPECT_FALSE(ParseNumber("1,5"));
  EXPECT_EQ(FormatNumber(435.125), "435.125");
  EXPECT_EQ(FormatNumber(5), "5");
  // A sum built in floating point must still print as the short decimal 435.125.
  EXPECT_EQ(FormatNumber(435.0 + 0.1 + 0.025), "435.125");
  EXPECT_EQ(FormatFixed(435.0125, 5), "435.01250");
}

TEST(NumericText, RoundsTiesToEven) {
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(2.6), 3);
}

TEST(NumericText, Int16OrFallback) {
  EXPECT_EQ(ParseInt16Or("12", -1), 12);
  EXPECT_EQ(ParseInt16Or("12.9", -1), 12);
  EXPECT_EQ(ParseInt16Or("40000", -1), -1);
  EXPECT_EQ(ParseInt16Or("x", -1), -1);
}

}  // namespace
}  // namespace veltro::core
