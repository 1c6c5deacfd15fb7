// The port list on a fake system: the fallback to /sys/class/tty when the
// serial library finds nothing, the by-id names, and the port setting that
// finds the same cable in another USB socket.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/serial_ports.h"
#include "support/test_support.h"

namespace veltro::platform {
namespace {

namespace fs = std::filesystem;

void WriteText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// /sys/class/tty, /sys/devices and /dev laid out as the kernel does for USB
// serial adapters (ttyUSB: the port folder below the interface below the
// device; ttyACM: the interface below the device), a built-in serial port
// and a pseudo-terminal, plus /dev/serial/by-id links.
class FakeSystem {
 public:
  FakeSystem() {
    AddUsb("ttyUSB0", "1-1/1-1:1.0/ttyUSB0", "1-1", "1a86", "7523", "USB Serial", "");
    AddUsb("ttyACM3", "1-2/1-2:1.0", "1-2", "067b", "2303", "USB-Serial Controller", "A1B2");
    fs::create_directories(sys() / "devices/platform/serial8250/tty/ttyS0");
    Link(sys() / "class/tty/ttyS0", sys() / "devices/platform/serial8250/tty/ttyS0");
    fs::create_directories(sys() / "devices/virtual/tty/ptmx");
    Link(sys() / "class/tty/ptmx", sys() / "devices/virtual/tty/ptmx");
    for (const char* node : {"ttyUSB0", "ttyACM3", "ttyS0", "ttyUSB1"}) WriteText(dev() / node, "");
    fs::create_directories(byId());
    Link(byId() / "usb-1a86_USB_Serial-if00-port0", "../../ttyUSB0");
  }

  PortSources Sources(std::vector<SerialPortEntry> toolkit = {}) const {
    return PortSources{[toolkit] { return toolkit; }, (sys() / "class/tty").string(), dev().string(), byId().string()};
  }
  fs::path sys() const { return temp.path() / "sys"; }
  fs::path dev() const { return temp.path() / "dev"; }
  fs::path byId() const { return dev() / "serial/by-id"; }

  // The same cable in another socket: the link now names ttyUSB1.
  void Replug() {
    fs::remove(byId() / "usb-1a86_USB_Serial-if00-port0");
    Link(byId() / "usb-1a86_USB_Serial-if00-port0", "../../ttyUSB1");
  }

 private:
  static void Link(const fs::path& link, const fs::path& target) {
    fs::create_directories(link.parent_path());
    fs::create_directory_symlink(target, link);
  }
  void AddUsb(const std::string& name, const std::string& portPath, const std::string& devicePath, const char* vendor,
              const char* product, const char* productName, const char* serial) {
    const fs::path usb = sys() / "devices/pci0000:00/usb1" / devicePath;
    WriteText(usb / "idVendor", std::string(vendor) + "\n");
    WriteText(usb / "idProduct", std::string(product) + "\n");
    WriteText(usb / "product", std::string(productName) + "\n");
    if (*serial) WriteText(usb / "serial", std::string(serial) + "\n");
    const fs::path port = sys() / "devices/pci0000:00/usb1" / portPath;
    fs::create_directories(port / "tty" / name);
    Link(port / "tty" / name / "device", port);
    Link(sys() / "class/tty" / name, port / "tty" / name);
  }

  test::TempDir temp;
};

TEST(PortList, FallsBackToSysClassTtyWhenTheLibraryFindsNone) {
  FakeSystem system;
  const std::vector<SerialPortEntry> ports = ListSerialPortsFrom(system.Sources());
  ASSERT_EQ(ports.size(), 2u);  // USB serial devices only: no ttyS0, no ptmx
  EXPECT_EQ(ports[0].device, (system.dev() / "ttyACM3").string());
  EXPECT_EQ(UsbIdText(ports[0]), "067b:2303");
  EXPECT_EQ(ports[0].description, "USB-Serial Controller");
  EXPECT_EQ(ports[0].serialNumber, "A1B2");
  EXPECT_EQ(ports[0].number, 1);
  EXPECT_EQ(ports[1].device, (system.dev() / "ttyUSB0").string());
  EXPECT_EQ(UsbIdText(ports[1]), "1a86:7523");
  EXPECT_EQ(ports[1].byId, (system.byId() / "usb-1a86_USB_Serial-if00-port0").string());
  EXPECT_EQ(ports[1].number, 2);
}

TEST(PortList, TheLibraryListWinsWhenItHasPorts) {
  FakeSystem system;
  SerialPortEntry listed;
  listed.device = (system.dev() / "ttyUSB0").string();
  const std::vector<SerialPortEntry> ports = ListSerialPortsFrom(system.Sources({listed}));
  ASSERT_EQ(ports.size(), 1u);
  EXPECT_EQ(ports[0].byId, (system.byId() / "usb-1a86_USB_Serial-if00-port0").string());
}

TEST(PortList, NoSysfsAndNoLinksIsAnEmptyList) {
  const PortSources nowhere{{}, "/nonexistent/sys/class/tty", "/dev", "/nonexistent/by-id"};
  EXPECT_TRUE(ListSerialPortsFrom(nowhere).empty());
}

// The setting remembers the cable by its by-id name; an old setting with a
// number only, or a cable that is not plugged in, goes by the number.
TEST(PortList, StoredPortFindsTheSameCableInAnotherSocket) {
  FakeSystem system;
  SerialPortEntry builtIn, first, second;
  builtIn.device = (system.dev() / "ttyS0").string();
  first.device = (system.dev() / "ttyUSB0").string();
  first.vendorId = 0x1a86;
  second.device = (system.dev() / "ttyUSB1").string();
  second.vendorId = 0x0403;
  const auto sources = system.Sources({builtIn, first, second});
  const std::string cable = (system.byId() / "usb-1a86_USB_Serial-if00-port0").string();

  std::vector<SerialPortEntry> ports = ListSerialPortsFrom(sources);
  ASSERT_EQ(ports.size(), 3u);
  const SerialPortEntry* chosen = StoredPortEntry(ports, 1, cable);
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->device, first.device);

  system.Replug();
  ports = ListSerialPortsFrom(sources);
  const struct {
    const char* name;
    int number;
    std::string byId;
    std::string device;
  } cases[] = {
      {"remembered cable, now ttyUSB1", 1, cable, second.device},
      {"number only (an older setting)", 1, "", first.device},
      {"remembered cable absent: the number", 3, "/dev/serial/by-id/usb-gone", builtIn.device},
      {"nothing present for the number", 9, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SerialPortEntry* entry = StoredPortEntry(ports, c.number, c.byId);
    EXPECT_EQ(entry ? entry->device : std::string(), c.device);
  }
}

}  // namespace
}  // namespace veltro::platform
