#pragma once
// FrmSetComm: which serial port (1..16) the sessions use. Each number stands
// for a detected device, shown with its description beside the number; only
// present ports can be chosen, but the configured port stays selected even
// when its device is absent, so OK keeps it. The list is refreshed every
// second while the dialog is open (a USB cable plugged in shows up).
//
// The port is remembered with the cable's /dev/serial/by-id name too, so the
// same cable is selected again in another USB socket. "Find my cable"
// watches the list while the user unplugs and plugs the cable, and selects
// the port that appears. A line above the buttons names the device the
// sessions use now (a --port or --demo device for this run, when given).
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/common/file_store.h"
#include "core/common/text_source.h"
#include "core/link/cable_finder.h"
#include "core/shell/setup_store.h"
#include "platform/serial_ports.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace veltro::app {

class FrmSetComm : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kCaption = 22000;
  static constexpr int kFrame = 22001;
  static constexpr int kOptionPrefix = 22002;
  static constexpr int kFindCable = 32010;
  static constexpr int kUnplugAndPlug = 32011;
  static constexpr int kCableFound = 32012;
  static constexpr int kCableTakenAway = 32013;
  static constexpr int kInUse = 32014;
  static constexpr int kNoCableInTime = 32015;
  static constexpr int kRefreshMs = 1000;
  static constexpr int kFindLookMs = 200;
  static constexpr int kPorts = platform::kPortNumbers;

  using PortLister = std::function<std::vector<platform::SerialPortEntry>()>;

  // setup.CommPortNo and setup.CommPortId are changed (and written to
  // mysetup.ini) on OK only.
  FrmSetComm(const core::TextSource& texts, core::SetupSettings& setup, core::FileStore& files, std::string setupPath,
             PortLister lister = platform::ListSerialPorts, QWidget* parent = nullptr);

  void ChangShowByLanguage();
  // Enumerates the ports again, keeping the selected option.
  void ReCommTimer_Timer();
  // This run uses another device than the setting's (--port, --demo); why
  // says which.
  void ShowRunDevice(const QString& device, const QString& why);

  QRadioButton* Option1(int index) const { return option1_.at(static_cast<std::size_t>(index)); }
  // The device and description shown beside option index.
  QLabel* PortInfo(int index) const { return portInfo_.at(static_cast<std::size_t>(index)); }
  QTimer& ReCommTimer() { return reCommTimer_; }
  // The selected port number, 0 when none is selected.
  int SelectedPort() const;

 protected:
  void done(int result) override;

 private:
  void Enumerate();
  void ShowInUse();
  void CommandFind_Click();
  void FindTimer_Timer();
  void CommandOK_Click();
  std::vector<std::string> PresentDevices() const;

  const core::TextSource& texts_;
  core::SetupSettings& setup_;
  core::FileStore& files_;
  std::string setupPath_;
  PortLister lister_;
  std::vector<platform::SerialPortEntry> entries_;  // of the last enumeration
  QString runDevice_, runDeviceWhy_;
  QGroupBox* frame1_ = nullptr;
  QButtonGroup* group_ = nullptr;
  std::array<QRadioButton*, kPorts> option1_{};
  std::array<QLabel*, kPorts> portInfo_{};
  QLabel* labelInUse_ = nullptr;
  QLabel* labelFind_ = nullptr;
  QPushButton* commandFind_ = nullptr;
  QPushButton* commandOK_ = nullptr;
  QPushButton* commandCancel_ = nullptr;
  QTimer reCommTimer_;
  QTimer findTimer_;
  QElapsedTimer findClock_;
  std::optional<core::CableFinder> finder_;
};

// The text beside a port number: "/dev/ttyUSB0  CP2102 USB to UART (10c4:ea60)".
QString PortInfoText(const platform::SerialPortEntry& entry);

}  // namespace veltro::app
