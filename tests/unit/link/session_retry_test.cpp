// Unanswered frames, retries, the repeat request, the end frame and the two
// failure prompts, on the fake clock.
#include <gtest/gtest.h>

#include "link_fakes.h"

namespace veltro::test {
namespace {

using core::Answer;
using core::LinkOperation;

// Drives sessions on the fake clock, where each unanswered frame costs a 150 tick time-out, so a
// clock of 0 means every frame was answered at once. It covers the handshake alternating echo and
// no-echo modes and keeping the one that worked, and the number of handshakes a silent radio gets.
// It also covers per-block retry limits and the 9008 prompt that ends or restarts a session, the
// repeat request that resends a write frame at once, an END without a reply, and the information
// read's Retry path.
TEST(SessionRetry, EchoModeAlternatesAndTheWorkingModeIsKept) {
  struct Case {
    bool cableEchoes;
    bool noEchoBefore;
    int handshakes;
    long long connectedAt;
  };
  // When the remembered mode matches the cable, the first handshake connects at 0; otherwise it
  // times out and the second try, in the other mode, connects at 150.
  const std::vector<Case> cases = {
      {true, false, 1, 0},
      {false, true, 1, 0},
      {false, false, 2, 150},  // echo mode times out, the second try has no echo
      {true, true, 2, 150},
  };
  for (const auto& c : cases) {
    SessionRig rig;
    rig.radio.echo = c.cableEchoes;
    rig.memory.NoEcho = c.noEchoBefore;
    long long identAt = -1;
    rig.radio.onFrame = [&](const Frame& frame) {
      // Notes the clock when the first ID goes out, which is the moment a handshake was answered.
      if (FakeRadio::FrameKey(frame) == "ID" && identAt < 0) identAt = rig.clock.now;
    };
    ASSERT_TRUE(rig.Run(LinkOperation::Read).success);
    EXPECT_EQ(rig.radio.Count("PROGRAM"), c.handshakes);
    EXPECT_EQ(identAt, c.connectedAt);
    // The kept flag ends up telling the truth about the cable, whatever it held before.
    EXPECT_EQ(rig.memory.NoEcho, !c.cableEchoes);

    // The next session starts in the mode that worked.
    rig.radio.frames.clear();
    ASSERT_TRUE(rig.Run(LinkOperation::Write).success);
    EXPECT_EQ(rig.radio.Count("PROGRAM"), 1);
  }
}

// A silent radio with Cancel on 9008: read gets 6 handshakes and the others 4, each 150 ticks
// apart and starting in echo mode. ReadInfo offers Retry where the others offer Ok.
TEST(SessionRetry, SilentRadioGetsSixHandshakesForAReadAndFourOtherwise) {
  struct Case {
    LinkOperation op;
    int handshakes;
    core::Buttons buttons;
  };
  const std::vector<Case> cases = {
      {LinkOperation::Read, 6, core::Buttons::OkCancel},
      {LinkOperation::Write, 4, core::Buttons::OkCancel},
      {LinkOperation::ReadInfo, 4, core::Buttons::RetryCancel},
  };
  for (const auto& c : cases) {
    SessionRig rig;
    rig.radio.silent = true;
    rig.user.answers[9008] = {Answer::Cancel};

    const core::SessionOutcome outcome = rig.Run(c.op);

    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.messageId, 9008);
    EXPECT_EQ(rig.user.asked.back().textId, 9008);
    EXPECT_EQ(rig.user.asked.back().buttons, c.buttons);
    std::vector<SentFrame> handshakes;
    for (const auto& f : rig.radio.frames) {
      if (FakeRadio::FrameKey(f.bytes) == "PROGRAM") handshakes.push_back(f);
    }
    ASSERT_EQ(static_cast<int>(handshakes.size()), c.handshakes);
    for (std::size_t i = 0; i < handshakes.size(); ++i) {
      EXPECT_EQ(handshakes[i].at, static_cast<long long>(i) * 150);
      // Echo mode expects 7 + 3 bytes, no-echo mode 3: the modes take turns.
      EXPECT_EQ(handshakes[i].threshold, i % 2 == 0 ? 10 : 3);
    }
    EXPECT_EQ(rig.radio.Keys().back(), "END") << "the radio is told to leave programming mode";
    // The flag holds the last handshake's mode: tries 0 to 5 or 0 to 3 end on an odd index,
    // no-echo, so (6 - 1) % 2 and (4 - 1) % 2 are both 1.
    EXPECT_EQ(rig.memory.NoEcho, (c.handshakes - 1) % 2 == 1) << "not reset at the end";
  }
}

// Data blocks survive three lost replies and ask 9008 at the fourth, while ID and R1420 survive
// two and ask at the third.
TEST(SessionRetry, ThreeLostRepliesPerBlockAreRecoveredTheFourthAsks) {
  struct Case {
    LinkOperation op;
    std::string key;
    int drops;
    bool asked;
  };
  const std::vector<Case> cases = {
      {LinkOperation::Read, "R0800", 3, false},  {LinkOperation::Read, "R0800", 4, true},
      {LinkOperation::Write, "W0800", 3, false}, {LinkOperation::Write, "W0800", 4, true},
      {LinkOperation::Read, "ID", 2, false},     {LinkOperation::Read, "ID", 3, true},
      {LinkOperation::Write, "R1420", 2, false}, {LinkOperation::Write, "R1420", 3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key + " dropped " + std::to_string(c.drops));
    SessionRig rig;
    rig.radio.drop[c.key] = c.drops;
    rig.user.answers[9008] = {Answer::Cancel};
    const core::SessionOutcome outcome = rig.Run(c.op);
    EXPECT_EQ(outcome.success, !c.asked);
    const std::vector<int> asked = rig.user.AskedIds();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), 9008), c.asked ? 1 : 0);
    if (!c.asked) {
      // A recovered frame goes out once more than it was dropped.
      EXPECT_EQ(rig.radio.Count(c.key), c.drops + 1);
    }
  }
}

