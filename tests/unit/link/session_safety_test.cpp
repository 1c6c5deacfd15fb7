// Sessions that do not complete: the document stays as it was, the port is
// closed, and nothing acts while the user is being asked something. Also
// the port that will not open, a document that cannot be encoded, and the
// factory calibration block.
#include <gtest/gtest.h>

#include "link_fakes.h"

namespace veltro::test {
namespace {

using core::Answer;
using core::LinkOperation;

// Runs sessions that fail, get cancelled or meet a question and checks what they leave: the
// workspace as copied before Start, the port closed, no timer, the session idle and each progress
// window closed. Other tests cover a port failing at its first or second open, frames and timer
// events arriving while a prompt is open, and Cancel from inside a prompt. They also cover a
// second Start being refused, a document that fails to encode, and the calibration block sent
// between R1420 and the first data block.
TEST(SessionSafety, FailedOrCancelledReadLeavesTheDocumentAlone) {
  struct Case {
    const char* name;
    std::function<void(SessionRig&)> arrange;
    std::function<void(SessionRig&)> act;  // after Start; default: pump to the end
    int message;
  };
  // A message of 0 marks endings that carry no message id, a password failure and a cancel.
  const std::vector<Case> cases = {
      {"confirmation declined", [](SessionRig& r) { r.user.answers[9004] = {Answer::Cancel}; }, nullptr, 9004},
      {"silent radio, Cancel",
       [](SessionRig& r) {
         r.radio.silent = true;
         r.user.answers[9008] = {Answer::Cancel};
       },
       nullptr, 9008},
      {"block lost four times, Cancel",
       [](SessionRig& r) {
         r.radio.drop["R0800"] = 4;
         r.user.answers[9008] = {Answer::Cancel};
       },
       nullptr, 9008},
      {"wrong password",
       [](SessionRig& r) {
         r.radio.SetPassword("1234");
         r.user.typedPassword = "0000";
       },
       nullptr, 0},
      {"models differ", [](SessionRig& r) { r.radio.model = "XR100"; }, nullptr, 9012},
      {"cancelled halfway", [](SessionRig& r) { r.radio.drop["R0800"] = 1; },
       [](SessionRig& r) {
         // Pumps until R0800, lost once, has gone out, so Cancel lands while its time-out is
         // pending.
         r.PumpUntil([&] { return r.radio.Count("R0800") > 0; });
         r.session.Cancel();
         r.Pump();
       },
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SessionRig rig;
    rig.ws.document.ChannelCount = 3;
    rig.ws.CurFilePath = "mine.dat";
    rig.ws.IsUntitled = false;
    // A copy of the whole workspace after setup and before arrange, against which document, path
    // and image are checked.
    const core::Workspace before = rig.ws;
    c.arrange(rig);

    ASSERT_TRUE(rig.session.Start(LinkOperation::Read));
    c.act ? c.act(rig) : rig.Pump();

    ASSERT_EQ(rig.observer.outcomes.size(), 1u);
    const core::SessionOutcome& outcome = rig.observer.outcomes[0];
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.messageId, c.message);
    EXPECT_EQ(rig.ws.document, before.document);
    EXPECT_EQ(rig.ws.CurFilePath, "mine.dat");
    EXPECT_FALSE(rig.ws.IsUntitled);
    EXPECT_FALSE(rig.radio.IsOpen());
    EXPECT_FALSE(rig.session.IsRunning());
    EXPECT_EQ(rig.ws.linkOperation, LinkOperation::None);
    EXPECT_FALSE(rig.timer.IsActive());
    // Each progress window shown has been closed, however many there were.
    EXPECT_EQ(rig.observer.closed, static_cast<int>(rig.observer.shown.size()));
    if (c.message == 9004) {
      // Declining the read confirmation sends nothing, not even END.
      EXPECT_TRUE(rig.radio.frames.empty());
      EXPECT_EQ(rig.ws.image, before.image) << "the image is cleared only after OK";
    } else {
      EXPECT_EQ(rig.radio.Keys().back(), "END");
    }
  }
}

// failingOpens names which open fails. The second open, after the first succeeded, fails only once
// the progress window is up, so that window must be shown and closed. Either way 9003 is shown
// critical with the port's error text, and no frame goes out.
TEST(SessionSafety, PortThatWillNotOpen) {
  struct Case {
    LinkOperation op;
    int failingOpen;
    bool progressShown;
  };
  const std::vector<Case> cases = {
      {LinkOperation::Read, 1, false}, {LinkOperation::Write, 1, false}, {LinkOperation::ReadInfo, 1, false},
      {LinkOperation::Read, 2, true},  // fine for the test, gone by the time the transfer starts
      {LinkOperation::Write, 2, true},
  };
  for (const auto& c : cases) {
    SessionRig rig;
    rig.radio.failingOpens = {c.failingOpen};
    rig.radio.openFailure = "permission denied";

    const core::SessionOutcome outcome = rig.Run(c.op);

    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.messageId, 9003);
    const core::Prompt& shown = rig.user.asked.back();
    EXPECT_EQ(shown.textId, 9003);
    EXPECT_EQ(shown.icon, core::Icon::Critical);
    EXPECT_EQ(shown.text, "T9003\npermission denied");
    EXPECT_TRUE(rig.radio.frames.empty());
    EXPECT_EQ(rig.observer.shown.size(), c.progressShown ? 1u : 0u);
    EXPECT_EQ(rig.observer.closed, c.progressShown ? 1 : 0);
  }
}

// Band 1 makes the write ask 9014. While the question is open, arriving bytes and timer expiries
// must send nothing and start no timer, and the write then finishes normally with R1420 read once.
TEST(SessionSafety, NothingActsWhileAQuestionIsOpen) {
  SessionRig rig;
  rig.radio.band = 1;  // the write asks 9014
  std::size_t framesAtQuestion = 0;
  rig.user.whileOpen = [&](const core::Prompt& p) {
    if (p.textId != 9014) return;
    framesAtQuestion = rig.radio.frames.size();
    // A late reply and an expired timer arrive while the box is open.
    const std::array<std::uint8_t, 16> data{};
    const std::vector<std::uint8_t> late = core::WriteFrame(core::kPasswordBlockAddress, data);
    // Feeds frames built for kPasswordBlockAddress as if they had come from the radio.
    rig.session.OnBytesArrived(core::ReadRequestFrame(core::kPasswordBlockAddress));
    rig.session.OnBytesArrived(late);
    rig.session.OnTimerExpired();
    rig.session.OnTimerExpired();
    EXPECT_EQ(rig.radio.frames.size(), framesAtQuestion);
    EXPECT_FALSE(rig.timer.IsActive());
  };
  EXPECT_TRUE(rig.Run(LinkOperation::Write).success);
  EXPECT_EQ(rig.user.AskedIds(), (std::vector<int>{9005, 9014, 9010}));
  EXPECT_EQ(rig.radio.Count("R1420"), 1);
}

// Cancel called from inside the 9005 confirmation, a 9008 prompt (W0000 lost four times) or the
// 9014 question ends the session exactly once, with message 0, no frame sent after and the port
// closed.
TEST(SessionSafety, CancelWhileAQuestionIsOpenEndsOnce) {
  for (const int question : {9005, 9008, 9014}) {
    SCOPED_TRACE(question);
    SessionRig rig;
    rig.radio.band = 1;
    if (question == 9008) rig.radio.drop["W0000"] = 4;
    std::size_t framesAfterCancel = 0;
    rig.user.whileOpen = [&](const core::Prompt& p) {
      if (p.textId != question) return;
      rig.session.Cancel();
      framesAfterCancel = rig.radio.frames.size();
    };
    ASSERT_TRUE(rig.session.Start(LinkOperation::Write));
    rig.Pump();
    ASSERT_EQ(rig.observer.outcomes.size(), 1u) << question;
    EXPECT_EQ(rig.observer.outcomes[0].messageId, 0);
    EXPECT_EQ(rig.radio.frames.size(), framesAfterCancel) << "nothing sent after the box closes";
    EXPECT_FALSE(rig.radio.IsOpen());
  }
}

// While a read runs, kept waiting by one lost R0000, Start refuses other operations; once idle it
// still refuses None.
TEST(SessionSafety, OneSessionAtATime) {
  SessionRig rig;
  rig.radio.drop["R0000"] = 1;
  ASSERT_TRUE(rig.session.Start(LinkOperation::Read));
  EXPECT_FALSE(rig.session.Start(LinkOperation::Write));
  EXPECT_FALSE(rig.session.Start(LinkOperation::ReadInfo));
  EXPECT_EQ(rig.session.operation(), LinkOperation::Read);
  rig.Pump();
  EXPECT_TRUE(rig.observer.outcomes.at(0).success);
  EXPECT_FALSE(rig.session.Start(LinkOperation::None));
}

// The receive frequency text holds a non-digit, so encoding fails before any frame. The critical
// prompt's text becomes the outcome's.
TEST(SessionSafety, DocumentThatCannotBeEncodedIsNotWritten) {
  SessionRig rig;
  rig.ws.document.ChannelCount = 1;
  rig.ws.document.Channel(1).ChannelNo = 1;
  rig.ws.document.Channel(1).RxFreq.Set("4350O000");
  const core::SessionOutcome outcome = rig.Run(LinkOperation::Write);
  EXPECT_FALSE(outcome.success);
  EXPECT_TRUE(rig.radio.frames.empty());
  EXPECT_EQ(rig.user.asked.back().icon, core::Icon::Critical);
  EXPECT_FALSE(rig.user.asked.back().text.empty());
  EXPECT_EQ(outcome.text, rig.user.asked.back().text);
}

// With SetTestData given a block, read and write send R1FF0 or W1FF0 right after R1420. The read
// fills the block from the radio, and the write sends the changed bytes back.
TEST(SessionSafety, CalibrationBlockTravelsInTestDataMode) {
  SessionRig rig;
  core::TestDataBlock block{};
  block.fill(0x11);
  rig.session.SetTestData(&block);
  // 0x80 to 0x8F, so a read result cannot be mistaken for the 0x11 fill.
  for (std::size_t i = 0; i < 16; ++i) rig.radio.testData[i] = static_cast<std::uint8_t>(0x80 + i);

  ASSERT_TRUE(rig.Run(LinkOperation::Read).success);
  auto keys = rig.radio.Keys();
  EXPECT_EQ((std::vector<std::string>(keys.begin(), keys.begin() + 5)),
            (std::vector<std::string>{"PROGRAM", "ID", "R1420", "R1FF0", "R0000"}));
  EXPECT_EQ(block, rig.radio.testData);

  block[3] = 0x42;
  block[15] = 0x00;
  rig.radio.frames.clear();
  ASSERT_TRUE(rig.Run(LinkOperation::Write).success);
  keys = rig.radio.Keys();
  EXPECT_EQ((std::vector<std::string>(keys.begin(), keys.begin() + 5)),
            (std::vector<std::string>{"PROGRAM", "ID", "R1420", "W1FF0", "W0000"}));
  EXPECT_EQ(rig.radio.testData[3], 0x42);
  EXPECT_EQ(rig.radio.testData[15], 0xA5);
  // The write leaves 0xA5 in byte 15 of the caller's block as well as on the radio, so the two
  // agree.
  EXPECT_EQ(block[15], 0xA5);
}

// The calibration block has the data blocks' three-retry limit. A read that recovers it is made to
// fail later at R0800, and a failed read leaves the caller's block as it was.
TEST(SessionSafety, CalibrationBlockRetriesAndFailedReadKeepsIt) {
  struct Case {
    LinkOperation op;
    std::string key;
    int drops;
    bool recovered;
  };
  const std::vector<Case> cases = {
      {LinkOperation::Read, "R1FF0", 3, true},
      {LinkOperation::Read, "R1FF0", 4, false},
      {LinkOperation::Write, "W1FF0", 3, true},
      {LinkOperation::Write, "W1FF0", 4, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key + " dropped " + std::to_string(c.drops));
    SessionRig rig;
    core::TestDataBlock block{};
    block.fill(0x11);
    const core::TestDataBlock original = block;
    rig.session.SetTestData(&block);
    rig.radio.drop[c.key] = c.drops;
    // A read that gets past the calibration block fails later on.
    if (c.op == LinkOperation::Read) rig.radio.drop["R0800"] = 4;
    rig.user.answers[9008] = {Answer::Cancel};

    const core::SessionOutcome outcome = rig.Run(c.op);

    if (c.recovered) {
      EXPECT_EQ(rig.radio.Count(c.key), c.drops + 1);
      EXPECT_EQ(rig.radio.Count(c.op == LinkOperation::Read ? "R0000" : "W0000"), 1);
    } else {
      // The first send plus three retries, then 9008.
      EXPECT_EQ(rig.radio.Count(c.key), 4);
      EXPECT_EQ(outcome.messageId, 9008);
    }
    if (c.op == LinkOperation::Read) {
      EXPECT_FALSE(outcome.success);
      EXPECT_EQ(block, original) << "a failed read keeps the block as it was";
    } else {
      // The write succeeds exactly when the calibration block got through.
      EXPECT_EQ(outcome.success, c.recovered);
    }
  }
}

}  // namespace
}  // namespace veltro::test
