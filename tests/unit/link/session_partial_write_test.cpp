// Whether a failed session left the radio partly written: the outcome says
// so once the radio has acknowledged a written block, and never for a write
// that failed before its first block or for a read.
#include <gtest/gtest.h>

#include "link_fakes.h"

namespace veltro::test {
namespace {

using core::Answer;
using core::LinkOperation;

TEST(SessionPartialWrite, OutcomeSaysWhenTheRadioWasPartlyWritten) {
  struct Case {
    const char* name;
    LinkOperation op;
    const char* unanswered;  // a frame the radio never answers; "" for none
    bool success;
    bool partial;
  };
  const Case cases[] = {
      {"write fails halfway", LinkOperation::Write, "W0800", false, true},
      {"write fails at the first block", LinkOperation::Write, "W0000", false, false},
      {"write never connects", LinkOperation::Write, "PROGRAM", false, false},
      {"read fails halfway", LinkOperation::Read, "R0800", false, false},
      {"write succeeds", LinkOperation::Write, "", true, false},
  };
  for (const Case& c : cases) {
    SessionRig rig;
    if (*c.unanswered) rig.radio.drop[c.unanswered] = 1000;
    rig.user.answers[9008] = {Answer::Cancel};
    const core::SessionOutcome outcome = rig.Run(c.op);
    EXPECT_EQ(outcome.success, c.success) << c.name;
    EXPECT_EQ(core::LeftPartialConfiguration(outcome), c.partial) << c.name;
  }
}

TEST(SessionPartialWrite, CancellingAWriteAfterItsFirstBlockLeavesAPartialConfiguration) {
  SessionRig rig;
  ASSERT_TRUE(rig.session.Start(LinkOperation::Write));
  rig.PumpUntil([&] { return rig.radio.Count("W0400") > 0; });
  rig.session.Cancel();
  ASSERT_EQ(rig.observer.outcomes.size(), 1u);
  EXPECT_FALSE(rig.observer.outcomes[0].success);
  EXPECT_TRUE(core::LeftPartialConfiguration(rig.observer.outcomes[0]));
}

}  // namespace
}  // namespace veltro::test
