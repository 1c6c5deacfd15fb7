/*
 * Builds the port dialog and keeps it in step with the last port listing. Enumerate fills entries_
 * from the lister, and the option states, the in-use line, the cable finder and OK all read that
 * one vector. Two timers take turns: the refresh timer runs normally, while a cable search stops
 * it and runs the faster find timer. The find timer hands back to the refresh timer once the
 * finder stops waiting. The setup is changed only in CommandOK_Click, and done stops both timers
 * however the dialog closes.
 */
#include "app/dialogs/frm_set_comm.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/dialogs/dialog_support.h"
#include "app/widgets/ok_cancel_row.h"
#include "core/shell/setup_store.h"

namespace veltro::app {

// Joins the device, the trimmed description after two spaces, and the USB id text in parentheses.
// An empty description or id text is left out, so an entry with neither shows the device name
// alone.
QString PortInfoText(const platform::SerialPortEntry& entry) {
  QString text = QString::fromStdString(entry.device);
  const QString description = QString::fromStdString(entry.description).trimmed();
  if (!description.isEmpty()) text += QStringLiteral("  ") + description;
  const std::string usb = platform::UsbIdText(entry);
  if (!usb.empty()) text += QStringLiteral(" (%1)").arg(QString::fromStdString(usb));
  return text;
}

namespace {
// A text of the language file with its blank %1 filled in.
QString FilledText(const core::TextSource& texts, int number, const QString& value) {
  // replace changes every "%1" in the text, not only the first; a text without "%1" comes back
  // unchanged.
  return TextOf(texts, number).replace(QLatin1String("%1"), value);
}
}  // namespace

FrmSetComm::FrmSetComm(const core::TextSource& texts, core::SetupSettings& setup, core::FileStore& files,
                       std::string setupPath, PortLister lister, QWidget* parent)
    : QDialog(parent),
      texts_(texts),
      setup_(setup),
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
    // Button ids are i + 1, so checkedId is the port number itself. The -1 that checkedId gives
    // when nothing is checked falls outside 1..kPorts.
    group_->addButton(option, i + 1);
    grid->addWidget(option, i, 0);
    grid->addWidget(info, i, 1);
    // Kept by position 0..kPorts-1; Option1 and PortInfo read these arrays through at(), which
    // checks the index.
    option1_[static_cast<std::size_t>(i)] = option;
    portInfo_[static_cast<std::size_t>(i)] = info;
  }
  grid->setColumnStretch(1, 1);

  labelInUse_ = new QLabel(this);
  labelInUse_->setObjectName(QStringLiteral("LabelInUse"));
  labelInUse_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  commandFind_ = new QPushButton(this);
  commandFind_->setObjectName(QStringLiteral("CommandFind"));
  labelFind_ = new QLabel(this);
  labelFind_->setObjectName(QStringLiteral("LabelFind"));
  labelFind_->setWordWrap(true);
  auto* findRow = new QHBoxLayout;
  findRow->addWidget(commandFind_, 0, Qt::AlignTop);
  findRow->addWidget(labelFind_, 1);

  const OkCancelRow buttons = MakeOkCancelRow(this);
  commandOK_ = buttons.ok;
  commandCancel_ = buttons.cancel;
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame1_);
  layout->addLayout(findRow);
  layout->addWidget(labelInUse_);
  layout->addLayout(buttons.layout);

  connect(commandFind_, &QPushButton::clicked, this, &FrmSetComm::CommandFind_Click);
  connect(commandOK_, &QPushButton::clicked, this, &FrmSetComm::CommandOK_Click);
  connect(commandCancel_, &QPushButton::clicked, this, &QDialog::reject);

  ChangShowByLanguage();
  // Enumerate must run before StoredPortEntry below, so the search for the remembered cable sees
  // the current listing rather than an empty entries_.
  Enumerate();
  // The remembered cable wherever it is plugged in now; else the stored
  // number (one outside 1..16 has no option: then none is selected).
  const platform::SerialPortEntry* stored = platform::StoredPortEntry(entries_, setup_.CommPortNo, setup_.CommPortId);
  const int selected = stored ? stored->number : setup_.CommPortNo;
  if (selected >= 1 && selected <= kPorts) Option1(selected - 1)->setChecked(true);
  // Runs after Enumerate too, because it searches the same entries_ for the stored cable's device.
  ShowInUse();

  reCommTimer_.setObjectName(QStringLiteral("ReCommTimer"));
  reCommTimer_.setInterval(kRefreshMs);
  connect(&reCommTimer_, &QTimer::timeout, this, &FrmSetComm::ReCommTimer_Timer);
  reCommTimer_.start();
  // Only configured here; CommandFind_Click is the one place that starts this timer.
  findTimer_.setInterval(kFindLookMs);
  connect(&findTimer_, &QTimer::timeout, this, &FrmSetComm::FindTimer_Timer);
  InstallEnterMovesFocus(this);
}

void FrmSetComm::ChangShowByLanguage() {
  setWindowTitle(TextOf(texts_, kCaption));
  frame1_->setTitle(TextOf(texts_, kFrame));
  const QString prefix = TextOf(texts_, kOptionPrefix);
  // Option i is labelled with the prefix followed by i + 1, matching its button id.
  for (int i = 0; i < kPorts; ++i) Option1(i)->setText(prefix + QString::number(i + 1));
  commandFind_->setText(TextOf(texts_, kFindCable));
  ApplyOkCancelCaptions(this, texts_);
}

