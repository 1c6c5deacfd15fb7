#pragma once
// What a session tells the window around it (the progress window and the
// main window in the GUI, stderr in the command line tool). Questions and
// messages go through the Prompter; this interface only reports.
#include <string>

#include "core/document/workspace.h"

namespace veltro::core {

struct SessionOutcome {
  LinkOperation operation = LinkOperation::None;
  bool success = false;
  // The message that ended the session, as it was shown: 9009 / 9010 after a
  // read / write, 0 after an information read; on failure the message the user
  // saw (9003, 9008, 9012, 9014, 9030, 9031, 9032, 9062 for the version
  // question) or the confirmation declined (9004, 9005); 0 after Cancel(),
  // after "PassWord Failure!" and when the document cannot be encoded for a
  // write (then `text` names the channel at fault).
  int messageId = 0;
  // The full text when it was composed or literal ("PassWord Failure!", the
  // 9012 text with its model lines); empty means the language text of messageId.
  std::string text;
  // The radio acknowledged at least one block written to it. After a failed
  // (or cancelled) write this means it now holds a partial configuration,
  // part new and part old; writing again completes it (message 31002).
  bool radioChanged = false;
};

// The message that says a failed write left the radio partly written.
inline constexpr int kMsgPartialConfiguration = 31002;

inline bool LeftPartialConfiguration(const SessionOutcome& outcome) {
  return !outcome.success && outcome.radioChanged;
}

class SessionObserver {
 public:
  virtual ~SessionObserver() = default;

  // Read and write only: the progress window appears, caption 9026 + operation,
  // bar at 0 and label "0%". The information read has no progress window.
  virtual void ShowProgress(LinkOperation operation) = 0;
  // New percentage 0..100 for the bar and the label (number followed by "%").
  virtual void SetProgress(int percent) = 0;
  // Read and write only: the progress window goes away (before any closing message).
  virtual void CloseProgress() = 0;

  // The session is over, the port is closed and the session is idle again.
  // On a successful read the caller builds the document from the image
  // (ApplyReadImage) -- the GUI 500 ms later, after closing its document
  // windows; on a successful information read the caller shows the radio
  // information (RadioInfo is already decoded). Called before the closing
  // message 9009 / 9010 is shown.
  virtual void SessionFinished(const SessionOutcome& outcome) = 0;
};

}  // namespace veltro::core
