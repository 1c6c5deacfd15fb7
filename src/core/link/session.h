#pragma once
// One conversation with the radio at a time: read, write or information read.
// The machine is driven by three inputs -- Start, bytes arrived, reply timer
// expired -- and acts only through the interfaces it is given, so the GUI and
// the command line run it over a real port and timer, and tests over fakes.
//
// A Session object may live for the whole program run and serve many
// sessions; what must survive between sessions lives in LinkMemory.
//
// Contract for the owner:
//  - Start returns false only when a session is already running (nothing
//    happens then). Every accepted Start ends with exactly one
//    SessionObserver::SessionFinished, possibly before Start returns.
//  - Hand every received byte to OnBytesArrived and every expiry of the timer
//    to OnTimerExpired. Both may be called while a prompt is open (modal
//    dialogs keep events running); the session ignores them then.
//  - When the session is over the port is closed and LinkOperation is None.
//
// What a session changes in the Workspace: a read fills `image` with 0xFF at
// its start and stores each block as it arrives; a write fills `image` with
// 0xFF and encodes the document into it; both copy the radio's identification
// into image bytes 5104..5110 and 5112..5116 and update radioCaps /
// featureFlags. An information read stores into `infoBlock` and, on success
// only, decodes it into RadioInfo. The document itself is never touched: after
// a successful read the owner calls ApplyReadImage.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/common/prompter.h"
#include "core/common/text_source.h"
#include "core/document/version_table.h"
#include "core/document/workspace.h"
#include "core/link/link_memory.h"
#include "core/link/session_dialogs.h"
#include "core/link/session_observer.h"
#include "core/link/timer.h"
#include "core/link/transport.h"

namespace veltro::core {

struct SessionServices {
  Transport& transport;
  Timer& timer;
  Prompter& prompter;
  SessionObserver& observer;
  PasswordDialog& passwordDialog;
  VersionHandover& versionHandover;
  const TextSource& texts;
  const VersionTable& versions;
};

class Session {
 public:
  static constexpr int kReplyTimeoutMs = 150;

  Session(Workspace& ws, LinkMemory& memory, SessionServices services);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Test-data mode: with a block set, reads fetch the calibration block into
  // it and writes send it (byte 15 set to 0xA5) before the image blocks.
  // nullptr switches the mode off. The block must outlive the sessions.
  void SetTestData(TestDataBlock* block) { testData_ = block; }

  // Read and write: test-open the port (9003 on failure), ask 9004 / 9005,
  // prepare the image, show the progress window and send the handshake.
  // Information read: open the port and send the handshake, no question.
  bool Start(LinkOperation operation);

  void OnBytesArrived(std::span<const std::uint8_t> bytes);
  void OnTimerExpired();

  // Ends a running session with failure: "END" is sent, the port is closed,
  // SessionFinished reports messageId 0. Nothing happens when idle.
  void Cancel();

  bool IsRunning() const { return operation_ != LinkOperation::None; }
  LinkOperation operation() const { return operation_; }
  // The step of the running operation: 1 handshake sent, 2 identification
  // requested (information read: 3), 3 password block requested, 4 / 5 data
  // blocks written / read, 69 end sent; 0 when idle.
  int step() const { return step_; }
  // The block being transferred; one block before the first at the start.
  int blockAddress() const { return blockAddress_; }

 private:
  // The frame last sent, which a time-out or a repeat request sends again.
  enum class Sent { None, Handshake, Identification, ReadBlock, WriteBlock, ReadTestData, WriteTestData, End };

  void Prepare(LinkOperation operation);
  bool OpenPort();
  void StartTransfer();

  // Frames.
  void SendFrame(Sent kind, std::vector<std::uint8_t> frame, int replyLength);
  void SendHandshake();
  void SendIdentificationRequest();
  void SendReadRequest(int address);
  void SendWriteFrame();
  void SendTestDataRequest();
  void SendTestDataWrite();
  void SendEndFrame();
  void ReadNextBlock();
  void WriteNextBlock();
  void SendCurrentBlockAgain();
  void UpdateProgress();

  // Replies.
  void HandleReply(const std::vector<std::uint8_t>& reply);
  void Advance();
  void OnIdentification(const std::vector<std::uint8_t>& reply);
  void CheckPassword(const std::string& radioPassword);
  bool PassesCompatibility();

  // Time-outs and prompts.
  void RetryBlockOrGiveUp();
  void FailurePromptA();
  void FailurePromptB();
  // Asks with the reply timer stopped and received bytes ignored. `gone` is
  // set when the session ended while the question was open (Cancel()).
  Answer Ask(const Prompt& prompt, bool& gone);
  void ShowAndEnd(int messageId, Icon icon);

  // Ending.
  void EndWithFailure(int messageId, std::string text = {});
  void Finish(bool success, int messageId, std::string text = {});

  bool IsReadOrWrite() const { return operation_ == LinkOperation::Read || operation_ == LinkOperation::Write; }

  Workspace& ws_;
  LinkMemory& memory_;
  SessionServices io_;
  TestDataBlock* testData_ = nullptr;

  LinkOperation operation_ = LinkOperation::None;
  int step_ = 0;
  unsigned generation_ = 0;  // changes whenever a session starts or ends
  bool awaitingReply_ = false;
  bool prompting_ = false;
  bool progressShown_ = false;
  bool radioChanged_ = false;  // the radio acknowledged a block written to it

  int blockAddress_ = 0;
  int endAddress_ = 0;
  int handshakeTries_ = 0;
  int identTriesLeft_ = 0;
  int passwordTriesLeft_ = 0;
  int testDataTriesLeft_ = 0;
  std::vector<int> blockTriesLeft_;
  int lastPercent_ = 0;
  // The calibration block as read; it reaches *testData_ only when the read succeeds.
  TestDataBlock readTestData_{};

  Sent sent_ = Sent::None;
  std::vector<std::uint8_t> lastFrame_;
  int echoOffset_ = 0;
  int expectedReplyLength_ = 0;
  bool gatherWhole_ = false;  // identification: keep every byte, so an overlong reply fails
  std::vector<std::uint8_t> receiveBuffer_;
};

}  // namespace veltro::core