// The wait adds one time-out per loss.
TEST(SessionRetry, RetriesAreCountedPerBlock) {
  // Three losses on every one of several blocks still complete the read.
  SessionRig rig;
  for (const char* key : {"R0000", "R0010", "R0800", "R13F0"}) rig.radio.drop[key] = 3;
  EXPECT_TRUE(rig.Run(LinkOperation::Read).success);
  // 4 blocks × 3 losses × 150 = 1800. A count shared across blocks would reach the limit on the
  // second block and ask instead.
  EXPECT_EQ(rig.clock.now, 4 * 3 * 150);
}

// R0800 lost four times asks 9008, and Ok restarts the whole session. The callback then lets it
// lose only three, which fresh counters recover.
TEST(SessionRetry, OkOnTheNoAnswerPromptStartsOverWithFreshCounters) {
  SessionRig rig;
  rig.radio.drop["R0800"] = 4;
  rig.user.answers[9008] = {Answer::Ok};
  std::vector<std::string> afterPrompt;
  std::size_t framesAtPrompt = 0;
  int progressAtPrompt = 0;
  // While 9008 is open, notes where the frame and progress lists stand so the restart can be
  // checked from there.
  rig.user.whileOpen = [&](const core::Prompt& p) {
    if (p.textId != 9008) return;
    framesAtPrompt = rig.radio.frames.size();
    progressAtPrompt = static_cast<int>(rig.observer.progress.size());
    // After the restart the block fails three more times: fresh counters recover it.
    rig.radio.drop["R0800"] = 3;
  };
  const bool noEchoBefore = rig.memory.NoEcho;

  const core::SessionOutcome outcome = rig.Run(LinkOperation::Read);

  EXPECT_TRUE(outcome.success);
  // Only one 9008 appears, and the read ends with its closing 9009.
  EXPECT_EQ(rig.user.AskedIds(), (std::vector<int>{9004, 9008, 9009}));
  const auto keys = rig.radio.Keys();
  ASSERT_GT(keys.size(), framesAtPrompt + 4);
  // The first four frames after the prompt form a full restart up to the first data block.
  EXPECT_EQ((std::vector<std::string>(keys.begin() + static_cast<long>(framesAtPrompt),
                                      keys.begin() + static_cast<long>(framesAtPrompt) + 4)),
            (std::vector<std::string>{"PROGRAM", "ID", "R1420", "R0000"}));
  EXPECT_EQ(rig.observer.progress[static_cast<std::size_t>(progressAtPrompt)], 0) << "bar back to 0%";
  EXPECT_EQ(rig.memory.NoEcho, noEchoBefore) << "the echo mode is kept";
  EXPECT_EQ(rig.observer.shown.size(), 1u) << "the progress window stays";
}

// Five repeat requests on W0100 make it go out six times back to back at clock 0. That is more
// than its three retries, so repeats are not counted against them, and every copy equals the one
// answered.
TEST(SessionRetry, RepeatRequestSendsTheSameFrameWithoutUsingARetry) {
  SessionRig rig;
  rig.radio.repeat["W0100"] = 5;  // more than the three retries a block has
  std::vector<Frame> sent;
  rig.radio.onFrame = [&](const Frame& frame) {
    if (FakeRadio::FrameKey(frame) == "W0100") sent.push_back(frame);
  };
  const core::SessionOutcome outcome = rig.Run(LinkOperation::Write);

  EXPECT_TRUE(outcome.success);
  EXPECT_EQ(rig.radio.Count("W0100"), 6);
  EXPECT_EQ(rig.clock.now, 0) << "answered at once, no time-out";
  const auto keys = rig.radio.Keys();
  const auto first = std::find(keys.begin(), keys.end(), "W0100");
  EXPECT_EQ(std::count(first, first + 6, "W0100"), 6) << "sent again back to back";
  ASSERT_EQ(sent.size(), 1u);  // onFrame sees only the answered one
  for (const auto& f : rig.radio.frames) {
    if (FakeRadio::FrameKey(f.bytes) == "W0100") {
      EXPECT_EQ(f.bytes, sent[0]);
    }
  }
}

