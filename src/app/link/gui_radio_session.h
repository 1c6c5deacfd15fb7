#pragma once
// The radio sessions of the GUI: Read, Write and Radio information over the
// core's session machine on the serial port of this run. A read or write
// shows the modal progress window; the radio's password is asked with
// FrmPassWord; every question and message goes through the Prompter.
//
//  - Read: the channel grid commits its pending edit, then the session runs
//    (9004, progress, 9009). 500 ms after success (ReadOKTimer) the image
//    becomes the working document, a backup of it is kept, and the main
//    window shows it; a failed read never touches the document.
//  - Write: every open editor commits its pending edit, and 100 ms later
//    (WaitSaveDataTimer, so the resulting changes are in) the session runs
//    (9005, progress, 9010). With "Verify after writing" ticked in the 9005
//    question, the radio is read back before 9010 and a difference is told
//    instead of 9010.
//  - Radio information: no question and no progress; on success the radio
//    information window opens.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/link/frm_progress.h"
#include "app/shell/radio_commands.h"
#include "core/common/prompter.h"
#include "core/common/text_source.h"
#include "core/document/version_table.h"
#include "core/document/workspace.h"
#include "core/link/link_memory.h"
#include "core/link/session.h"
#include "core/link/session_observer.h"

class QWidget;

namespace veltro::platform {
class SessionRunner;
}

namespace veltro::app {

// What a session needs from the main window around it.
class SessionHost {
 public:
  virtual ~SessionHost() = default;
  // The window that owns the progress window and the password dialog.
  virtual QWidget* DialogParent() = 0;
  // Before a read: the channel grid stores a value still being typed.
  virtual void CommitBeforeRead() = 0;
  // Before a write: every open editor window does.
  virtual void CommitBeforeWrite() = 0;
  // A read succeeded: every document window closes before the new document comes.
  virtual void CloseDocumentWindows() = 0;
  // The read image is the working document now: captions, texts, channel grid.
  virtual void ShowReadDocument() = 0;
  // An information read succeeded: RadioInfo holds it.
  virtual void ShowRadioInformation() = 0;
  // Another program version takes over the radio: this program ends.
  virtual void EndProgram() = 0;
};

struct RadioSessionSetup {
  core::Workspace& ws;
  core::LinkMemory& memory;
  const core::TextSource& texts;
  const core::VersionTable& versions;
  // Asked at every prompt, so a prompter replaced later (tests) is used.
  std::function<core::Prompter&()> prompter;
  // The serial device of the next session; nullopt when none is present.
  std::function<std::optional<std::string>()> device;
  // Starts the program version that handles a radio version (or says 9063).
  std::function<void(std::string_view radioVersion)> startOtherVersion;
  // Where read backups go; empty keeps none.
  QString backupFolder;
};

class GuiRadioSession : public QObject, public RadioCommands {
  Q_OBJECT
 public:
  static constexpr int kWaitSaveDataMs = 100;
  static constexpr int kReadOkMs = 500;

  GuiRadioSession(RadioSessionSetup setup, SessionHost& host, QObject* parent = nullptr);
  ~GuiRadioSession() override;

  // RadioCommands
  void ReadFromRadio() override;
  void WriteToRadio() override;
  void ReadRMGDataFromRadio() override;
  // Also while a write waits for its start or a read for its decode.
  bool SessionRunning() const override;

  // The machine itself (the factory test-data mode sets its block here).
  core::Session& session();
  // The progress window while one is shown.
  FrmProgress* progressWindow() const { return progress_; }
  QTimer& WaitSaveDataTimer() { return waitSaveDataTimer_; }
  QTimer& ReadOKTimer() { return readOkTimer_; }

 signals:
  // A session is over (success or not); the closing message may still be open.
  void sessionFinished(bool success, int operation, int messageId);
  // The progress window shows a new percentage.
  void progressChanged(int percent);
  // The read document is in place (after ReadOKTimer).
  void readApplied();
  void backupSaved(const QString& imagePath, const QString& documentPath);
  void backupFailed(const QString& why);

 private:
  class Adapters;

  void Start(core::LinkOperation operation);
  void WaitSaveDataTimer_Timer();
  void ReadOKTimer_Timer();

  // SessionObserver
  void ShowProgress(core::LinkOperation operation);
  void SetProgress(int percent);
  void CloseProgress();
  void SessionFinished(const core::SessionOutcome& outcome);
  // PasswordDialog / VersionHandover
  void EditPassword(std::string& programPassword);
  void HandOver(std::string_view radioVersion);
  core::Answer Ask(const core::Prompt& prompt);

  RadioSessionSetup setup_;
  SessionHost& host_;
  std::unique_ptr<Adapters> adapters_;
  std::unique_ptr<platform::SessionRunner> runner_;
  QPointer<FrmProgress> progress_;
  QTimer waitSaveDataTimer_;
  QTimer readOkTimer_;
  // Texts the user has seen in this session, so a failure without a message
  // of its own (the port went away) is still told.
  std::vector<std::string> shownTexts_;
  bool destroying_ = false;
  // "Verify after writing" in the write question: off until ticked, then
  // remembered for the run; pending between the write's end and 9010.
  bool verifyWrite_ = false;
  bool verifyPending_ = false;
};

}  // namespace veltro::app
