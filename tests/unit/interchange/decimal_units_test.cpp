/*
 * Checks that ParseDecimalUnits turns text into a whole count of the smallest unit for a given
 * number of decimals, rounding extra digits to the nearest unit and refusing signs, exponents and
 * stray separators. It also checks that FormatDecimalUnits writes such a count back with exactly
 * that many decimals.
 */
#include "core/interchange/decimal_units.h"

#include <gtest/gtest.h>

namespace veltro::core {
namespace {

TEST(DecimalUnits, ExactBothWays) {
  struct Case {
    const char* text;
    int decimals;
    bool comma;
    std::optional<long long> units;
  };
  const Case cases[] = {
      {"446.00625", 6, false, 446006250},
      {"446.006250", 6, false, 446006250},
      {"446.00625000000001", 6, false, 446006250},  // float noise
      {"446.0062499999", 6, false, 446006250},
      {"446.0062512", 6, false, 446006251},  // 7 decimals
      {" 5 ", 6, false, 5000000},
      {"162.2", 1, false, 1622},
      {"446,00625", 6, true, 446006250},
      {"446,00625", 6, false, std::nullopt},
      {"-5", 6, false, std::nullopt},
      {"1e3", 6, false, std::nullopt},
      {".", 6, false, std::nullopt},
      {"", 6, false, std::nullopt},
      {"1.2.3", 6, false, std::nullopt},
      {"9999999999999", 6, false, std::nullopt},
  };
  // Without the comma flag "446,00625" is refused. 9999999999999 at 6 decimals would need about
  // 10^19 units, which is past the range of long long.
  for (const auto& c : cases) EXPECT_EQ(ParseDecimalUnits(c.text, c.decimals, c.comma), c.units) << c.text;

  EXPECT_EQ(FormatDecimalUnits(446006250, 6), "446.006250");
  // Leading zeros are added up to the full count of decimals, so 600000 at 6 decimals becomes
  // 0.600000.
  EXPECT_EQ(FormatDecimalUnits(600000, 6), "0.600000");
  EXPECT_EQ(FormatDecimalUnits(0, 6), "0.000000");
  EXPECT_EQ(FormatDecimalUnits(1622, 1), "162.2");
}

}  // namespace
}  // namespace veltro::core
