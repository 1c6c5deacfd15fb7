/*
 * Runs one link job on several radios at once, with one Radio per port. Each Radio holds its own
 * workspace copy, link memory, prompter and SessionRunner. Start launches every session, and each
 * session's end reaches OnSessionEnded through a queued connection. For a verified write,
 * OnSessionEnded starts a read-back on the same runner, compares blocks, and records the result.
 * running_ counts radios not yet finished, and allFinished is emitted when it reaches zero. Run
 * wraps Start in a local event loop for callers that must block, and OnProgress rescales progress
 * so the write and the verify each fill half.
 */
#include "platform/fleet_runner.h"

#include <QEventLoop>

#include "core/link/session_observer.h"
#include "core/link/unattended.h"
#include "core/link/write_verify.h"
#include "platform/session_runner.h"

namespace veltro::platform {

// An empty text falls back to the English sentence. Only the first "%1" is replaced by the block
// list.
std::string VerifyFailureText(const core::TextSource& texts, const std::vector<int>& blocks) {
  std::string text = texts.Text(FleetRunner::kVerifyFailedText);
  if (text.empty()) text = "The radio does not hold what was written: blocks %1 differ.";
  const std::string list = core::BlockListText(blocks);
  if (const auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, list);
  return text;
}

// One port: its own state, session and observer.
struct FleetRunner::Radio : core::SessionObserver {
  // Each radio gets its own copy of the start workspace, so sessions never share an image.
  Radio(FleetRunner& owner, int index, const core::Workspace& start, const std::string& port)
      : owner(owner), index(index), port(port), ws(std::make_unique<core::Workspace>(start)) {}

  void ShowProgress(core::LinkOperation) override {}
  void SetProgress(int percent) override { owner.OnProgress(index, percent); }
  void CloseProgress() override {}
  // The outcome is stored here and read later by the queued sessionEnded handler in AddRadio.
  void SessionFinished(const core::SessionOutcome& outcome) override { lastOutcome = outcome; }

