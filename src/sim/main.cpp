// veltro-radiosim: a simulated radio on a pseudo-terminal (see --help).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "sim/frame_log.h"
#include "sim/frame_parser.h"
#include "sim/pty_port.h"
#include "sim/sim_options.h"
#include "sim/sim_radio.h"

namespace {

using namespace veltro::sim;
using Clock = std::chrono::steady_clock;

// Written by the signal handler and tested by the loops; a volatile sig_atomic_t is the type a
// handler may set.
volatile sig_atomic_t stopRequested = 0;
void RequestStop(int) {
  stopRequested = 1;
}

void InstallSignals() {
  struct sigaction action {};
  action.sa_handler = RequestStop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: poll returns at once
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
  // With SIGPIPE ignored, a write that would raise it fails instead of ending the process.
  signal(SIGPIPE, SIG_IGN);
}

bool ReadFile(const std::string& path, std::uint8_t* out, std::size_t size, std::string& error) {
  FILE* file = fopen(path.c_str(), "rb");
  if (!file) {
    error = path + ": " + strerror(errno);
    return false;
  }
  // Reading one byte more than asked tells a longer file from an exact one: a longer file gives
  // got == size + 1 and fails.
  std::vector<std::uint8_t> bytes(size + 1);
  const std::size_t got = fread(bytes.data(), 1, bytes.size(), file);
  fclose(file);
  if (got != size) {
    error = path + ": must be exactly " + IntegerText(static_cast<long long>(size)) + " bytes";
    return false;
  }
  std::memcpy(out, bytes.data(), size);
  return true;
}

// Line timing. Unpaced, bytes go out as fast as the pseudo-terminal takes
// them. Paced, each byte takes 10 bits at 9600 baud in either direction: a
// byte from the PC counts as received one byte time after the previous one,
// and the answer starts when the frame is complete.
class Line {
 public:
  Line(PtyPort& port, bool paced) : port_(port), paced_(paced) {}

  // The time the byte just read is complete on the wire.
  Clock::time_point Arrive(Clock::time_point readAt) {
    if (!paced_) return readAt;
    // kByteTime is 1041666 ns, so three bytes read together at T complete at T+1.04, T+2.08 and
    // T+3.12 ms; a byte read after the line was idle counts from its own read time.
    inFree_ = std::max(readAt, inFree_) + kByteTime;
    return inFree_;
  }
  // Echo of one byte: on an echoing cable it travels back with the byte itself.
  void Echo(std::uint8_t byte, Clock::time_point at) {
    if (paced_) SleepUntil(at);
    echo_.push_back(byte);
    // Paced echo goes out byte by byte at each byte's completion time; unpaced echo collects until
    // FlushEcho.
    if (paced_) FlushEcho();
  }
  void FlushEcho() {
    if (!echo_.empty()) port_.Write(echo_.data(), echo_.size());
    echo_.clear();
  }
  // Sends an answer starting after `after`; returns the times of its first
  // and last byte.
  std::pair<Clock::time_point, Clock::time_point> Send(const Bytes& bytes, Clock::time_point after) {
    // Pending echo goes out before the answer, so the PC sees it first.
    FlushEcho();
    if (!paced_) {
      const auto start = Clock::now();
      port_.Write(bytes.data(), bytes.size());
      return {start, Clock::now()};
    }
    auto due = after;
    Clock::time_point first{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      // The first byte is due one byte time after `after`, each later one a byte time after the
      // previous, so a 10-byte answer ends about 10.4 ms after the frame completed.
      due += kByteTime;
      SleepUntil(due);
      if (i == 0) first = Clock::now();
      port_.Write(&bytes[i], 1);
    }
    return {first, Clock::now()};
  }

