// The session's byte stream: a radio that mostly answers as the real one
// does, but whose replies the input cuts, corrupts, delays, repeats or
// replaces, while the user answers every question from the input too.
// Whatever happens, each session ends exactly once, with the port closed,
// and a failed read leaves the document alone.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/document/document_file.h"
#include "core/link/frames.h"
#include "core/link/session.h"
#include "fuzz_support.h"

namespace {

using namespace veltro::core;

class Radio : public Transport {
 public:
  explicit Radio(FuzzedDataProvider& input) : input_(input) {}
  OpenResult Open() override {
    open_ = input_.ConsumeIntegralInRange<int>(0, 15) != 0;
    return {open_, open_ ? "" : "device busy"};
  }
  void Close() override { open_ = false; }
  bool IsOpen() const override { return open_; }
  void DiscardBuffers() override {}
  void SetReceiveThreshold(int) override {}
  void Write(std::span<const std::uint8_t> bytes) override {
    VELTRO_FUZZ_CHECK(open_);
    last.assign(bytes.begin(), bytes.end());
    ++writes;
  }

  // What a well-behaved radio would answer to the last frame, echo first.
  std::vector<std::uint8_t> Reply(bool echo) const {
    std::vector<std::uint8_t> reply;
    if (echo) reply = last;
    const std::string text(last.begin(), last.end());
    if (text == "PROGRAM") {
      reply.insert(reply.end(), {'N', 'B', kAck});
    } else if (last.size() == 1 && last[0] == kIdentificationRequest) {
      const std::uint8_t ident[16] = {'P', 'N', 'B', '2', '7', '4', '9', 0, 0, 'V', '1', '0', '0', 0, 0, kAck};
      reply.insert(reply.end(), ident, ident + 16);
    } else if (last.size() == 4 && last[0] == 'R') {
      std::vector<std::uint8_t> block = {'W', last[1], last[2], 0x10};
      for (int i = 0; i < 16; ++i) block.push_back(static_cast<std::uint8_t>(last[1] + last[2] * 7 + i));
      block.push_back(Checksum(std::span<const std::uint8_t>(block).subspan(1)));
      block.push_back(kAck);
      reply.insert(reply.end(), block.begin(), block.end());
    } else {
      reply.push_back(kAck);  // write frames and END
    }
    return reply;
  }

  std::vector<std::uint8_t> last;
  int writes = 0;

 private:
  FuzzedDataProvider& input_;
  bool open_ = false;
};

class FakeTimer : public Timer {
 public:
  void Start(int) override { active = true; }
  void Stop() override { active = false; }
  bool IsActive() const override { return active; }
  bool active = false;
};

class User : public Prompter, public PasswordDialog, public VersionHandover {
 public:
  explicit User(FuzzedDataProvider& input) : input_(input) {}
  Answer Ask(const Prompt&) override {
    if (input_.remaining_bytes() == 0) return Answer::Cancel;  // the user gives up at last
    return input_.PickValueInArray({Answer::Ok, Answer::Cancel, Answer::Yes, Answer::No, Answer::Retry});
  }
  void EditPassword(std::string& password) override {
    password = PasswordFromDialogText(input_.ConsumeRandomLengthString(8));
  }
  void HandOver(std::string_view) override {}

 private:
  FuzzedDataProvider& input_;
};

class Observer : public SessionObserver {
 public:
  void ShowProgress(LinkOperation) override {}
  void SetProgress(int percent) override { VELTRO_FUZZ_CHECK(percent >= 0 && percent <= 100); }
  void CloseProgress() override {}
  void SessionFinished(const SessionOutcome& outcome) override {
    ++finished;
    success = outcome.success;
  }
  int finished = 0;
  bool success = false;
};

class Texts : public TextSource {
 public:
  std::string Text(int number) const override { return std::to_string(number); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  Radio radio(input);
  FakeTimer timer;
  User user(input);
  Observer observer;
  Texts texts;
  VersionTable versions;
  versions.AddPair("V100", "V100");
  Workspace ws;
  LinkMemory memory;
  Session session(ws, memory, SessionServices{radio, timer, user, observer, user, user, texts, versions});
  TestDataBlock testData{};
  if (input.ConsumeBool()) session.SetTestData(&testData);

  const auto operation = input.PickValueInArray({LinkOperation::Read, LinkOperation::Write, LinkOperation::ReadInfo});
  CommitToSaved(ws);  // the document carries the current model, as in the program
  const RadioDocument before = ws.document;
  if (!session.Start(operation)) return 0;

  // Events until the input runs out; then the radio falls silent and only the
  // reply timer runs, which must bring every session to an end.
  for (int events = 0; session.IsRunning() && events < 200000; ++events) {
    if (input.remaining_bytes() == 0) {
      VELTRO_FUZZ_CHECK(timer.active);  // a running session always waits for something
      session.OnTimerExpired();
      continue;
    }
    switch (input.ConsumeIntegralInRange<int>(0, 7)) {
      case 0:
        if (timer.active) session.OnTimerExpired();
        break;
      case 1: {  // a stray piece of line noise
        const auto noise = input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange<std::size_t>(1, 30));
        session.OnBytesArrived(noise);
        break;
      }
      case 2: {  // the proper reply with one byte changed
        auto reply = radio.Reply(!memory.NoEcho);
        reply[input.ConsumeIntegralInRange<std::size_t>(0, reply.size() - 1)] ^= input.ConsumeIntegral<std::uint8_t>();
        session.OnBytesArrived(reply);
        break;
      }
      case 3: {  // the proper reply in two pieces, or cut short
        const auto reply = radio.Reply(!memory.NoEcho);
        const std::size_t cut = input.ConsumeIntegralInRange<std::size_t>(0, reply.size());
        session.OnBytesArrived(std::span<const std::uint8_t>(reply).first(cut));
        if (input.ConsumeBool()) session.OnBytesArrived(std::span<const std::uint8_t>(reply).subspan(cut));
        break;
      }
      case 4:
        if (input.ConsumeBool()) session.Cancel();
        break;
      default:
        session.OnBytesArrived(radio.Reply(!memory.NoEcho));
        break;
    }
  }
  for (int expiries = 0; session.IsRunning() && expiries < 100000; ++expiries) session.OnTimerExpired();

  VELTRO_FUZZ_CHECK(!session.IsRunning());
  VELTRO_FUZZ_CHECK(observer.finished == 1);
  VELTRO_FUZZ_CHECK(!radio.IsOpen());
  VELTRO_FUZZ_CHECK(ws.linkOperation == LinkOperation::None);
  VELTRO_FUZZ_CHECK(ws.document == before);  // the owner applies a read, never the session
  return 0;
}
