#include "core/link/session.h"

#include <algorithm>
#include <utility>

#include "core/document/catalogue.h"
#include "core/document/image_codec.h"
#include "core/document/text_field.h"
#include "core/link/frames.h"
#include "core/link/replies.h"

namespace veltro::core {

namespace {

constexpr int kTriesPerBlock = 3;
constexpr int kIdentTries = 3;
constexpr int kPasswordTries = 3;
constexpr int kEndStep = 69;  // 'E': the end frame was sent

constexpr int kMsgPortFailed = 9003;
constexpr int kMsgConfirmRead = 9004;
constexpr int kMsgConfirmWrite = 9005;
constexpr int kMsgNoAnswer = 9008;
constexpr int kMsgModelsDiffer = 9012;
constexpr int kMsgBandDiffers = 9014;
constexpr int kMsgBandGroupDiffers = 9030;
constexpr int kMsgWriteRefused = 9031;
constexpr int kMsgWriteRefusedOther = 9032;
constexpr int kMsgVersionQuestion = 9062;
constexpr const char* kPasswordFailure = "PassWord Failure!";
// A read of this model passes the model test whatever the document's model.
constexpr const char* kAlwaysReadableModel = "NB2749";

// value * 100 / total, rounded to the nearest integer, halves to even.
int PercentOf(int value, int total) {
  if (total <= 0) return 0;
  const long long numerator = static_cast<long long>(value) * 100;
  long long quotient = numerator / total;
  const long long twiceRemainder = 2 * (numerator % total);
  if (twiceRemainder > total || (twiceRemainder == total && quotient % 2 != 0)) ++quotient;
  return static_cast<int>(quotient);
}

Prompt MakePrompt(int id, Buttons buttons, Icon icon, std::string text = {}) {
  Prompt prompt;
  prompt.textId = id;
  prompt.text = std::move(text);
  prompt.buttons = buttons;
  prompt.icon = icon;
  return prompt;
}

}  // namespace

Session::Session(Workspace& ws, LinkMemory& memory, SessionServices services)
    : ws_(ws), memory_(memory), io_(services) {}

// ---------------------------------------------------------------- starting

bool Session::Start(LinkOperation operation) {
  if (IsRunning() || operation == LinkOperation::None) return false;
  Prepare(operation);
  const unsigned generation = generation_;

  if (!OpenPort()) return true;
  if (operation == LinkOperation::ReadInfo) {
    // No question and no progress window; the information block is not cleared.
    handshakeTries_ = 0;
    identTriesLeft_ = kIdentTries;
    SendHandshake();
    return true;
  }

  // The port was opened only to prove that it can be; it stays closed while
  // the user decides.
  io_.transport.Close();
  const int question = operation == LinkOperation::Read ? kMsgConfirmRead : kMsgConfirmWrite;
  bool gone = false;
  const Answer answer = Ask(MakePrompt(question, Buttons::OkCancel, Icon::Question), gone);
  if (gone || generation != generation_) return true;
  if (answer != Answer::Ok) {
    Finish(false, question);
    return true;
  }

  ws_.image.fill(0xFF);
  if (operation == LinkOperation::Write) {
    const auto encoded = EncodeImage(ws_);
    if (!encoded) {
      // Nothing has reached the radio yet: say why and stop.
      Ask(MakePrompt(0, Buttons::Ok, Icon::Critical, encoded.error().context), gone);
      if (!gone) Finish(false, 0, encoded.error().context);
      return true;
    }
  }
  StartTransfer();
  return true;
}

void Session::Prepare(LinkOperation operation) {
  ++generation_;
  operation_ = operation;
  ws_.linkOperation = operation;
  step_ = 0;
  awaitingReply_ = false;
  progressShown_ = false;
  radioChanged_ = false;
  if (operation == LinkOperation::ReadInfo) {
    blockAddress_ = kImageSize - kBlockLength;
    endAddress_ = kImageSize + kInfoBlockSize - 1;
  } else {
    blockAddress_ = -kBlockLength;
    endAddress_ = kImageSize - 1;
  }
  lastPercent_ = 0;
  io_.timer.Stop();
  blockTriesLeft_.assign(static_cast<std::size_t>(endAddress_ / kBlockLength + 1), kTriesPerBlock);
  testDataTriesLeft_ = kTriesPerBlock;
  readTestData_.fill(0);
  sent_ = Sent::None;
  receiveBuffer_.clear();
}

bool Session::OpenPort() {
  const OpenResult opened = io_.transport.Open();
  if (opened.ok) return true;
  std::string cause = DescribePortProblem(io_.texts, opened.problem);
  if (cause.empty()) cause = opened.cause;
  std::string text;
  if (!cause.empty()) text = io_.texts.Text(kMsgPortFailed) + "\n" + cause;
  bool gone = false;
  Ask(MakePrompt(kMsgPortFailed, Buttons::Ok, Icon::Critical, text), gone);
  if (!gone) Finish(false, kMsgPortFailed, text);
  return false;
}

// The progress window's start: counters, port, handshake.
void Session::StartTransfer() {
  io_.observer.ShowProgress(operation_);
  progressShown_ = true;
  handshakeTries_ = 0;
  identTriesLeft_ = kIdentTries;
  passwordTriesLeft_ = kPasswordTries;
  if (!OpenPort()) return;
  SendHandshake();
}

// ------------------------------------------------------------------ frames

void Session::SendFrame(Sent kind, std::vector<std::uint8_t> frame, int replyLength) {
  echoOffset_ = memory_.NoEcho ? 0 : static_cast<int>(frame.size());
  io_.timer.Start(kReplyTimeoutMs);
  // The identification reply is gathered byte by byte; every other reply is
  // complete once its full length has arrived.
  gatherWhole_ = kind == Sent::Identification;
  expectedReplyLength_ = echoOffset_ + replyLength;
  io_.transport.SetReceiveThreshold(gatherWhole_ ? 1 : expectedReplyLength_);
  receiveBuffer_.clear();
  io_.transport.DiscardBuffers();
  sent_ = kind;
  lastFrame_ = std::move(frame);
  awaitingReply_ = true;
  io_.transport.Write(lastFrame_);
}

void Session::SendHandshake() {
  if (operation_ == LinkOperation::None) return;
  step_ = 1;
  SendFrame(Sent::Handshake, HandshakeFrame(), kHandshakeReplyLength);
}

void Session::SendIdentificationRequest() {
  SendFrame(Sent::Identification, IdentificationRequestFrame(), kIdentificationReplyLength);
}

void Session::SendReadRequest(int address) {
  SendFrame(Sent::ReadBlock, ReadRequestFrame(address), kDataReplyLength);
}

void Session::SendWriteFrame() {
  SendFrame(Sent::WriteBlock, ImageWriteFrame(ws_.image, blockAddress_), kAckReplyLength);
}

void Session::SendTestDataRequest() {
  SendFrame(Sent::ReadTestData, ReadRequestFrame(kTestDataAddress), kDataReplyLength);
}

void Session::SendTestDataWrite() {
  (*testData_)[15] = 0xA5;  // marks the block as written by the programming software
  SendFrame(Sent::WriteTestData, WriteFrame(kTestDataAddress, *testData_), kAckReplyLength);
}

void Session::SendEndFrame() {
  step_ = kEndStep;
  SendFrame(Sent::End, EndFrame(), kAckReplyLength);
}

void Session::ReadNextBlock() {
  blockAddress_ += kBlockLength;
  SendCurrentBlockAgain();
}

void Session::WriteNextBlock() {
  blockAddress_ += kBlockLength;
  SendCurrentBlockAgain();
}

// Sends the frame for the unchanged block address (or the end frame when the
// walk is through).
void Session::SendCurrentBlockAgain() {
  if (blockAddress_ >= endAddress_) {
    SendEndFrame();
  } else if (operation_ == LinkOperation::Write) {
    UpdateProgress();
    SendWriteFrame();
  } else {
    SendReadRequest(blockAddress_);
  }
}

void Session::UpdateProgress() {
  if (operation_ == LinkOperation::ReadInfo || !progressShown_) return;
  const int percent = PercentOf(blockAddress_, endAddress_);
  if (percent - lastPercent_ >= 1) {
    lastPercent_ = percent;
    io_.observer.SetProgress(percent);
  }
}

// ----------------------------------------------------------------- replies

void Session::OnBytesArrived(std::span<const std::uint8_t> bytes) {
  if (prompting_ || !awaitingReply_ || !IsRunning() || bytes.empty()) return;
  receiveBuffer_.insert(receiveBuffer_.end(), bytes.begin(), bytes.end());
  if (static_cast<int>(receiveBuffer_.size()) < expectedReplyLength_) return;
  // A reply is complete: for every frame but the identification request the
  // bytes beyond its length are dropped.
  std::vector<std::uint8_t> reply = std::move(receiveBuffer_);
  receiveBuffer_.clear();
  if (!gatherWhole_) reply.resize(static_cast<std::size_t>(expectedReplyLength_));
  HandleReply(reply);
}

void Session::HandleReply(const std::vector<std::uint8_t>& reply) {
  const int offset = echoOffset_;
  if (IsAck(reply, offset)) {
    io_.timer.Stop();
    if (sent_ == Sent::WriteBlock || sent_ == Sent::WriteTestData) radioChanged_ = true;
    Advance();
  } else if (IsRepeatRequest(reply, offset)) {
    // The radio asks for the frame again; no retry is used up.
    if (sent_ == Sent::WriteBlock || sent_ == Sent::End) {
      io_.timer.Stop();
      SendCurrentBlockAgain();
    } else if (sent_ == Sent::WriteTestData) {
      io_.timer.Stop();
      SendTestDataWrite();
    }
  } else if (IsHandshakeAck(reply, offset)) {
    io_.timer.Stop();
    Advance();
  } else if (IsIdentificationReply(reply, offset)) {
    OnIdentification(reply);
  } else if (sent_ == Sent::ReadTestData && IsDataReply(reply, offset, kTestDataAddress)) {
    const auto data = DataBytesOfReply(reply, offset);
    std::copy(data.begin(), data.end(), readTestData_.begin());
    Advance();
  } else if (IsReadOrWrite() && step_ == 3 && IsDataReply(reply, offset, kPasswordBlockAddress)) {
    CheckPassword(PasswordOfReply(reply, offset));
  } else if (sent_ == Sent::ReadBlock && IsDataReply(reply, offset, blockAddress_)) {
    StoreDataReply(reply, offset, blockAddress_, ws_);
    if (operation_ == LinkOperation::Read) UpdateProgress();
    Advance();
  }
  // Anything else is ignored and left to the reply timer.
}

void Session::OnIdentification(const std::vector<std::uint8_t>& reply) {
  if (operation_ == LinkOperation::ReadInfo) {
    Advance();
    return;
  }
  ParseIdentification(reply, echoOffset_, ws_, memory_.identity);
  if (operation_ == LinkOperation::Write) {
    // The radio's capability bits forbid writing: not one data frame is sent.
    if (ws_.radioCaps[0] != 0) return ShowAndEnd(kMsgWriteRefused, Icon::None);
    if (ws_.radioCaps[1] != 0) return ShowAndEnd(kMsgWriteRefusedOther, Icon::None);
  }
  Advance();
}

void Session::Advance() {
  io_.timer.Stop();
  switch (operation_) {
    case LinkOperation::Read:
    case LinkOperation::Write: {
      const bool read = operation_ == LinkOperation::Read;
      if (step_ == 1) {
        step_ = 2;
        SendIdentificationRequest();
      } else if (step_ == 2) {
        step_ = 3;
        SendReadRequest(kPasswordBlockAddress);
      } else if (step_ == 3) {
        if (!PassesCompatibility()) return;
        step_ = read ? 5 : 4;
        if (testData_ == nullptr) {
          read ? ReadNextBlock() : WriteNextBlock();
        } else {
          read ? SendTestDataRequest() : SendTestDataWrite();
        }
      } else if (step_ == (read ? 5 : 4)) {
        read ? ReadNextBlock() : WriteNextBlock();
      } else if (step_ == kEndStep) {
        Finish(true, 9008 + static_cast<int>(operation_));
      } else {
        EndWithFailure(0);
      }
      break;
    }
    case LinkOperation::ReadInfo:
      if (step_ == 1) {
        step_ = 3;
        SendIdentificationRequest();
      } else if (step_ == 3 || step_ == 5) {
        step_ = 5;
        ReadNextBlock();
      } else if (step_ == kEndStep) {
        Finish(true, 0);
      } else {
        EndWithFailure(0);
      }
      break;
    case LinkOperation::None:
      break;
  }
}

void Session::CheckPassword(const std::string& radioPassword) {
  if (radioPassword.empty() || radioPassword == memory_.ProgramPassword) return Advance();

  io_.timer.Stop();
  awaitingReply_ = false;
  const unsigned generation = generation_;
  prompting_ = true;
  io_.passwordDialog.EditPassword(memory_.ProgramPassword);
  prompting_ = false;
  if (generation != generation_) return;

  if (radioPassword == memory_.ProgramPassword) return Advance();
  bool gone = false;
  Ask(MakePrompt(0, Buttons::Ok, Icon::None, kPasswordFailure), gone);
  if (!gone) EndWithFailure(0, kPasswordFailure);
}

// True when the transfer may go on; otherwise the session has been ended.
bool Session::PassesCompatibility() {
  io_.timer.Stop();
  const RadioIdentity radio = memory_.identity;
  const std::string pcModel = CutText(ws_.current.CurModelName);
  const int pcBand = BandCode(ws_.current.CurBandText);
  const bool read = operation_ == LinkOperation::Read;

  const bool bandOk = read || pcBand == radio.RadioBandCode;
  const bool modelOk = pcModel == radio.RadioModelId || (read && radio.RadioModelId == kAlwaysReadableModel);
  const bool versionOk = io_.versions.VersionHandled(kProgramVersion, radio.RadioVersion);
  if (bandOk && modelOk && versionOk) return true;

  bool gone = false;
  if (pcModel != radio.RadioModelId) {
    const std::string text = io_.texts.Text(kMsgModelsDiffer) + "\nPC-Model is " + ModelDisplayName(pcModel) +
                             "\nRadio-Model is " + ModelDisplayName(radio.RadioModelId);
    Ask(MakePrompt(kMsgModelsDiffer, Buttons::Ok, Icon::None, text), gone);
    if (!gone) EndWithFailure(kMsgModelsDiffer, text);
    return false;
  }
  if (versionOk) {
    // Only the band differs (a write): bands of one group may be written after a warning.
    const bool sameGroup = pcBand / 8 <= 3 && pcBand / 8 == radio.RadioBandCode / 8;
    if (!sameGroup) {
      ShowAndEnd(kMsgBandGroupDiffers, Icon::Warning);
      return false;
    }
    const Answer answer = Ask(MakePrompt(kMsgBandDiffers, Buttons::OkCancel, Icon::Warning), gone);
    if (gone) return false;
    if (answer == Answer::Ok) return true;
    EndWithFailure(kMsgBandDiffers);
    return false;
  }

  const std::string question = VersionQuestion(io_.texts, kProgramVersion, radio.RadioVersion, VersionKind::Radio);
  const Answer answer = Ask(MakePrompt(kMsgVersionQuestion, Buttons::YesNo, Icon::Question, question), gone);
  if (gone) return false;
  EndWithFailure(kMsgVersionQuestion, question);
  // The radio has been told "END" and the port is closed before the other
  // program version takes over.
  if (answer == Answer::Yes) io_.versionHandover.HandOver(radio.RadioVersion);
  return false;
}

// --------------------------------------------------------------- time-outs

void Session::OnTimerExpired() {
  if (prompting_ || !IsRunning()) return;
  io_.timer.Stop();
  const bool read = operation_ == LinkOperation::Read;
  switch (operation_) {
    case LinkOperation::Read:
    case LinkOperation::Write:
      if (step_ == 1) {
        // Every unanswered handshake tries the other echo mode.
        if (++handshakeTries_ > (read ? 5 : 3)) return FailurePromptA();
        memory_.NoEcho = !memory_.NoEcho;
        SendHandshake();
      } else if (step_ == 2) {
        if (--identTriesLeft_ > 0) return SendIdentificationRequest();
        FailurePromptA();
      } else if (step_ == 3) {
        if (--passwordTriesLeft_ > 0) return SendReadRequest(kPasswordBlockAddress);
        FailurePromptA();
      } else if (step_ == (read ? 5 : 4)) {
        RetryBlockOrGiveUp();
      } else if (step_ == kEndStep) {
        // The end acknowledgement is not required.
        Finish(true, 9008 + static_cast<int>(operation_));
      }
      break;
    case LinkOperation::ReadInfo:
      if (step_ == 1) {
        if (++handshakeTries_ > 3) return FailurePromptB();
        memory_.NoEcho = !memory_.NoEcho;
        SendHandshake();
      } else if (step_ == kEndStep) {
        // Every block has arrived; a lost end acknowledgement must not leave
        // the session hanging with the port open.
        Finish(true, 0);
      } else {
        FailurePromptB();
      }
      break;
    case LinkOperation::None:
      break;
  }
}

void Session::RetryBlockOrGiveUp() {
  if (blockAddress_ < 0) {
    // The calibration block goes before the first image block and has a
    // retry budget of its own.
    if (testData_ == nullptr || testDataTriesLeft_ < 1) return FailurePromptA();
    --testDataTriesLeft_;
    return operation_ == LinkOperation::Read ? SendTestDataRequest() : SendTestDataWrite();
  }
  const auto index = static_cast<std::size_t>(blockAddress_ / kBlockLength);
  if (index >= blockTriesLeft_.size() || blockTriesLeft_[index] < 1) return FailurePromptA();
  --blockTriesLeft_[index];
  SendCurrentBlockAgain();
}

void Session::FailurePromptA() {
  identTriesLeft_ = kIdentTries;
  passwordTriesLeft_ = kPasswordTries;
  std::fill(blockTriesLeft_.begin(), blockTriesLeft_.end(), kTriesPerBlock);
  testDataTriesLeft_ = kTriesPerBlock;
  handshakeTries_ = 0;
  bool gone = false;
  const Answer answer = Ask(MakePrompt(kMsgNoAnswer, Buttons::OkCancel, Icon::Question), gone);
  if (gone) return;
  if (answer != Answer::Ok) return EndWithFailure(kMsgNoAnswer);
  // Start over from the handshake in the echo mode last tried.
  blockAddress_ = -kBlockLength;
  lastPercent_ = 0;
  if (progressShown_) io_.observer.SetProgress(0);
  SendHandshake();
}

void Session::FailurePromptB() {
  const int failedStep = step_;
  bool gone = false;
  const Answer answer = Ask(MakePrompt(kMsgNoAnswer, Buttons::RetryCancel, Icon::None), gone);
  if (gone) return;
  if (answer != Answer::Retry) return EndWithFailure(kMsgNoAnswer);
  // Resume where the radio stopped answering: the unanswered block is asked
  // for again rather than skipped, and the handshake gets its full set of
  // attempts in both echo modes.
  if (failedStep == 5) blockAddress_ -= kBlockLength;
  handshakeTries_ = 0;
  SendHandshake();
}

Answer Session::Ask(const Prompt& prompt, bool& gone) {
  io_.timer.Stop();
  awaitingReply_ = false;
  const unsigned generation = generation_;
  prompting_ = true;
  const Answer answer = io_.prompter.Ask(prompt);
  prompting_ = false;
  gone = generation != generation_;
  return answer;
}

void Session::ShowAndEnd(int messageId, Icon icon) {
  io_.timer.Stop();
  bool gone = false;
  Ask(MakePrompt(messageId, Buttons::Ok, icon), gone);
  if (!gone) EndWithFailure(messageId);
}

// ------------------------------------------------------------------ ending

void Session::Cancel() {
  if (IsRunning()) EndWithFailure(0);
}

void Session::EndWithFailure(int messageId, std::string text) {
  if (!IsRunning()) return;
  // Tell the radio to leave programming mode; no reply is awaited.
  if (io_.transport.IsOpen()) {
    io_.timer.Stop();
    io_.transport.DiscardBuffers();
    io_.transport.Write(EndFrame());
  }
  Finish(false, messageId, std::move(text));
}

void Session::Finish(bool success, int messageId, std::string text) {
  if (!IsRunning()) return;
  awaitingReply_ = false;
  io_.timer.Stop();
  io_.transport.Close();
  if (progressShown_) io_.observer.CloseProgress();

  const LinkOperation operation = operation_;
  if (success && operation == LinkOperation::ReadInfo) DecodeInfoBlock(ws_);
  if (success && operation == LinkOperation::Read && testData_ != nullptr) *testData_ = readTestData_;

  operation_ = LinkOperation::None;
  ws_.linkOperation = LinkOperation::None;
  step_ = 0;
  progressShown_ = false;
  sent_ = Sent::None;
  receiveBuffer_.clear();
  ++generation_;

  SessionOutcome outcome;
  outcome.operation = operation;
  outcome.success = success;
  outcome.messageId = messageId;
  outcome.text = std::move(text);
  outcome.radioChanged = radioChanged_;
  io_.observer.SessionFinished(outcome);
  // The closing message comes last: the session is idle while it is shown.
  if (success && operation != LinkOperation::ReadInfo) io_.prompter.Ask(MakePrompt(messageId, Buttons::Ok, Icon::None));
}

}  // namespace veltro::core