void FrmSetComm::ShowRunDevice(const QString& device, const QString& why) {
  runDevice_ = device;
  runDeviceWhy_ = why;
  ShowInUse();
}

void FrmSetComm::ShowInUse() {
  // A run device given through ShowRunDevice wins over the setting. For example, "/dev/ttyUSB1"
  // with why "--port" shows as "/dev/ttyUSB1 (--port)".
  QString device = runDevice_;
  if (device.isEmpty()) {
    const platform::SerialPortEntry* stored = platform::StoredPortEntry(entries_, setup_.CommPortNo, setup_.CommPortId);
    // Without a run device, the line names the stored cable's current device, or "-" when that
    // cable is not in the listing.
    device = stored ? QString::fromStdString(stored->device) : QStringLiteral("-");
  } else if (!runDeviceWhy_.isEmpty()) {
    device += QStringLiteral(" (%1)").arg(runDeviceWhy_);
  }
  labelInUse_->setText(FilledText(texts_, kInUse, device));
}

void FrmSetComm::Enumerate() {
  // Maps each port number to its entry for this call only; the pointers point into entries_ and
  // are not kept.
  std::array<const platform::SerialPortEntry*, kPorts> byNumber{};
  // Without a lister the listing is empty, so every option and label is disabled.
  entries_ = lister_ ? lister_() : std::vector<platform::SerialPortEntry>{};
  for (const auto& entry : entries_) {
    // Entries numbered outside 1..kPorts get no option. When two entries share a number, the later
    // one in the listing wins.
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
  // The checked number is read before listing again and checked again afterwards, so the user's
  // choice survives each refresh.
  const int selected = SelectedPort();
  Enumerate();
  if (selected != 0) Option1(selected - 1)->setChecked(true);
  ShowInUse();
}

std::vector<std::string> FrmSetComm::PresentDevices() const {
  std::vector<std::string> devices;
  // Device names only, in listing order; the finder compares successive lists of these.
  for (const auto& entry : entries_) devices.push_back(entry.device);
  return devices;
}

void FrmSetComm::CommandFind_Click() {
  // Refreshes first, so the finder's starting list, given at time 0, is the current one.
  // findClock_ then measures each look from the click.
  ReCommTimer_Timer();
  findClock_.start();
  finder_.emplace(PresentDevices(), 0);
  labelFind_->setText(TextOf(texts_, kUnplugAndPlug));
  // Disabled so no second search can replace finder_ while one is running; FindTimer_Timer enables
  // it again when the search ends.
  commandFind_->setEnabled(false);
  // Each look refreshes the options itself, so they show what the finder saw.
  reCommTimer_.stop();
  findTimer_.start();
}

void FrmSetComm::FindTimer_Timer() {
  // finder_ holds a value here, because this timer is only started after emplace. Each look lists
  // the ports again and passes the milliseconds since the click.
  ReCommTimer_Timer();
  const auto state = finder_->Look(PresentDevices(), findClock_.elapsed());
  // While the finder waits, the find timer keeps running and the refresh timer stays stopped.
  if (state == core::CableFinder::State::Waiting) return;
  findTimer_.stop();
  reCommTimer_.start();
  commandFind_->setEnabled(true);
  const QString device = QString::fromStdString(finder_->device());
  const auto say = [this](int number, const QString& value) { labelFind_->setText(FilledText(texts_, number, value)); };
  switch (state) {
    case core::CableFinder::State::Found:
      for (const auto& entry : entries_) {
        // Matches the finder's device by name in the fresh listing and checks that entry's option.
        if (entry.device == finder_->device() && entry.number >= 1) Option1(entry.number - 1)->setChecked(true);
      }
      say(kCableFound, device);
      break;
    case core::CableFinder::State::TakenAway:
      say(kCableTakenAway, device);
      break;
    default:
      // Any other state is reported as running out of time. The seconds shown are kGiveUpMs /
      // 1000, in integer division.
      say(kNoCableInTime, QString::number(core::CableFinder::kGiveUpMs / 1000));
      break;
  }
}

int FrmSetComm::SelectedPort() const {
  const int id = group_->checkedId();
  // The -1 for no checked button, or any id outside 1..kPorts, becomes 0.
  return id >= 1 && id <= kPorts ? id : 0;
}

void FrmSetComm::CommandOK_Click() {
  const int port = SelectedPort();
  if (port != 0) {
    // The cable's by-id name when the chosen port has one; a disabled choice
    // (absent device) keeps the remembered one.
    std::string byId = port == setup_.CommPortNo ? setup_.CommPortId : std::string();
    for (const auto& entry : entries_) {
      if (entry.number == port) byId = entry.byId;
    }
    // The in-memory setup changes before the write, so it holds the new port even when the write
    // fails.
    setup_.CommPortNo = port;
    setup_.CommPortId = byId;
    // A failed write keeps the port for this run; the next start reads the old one.
    (void)core::StoreComPort(files_, setupPath_, port, byId);
  }
  // Accepts even with no selection; then the setup is neither changed nor written.
  accept();
}

void FrmSetComm::done(int result) {
  // OK, Cancel and Escape all end in done, so no refresh or find tick runs after the dialog
  // closes.
  reCommTimer_.stop();
  findTimer_.stop();
  QDialog::done(result);
}

}  // namespace veltro::app
