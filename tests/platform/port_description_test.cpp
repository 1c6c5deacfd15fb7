// The causes named when a port cannot be opened, and how detected devices
// get their port numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/port_access.h"
#include "platform/serial_ports.h"

namespace veltro::platform {
namespace {

struct CauseCase {
  const char* name;
  DeviceFacts facts;
  OpenError error;
  std::vector<std::string> mentions;
};

class OpenFailureTest : public ::testing::TestWithParam<CauseCase> {};

TEST_P(OpenFailureTest, CauseTellsTheUserWhatToDo) {
  const std::string cause = DescribeOpenFailure("/dev/ttyUSB0", GetParam().facts, GetParam().error, "Qt says no");
  for (const auto& part : GetParam().mentions) EXPECT_NE(cause.find(part), std::string::npos) << cause;
}

DeviceFacts Facts(bool exists, bool accessible, const char* group, bool listed, bool carried) {
  DeviceFacts facts;
  facts.exists = exists;
  facts.accessible = accessible;
  facts.group = group;
  facts.user = "ham";
  facts.userListedInGroup = listed;
  facts.processInGroup = carried;
  return facts;
}

INSTANTIATE_TEST_SUITE_P(
    Causes, OpenFailureTest,
    ::testing::Values(
        CauseCase{
            "Missing", Facts(false, false, "", false, false), OpenError::NotFound, {"/dev/ttyUSB0", "does not exist"}},
        CauseCase{"NotInGroup",
                  Facts(true, false, "dialout", false, false),
                  OpenError::Permission,
                  {"permission denied", "\"dialout\"", "usermod -aG dialout ham", "log in again"}},
        CauseCase{"JoinedButOldLogin",
                  Facts(true, false, "uucp", true, false),
                  OpenError::Permission,
                  {"\"uucp\"", "log out and in again"}},
        CauseCase{"Busy", Facts(true, true, "dialout", true, true), OpenError::Permission, {"busy", "another program"}},
        CauseCase{"Other", Facts(true, true, "dialout", true, true), OpenError::Other, {"Qt says no"}}),
    [](const auto& info) { return std::string(info.param.name); });

SerialPortEntry Entry(const char* device, bool usb) {
  SerialPortEntry entry;
  entry.device = device;
  if (usb) {
    entry.vendorId = 0x0403;
    entry.productId = 0x6001;
  }
  return entry;
}

TEST(SerialPortNumbers, UsbAdaptersFirstThenNameOrderWithNumbersByValue) {
  std::vector<SerialPortEntry> entries = {Entry("/dev/ttyS1", false), Entry("/dev/ttyUSB10", true),
                                          Entry("/dev/ttyS0", false), Entry("/dev/ttyUSB2", true),
                                          Entry("/dev/ttyACM0", true)};
  NumberSerialPorts(entries);
  const std::vector<std::string> order = {"/dev/ttyACM0", "/dev/ttyUSB2", "/dev/ttyUSB10", "/dev/ttyS0", "/dev/ttyS1"};
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(entries[i].device, order[i]);
    EXPECT_EQ(entries[i].number, static_cast<int>(i) + 1);
  }
  EXPECT_EQ(UsbIdText(entries[0]), "0403:6001");
  EXPECT_EQ(UsbIdText(entries[3]), "");
}

TEST(SerialPortNumbers, OnlySixteenNumbers) {
  std::vector<SerialPortEntry> entries;
  for (int i = 0; i < 18; ++i) entries.push_back(Entry(("/dev/ttyS" + std::to_string(i)).c_str(), false));
  NumberSerialPorts(entries);
  EXPECT_EQ(entries[15].number, 16);
  EXPECT_EQ(entries[16].number, 0);
  EXPECT_EQ(entries[17].number, 0);
}

}  // namespace
}  // namespace veltro::platform
