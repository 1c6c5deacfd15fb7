#pragma once
// The serial ports present on this machine. The program keeps its port as a
// number 1..16; here each number stands for one detected device, USB
// adapters (the usual programming cable) first, then the others, each group
// in name order. A USB adapter also has a stable name under
// /dev/serial/by-id that stays the same in any USB socket: the port setting
// remembers it, so the same cable is found again after re-plugging.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace veltro::platform {

struct SerialPortEntry {
  int number = 0;           // 1..16; 0 for a device beyond the sixteenth
  std::string device;       // /dev/ttyUSB0
  std::string description;  // "CP2102 USB to UART Bridge Controller"
  std::string manufacturer;
  std::optional<int> vendorId;  // USB ids when the device has them
  std::optional<int> productId;
  std::string serialNumber;
  std::string byId;  // /dev/serial/by-id/usb-..., "" when the device has none
};

inline constexpr int kPortNumbers = 16;

std::vector<SerialPortEntry> ListSerialPorts();

// Where the list comes from (tests point it at fake folders).
struct PortSources {
  std::function<std::vector<SerialPortEntry>()> toolkit;  // the serial port library's list
  std::string sysClassTty = "/sys/class/tty";
  std::string devFolder = "/dev";
  std::string byIdFolder = "/dev/serial/by-id";
};
// The toolkit's list or, when it finds no port at all (it misses devices
// on some systems), the USB serial devices under sysClassTty; each with its
// by-id name; numbered.
std::vector<SerialPortEntry> ListSerialPortsFrom(const PortSources& sources);

// ttyUSB* and ttyACM* under sysClassTty, with the USB ids, maker, product
// and serial number of the USB device each belongs to.
std::vector<SerialPortEntry> ScanSysClassTty(const std::string& sysClassTty, const std::string& devFolder);

// The entry the port setting names: the one with the remembered by-id name
// when that is present (the same cable in whatever socket), else the one
// with the stored number; nullptr when neither is present.
const SerialPortEntry* StoredPortEntry(const std::vector<SerialPortEntry>& entries, int number,
                                       const std::string& byId);

// Numbers the devices as the list does (pure, for tests): entries are sorted
// and numbered in place.
void NumberSerialPorts(std::vector<SerialPortEntry>& entries);

// The device of port number 1..16, when one is present.
std::optional<std::string> DeviceOfPortNumber(int number);
// The device of the port setting (see StoredPortEntry), when one is present.
std::optional<std::string> DeviceOfStoredPort(int number, const std::string& byId);

// One flag per port number 1..16 (index 0 = port 1): a device is present.
std::array<bool, kPortNumbers> PortPresentFlags();

// "0403:6001" style hexadecimal USB ids, "" when there are none.
std::string UsbIdText(const SerialPortEntry& entry);

// The port list as `veltro-cli ports` prints it: a heading, then one line per
// port. The names come from the USB device itself, so control bytes are
// shown as '?'.
std::string PortListHeading();
std::string PortListLine(const SerialPortEntry& entry);

}  // namespace veltro::platform
