/*
 * Implements the test doubles. FakeRadio logs every frame the session writes, applies the scripted
 * faults, builds the reply the radio would give and queues echo and reply in pending. FakeUser
 * answers prompts and dialogs from scripts and records what it was shown. SessionRig feeds pending
 * bytes to OnBytesArrived and, when none are left, moves the fake clock to the timer's deadline
 * and calls OnTimerExpired. Run wraps one whole session and checks that it ends with the port
 * closed and exactly one outcome.
 */
#include "link_fakes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace veltro::test {

using core::kBlockLength;

namespace {

// Four upper-case hex digits, filled from the right one nibble at a time, so 0x800 gives 0800;
// only the low 16 bits show.
std::string Hex4(int value) {
  static const char* digits = "0123456789ABCDEF";
  std::string text(4, '0');
  for (int i = 3; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = digits[value & 0xF];
  return text;
}

}  // namespace

FakeRadio::FakeRadio(FakeClock& clock) : clock_(clock) {
  memory.resize(core::kImageSize + core::kInfoBlockSize);
  // Each address holds (i*7+3) mod 256, so address 1 holds 10. The four password bytes are then
  // set to 0xFF.
  for (std::size_t i = 0; i < memory.size(); ++i) memory[i] = static_cast<std::uint8_t>((i * 7 + 3) & 0xFF);
  SetPassword("");
}

void FakeRadio::SetPassword(const std::string& text) {
  for (std::size_t i = 0; i < 4; ++i) {
    memory[core::kPasswordBlockAddress + 12 + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0xFF;
  }
}

// Open number n fails when n is in failingOpens. Counting starts at 1 because opens is increased
// first. Pending bytes from before are dropped either way.
core::OpenResult FakeRadio::Open() {
  ++opens;
  pending.clear();
  if (std::find(failingOpens.begin(), failingOpens.end(), opens) != failingOpens.end()) {
    open_ = false;
    return {false, openFailure};
  }
  open_ = true;
  return {true, ""};
}

void FakeRadio::Write(std::span<const std::uint8_t> bytes) {
  const Frame frame(bytes.begin(), bytes.end());
  // Each frame is logged with the time and threshold before any check, so silent, dropped and
  // closed-port frames still show in Keys and Count.
  frames.push_back({clock_.now, frame, threshold});
  EXPECT_TRUE(open_) << "frame written to a closed port: " << FrameKey(frame);
  if (silent || !open_) return;

  const std::string key = FrameKey(frame);
  std::vector<std::uint8_t> reply;
  // A drop takes precedence over a repeat for the same key, and each use counts one down.
  if (auto it = drop.find(key); it != drop.end() && it->second > 0) {
    --it->second;
    return;
  }
  // A repeat request skips onFrame and Answer, so a repeated write changes no memory.
  if (auto it = repeat.find(key); it != repeat.end() && it->second > 0) {
    --it->second;
    reply = {core::kRepeatRequest};
  } else {
    if (onFrame) onFrame(frame);
    reply = Answer(frame);
  }
  // alterReply may empty the reply, and an empty reply sends nothing, not even the echo.
  if (alterReply) alterReply(key, reply);
  if (reply.empty()) return;
  // With echo on, the frame goes into pending ahead of the reply, in the order the session
  // receives them.
  if (echo) pending.insert(pending.end(), frame.begin(), frame.end());
  pending.insert(pending.end(), reply.begin(), reply.end());
}

std::vector<std::uint8_t> FakeRadio::Answer(const Frame& frame) {
  if (frame == core::HandshakeFrame()) return {'N', 'B', 0x06};
  if (frame == core::EndFrame()) return {0x06};
  if (frame == core::IdentificationRequestFrame()) {
    std::vector<std::uint8_t> reply(16, 0x00);
    reply[0] = 'P';
    std::copy_n(model.begin(), std::min<std::size_t>(model.size(), 7), reply.begin() + 1);
    reply[8] = band;
    std::copy_n(version.begin(), std::min<std::size_t>(version.size(), 4), reply.begin() + 9);
    reply[13] = feature;
    reply[15] = 0x06;
    return reply;
  }
  // Read request: the address comes from bytes 1 and 2, so 0x14 0x20 is 5152. An address whose
  // block would run past memory gets no reply.
  if (frame.size() == 4 && frame[0] == 'R' && frame[3] == kBlockLength) {
    const int address = frame[1] * 256 + frame[2];
    std::array<std::uint8_t, 16> data{};
    if (address == core::kTestDataAddress) {
      data = testData;
    } else if (address + kBlockLength <= static_cast<int>(memory.size())) {
      std::copy_n(memory.begin() + address, kBlockLength, data.begin());
    } else {
      return {};
    }
    return core::WriteFrame(address, data);  // the data reply has the write frame's layout
  }
  // Write frame: a bad checksum over bytes 1..19 gets no reply and stores nothing; otherwise the
  // 16 data bytes are stored and 0x06 is answered.
  if (frame.size() == 22 && frame[0] == 'W' && frame[21] == 0x06) {
    const int address = frame[1] * 256 + frame[2];
    if (core::Checksum(std::span(frame).subspan(1, 19)) != frame[20]) return {};
    if (address == core::kTestDataAddress) {
      std::copy_n(frame.begin() + 4, kBlockLength, testData.begin());
    } else {
      std::copy_n(frame.begin() + 4, kBlockLength, memory.begin() + address);
    }
    return {0x06};
  }
  return {};
}

// Read and write frames are keyed by their type letter and four-digit address, such as R0800; any
// other frame is keyed ?.
std::string FakeRadio::FrameKey(const Frame& frame) {
  if (frame == core::HandshakeFrame()) return "PROGRAM";
  if (frame == core::EndFrame()) return "END";
  if (frame == core::IdentificationRequestFrame()) return "ID";
  if (frame.size() >= 4 && (frame[0] == 'R' || frame[0] == 'W')) {
    return std::string(1, static_cast<char>(frame[0])) + Hex4(frame[1] * 256 + frame[2]);
  }
  return "?";
}

std::vector<std::string> FakeRadio::Keys() const {
  std::vector<std::string> keys;
  for (const auto& f : frames) keys.push_back(FrameKey(f.bytes));
  return keys;
}

// Counts frames written with that key, whether or not they were answered.
int FakeRadio::Count(const std::string& key) const {
  const auto keys = Keys();
  return static_cast<int>(std::count(keys.begin(), keys.end(), key));
}

std::vector<int> FakeUser::AskedIds() const {
  std::vector<int> ids;
  for (const auto& p : asked) ids.push_back(p.textId);
  return ids;
}

// Each prompt is recorded before whileOpen runs. The scripted answers for a number are used once
// each, in order, and then the fallback applies.
core::Answer FakeUser::Ask(const core::Prompt& prompt) {
  asked.push_back(prompt);
  if (whileOpen) whileOpen(prompt);
  auto it = answers.find(prompt.textId);
  if (it != answers.end() && !it->second.empty()) {
    const core::Answer answer = it->second.front();
    it->second.erase(it->second.begin());
    return answer;
  }
  return fallback;
}

// The password shown is recorded before any change. With no typed password, the program password
// stays as it was, as on Cancel.
void FakeUser::EditPassword(std::string& programPassword) {
  ++passwordDialogs;
  passwordShown = programPassword;
  if (typedPassword) programPassword = core::PasswordFromDialogText(*typedPassword);
}

void FakeUser::HandOver(std::string_view radioVersion) {
  handedOver.emplace_back(radioVersion);
  if (onHandOver) onHandOver();
}

SessionRig::SessionRig()
    : session(ws, memory, core::SessionServices{radio, timer, user, observer, user, user, texts, versions}) {
  // V100 is paired with itself, matching the fake radio's default version.
  versions.AddPair("V100", "V100");
}

void SessionRig::Pump() {
  PumpUntil([] { return false; });
}

void SessionRig::PumpUntil(const std::function<bool()>& stop) {
  // The step limit makes a session that never rests fail the test instead of hanging.
  for (int guard = 0; guard < 1000000; ++guard) {
    if (stop()) return;
    // Pending bytes go first, chunk bytes at a time when chunk is set, so the session sees replies
    // split up.
    if (!radio.pending.empty() && radio.IsOpen()) {
      const std::size_t n = radio.chunk == 0 ? radio.pending.size() : std::min(radio.chunk, radio.pending.size());
      const std::vector<std::uint8_t> bytes(radio.pending.begin(), radio.pending.begin() + static_cast<long>(n));
      radio.pending.erase(radio.pending.begin(), radio.pending.begin() + static_cast<long>(n));
      session.OnBytesArrived(bytes);
      continue;
    }
    // Bytes left while the port is closed are thrown away.
    radio.pending.clear();
    if (timer.IsActive()) {
      // The clock jumps straight to the deadline, and the timer is stopped before OnTimerExpired
      // so the session can start it again.
      clock.now = timer.deadline();
      timer.Stop();
      session.OnTimerExpired();
      continue;
    }
    return;
  }
  ADD_FAILURE() << "the session never came to rest";
}

core::SessionOutcome SessionRig::Run(core::LinkOperation operation) {
  // Outcomes are counted from before Start, so those from earlier runs on the same rig are not
  // counted. With no new outcome, an empty one is returned.
  const std::size_t before = observer.outcomes.size();
  EXPECT_TRUE(session.Start(operation));
  Pump();
  EXPECT_FALSE(session.IsRunning());
  EXPECT_FALSE(radio.IsOpen()) << "the port stays open after the session";
  EXPECT_EQ(observer.outcomes.size(), before + 1) << "one session, one outcome";
  if (observer.outcomes.size() <= before) return {};
  return observer.outcomes.back();
}

}  // namespace veltro::test