  FleetRunner& owner;
  int index;
  std::string port;
  std::unique_ptr<core::Workspace> ws;
  core::LinkMemory memory;
  core::UnattendedPrompter prompter{true};
  core::NoPasswordDialog passwordDialog;
  core::NoHandover handover;
  std::unique_ptr<SessionRunner> runner;
  core::SessionOutcome lastOutcome;
  // What was written, kept across the read-back that overwrites ws->image.
  core::RadioImage sent{};
  // False during the write pass and true during the read-back; OnProgress and OnSessionEnded use
  // it to tell the two passes apart.
  bool verifying = false;
  FleetRadioResult result;
};

FleetRunner::FleetRunner(const core::Workspace& start, const core::TextSource& texts,
                         const core::VersionTable& versions, FleetJob job, Describe describe, QObject* parent)
    : QObject(parent),
      start_(start),
      texts_(texts),
      versions_(versions),
      job_(std::move(job)),
      describe_(std::move(describe)) {}

FleetRunner::~FleetRunner() {
  Cancel();
}

void FleetRunner::AddRadio(const std::string& port, const std::string& device) {
  // The index is taken before push_back, so it equals the radio's position in radios_.
  const int index = size();
  auto radio = std::make_unique<Radio>(*this, index, start_, port);
  radio->prompter = core::UnattendedPrompter(job_.confirmed);
  radio->memory.ProgramPassword = job_.password;
  radio->runner = std::make_unique<SessionRunner>(RunnerServices{
      *radio->ws, radio->memory, radio->prompter, *radio, radio->passwordDialog, radio->handover, texts_, versions_});
  radio->runner->SetDevice(device);
  // The raw pointer stays valid because the Radio object lives behind a unique_ptr; moving the
  // unique_ptr into radios_ moves only the pointer.
  Radio* raw = radio.get();
  // Queued: the session is still winding down when it reports its end.
  connect(
      radio->runner.get(), &SessionRunner::sessionEnded, this,
      [this, raw] { OnSessionEnded(raw->index, raw->lastOutcome); }, Qt::QueuedConnection);
  radios_.push_back(std::move(radio));
}

const std::string& FleetRunner::port(int radio) const {
  // at() throws std::out_of_range for an index outside the added radios.
  return radios_.at(static_cast<std::size_t>(radio))->port;
}
core::Workspace& FleetRunner::workspace(int radio) {
  return *radios_.at(static_cast<std::size_t>(radio))->ws;
}
const core::RadioIdentity& FleetRunner::identity(int radio) const {
  return radios_.at(static_cast<std::size_t>(radio))->memory.identity;
}
const FleetRadioResult& FleetRunner::result(int radio) const {
  return radios_.at(static_cast<std::size_t>(radio))->result;
}

// An empty fleet counts as all succeeded.
bool FleetRunner::AllSucceeded() const {
  for (const auto& radio : radios_) {
    if (!radio->result.success) return false;
  }
  return true;
}

bool FleetRunner::IsRunning() const {
  return running_ > 0;
}

void FleetRunner::Start() {
  for (const auto& radio : radios_) {
    radio->result = {};
    radio->verifying = false;
    ++running_;
  }
  // Every session starts before any can end, so allFinished comes once.
  for (const auto& radio : radios_) {
    // A runner that will not start is finished at once through a synchronous call. If every runner
    // refuses, allFinished is emitted inside Start.
    if (!radio->runner->Start(job_.operation)) {
      core::SessionOutcome busy;
      busy.operation = job_.operation;
      busy.text = "a session with the radio is already running";
      OnSessionEnded(radio->index, busy);
    }
  }
}

void FleetRunner::Run() {
  if (radios_.empty()) return;
  QEventLoop loop;
  connect(this, &FleetRunner::allFinished, &loop, &QEventLoop::quit);
  Start();
  // When all sessions already ended inside Start, allFinished has fired before the loop existed,
  // so exec is skipped.
  if (IsRunning()) loop.exec();
}

void FleetRunner::Cancel() {
  for (const auto& radio : radios_) {
    // Only running sessions are cancelled.
    if (radio->runner->session().IsRunning()) radio->runner->session().Cancel();
  }
}

void FleetRunner::OnProgress(int radio, int percent) {
  // Without a verified write, percentages pass through unchanged. With one, 60% of the write shows
  // as 30% and 60% of the read-back as 80%.
  if (!job_.verify || job_.operation != core::LinkOperation::Write) {
    emit progress(radio, percent);
    return;
  }
  const bool verifying = radios_[static_cast<std::size_t>(radio)]->verifying;
  emit progress(radio, verifying ? 50 + percent / 2 : percent / 2);
}

void FleetRunner::OnSessionEnded(int index, const core::SessionOutcome& outcome) {
  Radio& radio = *radios_[static_cast<std::size_t>(index)];
  const bool writeToVerify = outcome.success && job_.verify && job_.operation == core::LinkOperation::Write;
  if (writeToVerify && !radio.verifying) {
    // The read-back goes into the same workspace: keep what was sent first.
    radio.sent = radio.ws->image;
    radio.verifying = true;
    // When the read-back starts, the method returns; that session's end comes back here with
    // verifying set.
    if (radio.runner->Start(core::LinkOperation::Read)) return;
  }
  FleetRadioResult& result = radio.result;
  result.finished = true;
  result.success = outcome.success;
  if (!outcome.success) {
    result.failure = describe_(outcome);
    // A write that ended after the radio took its first block left it holding
    // part old, part new configuration: each port says so, as a single write does.
    if (core::LeftPartialConfiguration(outcome))
      result.failure.append(" ").append(texts_.Text(core::kMsgPartialConfiguration));
  } else if (radio.verifying) {
    // Compares what was sent with what was read back, block by block.
    result.differingBlocks = core::DifferingBlocks(radio.sent, radio.ws->image);
    if (!result.differingBlocks.empty()) {
      result.success = false;
      result.failure = VerifyFailureText(texts_, result.differingBlocks);
    }
    // The workspace goes on holding what was sent, not the read-back.
    radio.ws->image = radio.sent;
  }
  // Only a success reports 100%; a failed radio keeps its last percentage.
  if (result.success) emit progress(index, 100);
  emit radioFinished(index);
  // Each radio reaches this line once per Start, so allFinished is emitted once per run.
  if (--running_ == 0) emit allFinished();
}

}  // namespace veltro::platform
