#pragma once
// FrmSetComm: which serial port (1..16) the sessions use. Each number stands
// for a detected device, shown with its description beside the number; only
// present ports can be chosen, but the configured port stays selected even
// when its device is absent, so OK keeps it. The list is refreshed every
// second while the dialog is open (a USB cable plugged in shows up).
#include <QDialog>
#include <QTimer>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/common/file_store.h"
#include "core/common/text_source.h"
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
  static constexpr int kRefreshMs = 1000;
  static constexpr int kPorts = platform::kPortNumbers;

  using PortLister = std::function<std::vector<platform::SerialPortEntry>()>;

  // commPortNo is changed (and written as comPort to mysetup.ini) on OK only.
  FrmSetComm(const core::TextSource& texts, int& commPortNo, core::FileStore& files, std::string setupPath,
             PortLister lister = platform::ListSerialPorts, QWidget* parent = nullptr);

  void ChangShowByLanguage();
  // Enumerates the ports again, keeping the selected option.
  void ReCommTimer_Timer();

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
  void CommandOK_Click();

  const core::TextSource& texts_;
  int& commPortNo_;
  core::FileStore& files_;
  std::string setupPath_;
  PortLister lister_;
  QGroupBox* frame1_ = nullptr;
  QButtonGroup* group_ = nullptr;
  std::array<QRadioButton*, kPorts> option1_{};
  std::array<QLabel*, kPorts> portInfo_{};
  QPushButton* commandOK_ = nullptr;
  QPushButton* commandCancel_ = nullptr;
  QTimer reCommTimer_;
};

// The text beside a port number: "/dev/ttyUSB0  CP2102 USB to UART (10c4:ea60)".
QString PortInfoText(const platform::SerialPortEntry& entry);

}  // namespace veltro::app
