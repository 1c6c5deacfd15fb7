// The pure rules of the factory tools: the marker and developer-machine
// decisions and the normalisation of a calibration box.
#include <gtest/gtest.h>

#include <string>

#include "core/factory/calibration_values.h"
#include "core/factory/developer_machine.h"
#include "core/factory/test_data_mode.h"

namespace veltro::core {
namespace {

// DecideTestDataMode takes the marker file's read result and an environment value.
// IsDeveloperMachine takes a host name and an environment value. Calibration text goes through
// both NormalizeCalibrationText and CalibrationValueOf, which must agree in every case. BytesOf
// supplies marker contents as raw bytes.
Bytes BytesOf(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

// The mode turns on only when the marker holds exactly the access text, followed at most by blanks
// and line ends. A leading blank, a second copy, a shortened text, an appended NUL or an INI-style
// section all leave it off.
TEST(TestDataMode, OnlyTheAccessTextInTheMarkerSwitchesItOn) {
  const std::string access(kTestDataAccessText);
  struct Case {
    std::string content;
    bool on;
  };
  const Case cases[] = {
      {access, true},
      {access + "\r\n", true},
      {access + " \t\n\n", true},
      {access + "\n" + access, false},
      {" " + access, false},  // only trailing blanks are forgiven
      {"veltro-7kt factory calibration", false},
      {"[TestData]\r\nMode=1\r\n", false},  // not read as an INI file
      {"", false},
      {access.substr(0, access.size() - 1), false},
      {access + std::string(1, '\0'), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecideTestDataMode(BytesOf(c.content), nullptr), c.on) << "marker: " << c.content;
  }
}

// A failed read counts as no marker. The environment value then switches the mode on only when it
// is exactly "1", while "0" and "yes" do not.
TEST(TestDataMode, MissingMarkerAndTheEnvironment) {
  const Result<Bytes> missing = Fail(ErrorCode::FileError, "TestData.ini: no such file");
  EXPECT_FALSE(DecideTestDataMode(missing, nullptr));
  EXPECT_TRUE(DecideTestDataMode(missing, "1"));
  EXPECT_FALSE(DecideTestDataMode(missing, "0"));
  EXPECT_FALSE(DecideTestDataMode(missing, "yes"));
  EXPECT_FALSE(DecideTestDataMode(BytesOf("other"), ""));
}

// A host marker matches as a case-sensitive substring anywhere in the name, so an upper-case copy
// of a lower-case marker does not count. Without a matching host, only the environment value "1"
// marks the machine.
TEST(DeveloperMachine, HostNameMarkersAreCaseSensitiveSubstrings) {
  struct Case {
    const char* host;
    const char* environment;
    bool developer;
  };
  const Case cases[] = {
      {"veltro-dev", nullptr, true},
      {"bench-veltro-dev-03", nullptr, true},
      {"LAB-VELTRO-LAB", nullptr, true},
      {"vcps-bench1", nullptr, true},
      {"VELTRO-DEV", nullptr, false},
      {"veltro-lab", nullptr, false},
      {"", nullptr, false},
      {"shop-pc", "1", true},
      {"shop-pc", "0", false},
      {"shop-pc", "true", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsDeveloperMachine(c.host, c.environment), c.developer)
        << c.host << " / " << (c.environment ? c.environment : "(unset)");
  }
}

// Both functions hold the value between 0 and 255: 300 and 999 give 255, and -5 gives 0. Blanks
// around the number are trimmed and leading zeros dropped. 12.5 gives 12 and 13.5 gives 14, so
// halves go to the even neighbour. Letters and exponents give 0.
TEST(CalibrationValues, EveryTextBecomesAByteInPlainDecimal) {
  struct Case {
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {"300", "255"}, {"256", "255"}, {"255", "255"}, {"", "0"},      {"007", "7"},   {"-5", "0"},
      {"0", "0"},     {"000", "0"},   {"abc", "0"},   {"12a", "0"},   {" 42 ", "42"}, {"12.5", "12"},
      {"13.5", "14"}, {"1e3", "0"},   {"-0", "0"},    {"999", "255"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NormalizeCalibrationText(c.typed), c.shown) << "typed: '" << c.typed << "'";
    EXPECT_EQ(std::to_string(CalibrationValueOf(c.typed)), c.shown) << "typed: '" << c.typed << "'";
  }
}

}  // namespace
}  // namespace veltro::core
