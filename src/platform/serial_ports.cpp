#include "platform/serial_ports.h"

#include <QSerialPortInfo>
#include <algorithm>

namespace veltro::platform {

namespace {
bool IsUsb(const SerialPortEntry& entry) {
  return entry.vendorId.has_value();
}

std::string Hex4(int value) {
  static const char* hex = "0123456789abcdef";
  std::string text(4, '0');
  for (int i = 3; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = hex[value & 15];
  return text;
}

// Name order with numbers compared by value, so ttyUSB2 comes before ttyUSB10.
bool NaturalLess(const std::string& a, const std::string& b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const bool da = a[i] >= '0' && a[i] <= '9';
    const bool db = b[j] >= '0' && b[j] <= '9';
    if (da && db) {
      std::size_t ie = i, je = j;
      while (ie < a.size() && a[ie] >= '0' && a[ie] <= '9') ++ie;
      while (je < b.size() && b[je] >= '0' && b[je] <= '9') ++je;
      const std::string na = a.substr(i, ie - i), nb = b.substr(j, je - j);
      const std::size_t za = na.find_first_not_of('0'), zb = nb.find_first_not_of('0');
      const std::string va = za == std::string::npos ? "" : na.substr(za);
      const std::string vb = zb == std::string::npos ? "" : nb.substr(zb);
      if (va.size() != vb.size()) return va.size() < vb.size();
      if (va != vb) return va < vb;
      i = ie;
      j = je;
      continue;
    }
    if (a[i] != b[j]) return a[i] < b[j];
    ++i;
    ++j;
  }
  return a.size() - i < b.size() - j;
}
}  // namespace

void NumberSerialPorts(std::vector<SerialPortEntry>& entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const SerialPortEntry& a, const SerialPortEntry& b) {
    if (IsUsb(a) != IsUsb(b)) return IsUsb(a);
    return NaturalLess(a.device, b.device);
  });
  for (std::size_t i = 0; i < entries.size(); ++i)
    entries[i].number = i < static_cast<std::size_t>(kPortNumbers) ? static_cast<int>(i) + 1 : 0;
}

std::vector<SerialPortEntry> ListSerialPorts() {
  std::vector<SerialPortEntry> entries;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    SerialPortEntry entry;
    entry.device = info.systemLocation().toStdString();
    entry.description = info.description().toStdString();
    entry.manufacturer = info.manufacturer().toStdString();
    entry.serialNumber = info.serialNumber().toStdString();
    if (info.hasVendorIdentifier()) entry.vendorId = info.vendorIdentifier();
    if (info.hasProductIdentifier()) entry.productId = info.productIdentifier();
    entries.push_back(std::move(entry));
  }
  NumberSerialPorts(entries);
  return entries;
}

std::optional<std::string> DeviceOfPortNumber(int number) {
  if (number < 1 || number > kPortNumbers) return std::nullopt;
  for (const SerialPortEntry& entry : ListSerialPorts()) {
    if (entry.number == number) return entry.device;
  }
  return std::nullopt;
}

std::array<bool, kPortNumbers> PortPresentFlags() {
  std::array<bool, kPortNumbers> present{};
  for (const SerialPortEntry& entry : ListSerialPorts()) {
    if (entry.number >= 1) present[static_cast<std::size_t>(entry.number - 1)] = true;
  }
  return present;
}

std::string UsbIdText(const SerialPortEntry& entry) {
  if (!entry.vendorId || !entry.productId) return {};
  return Hex4(*entry.vendorId) + ":" + Hex4(*entry.productId);
}

}  // namespace veltro::platform
