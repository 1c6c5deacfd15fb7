#pragma once
// A radio, a clock and a user for driving the session in tests. The fake
// radio answers every frame as the real one does (with or without echo) and
// can leave chosen frames unanswered, ask for a frame again or stay silent.
// Replies travel to the session only when the rig pumps them, as the event
// loop would; the clock moves only when the reply timer runs out.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/document/version_table.h"
#include "core/link/frames.h"
#include "core/link/session.h"

namespace veltro::test {

using core::Frame;

class FakeClock {
 public:
  long long now = 0;
};

class FakeTimer : public core::Timer {
 public:
  explicit FakeTimer(FakeClock& clock) : clock_(clock) {}
  void Start(int milliseconds) override {
    active_ = true;
    deadline_ = clock_.now + milliseconds;
  }
  void Stop() override { active_ = false; }
  bool IsActive() const override { return active_; }
  long long deadline() const { return deadline_; }

 private:
  FakeClock& clock_;
  bool active_ = false;
  long long deadline_ = 0;
};

struct SentFrame {
  long long at;  // fake milliseconds
  Frame bytes;
  int threshold;  // the receive threshold when it was written
};

// The radio on the far end of the cable.
class FakeRadio : public core::Transport {
 public:
  explicit FakeRadio(FakeClock& clock);

  // What the radio is.
  bool echo = true;  // the cable echoes every frame before the reply
  bool silent = false;
  std::string model = "NB2749";  // up to 7 characters, 0x00 after
  std::uint8_t band = 0;
  std::string version = "V100";
  std::uint8_t feature = 0;
  std::vector<std::uint8_t> memory;  // radio addresses 0..5631
  std::array<std::uint8_t, 16> testData{};
  void SetPassword(const std::string& text);  // up to 4 characters, 0xFF after

  // Faults, keyed by FrameKey: how many times that frame goes unanswered, and
  // how many times it is answered with a repeat request instead.
  std::map<std::string, int> drop;
  std::map<std::string, int> repeat;
  // Called for each frame the radio reacts to (after faults, before the reply).
  std::function<void(const Frame&)> onFrame;
  // May change a reply (by FrameKey) before it is sent.
  std::function<void(const std::string&, std::vector<std::uint8_t>&)> alterReply;
  // Replies reach the session in pieces of this size (0: all at once).
  std::size_t chunk = 0;
  // Opens by number (1 = the first) that fail, with a cause.
  std::vector<int> failingOpens;
  std::string openFailure = "device busy";

  // Transport.
  core::OpenResult Open() override;
  void Close() override {
    open_ = false;
    pending.clear();
  }
  bool IsOpen() const override { return open_; }
  void DiscardBuffers() override { pending.clear(); }
  void SetReceiveThreshold(int bytes) override { threshold = bytes; }
  void Write(std::span<const std::uint8_t> bytes) override;

  // What happened.
  std::vector<SentFrame> frames;
  std::deque<std::uint8_t> pending;  // bytes on their way to the PC
  int threshold = 0;
  int opens = 0;

  // "PROGRAM", "ID", "R0800", "W0800", "END", ... for frames and fault keys.
  static std::string FrameKey(const Frame& frame);
  std::vector<std::string> Keys() const;
  int Count(const std::string& key) const;

 private:
  std::vector<std::uint8_t> Answer(const Frame& frame);

  FakeClock& clock_;
  bool open_ = false;
};

// A user who answers message boxes from a script (by message number, else
// the fallback) and can act while a message box is open.
class FakeUser : public core::Prompter, public core::PasswordDialog, public core::VersionHandover {
 public:
  std::map<int, std::vector<core::Answer>> answers;  // per message number, in order
  core::Answer fallback = core::Answer::Ok;
  std::function<void(const core::Prompt&)> whileOpen;

  std::vector<core::Prompt> asked;
  std::vector<int> AskedIds() const;
  core::Answer Ask(const core::Prompt& prompt) override;

  // Password dialog: OK with this text, or Cancel when nullopt.
  std::optional<std::string> typedPassword;
  int passwordDialogs = 0;
  std::string passwordShown;
  void EditPassword(std::string& programPassword) override;

  std::vector<std::string> handedOver;
  std::function<void()> onHandOver;
  void HandOver(std::string_view radioVersion) override;
};

class FakeObserver : public core::SessionObserver {
 public:
  void ShowProgress(core::LinkOperation operation) override { shown.push_back(operation); }
  void SetProgress(int percent) override { progress.push_back(percent); }
  void CloseProgress() override { ++closed; }
  void SessionFinished(const core::SessionOutcome& outcome) override { outcomes.push_back(outcome); }

  std::vector<core::LinkOperation> shown;
  std::vector<int> progress;
  int closed = 0;
  std::vector<core::SessionOutcome> outcomes;
};

// Language texts "T9012" for number 9012.
class NumberTexts : public core::TextSource {
 public:
  std::string Text(int number) const override { return std::string("T").append(std::to_string(number)); }
};

// Everything a session needs, wired together.
struct SessionRig {
  SessionRig();
  FakeClock clock;
  FakeTimer timer{clock};
  FakeRadio radio{clock};
  FakeUser user;
  FakeObserver observer;
  NumberTexts texts;
  core::VersionTable versions;
  core::Workspace ws;
  core::LinkMemory memory;
  core::Session session;

  // Delivers the radio's replies and lets the reply timer run out until the
  // session has nothing left to wait for.
  void Pump();
  // Pumps until `stop` holds (checked between events) or nothing is left.
  void PumpUntil(const std::function<bool()>& stop);
  // Start + Pump; the outcome of the one session.
  core::SessionOutcome Run(core::LinkOperation operation);
};

}  // namespace veltro::test
