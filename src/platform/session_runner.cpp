/*
 * Wires the core session to the serial transport, the timer and the trace, and turns its end into
 * one outcome. Received bytes and timer expiries restart the activity clock before they reach the
 * session. A lost port, or a stall of kStallLimitMs while Run waits, stores a reason and cancels
 * the session. SessionFinished then puts that reason into a failed outcome, tells the observer and
 * quits Run's local loop.
 */
#include "platform/session_runner.h"

namespace veltro::platform {

std::string PortLostText(const std::string& device, const std::string& why) {
  std::string text = "The connection to the radio was lost: " + device + " failed";
  if (!why.empty()) text += " (" + why + ")";
  return text + ". Check the cable and the radio, then try again.";
}

SessionRunner::SessionRunner(RunnerServices services, QObject* parent)
    : QObject(parent), ws_(services.ws), observer_(services.observer) {
  core::SessionServices sessionServices{
      transport_,     timer_,           services.prompter, *this, services.passwordDialog, services.versionHandover,
      services.texts, services.versions};
  session_ = std::make_unique<core::Session>(services.ws, services.memory, sessionServices);
  transport_.SetTrace(&trace_);
  transport_.SetReceiver([this](std::span<const std::uint8_t> bytes) {
    sinceActivity_.restart();
    session_->OnBytesArrived(bytes);
  });
  transport_.SetLossHandler([this](const std::string& why) { OnPortLost(why); });
  timer_.SetExpiryHandler([this] {
    trace_.Mark("timeout");
    sinceActivity_.restart();
    session_->OnTimerExpired();
  });
  stallCheck_.setInterval(1000);
  connect(&stallCheck_, &QTimer::timeout, this, &SessionRunner::CheckStall);
}

SessionRunner::~SessionRunner() {
  // Never leave a radio in programming mode or a port open behind us.
  if (session_->IsRunning()) session_->Cancel();
}

bool SessionRunner::Start(core::LinkOperation operation) {
  if (session_->IsRunning()) return false;
  // Cleared on every start, so a reason or end flag from an earlier session never carries into
  // this one.
  lostReason_.clear();
  ended_ = false;
  sinceActivity_.start();
  // In the factory test-data mode the calibration block travels with the image.
  session_->SetTestData(ws_.TestDataMode ? &ws_.document.TestData : nullptr);
  return session_->Start(operation);
}

core::SessionOutcome SessionRunner::Run(core::LinkOperation operation) {
  if (!Start(operation)) {
    core::SessionOutcome busy;
    busy.operation = operation;
    busy.text = "a session with the radio is already running";
    return busy;
  }
  // When the session already finished inside Start, loop_ was still null, so no quit would ever
  // reach a loop started now; the wait is skipped.
  if (!ended_) {
    QEventLoop loop;
    loop_ = &loop;
    stallCheck_.start();
    loop.exec();
    stallCheck_.stop();
    loop_ = nullptr;
  }
  return lastOutcome_;
}

void SessionRunner::SessionFinished(const core::SessionOutcome& outcome) {
  lastOutcome_ = outcome;
  // A failure after a port loss or stall reports lostReason_ with messageId 0; a session that
  // succeeded keeps its own outcome.
  if (!lostReason_.empty() && !outcome.success) {
    lastOutcome_.messageId = 0;
    lastOutcome_.text = lostReason_;
  }
  ended_ = true;
  trace_.Mark(outcome.success ? "session ended: success" : "session ended: failure");
  observer_.SessionFinished(lastOutcome_);
  if (loop_) loop_->quit();
  emit sessionEnded();
}

void SessionRunner::OnPortLost(const std::string& why) {
  // A loss reported while no session runs is ignored, so lostReason_ is only set for a session
  // this cancel will end.
  if (!session_->IsRunning()) return;
  lostReason_ = PortLostText(transport_.device(), why);
  session_->Cancel();
}

void SessionRunner::CheckStall() {
  if (!session_->IsRunning() || sinceActivity_.elapsed() < kStallLimitMs) return;
  lostReason_ = "The radio session stopped making progress and was ended.";
  trace_.Mark("stalled");
  session_->Cancel();
}

}  // namespace veltro::platform
