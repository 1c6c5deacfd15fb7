#pragma once
// The serial ports present on this machine. The program keeps its port as a
// number 1..16; here each number stands for one detected device, USB
// adapters (the usual programming cable) first, then the others, each group
// in name order.
#include <array>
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
};

inline constexpr int kPortNumbers = 16;

std::vector<SerialPortEntry> ListSerialPorts();

// Numbers the devices as the list does (pure, for tests): entries are sorted
// and numbered in place.
void NumberSerialPorts(std::vector<SerialPortEntry>& entries);

// The device of port number 1..16, when one is present.
std::optional<std::string> DeviceOfPortNumber(int number);

// One flag per port number 1..16 (index 0 = port 1): a device is present.
std::array<bool, kPortNumbers> PortPresentFlags();

// "0403:6001" style hexadecimal USB ids, "" when there are none.
std::string UsbIdText(const SerialPortEntry& entry);

}  // namespace veltro::platform
