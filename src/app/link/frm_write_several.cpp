/*
 * Writes the open document to several radios at once. The table lists the machine's serial ports
 * and any demo devices, each with a tick box, a progress bar and a result cell. Write collects the
 * ticked rows, asks for confirmation and starts a FleetRunner. The runner's progress,
 * radioFinished and allFinished signals update the matching row and the summary through
 * rowOfRadio_, which maps the runner's radio index to a table row. The controls stay off until
 * allFinished, and closing the window cancels a running write.
 */
#include "app/link/frm_write_several.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/dialogs/dialog_support.h"
#include "core/link/fleet_report.h"
#include "platform/fleet_runner.h"
#include "platform/serial_ports.h"

namespace veltro::app {

namespace {
constexpr int kCaption = 33000;
constexpr int kPortTitle = 33003;
constexpr int kDescriptionTitle = 33004;
constexpr int kProgressTitle = 33005;
constexpr int kResultTitle = 33006;
constexpr int kVerify = 33007;
constexpr int kWrite = 33008;
constexpr int kClose = 33009;
constexpr int kOk = 33011;
constexpr int kTickAPort = 33012;
constexpr int kWritten = 33020;
constexpr int kConfirm = 33021;
constexpr int kFailed = 33023;
constexpr int kWriting = 33024;
constexpr int kDemoRadio = 33026;
constexpr int kNoPorts = 33027;
constexpr int kEnded = 33028;
}  // namespace

FrmWriteSeveral::FrmWriteSeveral(WriteSeveralSetup setup, QWidget* parent) : QDialog(parent), setup_(std::move(setup)) {
  setObjectName(QStringLiteral("FrmWriteSeveral"));
  setWindowModality(Qt::ApplicationModal);

  // There is one row per port in the order of setup_.ports, so a row number is also an index into
  // ports.
  portList_ = new QTableWidget(static_cast<int>(setup_.ports.size()), 4, this);
  portList_->setObjectName(QStringLiteral("PortList"));
  portList_->verticalHeader()->hide();
  portList_->setSelectionMode(QAbstractItemView::NoSelection);
  portList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  portList_->horizontalHeader()->setSectionResizeMode(kResult, QHeaderView::Stretch);
  for (int row = 0; row < portList_->rowCount(); ++row) {
    const FleetPort& port = setup_.ports[static_cast<std::size_t>(row)];
    auto* name = new QTableWidgetItem(QString::fromStdString(port.device));
    // Only the port cell can be ticked, and no cell can be selected or edited, so ticking is the
    // only way to pick a radio.
    name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    name->setCheckState(Qt::Unchecked);
    portList_->setItem(row, kPort, name);
    auto* description = new QTableWidgetItem(port.description);
    description->setFlags(Qt::ItemIsEnabled);
    portList_->setItem(row, kDescription, description);
    auto* bar = new QProgressBar(portList_);
    bar->setObjectName(QStringLiteral("ProgressBar_%1").arg(row));
    bar->setRange(0, 100);
    bar->setValue(0);
    // Each row holds its bar as a cell widget; progressBar finds it again by row.
    portList_->setCellWidget(row, kProgress, bar);
    auto* result = new QTableWidgetItem();
    result->setFlags(Qt::ItemIsEnabled);
    portList_->setItem(row, kResult, result);
  }

  chkVerify_ = new QCheckBox(this);
  chkVerify_->setObjectName(QStringLiteral("chkVerify"));
  chkVerify_->setChecked(false);
  lblSummary_ = new QLabel(this);
  lblSummary_->setObjectName(QStringLiteral("lblSummary"));
  cmdWrite_ = new QPushButton(this);
  cmdWrite_->setObjectName(QStringLiteral("cmdWrite"));
  cmdWrite_->setDefault(true);
  cmdClose_ = new QPushButton(this);
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  connect(cmdWrite_, &QPushButton::clicked, this, &FrmWriteSeveral::cmdWrite_Click);
  connect(cmdClose_, &QPushButton::clicked, this, &QDialog::close);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(chkVerify_);
  buttons->addStretch(1);
  buttons->addWidget(cmdWrite_);
  buttons->addWidget(cmdClose_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(portList_);
  layout->addWidget(lblSummary_);
  layout->addLayout(buttons);

  ApplyTexts();
  portList_->resizeColumnsToContents();
  portList_->setColumnWidth(kProgress, 160);
  resize(720, 340);
}

// Defined here so the unique_ptr to the forward-declared FleetRunner is destroyed where its type
// is complete.
FrmWriteSeveral::~FrmWriteSeveral() = default;

QString FrmWriteSeveral::Text(int number) const {
  return TextOf(setup_.texts, number);
}

void FrmWriteSeveral::ApplyTexts() {
  setWindowTitle(Text(kCaption));
  portList_->setHorizontalHeaderLabels(
      {Text(kPortTitle), Text(kDescriptionTitle), Text(kProgressTitle), Text(kResultTitle)});
  chkVerify_->setText(Text(kVerify));
  cmdWrite_->setText(Text(kWrite));
  cmdClose_->setText(Text(kClose));
  // When there are no ports at all, the summary says so at once.
  if (setup_.ports.empty()) lblSummary_->setText(Text(kNoPorts));
}

std::vector<FleetPort> FrmWriteSeveral::MachinePorts(const core::TextSource& texts,
                                                     const std::vector<std::string>& demoDevices) {
  std::vector<FleetPort> ports;
  // Machine ports come first and demo devices after them, which fixes the row order.
  for (const platform::SerialPortEntry& entry : platform::ListSerialPorts())
    ports.push_back({entry.device, QString::fromStdString(entry.description)});
  // Each demo device gets a 1-based number in its description; for example, the second one's %1
  // becomes 2.
  for (std::size_t i = 0; i < demoDevices.size(); ++i)
    ports.push_back({demoDevices[i], TextOf(texts, kDemoRadio).replace(QStringLiteral("%1"), QString::number(i + 1))});
  return ports;
}

QProgressBar* FrmWriteSeveral::progressBar(int row) const {
  // Null if the cell holds no progress bar; the constructor puts one in every row.
  return qobject_cast<QProgressBar*>(portList_->cellWidget(row, kProgress));
}

QString FrmWriteSeveral::resultText(int row) const {
  return portList_->item(row, kResult)->text();
}

bool FrmWriteSeveral::IsWriting() const {
  return fleet_ && fleet_->IsRunning();
}

void FrmWriteSeveral::cmdWrite_Click() {
  if (IsWriting()) return;
  std::vector<int> rows;
  for (int row = 0; row < portList_->rowCount(); ++row) {
    // Rows are collected top to bottom, so the runner's radio 0 is the highest ticked row.
    if (portList_->item(row, kPort)->checkState() == Qt::Checked) rows.push_back(row);
  }
  core::Prompt prompt;
  // With nothing ticked, an information message is shown and no write starts.
  if (rows.empty()) {
    prompt.textId = kTickAPort;
    prompt.text = setup_.texts.Text(kTickAPort);
    prompt.icon = core::Icon::Information;
    setup_.prompter.Ask(prompt);
    return;
  }
  prompt.textId = kConfirm;
  // The confirmation states the number of ticked radios, for example 3, and the write goes ahead
  // only on Ok.
  prompt.text = Text(kConfirm).arg(rows.size()).toStdString();
  prompt.buttons = core::Buttons::OkCancel;
  prompt.icon = core::Icon::Question;
  if (setup_.prompter.Ask(prompt) != core::Answer::Ok) return;

  platform::FleetJob job;
  job.operation = core::LinkOperation::Write;
  job.verify = chkVerify_->isChecked();
  job.confirmed = true;
  job.password = setup_.password;
  const std::string cancelled = setup_.texts.Text(kEnded);
  // A new runner replaces the one from the previous write, which has ended because of the
  // IsWriting check at the top.
  fleet_ = std::make_unique<platform::FleetRunner>(setup_.ws, setup_.texts, setup_.versions, job,
                                                   [this, cancelled](const core::SessionOutcome& outcome) {
                                                     return core::OutcomeMessage(setup_.texts, outcome, cancelled);
                                                   });
  // Must be set before Start, because the progress and finish handlers index it by radio; ticked
  // rows 1 and 3 give radio 0 to row 1 and radio 1 to row 3.
  rowOfRadio_ = rows;
  // Every row is reset, not only the ticked ones, so results of an earlier write do not stay
  // beside ports left out this time.
  for (int row = 0; row < portList_->rowCount(); ++row) {
    progressBar(row)->setValue(0);
    portList_->item(row, kResult)->setText(QString());
    portList_->item(row, kResult)->setToolTip(QString());
  }
  for (const int row : rows) {
    fleet_->AddRadio(setup_.ports[static_cast<std::size_t>(row)].device,
                     setup_.ports[static_cast<std::size_t>(row)].device);
    portList_->item(row, kResult)->setText(Text(kWriting));
  }
  connect(fleet_.get(), &platform::FleetRunner::progress, this, [this](int radio, int percent) {
    progressBar(rowOfRadio_[static_cast<std::size_t>(radio)])->setValue(percent);
  });
  connect(fleet_.get(), &platform::FleetRunner::radioFinished, this, &FrmWriteSeveral::OnRadioFinished);
  connect(fleet_.get(), &platform::FleetRunner::allFinished, this, &FrmWriteSeveral::OnAllFinished);
  // Write, Verify and the table stay off until OnAllFinished, so the ticks and the verify choice
  // cannot change during a write.
  cmdWrite_->setEnabled(false);
  chkVerify_->setEnabled(false);
  portList_->setEnabled(false);
  lblSummary_->clear();
  fleet_->Start();
}

void FrmWriteSeveral::OnRadioFinished(int radio) {
  const platform::FleetRadioResult& result = fleet_->result(radio);
  const QString identity = QString::fromStdString(core::RadioIdentityText(fleet_->identity(radio)));
  QString text = result.success ? Text(kOk) : Text(kFailed).arg(QString::fromStdString(result.failure));
  // A known identity goes first, two spaces ahead of the OK or failure text; an empty identity
  // leaves the result text alone.
  if (!identity.isEmpty()) text = identity + QStringLiteral("  ") + text;
  QTableWidgetItem* cell = portList_->item(rowOfRadio_[static_cast<std::size_t>(radio)], kResult);
  cell->setText(text);
  // The tooltip repeats the text in case the column still cuts it off.
  cell->setToolTip(text);
}

void FrmWriteSeveral::OnAllFinished() {
  int written = 0;
  // Counts successes over every radio of the run; for example, 2 of 3 written fills %1 with 2 and
  // %2 with 3.
  for (int radio = 0; radio < fleet_->size(); ++radio) written += fleet_->result(radio).success ? 1 : 0;
  lblSummary_->setText(Text(kWritten).arg(written).arg(fleet_->size()));
  cmdWrite_->setEnabled(true);
  chkVerify_->setEnabled(true);
  portList_->setEnabled(true);
  // Tells listeners that the whole run is over and the controls are back on.
  emit writingFinished();
}

void FrmWriteSeveral::closeEvent(QCloseEvent* event) {
  // Closing ends every running write properly: each radio gets its end frame.
  if (IsWriting()) fleet_->Cancel();
  event->accept();
}

}  // namespace veltro::app
