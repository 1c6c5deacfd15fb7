#pragma once
// Runs the core's session over a real serial port and a real timer: received
// bytes go to Session::OnBytesArrived, the reply timer's expiry to
// Session::OnTimerExpired. The GUI calls Start and hears the end through its
// observer while its event loop runs; the command line calls Run, which
// waits in a local event loop until the session is over.
//
// When the port fails under a running session (the cable is pulled, the
// device disappears) the session is ended at once and the outcome says so.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <memory>
#include <string>

#include "core/link/session.h"
#include "platform/qt_serial_transport.h"
#include "platform/qt_timer.h"
#include "platform/serial_trace.h"

namespace veltro::platform {

struct RunnerServices {
  core::Workspace& ws;
  core::LinkMemory& memory;
  core::Prompter& prompter;
  core::SessionObserver& observer;
  core::PasswordDialog& passwordDialog;
  core::VersionHandover& versionHandover;
  const core::TextSource& texts;
  const core::VersionTable& versions;
};

class SessionRunner : public QObject, private core::SessionObserver {
  Q_OBJECT
 public:
  // A session that neither sends nor receives for this long is ended (Run only).
  static constexpr int kStallLimitMs = 10000;

  explicit SessionRunner(RunnerServices services, QObject* parent = nullptr);
  ~SessionRunner() override;

  void SetDevice(const std::string& device) { transport_.SetDevice(device); }
  // Starts a --trace log; false with error set when the file cannot be written.
  bool OpenTrace(const std::string& path, std::string& error) { return trace_.Open(path, error); }
  // Puts the trace file in place; "" or why it could not be written.
  std::string CloseTrace() { return trace_.Close(); }

  core::Session& session() { return *session_; }
  QtSerialTransport& transport() { return transport_; }

  // Starts a session and returns; false when one is running already.
  bool Start(core::LinkOperation operation);
  // Starts a session and returns when it is over, with its outcome.
  core::SessionOutcome Run(core::LinkOperation operation);

 signals:
  void sessionEnded();

 private:
  void ShowProgress(core::LinkOperation operation) override { observer_.ShowProgress(operation); }
  void SetProgress(int percent) override { observer_.SetProgress(percent); }
  void CloseProgress() override { observer_.CloseProgress(); }
  void SessionFinished(const core::SessionOutcome& outcome) override;

  void OnPortLost(const std::string& why);
  void CheckStall();

  core::Workspace& ws_;
  core::SessionObserver& observer_;
  SerialTrace trace_;
  QtSerialTransport transport_;
  QtTimer timer_;
  std::unique_ptr<core::Session> session_;
  std::string lostReason_;
  core::SessionOutcome lastOutcome_;
  bool ended_ = false;
  QEventLoop* loop_ = nullptr;
  QTimer stallCheck_;
  QElapsedTimer sinceActivity_;
};

// The text the command line and the GUI show for a port that failed in the
// middle of a session.
std::string PortLostText(const std::string& device, const std::string& why);

}  // namespace veltro::platform
