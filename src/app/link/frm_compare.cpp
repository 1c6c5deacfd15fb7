/*
 * Lists, field by field, how the open document differs from a document file or from what a radio
 * holds. A file is opened into a separate workspace, and any question raised while opening it is
 * declined rather than shown. A radio is read in the background by a FleetRunner: its progress
 * drives the bar, and its end calls OnRadioRead. Both paths end in Show, which fills the list and
 * the summary. Only one read runs at a time, and closing the window cancels it.
 */
#include "app/link/frm_compare.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/dialogs/dialog_support.h"
#include "core/channels/tone_list.h"
#include "core/document/document_diff.h"
#include "core/document/document_file.h"
#include "core/link/fleet_report.h"
#include "core/link/read_result.h"
#include "platform/fleet_runner.h"

namespace veltro::app {

namespace {
constexpr int kCaption = 33013;
constexpr int kFieldTitle = 33014;
constexpr int kThisTitle = 33015;
constexpr int kOtherTitle = 33016;
constexpr int kEqual = 33017;
constexpr int kWithFile = 33018;
constexpr int kWithRadio = 33019;
constexpr int kNotPresent = 33022;
constexpr int kPresent = 33029;
constexpr int kDifferences = 33025;
constexpr int kEnded = 33028;
constexpr int kClose = 33009;
constexpr int kNoPort = 9003;

// Another program version's file is not switched to for a comparison: the
// question is answered No and its text is what the user is told.
class DeclineVersionSwitch : public core::Prompter {
 public:
  explicit DeclineVersionSwitch(core::Prompter& messages) : messages_(messages) {}
  core::Answer Ask(const core::Prompt& prompt) override {
    if (prompt.buttons == core::Buttons::Ok) return messages_.Ask(prompt);
    question = prompt.text;
    return prompt.buttons == core::Buttons::YesNo ? core::Answer::No : core::Answer::Cancel;
  }
  std::string question;

 private:
  core::Prompter& messages_;
};
}  // namespace

FrmCompare::FrmCompare(CompareSetup setup, QWidget* parent) : QDialog(parent), setup_(std::move(setup)) {
  setObjectName(QStringLiteral("FrmCompare"));
  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("DiffList"));
  list_->setColumnCount(3);
  list_->setRootIsDecorated(false);
  list_->setAlternatingRowColors(true);
  list_->header()->setSectionResizeMode(QHeaderView::Interactive);
  lblSummary_ = new QLabel(this);
  lblSummary_->setObjectName(QStringLiteral("lblSummary"));
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("ProgressBar1"));
  progress_->setRange(0, 100);
  progress_->hide();
  cmdFile_ = new QPushButton(this);
  cmdFile_->setObjectName(QStringLiteral("cmdFile"));
  cmdRadio_ = new QPushButton(this);
  cmdRadio_->setObjectName(QStringLiteral("cmdRadio"));
  cmdClose_ = new QPushButton(this);
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  connect(cmdFile_, &QPushButton::clicked, this, &FrmCompare::cmdFile_Click);
  connect(cmdRadio_, &QPushButton::clicked, this, &FrmCompare::CompareWithRadio);
  connect(cmdClose_, &QPushButton::clicked, this, &QDialog::close);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdFile_);
  buttons->addWidget(cmdRadio_);
  buttons->addStretch(1);
  buttons->addWidget(cmdClose_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addWidget(progress_);
  layout->addWidget(lblSummary_);
  layout->addLayout(buttons);
  ApplyTexts();
  resize(760, 440);
}

// Defined here, where FleetRunner is a complete type, because the unique_ptr holding the reader
// can only delete a complete type.
FrmCompare::~FrmCompare() = default;

QString FrmCompare::Text(int number) const {
  return TextOf(setup_.texts, number);
}

void FrmCompare::ApplyTexts() {
  setWindowTitle(Text(kCaption));
  list_->setHeaderLabels({Text(kFieldTitle), Text(kThisTitle), Text(kOtherTitle)});
  cmdFile_->setText(Text(kWithFile));
  cmdRadio_->setText(Text(kWithRadio));
  cmdClose_->setText(Text(kClose));
}

QString FrmCompare::summary() const {
  return lblSummary_->text();
}

bool FrmCompare::IsReading() const {
  return reader_ && reader_->IsRunning();
}

void FrmCompare::Tell(const std::string& text, core::Icon icon) {
  core::Prompt prompt;
  prompt.text = text;
  prompt.icon = icon;
  setup_.prompter.Ask(prompt);
}

void FrmCompare::cmdFile_Click() {
  // A cancelled file dialog returns no name, and then nothing happens.
  if (const auto chosen = setup_.fileDialogs.OpenFileName(this, setup_.fileFilter))
    CompareWithFile(chosen->toStdString());
}

