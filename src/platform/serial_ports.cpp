/*
 * Lists serial ports and gives them stable numbers. Entries come from Qt's port listing or, only
 * when that yields none, from a scan of a sysfs tty folder limited to USB serial names. Each entry
 * is then matched to a by-id link by canonical path. The entries are sorted USB first and then in
 * natural name order, and numbered 1 to kPortNumbers, with later entries getting 0. The lookup
 * functions list the ports afresh on every call.
 */
#include "platform/serial_ports.h"

#include <QSerialPortInfo>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/common/terminal_text.h"

namespace veltro::platform {

namespace {
bool IsUsb(const SerialPortEntry& entry) {
  return entry.vendorId.has_value();
}

// Writes the low 16 bits as four lowercase hex digits, last digit first: 0x0403 gives "0403", and
// any higher bits are dropped.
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
      // Leading zeros are stripped so digit runs compare by value: "007" and "7" both become "7",
      // and an all-zero run becomes "". A shorter value is smaller; values of equal length compare
      // as text.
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
  // When one name runs out first, the one with fewer characters left is smaller; equal rests give
  // false, so neither "ttyUSB07" nor "ttyUSB7" is less than the other.
  return a.size() - i < b.size() - j;
}
namespace fs = std::filesystem;

// The first line of a small sysfs attribute file; "" when there is none.
std::string ReadAttribute(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

std::optional<int> HexAttribute(const fs::path& file) {
  const std::string text = ReadAttribute(file);
  // Only one to four hex digits pass, so stoi cannot throw and the value lies in 0..0xffff.
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    return std::nullopt;
  return std::stoi(text, nullptr, 16);
}

bool IsUsbSerialName(const std::string& name) {
  return name.starts_with("ttyUSB") || name.starts_with("ttyACM");
}

// The canonical path of a file, "" when it cannot be resolved.
std::string Canonical(const fs::path& path) {
  std::error_code error;
  const fs::path resolved = fs::canonical(path, error);
  return error ? std::string() : resolved.string();
}

// Each entry gets the by-id link that resolves to its device.
void AddByIdNames(std::vector<SerialPortEntry>& entries, const std::string& byIdFolder) {
  std::error_code error;
  // A missing or unreadable folder sets error, and the loop then runs no times.
  for (const auto& link : fs::directory_iterator(byIdFolder, error)) {
    const std::string target = Canonical(link.path());
    if (target.empty()) continue;
    for (SerialPortEntry& entry : entries) {
      // The first link resolving to a device wins, and an entry that already has a byId keeps it;
      // every entry's device is resolved again for each link.
      if (entry.byId.empty() && Canonical(entry.device) == target) entry.byId = link.path().string();
    }
  }
}

std::vector<SerialPortEntry> ToolkitPorts() {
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
  return entries;
}

}  // namespace

std::vector<SerialPortEntry> ScanSysClassTty(const std::string& sysClassTty, const std::string& devFolder) {
  std::vector<SerialPortEntry> entries;
  std::error_code error;
  for (const auto& tty : fs::directory_iterator(sysClassTty, error)) {
    const std::string name = tty.path().filename().string();
    if (!IsUsbSerialName(name)) continue;
    SerialPortEntry entry;
    entry.device = (fs::path(devFolder) / name).string();
    // The USB device is a few folders above the port's own: the first with a vendor id.
    const auto hasVendor = [](const fs::path& folder) {
      std::error_code ignored;
      return !folder.empty() && fs::exists(folder / "idVendor", ignored);
    };
    fs::path usb = Canonical(tty.path() / "device");
    // Climbs at most five parents from the resolved device folder. If no folder with idVendor is
    // found, the entry keeps no USB fields and sorts among the non-USB ports.
    for (int up = 0; !usb.empty() && up < 5 && !hasVendor(usb); ++up) usb = usb.parent_path();
    if (hasVendor(usb)) {
      entry.vendorId = HexAttribute(usb / "idVendor");
      entry.productId = HexAttribute(usb / "idProduct");
      entry.manufacturer = ReadAttribute(usb / "manufacturer");
      entry.description = ReadAttribute(usb / "product");
      entry.serialNumber = ReadAttribute(usb / "serial");
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

void NumberSerialPorts(std::vector<SerialPortEntry>& entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const SerialPortEntry& a, const SerialPortEntry& b) {
    // Entries with a vendor id come first; stable_sort keeps the input order of names that
    // NaturalLess treats as equal.
    if (IsUsb(a) != IsUsb(b)) return IsUsb(a);
    return NaturalLess(a.device, b.device);
  });
  // Positions beyond kPortNumbers get 0, which the lookups below treat as having no number.
  for (std::size_t i = 0; i < entries.size(); ++i)
    entries[i].number = i < static_cast<std::size_t>(kPortNumbers) ? static_cast<int>(i) + 1 : 0;
}

std::vector<SerialPortEntry> ListSerialPortsFrom(const PortSources& sources) {
  std::vector<SerialPortEntry> entries = sources.toolkit ? sources.toolkit() : std::vector<SerialPortEntry>{};
  // The sysfs scan replaces an empty toolkit list and is never merged with a toolkit list.
  if (entries.empty()) entries = ScanSysClassTty(sources.sysClassTty, sources.devFolder);
  AddByIdNames(entries, sources.byIdFolder);
  NumberSerialPorts(entries);
  return entries;
}

std::vector<SerialPortEntry> ListSerialPorts() {
  return ListSerialPortsFrom(PortSources{ToolkitPorts});
}

const SerialPortEntry* StoredPortEntry(const std::vector<SerialPortEntry>& entries, int number,
                                       const std::string& byId) {
  const SerialPortEntry* byNumber = nullptr;
  for (const SerialPortEntry& entry : entries) {
    // A by-id match returns at once, even after an earlier entry matched the number. The first
    // entry with the number is used only when no by-id link matches, and a number below 1 never
    // matches.
    if (!byId.empty() && entry.byId == byId) return &entry;
    if (number >= 1 && entry.number == number && !byNumber) byNumber = &entry;
  }
  return byNumber;
}

std::optional<std::string> DeviceOfPortNumber(int number) {
  if (number < 1 || number > kPortNumbers) return std::nullopt;
  for (const SerialPortEntry& entry : ListSerialPorts()) {
    if (entry.number == number) return entry.device;
  }
  return std::nullopt;
}

std::optional<std::string> DeviceOfStoredPort(int number, const std::string& byId) {
  const std::vector<SerialPortEntry> entries = ListSerialPorts();
  if (const SerialPortEntry* entry = StoredPortEntry(entries, number, byId)) return entry->device;
  return std::nullopt;
}

std::array<bool, kPortNumbers> PortPresentFlags() {
  std::array<bool, kPortNumbers> present{};
  for (const SerialPortEntry& entry : ListSerialPorts()) {
    // Entries numbered 0 are skipped, which keeps number - 1 inside the array.
    if (entry.number >= 1) present[static_cast<std::size_t>(entry.number - 1)] = true;
  }
  return present;
}

std::string UsbIdText(const SerialPortEntry& entry) {
  if (!entry.vendorId || !entry.productId) return {};
  return Hex4(*entry.vendorId) + ":" + Hex4(*entry.productId);
}

namespace {
// Left-aligned in a column of at least `width` characters, as printf's %-Ns.
std::string Column(const std::string& text, std::size_t width) {
  // At least one space always follows the text: "PORT" in width 4 becomes "PORT ", and "3" becomes
  // "3    ".
  return text.size() >= width ? text + " " : text + std::string(width - text.size() + 1, ' ');
}

std::string OrDash(const std::string& text) {
  // Empty fields show as "-"; any other text passes through core::TerminalSafe before it is
  // printed.
  return text.empty() ? "-" : core::TerminalSafe(text);
}
}  // namespace

std::string PortListHeading() {
  return Column("PORT", 4) + Column("DEVICE", 20) + Column("USB ID", 11) + Column("MAKER", 24) + "DESCRIPTION";
}

std::string PortListLine(const SerialPortEntry& entry) {
  const std::string number = entry.number > 0 ? std::to_string(entry.number) : "-";
  std::string line = Column(number, 4) + Column(OrDash(entry.device), 20) + Column(OrDash(UsbIdText(entry)), 11) +
                     Column(OrDash(entry.manufacturer), 24) + OrDash(entry.description);
  if (!entry.serialNumber.empty()) line += " (serial " + core::TerminalSafe(entry.serialNumber) + ")";
  return line;
}

}  // namespace veltro::platform
