#include "app/link/gui_radio_session.h"

#include <QDateTime>
#include <QWidget>
#include <algorithm>

#include "app/dialogs/frm_pass_word.h"
#include "app/link/frm_progress.h"
#include "app/link/read_backup.h"
#include "app/link/write_verification.h"
#include "core/link/read_result.h"
#include "core/link/session_dialogs.h"
#include "platform/session_runner.h"

namespace veltro::app {

namespace {
constexpr int kConfirmWrite = 9005;
constexpr int kWriteDone = 9010;
constexpr int kVerifyAfterWriting = 33007;
}  // namespace

// The interfaces the session machine calls, forwarded to the owner.
class GuiRadioSession::Adapters : public core::SessionObserver,
                                  public core::PasswordDialog,
                                  public core::VersionHandover,
                                  public core::Prompter {
 public:
  explicit Adapters(GuiRadioSession& owner) : owner_(owner) {}
  void ShowProgress(core::LinkOperation operation) override { owner_.ShowProgress(operation); }
  void SetProgress(int percent) override { owner_.SetProgress(percent); }
  void CloseProgress() override { owner_.CloseProgress(); }
  void SessionFinished(const core::SessionOutcome& outcome) override { owner_.SessionFinished(outcome); }
  void EditPassword(std::string& programPassword) override { owner_.EditPassword(programPassword); }
  void HandOver(std::string_view radioVersion) override { owner_.HandOver(radioVersion); }
  core::Answer Ask(const core::Prompt& prompt) override { return owner_.Ask(prompt); }

 private:
  GuiRadioSession& owner_;
};

GuiRadioSession::GuiRadioSession(RadioSessionSetup setup, SessionHost& host, QObject* parent)
    : QObject(parent), setup_(std::move(setup)), host_(host), adapters_(std::make_unique<Adapters>(*this)) {
  runner_ = std::make_unique<platform::SessionRunner>(platform::RunnerServices{
      setup_.ws, setup_.memory, *adapters_, *adapters_, *adapters_, *adapters_, setup_.texts, setup_.versions});

  waitSaveDataTimer_.setObjectName(QStringLiteral("WaitSaveDataTimer"));
  waitSaveDataTimer_.setSingleShot(true);
  waitSaveDataTimer_.setInterval(kWaitSaveDataMs);
  connect(&waitSaveDataTimer_, &QTimer::timeout, this, &GuiRadioSession::WaitSaveDataTimer_Timer);

  readOkTimer_.setObjectName(QStringLiteral("ReadOKTimer"));
  readOkTimer_.setSingleShot(true);
  readOkTimer_.setInterval(kReadOkMs);
  connect(&readOkTimer_, &QTimer::timeout, this, &GuiRadioSession::ReadOKTimer_Timer);
}

GuiRadioSession::~GuiRadioSession() {
  // The runner ends a running session (END, port closed) as it goes; the
  // host may be half gone by now, so nothing more is reported to it.
  destroying_ = true;
  runner_.reset();
  delete progress_.data();
}

core::Session& GuiRadioSession::session() {
  return runner_->session();
}

bool GuiRadioSession::SessionRunning() const {
  return runner_->session().IsRunning() || waitSaveDataTimer_.isActive() || readOkTimer_.isActive();
}

// ------------------------------------------------------------------ commands

void GuiRadioSession::ReadFromRadio() {
  if (SessionRunning()) return;
  host_.CommitBeforeRead();
  Start(core::LinkOperation::Read);
}

void GuiRadioSession::WriteToRadio() {
  if (SessionRunning()) return;
  host_.CommitBeforeWrite();
  // The write starts once the change events of the commits have run.
  waitSaveDataTimer_.start();
}

void GuiRadioSession::WaitSaveDataTimer_Timer() {
  waitSaveDataTimer_.stop();
  Start(core::LinkOperation::Write);
}

void GuiRadioSession::ReadRMGDataFromRadio() {
  if (SessionRunning()) return;
  Start(core::LinkOperation::ReadInfo);
}

void GuiRadioSession::Start(core::LinkOperation operation) {
  if (runner_->session().IsRunning()) return;
  shownTexts_.clear();
  runner_->SetDevice(setup_.device ? setup_.device().value_or(std::string()) : std::string());
  runner_->Start(operation);
}

// ------------------------------------------------------------ after a session

void GuiRadioSession::SessionFinished(const core::SessionOutcome& outcome) {
  if (destroying_) return;
  verifyPending_ = outcome.success && outcome.operation == core::LinkOperation::Write && verifyWrite_;
  if (outcome.success && outcome.operation == core::LinkOperation::Read) {
    host_.CloseDocumentWindows();
    readOkTimer_.start();
  } else if (outcome.success && outcome.operation == core::LinkOperation::ReadInfo) {
    host_.ShowRadioInformation();
  }
  emit sessionFinished(outcome.success, static_cast<int>(outcome.operation), outcome.messageId);

  // A failure nobody has told the user about (the port went away under the
  // session) is told now, so the progress window does not just vanish.
  if (!outcome.success && !outcome.text.empty() &&
      std::find(shownTexts_.begin(), shownTexts_.end(), outcome.text) == shownTexts_.end()) {
    core::Prompt prompt;
    prompt.text = outcome.text;
    prompt.buttons = core::Buttons::Ok;
    prompt.icon = core::Icon::Critical;
    Ask(prompt);
  }
  // A write that ended after the radio took its first block leaves it with
  // part new and part old settings: say so, and that writing again mends it.
  if (core::LeftPartialConfiguration(outcome)) {
    core::Prompt prompt;
    prompt.textId = core::kMsgPartialConfiguration;
    prompt.buttons = core::Buttons::Ok;
    prompt.icon = core::Icon::Warning;
    Ask(prompt);
  }
}

void GuiRadioSession::ReadOKTimer_Timer() {
  readOkTimer_.stop();
  core::ApplyReadImage(setup_.ws);
  if (!setup_.backupFolder.isEmpty()) {
    QString why;
    if (const auto files = SaveReadBackup(setup_.backupFolder, setup_.ws, QDateTime::currentDateTime(), &why)) {
      emit backupSaved(files->imagePath, files->documentPath);
    } else {
      // The read itself succeeded: no message box, but not silent either.
      qWarning("veltro-cps: the read was not backed up: %s", qPrintable(why));
      emit backupFailed(why);
    }
  }
  host_.ShowReadDocument();
  emit readApplied();
}

// ---------------------------------------------------------- progress window

void GuiRadioSession::ShowProgress(core::LinkOperation operation) {
  delete progress_.data();
  progress_ = new FrmProgress(setup_.texts, operation, host_.DialogParent());
  progress_->setAttribute(Qt::WA_DeleteOnClose);
  // Cancel ends the session as a failure: END is sent, the port closed and
  // the document left as it was.
  connect(progress_, &FrmProgress::cancelRequested, this, [this] { runner_->session().Cancel(); });
  // Modal for the user, but shown without a local event loop: the session
  // goes on in the program's own.
  progress_->show();
}

void GuiRadioSession::SetProgress(int percent) {
  if (!progress_ || !progress_->isVisible()) return;
  progress_->SetProgressValue(percent);
  emit progressChanged(percent);
}

void GuiRadioSession::CloseProgress() {
  if (progress_) progress_->Finish();
}

// ---------------------------------------------------- dialogs of a session

void GuiRadioSession::EditPassword(std::string& programPassword) {
  QWidget* parent = progress_ ? static_cast<QWidget*>(progress_.data()) : host_.DialogParent();
  FrmPassWord dialog(setup_.texts, programPassword, parent);
  dialog.exec();
}

void GuiRadioSession::HandOver(std::string_view radioVersion) {
  if (setup_.startOtherVersion) setup_.startOtherVersion(radioVersion);
  host_.EndProgram();
}

core::Answer GuiRadioSession::Ask(const core::Prompt& prompt) {
  if (destroying_) return core::Answer::Cancel;
  if (prompt.textId == kConfirmWrite && !prompt.checkBox) {
    core::Prompt withVerify = prompt;
    withVerify.checkBoxTextId = kVerifyAfterWriting;
    withVerify.checkBox = &verifyWrite_;
    return Ask(withVerify);
  }
  if (prompt.textId == kWriteDone && verifyPending_) {
    verifyPending_ = false;
    const auto failure = ReadBackAndCompare(setup_.ws, runner_->transport().device(), setup_.memory.ProgramPassword,
                                            setup_.texts, setup_.versions, host_.DialogParent());
    if (failure) {
      core::Prompt told;
      told.text = *failure;
      told.icon = core::Icon::Critical;
      return Ask(told);
    }
  }
  if (!prompt.text.empty()) shownTexts_.push_back(prompt.text);
  return setup_.prompter().Ask(prompt);
}

}  // namespace veltro::app
