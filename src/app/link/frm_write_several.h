#pragma once
// Program > Write to Several Radios: the ports of this machine with their
// descriptions, a tick per port, one progress bar per port and the result of
// each radio as it finishes. The open document is written to every ticked
// port at once (platform::FleetRunner); "Verify after writing" reads each
// radio back and compares. The user confirms once for all radios.
#include <QDialog>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "core/common/prompter.h"
#include "core/common/text_source.h"
#include "core/document/version_table.h"
#include "core/document/workspace.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace veltro::platform {
class FleetRunner;
}

namespace veltro::app {

struct FleetPort {
  std::string device;
  QString description;
};

struct WriteSeveralSetup {
  const core::Workspace& ws;
  const core::TextSource& texts;
  const core::VersionTable& versions;
  core::Prompter& prompter;
  std::string password;
  std::vector<FleetPort> ports;
};

class FrmWriteSeveral : public QDialog {
  Q_OBJECT
 public:
  enum Column { kPort, kDescription, kProgress, kResult };

  explicit FrmWriteSeveral(WriteSeveralSetup setup, QWidget* parent = nullptr);
  ~FrmWriteSeveral() override;

  QTableWidget* portList() const { return portList_; }
  QProgressBar* progressBar(int row) const;
  QString resultText(int row) const;
  bool IsWriting() const;

  // The ports offered: those of this machine, then the simulated radios of --demo.
  static std::vector<FleetPort> MachinePorts(const core::TextSource& texts,
                                             const std::vector<std::string>& demoDevices);

 signals:
  void writingFinished();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ApplyTexts();
  void cmdWrite_Click();
  void OnRadioFinished(int radio);
  void OnAllFinished();
  QString Text(int number) const;

  WriteSeveralSetup setup_;
  QTableWidget* portList_ = nullptr;
  QCheckBox* chkVerify_ = nullptr;
  QPushButton* cmdWrite_ = nullptr;
  QPushButton* cmdClose_ = nullptr;
  QLabel* lblSummary_ = nullptr;
  std::unique_ptr<platform::FleetRunner> fleet_;
  std::vector<int> rowOfRadio_;
};

}  // namespace veltro::app