 private:
  static constexpr auto kByteTime = std::chrono::nanoseconds(1'000'000'000LL * 10 / 9600);

  static void SleepUntil(Clock::time_point when) {
    // steady_clock is CLOCK_MONOTONIC on Linux; absolute sleeps do not drift.
    const auto since = when.time_since_epoch();
    timespec target{};
    target.tv_sec = static_cast<time_t>(std::chrono::duration_cast<std::chrono::seconds>(since).count());
    target.tv_nsec = static_cast<long>((since - std::chrono::seconds(target.tv_sec)).count());
    // clock_nanosleep returns EINTR when a signal interrupts it; the sleep resumes toward the same
    // absolute target unless a stop was requested.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &target, nullptr) == EINTR && !stopRequested) {
    }
  }

  PtyPort& port_;
  bool paced_;
  Clock::time_point inFree_{};
  Bytes echo_;
};

class Simulator {
 public:
  Simulator(SimOptions& options, SimMemory& memory, PtyPort& port, FrameLog& log)
      : options_(options), memory_(memory), port_(port), log_(log), radio_(memory, parser_), line_(port, options.pace) {
    radio_.SetCorruptStore(options.corruptStore);
  }

  void Run() {
    std::uint8_t buffer[512];
    Clock::time_point lastByte{};
    Clock::time_point frameStart{};
    while (!stopRequested) {
      pollfd ready{port_.fd(), POLLIN, 0};
      // The 50 ms time-out lets DropStalePartial and the log flush run while the line is quiet.
      const int events = poll(&ready, 1, 50);
      if (stopRequested) break;
      if (events <= 0) {
        DropStalePartial(lastByte);
        log_.Flush();
        continue;
      }
      const long count = port_.Read(buffer, sizeof buffer);
      if (count == 0) {
        // Nothing readable although poll said so (a hang-up): do not spin.
        usleep(10000);
        continue;
      }
      const auto readAt = Clock::now();
      lastByte = readAt;
      for (long i = 0; i < count; ++i) {
        // All bytes of one read share readAt; pacing spreads their completion times.
        const auto complete = line_.Arrive(readAt);
        if (options_.echo) line_.Echo(buffer[i], complete);
        // The read time of a frame's first byte becomes the start time of its in entry.
        if (!parser_.HasPartial()) frameStart = readAt;
        auto frame = parser_.Feed(buffer[i]);
        if (frame) {
          // Noise skipped before this frame is logged ahead of the frame, keeping the log in
          // arrival order.
          LogNoise(readAt);
          Answer(*frame, frameStart, complete);
        }
      }
      // Noise after the last frame of this read, and the collected echo, go out once per read.
      LogNoise(readAt);
      line_.FlushEcho();
    }
  }

  void SaveIfWritten() {
    if (options_.savePath.empty() || !radio_.TakeWritten()) return;
    const std::string error =
        veltro::platform::WriteFileAtomically(options_.savePath, memory_.image().data(), memory_.image().size());
    // A failed save is reported on stderr, and the simulator keeps running.
    if (!error.empty()) fprintf(stderr, "veltro-radiosim: cannot save %s\n", error.c_str());
  }

  long long Micros(Clock::time_point t) const {
    return std::chrono::duration_cast<std::chrono::microseconds>(t - start_).count();
  }

 private:
  void Answer(const Frame& frame, Clock::time_point startedAt, Clock::time_point completeAt) {
    ++frameNumber_;
    // Every complete frame gets the next number from 1, the same numbering the fault lists use.
    const Fault fault =
        options_.faults.Decide(frameNumber_, frame.kind == FrameKind::Write, frame.kind == FrameKind::Read);
    const Outcome outcome = radio_.Handle(frame, fault);
    LogEntry in;
    in.startMicros = Micros(startedAt);
    in.endMicros = Micros(completeAt);
    in.direction = "in";
    in.frame = frameNumber_;
    in.kind = FrameKindName(frame.kind);
    in.address = outcome.address;
    if (fault != Fault::None) in.fault = FaultName(fault);
    in.note = outcome.note;
    in.bytes = &frame.bytes;
    // With a reply, the in entry is written after Send returns, followed by the out entry with the
    // times Send measured; without one, only the in entry is written.
    if (!outcome.reply.empty()) {
      const auto [first, last] = line_.Send(outcome.reply, completeAt);
      log_.Write(in);
      LogEntry out;
      out.startMicros = Micros(first);
      out.endMicros = Micros(last);
      out.direction = "out";
      out.frame = frameNumber_;
      out.bytes = &outcome.reply;
      log_.Write(out);
    } else {
      log_.Write(in);
    }
    // An ended session saves the image and flushes the log at once rather than only at exit.
    if (outcome.ended) {
      SaveIfWritten();
      log_.Flush();
    }
  }