TEST(SessionRetry, RepeatRequestOutsideAWriteIsIgnored) {
  // A 0x0A where a handshake reply is due is not a reply at all.
  SessionRig rig;
  // Plain cable in no-echo mode, so the handshake connects at once and only R1420's reply is
  // altered.
  rig.radio.echo = false;
  rig.memory.NoEcho = true;
  rig.radio.alterReply = [&](const std::string& key, std::vector<std::uint8_t>& reply) {
    if (key == "R1420") reply = {0x0A};
  };
  rig.user.answers[9008] = {Answer::Cancel};
  const core::SessionOutcome outcome = rig.Run(LinkOperation::Read);
  EXPECT_EQ(outcome.messageId, 9008);
  // The 0x0A reply counts as none: R1420 goes out its first time plus two retries, then 9008 is
  // asked.
  EXPECT_EQ(rig.radio.Count("R1420"), 3);
}

// A lost END is not sent again. It costs one 150 tick time-out, and every operation still
// succeeds.
TEST(SessionRetry, UnansweredEndStillSucceeds) {
  for (const LinkOperation op : {LinkOperation::Read, LinkOperation::Write, LinkOperation::ReadInfo}) {
    SessionRig rig;
    rig.radio.drop["END"] = 1;
    const core::SessionOutcome outcome = rig.Run(op);
    EXPECT_TRUE(outcome.success) << static_cast<int>(op);
    EXPECT_EQ(rig.radio.Count("END"), 1);
    EXPECT_EQ(rig.clock.now, 150);
  }
}

// Retry on 9008 after R1450 is lost restarts with a handshake and ID and reads that block again.
// infoBlock starts filled with 0xAB so any byte not read back would show.
TEST(SessionRetry, InformationReadRetryRereadsTheUnansweredBlock) {
  SessionRig rig;
  rig.radio.drop["R1450"] = 1;
  rig.user.answers[9008] = {Answer::Retry};
  rig.ws.infoBlock.fill(0xAB);  // what an earlier read left behind

  const core::SessionOutcome outcome = rig.Run(LinkOperation::ReadInfo);

  EXPECT_TRUE(outcome.success);
  EXPECT_EQ(rig.user.AskedIds(), (std::vector<int>{9008}));
  EXPECT_EQ(rig.radio.Count("R1450"), 2);
  const auto keys = rig.radio.Keys();
  // Looks for a second PROGRAM from the second frame on, which marks where the retry begins.
  const auto retry = std::find(keys.begin() + 1, keys.end(), "PROGRAM");
  ASSERT_NE(retry, keys.end());
  EXPECT_EQ((std::vector<std::string>(retry, retry + 3)), (std::vector<std::string>{"PROGRAM", "ID", "R1450"}));
  EXPECT_TRUE(std::equal(rig.ws.infoBlock.begin(), rig.ws.infoBlock.end(), rig.radio.memory.begin() + 5120))
      << "no stale block left behind";
}

// Four silent handshakes, starting in echo mode, end in no-echo mode, which does not fit this
// echoing cable. The retry fails once in that mode and connects in the other, so 4 + 2.
TEST(SessionRetry, InformationReadRetryAfterSilenceTriesBothModesAgain) {
  SessionRig rig;
  rig.radio.silent = true;
  rig.radio.echo = true;  // the mode the handshake ended on after four tries is the wrong one
  rig.user.answers[9008] = {Answer::Retry};
  rig.user.whileOpen = [&](const core::Prompt&) { rig.radio.silent = false; };  // radio switched on
  const core::SessionOutcome outcome = rig.Run(LinkOperation::ReadInfo);
  EXPECT_TRUE(outcome.success);
  EXPECT_EQ(rig.radio.Count("PROGRAM"), 4 + 2);
}

// An information read asks at the first lost ID, where a read recovers two. Cancel sends END and
// stops.
TEST(SessionRetry, InformationReadCancelEnds) {
  SessionRig rig;
  rig.radio.drop["ID"] = 1;
  rig.user.answers[9008] = {Answer::Cancel};
  const core::SessionOutcome outcome = rig.Run(LinkOperation::ReadInfo);
  EXPECT_FALSE(outcome.success);
  EXPECT_EQ(outcome.messageId, 9008);
  EXPECT_EQ(rig.radio.Keys(), (std::vector<std::string>{"PROGRAM", "ID", "END"}));
}

}  // namespace
}  // namespace veltro::test
