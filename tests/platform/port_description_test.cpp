// The causes named when a port cannot be opened, and how detected devices
// get their port numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/port_access.h"
#include "platform/serial_ports.h"

namespace veltro::platform {
namespace {

using Kind = core::PortProblem::Kind;

// user is fixed at "ham" so the cases that name the user can check that it passes through. listed
// says whether the user is named in the group; carried says whether the running process has the
// group.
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

// The error decides between facts that look alike. A present, accessible device gives Missing with
// NotFound, Busy with Permission and Other with Other. An empty device name gives NoDevice. For
// refused access, membership decides: not listed gives join-group, listed but not carried gives
// log-in-again, and the root group gives NoAccess.
TEST(OpenFailure, TheFactsDecideWhatTheUserIsTold) {
  const struct {
    const char* name;
    const char* device;
    DeviceFacts facts;
    OpenError error;
    Kind kind;
  } cases[] = {
      {"no device for the port", "", Facts(false, false, "", false, false), OpenError::NotFound, Kind::NoDevice},
      {"missing", "/dev/ttyUSB0", Facts(false, false, "", false, false), OpenError::NotFound, Kind::Missing},
      {"gone between the look and the open", "/dev/ttyUSB0", Facts(true, true, "dialout", true, true),
       OpenError::NotFound, Kind::Missing},
      {"not in the group", "/dev/ttyUSB0", Facts(true, false, "dialout", false, false), OpenError::Permission,
       Kind::NoAccessJoinGroup},
      {"joined, but an older login", "/dev/ttyUSB0", Facts(true, false, "uucp", true, false), OpenError::Permission,
       Kind::NoAccessLogInAgain},
      {"owned by root alone", "/dev/ttyUSB0", Facts(true, false, "root", false, false), OpenError::Permission,
       Kind::NoAccess},
      {"busy", "/dev/ttyUSB0", Facts(true, true, "dialout", true, true), OpenError::Permission, Kind::Busy},
      {"something else", "/dev/ttyUSB0", Facts(true, true, "dialout", true, true), OpenError::Other, Kind::Other},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Only Other carries the underlying message as detail. Group and user are checked only for the
    // two kinds that ask the user to act on group membership.
    const core::PortProblem problem = DiagnoseOpenFailure(c.device, c.facts, c.error, "Qt says no");
    EXPECT_EQ(problem.kind, c.kind);
    EXPECT_EQ(problem.device, c.device);
    EXPECT_EQ(problem.detail, c.kind == Kind::Other ? "Qt says no" : "");
    if (c.kind == Kind::NoAccessJoinGroup || c.kind == Kind::NoAccessLogInAgain) {
      EXPECT_EQ(problem.group, c.facts.group);
      EXPECT_EQ(problem.user, "ham");
    }
  }
}

// A USB entry gets fixed vendor and product ids. A non-USB entry leaves them at their defaults,
// which UsbIdText turns into an empty string.
SerialPortEntry Entry(const char* device, bool usb) {
  SerialPortEntry entry;
  entry.device = device;
  if (usb) {
    entry.vendorId = 0x0403;
    entry.productId = 0x6001;
  }
  return entry;
}

// USB entries come first, sorted by name, so ttyACM0 comes before ttyUSB. ttyUSB2 comes before
// ttyUSB10 because numbers compare by value, not text. The serial ports follow, and numbering
// starts at 1 in the final order. UsbIdText gives each id as four hex digits, joined by a colon.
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

// Of eighteen ports, the first sixteen get numbers 1 to 16 and the other two get 0.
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

namespace veltro::platform {
namespace {

// Each control character in the device's strings becomes '?': escape, bell, CR, LF, DEL and NUL.
// The listing therefore stays on one line. The serial number's NUL survives into the string only
// because of the explicit length 4. The expected line also fixes the column widths.
TEST(PortListTest, NamesFromTheDeviceCannotReachTheTerminalAsControls) {
  SerialPortEntry entry;
  entry.number = 1;
  entry.device = "/dev/ttyUSB0";
  entry.vendorId = 0x0403;
  entry.productId = 0x6001;
  entry.manufacturer = "Evil\x1b]0;owned\x07";
  entry.description = "Cable\r\nPORT 2 /dev/fake";
  entry.serialNumber = std::string("A1\x7F\x00", 4) + "B";
  const std::string line = PortListLine(entry);
  EXPECT_EQ(line,
            "1    /dev/ttyUSB0         0403:6001   Evil?]0;owned?           Cable??PORT 2 /dev/fake (serial A1??B)");
  EXPECT_EQ(PortListHeading().substr(0, 10), "PORT DEVIC");
}

}  // namespace
}  // namespace veltro::platform