bool FrmCompare::CompareWithFile(const std::string& path) {
  // The other document is opened into its own workspace built from the open one, so the open
  // document is left as it is.
  auto other = std::make_unique<core::Workspace>(setup_.ws);
  DeclineVersionSwitch prompter(setup_.prompter);
  const core::DocumentIo io{setup_.files, prompter, setup_.texts, setup_.versions, setup_.starter, ""};
  const auto opened = core::OpenDocumentAt(*other, io, path);
  if (!opened) {
    // A failed open shows the error's message text, looked up by number, with the error's context
    // on a second line.
    Tell(setup_.texts.Text(core::DocumentErrorMessage(opened.error())) + "\n" + opened.error().context,
         core::Icon::Critical);
    return false;
  }
  // Any outcome other than Opened shows the text of the declined question as a warning, and
  // nothing is compared.
  if (*opened != core::OpenOutcome::Opened) {
    Tell(prompter.question, core::Icon::Warning);
    return false;
  }
  Show(other->document, QString::fromStdString(path));
  return true;
}

void FrmCompare::CompareWithRadio() {
  // A second click while a read runs is ignored; the buttons are also turned off below for the
  // same reason.
  if (IsReading()) return;
  const auto device = setup_.device();
  if (!device) {
    Tell(setup_.texts.Text(kNoPort), core::Icon::Critical);
    return;
  }
  platform::FleetJob job;
  job.operation = core::LinkOperation::Read;
  job.confirmed = true;  // a read changes nothing, and the user asked for it
  job.password = setup_.password;
  const std::string ended = setup_.texts.Text(kEnded);
  // A new runner replaces the one from the previous read, which has ended because of the check at
  // the top.
  reader_ = std::make_unique<platform::FleetRunner>(setup_.ws, setup_.texts, setup_.versions, job,
                                                    [this, ended](const core::SessionOutcome& outcome) {
                                                      return core::OutcomeMessage(setup_.texts, outcome, ended);
                                                    });
  // Only one radio is added, so its result, workspace and port are later read at index 0.
  reader_->AddRadio(*device, *device);
  connect(reader_.get(), &platform::FleetRunner::progress, progress_, &QProgressBar::setValue);
  connect(reader_.get(), &platform::FleetRunner::allFinished, this, &FrmCompare::OnRadioRead);
  progress_->setValue(0);
  progress_->show();
  // Both compare buttons stay off until OnRadioRead turns them on again, so no other comparison
  // starts during a read.
  cmdFile_->setEnabled(false);
  cmdRadio_->setEnabled(false);
  reader_->Start();
}

void FrmCompare::OnRadioRead() {
  progress_->hide();
  cmdFile_->setEnabled(true);
  cmdRadio_->setEnabled(true);
  const platform::FleetRadioResult& result = reader_->result(0);
  // A failed read shows its failure text and leaves the list as it was.
  if (!result.success) {
    Tell(result.failure, core::Icon::Critical);
    return;
  }
  core::Workspace& read = reader_->workspace(0);
  // The read image is applied to the runner's own workspace before comparing, so the open document
  // plays no part in it.
  core::ApplyReadImage(read);
  Show(read.document, QString::fromStdString(reader_->port(0)));
}

void FrmCompare::Show(const core::RadioDocument& other, const QString& otherName) {
  const auto toneName = [](int index) { return core::ToneText(index, "off"); };
  // The open document is the left side and the other document the right side, so d.left fills the
  // This column and d.right fills the Other column.
  const auto differences = core::CompareDocuments(setup_.ws.document, other, toneName);
  list_->clear();
  // The third column is titled with the other side's name, either the file path or the port,
  // instead of the default title.
  list_->setHeaderLabels({Text(kFieldTitle), Text(kThisTitle), otherName});
  const auto shown = [this](const std::optional<std::string>& value) {
    // A field absent on one side shows the not-present text, and the whole-record marker shows the
    // present text rather than the marker itself.
    if (!value) return Text(kNotPresent);
    if (*value == core::kWholeRecordValue) return Text(kPresent);
    // Text fields hold single bytes; shown as the listing escapes them.
    return QString::fromLatin1(value->c_str());
  };
  for (const core::FieldDifference& d : differences) {
    auto* item = new QTreeWidgetItem(list_);
    item->setText(kField, QString::fromStdString(d.name));
    item->setText(kThis, shown(d.left));
    item->setText(kOther, shown(d.right));
  }
  for (int column = 0; column < 3; ++column) list_->resizeColumnToContents(column);
  // With no differences the summary shows the equal text; otherwise the count fills the
  // differences text, so 4 differences show as 4.
  lblSummary_->setText(differences.empty() ? Text(kEqual)
                                           : Text(kDifferences).arg(static_cast<qulonglong>(differences.size())));
  // Emitted once the list and summary are filled: right away for a file, and after the read ends
  // for a radio.
  emit comparisonShown();
}

void FrmCompare::closeEvent(QCloseEvent* event) {
  // Closing ends a running read properly: the radio gets its end frame.
  if (IsReading()) reader_->Cancel();
  event->accept();
}

}  // namespace veltro::app
