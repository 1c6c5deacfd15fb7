#include "app/dialogs/frm_set_comm.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/dialogs/dialog_support.h"
#include "app/widgets/ok_cancel_row.h"
#include "core/shell/setup_store.h"

namespace veltro::app {

QString PortInfoText(const platform::SerialPortEntry& entry) {
  QString text = QString::fromStdString(entry.device);
  const QString description = QString::fromStdString(entry.description).trimmed();
  if (!description.isEmpty()) text += QStringLiteral("  ") + description;
  const std::string usb = platform::UsbIdText(entry);
  if (!usb.empty()) text += QStringLiteral(" (%1)").arg(QString::fromStdString(usb));
  return text;
}

FrmSetComm::FrmSetComm(const core::TextSource& texts, int& commPortNo, core::FileStore& files, std::string setupPath,
                       PortLister lister, QWidget* parent)
    : QDialog(parent),
      texts_(texts),
      commPortNo_(commPortNo),
      files_(files),
      setupPath_(std::move(setupPath)),
      lister_(std::move(lister)) {
  setObjectName(QStringLiteral("FrmSetComm"));
  setModal(true);

  frame1_ = new QGroupBox(this);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  group_ = new QButtonGroup(this);
  group_->setExclusive(true);
  auto* grid = new QGridLayout(frame1_);
  grid->setHorizontalSpacing(TwipsToPixels(200));
  for (int i = 0; i < kPorts; ++i) {
    auto* option = new QRadioButton(frame1_);
    option->setObjectName(QStringLiteral("Option1_%1").arg(i));
    auto* info = new QLabel(frame1_);
    info->setObjectName(QStringLiteral("PortInfo_%1").arg(i));
    info->setTextInteractionFlags(Qt::NoTextInteraction);
    info->setMinimumWidth(260);
    group_->addButton(option, i + 1);
    grid->addWidget(option, i, 0);
    grid->addWidget(info, i, 1);
    option1_[static_cast<std::size_t>(i)] = option;
    portInfo_[static_cast<std::size_t>(i)] = info;
  }
  grid->setColumnStretch(1, 1);

  const OkCancelRow buttons = MakeOkCancelRow(this);
  commandOK_ = buttons.ok;
  commandCancel_ = buttons.cancel;
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame1_);
  layout->addLayout(buttons.layout);

  connect(commandOK_, &QPushButton::clicked, this, &FrmSetComm::CommandOK_Click);
  connect(commandCancel_, &QPushButton::clicked, this, &QDialog::reject);

  ChangShowByLanguage();
  Enumerate();
  // A stored number outside 1..16 has no option: then none is selected.
  if (commPortNo_ >= 1 && commPortNo_ <= kPorts) Option1(commPortNo_ - 1)->setChecked(true);

  reCommTimer_.setObjectName(QStringLiteral("ReCommTimer"));
  reCommTimer_.setInterval(kRefreshMs);
  connect(&reCommTimer_, &QTimer::timeout, this, &FrmSetComm::ReCommTimer_Timer);
  reCommTimer_.start();
  InstallEnterMovesFocus(this);
}

void FrmSetComm::ChangShowByLanguage() {
  setWindowTitle(TextOf(texts_, kCaption));
  frame1_->setTitle(TextOf(texts_, kFrame));
  const QString prefix = TextOf(texts_, kOptionPrefix);
  for (int i = 0; i < kPorts; ++i) Option1(i)->setText(prefix + QString::number(i + 1));
  ApplyOkCancelCaptions(this, texts_);
}

void FrmSetComm::Enumerate() {
  std::array<const platform::SerialPortEntry*, kPorts> byNumber{};
  const std::vector<platform::SerialPortEntry> entries = lister_ ? lister_() : std::vector<platform::SerialPortEntry>{};
  for (const auto& entry : entries) {
    if (entry.number >= 1 && entry.number <= kPorts) byNumber[static_cast<std::size_t>(entry.number - 1)] = &entry;
  }
  for (int i = 0; i < kPorts; ++i) {
    const auto* entry = byNumber[static_cast<std::size_t>(i)];
    // A disabled option keeps its check mark, so an absent configured port stays chosen.
    Option1(i)->setEnabled(entry != nullptr);
    PortInfo(i)->setEnabled(entry != nullptr);
    PortInfo(i)->setText(entry != nullptr ? PortInfoText(*entry) : QString());
  }
}

void FrmSetComm::ReCommTimer_Timer() {
  const int selected = SelectedPort();
  Enumerate();
  if (selected != 0) Option1(selected - 1)->setChecked(true);
}

int FrmSetComm::SelectedPort() const {
  const int id = group_->checkedId();
  return id >= 1 && id <= kPorts ? id : 0;
}

void FrmSetComm::CommandOK_Click() {
  const int port = SelectedPort();
  if (port != 0) {
    commPortNo_ = port;
    // A failed write keeps the port for this run; the next start reads the old one.
    (void)core::StoreComPort(files_, setupPath_, port);
  }
  accept();
}

void FrmSetComm::done(int result) {
  reCommTimer_.stop();
  QDialog::done(result);
}

}  // namespace veltro::app