  void LogNoise(Clock::time_point at) {
    const Bytes noise = parser_.TakeNoise();
    // TakeNoise empties noise_ even when no log is open, so skipped bytes do not pile up.
    if (noise.empty() || !log_.active()) return;
    LogEntry entry;
    entry.startMicros = entry.endMicros = Micros(at);
    entry.direction = "noise";
    entry.note = "bytes that start no frame";
    entry.bytes = &noise;
    log_.Write(entry);
  }

  // A frame the PC stopped sending halfway is forgotten after a pause, so the
  // next frame is read from its first byte.
  void DropStalePartial(Clock::time_point lastByte) {
    // Checked only after a poll time-out: 100 ms without a byte drops the partial frame and logs
    // it as noise.
    if (!parser_.HasPartial() || Clock::now() - lastByte < std::chrono::milliseconds(100)) return;
    const Bytes partial = parser_.TakePartial();
    LogEntry entry;
    entry.startMicros = entry.endMicros = Micros(lastByte);
    entry.direction = "noise";
    entry.note = "incomplete frame";
    entry.bytes = &partial;
    log_.Write(entry);
  }

  SimOptions& options_;
  SimMemory& memory_;
  PtyPort& port_;
  FrameLog& log_;
  FrameParser parser_;
  SimRadio radio_;
  Line line_;
  long frameNumber_ = 0;
  // Zero of every logged time, set when the Simulator is built, just before the "start" event
  // logged at 0.
  const Clock::time_point start_ = Clock::now();
};

int Fail(const std::string& text) {
  fprintf(stderr, "veltro-radiosim: %s\n", text.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  // Exit code 2 for bad options, 1 for a startup failure through Fail, 0 otherwise.
  auto options = ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    fprintf(stderr, "veltro-radiosim: %s\nTry veltro-radiosim --help\n", error.c_str());
    return 2;
  }
  if (options->help) {
    fputs(SimHelpText(), stdout);
    return 0;
  }
  SimMemory memory(options->identity);
  // An image or info file must be exactly the size of the memory it fills.
  if (!options->imagePath.empty() && !ReadFile(options->imagePath, memory.image().data(), memory.image().size(), error))
    return Fail(error);
  if (!options->infoPath.empty() && !ReadFile(options->infoPath, memory.info().data(), memory.info().size(), error))
    return Fail(error);
  if (options->password) memory.SetPassword(*options->password);
  if (options->serialNumber) memory.SetSerialNumber(*options->serialNumber);

  // Installed before Run, so a stop requested during startup ends Run's loop at once.
  InstallSignals();
  auto port = PtyPort::Open(error);
  if (!port) return Fail(error);
  if (!options->linkPath.empty() && !port->Link(options->linkPath, error)) return Fail(error);
  FrameLog log;
  if (!options->logPath.empty() && !log.Open(options->logPath)) return Fail("cannot write " + options->logPath);

  Simulator simulator(*options, memory, *port, log);
  log.Event(0, "start",
            "\"port\":" + JsonText(port->slavePath()) + ",\"echo\":" + (options->echo ? "true" : "false") +
                ",\"pace\":" + (options->pace ? "true" : "false"));
  log.Flush();
  // The first line tells whoever started us where to connect.
  printf("%s\n", port->slavePath().c_str());
  if (!options->linkPath.empty()) printf("linked from %s\n", options->linkPath.c_str());
  fflush(stdout);

  simulator.Run();

  // A session cut off before its end frame still has its written data saved here when
  // SaveIfWritten finds any.
  simulator.SaveIfWritten();
  log.Event(simulator.Micros(Clock::now()), "stop", "");
  log.Flush();
  return 0;
}
