// What the session checks before any data block moves: the radio's
// capability bits, its password, and whether model, band and version fit.
#include <gtest/gtest.h>

#include "core/document/catalogue.h"
#include "link_fakes.h"

namespace veltro::test {
namespace {

using core::Answer;
using core::LinkOperation;

// Runs sessions on a SessionRig against the fake radio and checks the prompts, the outcome and the
// frames recorded before any data block moves. Feature bits refuse writes but not reads, the
// password dialog is asked at most once and its answer kept, and model, band and version
// mismatches ask or refuse. An information read skips all of these checks. AnyDataFrame reports
// whether any recorded key starts with the given type letter other than "R1420", which read and
// write sessions can send ahead of their data blocks, so true means a data block went out.
bool AnyDataFrame(const FakeRadio& radio, char type) {
  for (const auto& key : radio.Keys()) {
    if (key[0] == type && key != "R1420") return true;
  }
  return false;
}

// Each case sets the radio's feature byte and runs a write, then a read on the same rig. A nonzero
// message means the write stops with that message as its second prompt, after 9005, which opens
// every write.
TEST(SessionChecks, FeatureBitsRefuseWritingButNotReading) {
  struct Case {
    std::uint8_t feature;
    int message;  // 0: the write goes through
  };
  // 0x0C holds both 0x08 and 0x04 yet gets 9031, so 0x08 is checked ahead of 0x04, while 0x02 or
  // 0x01 alone lets the write through.
  const std::vector<Case> cases = {{0x08, 9031}, {0x0C, 9031}, {0x04, 9032}, {0x02, 0}, {0x01, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.feature));
    SessionRig rig;
    rig.radio.feature = c.feature;
    const core::SessionOutcome write = rig.Run(LinkOperation::Write);
    if (c.message != 0) {
      EXPECT_FALSE(write.success);
      EXPECT_EQ(write.messageId, c.message);
      // A refused write shows no closing message, only the opening prompt and the refusal.
      EXPECT_EQ(rig.user.AskedIds(), (std::vector<int>{9005, c.message}));
      // The refusal comes straight after ID, before even R1420, and the radio is still sent END.
      EXPECT_EQ(rig.radio.Keys(), (std::vector<std::string>{"PROGRAM", "ID", "END"})) << "no write frame";
    } else {
      EXPECT_TRUE(write.success);
    }
    // Starts the read with an empty prompt list on the same rig, whose radio keeps the feature
    // byte that refused the write.
    rig.user.asked.clear();
    EXPECT_TRUE(rig.Run(LinkOperation::Read).success) << "the same radio can still be read";
  }
}

// Every case runs once as a read and once as a write, each on a fresh rig, with the radio's
// password, the one kept in memory and what the dialog returns.
TEST(SessionChecks, Password) {
  struct Case {
    const char* name;
    std::string radio;
    std::string typedBefore;
    std::optional<std::string> typedInDialog;  // nullopt: Cancel
    bool dialog;
    bool success;
  };
  // No dialog appears when the radio has no password or the kept one matches. "12 " typed against
  // "12" passes, a case difference fails, and Cancel fails even though "9999" was kept and is
  // shown in the dialog.
  const std::vector<Case> cases = {
      {"no password on the radio", "", "abcd", std::nullopt, false, true},
      {"password typed before", "1234", "1234", std::nullopt, false, true},
      {"typed in the dialog", "1234", "", "1234", true, true},
      {"typed with a trailing blank", "12", "", "12 ", true, true},
      {"wrong in the dialog", "1234", "", "4321", true, false},
      {"letter case counts", "abcd", "ABCD", "ABCD", true, false},
      {"dialog cancelled", "1234", "9999", std::nullopt, true, false},
  };
  for (const LinkOperation op : {LinkOperation::Read, LinkOperation::Write}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (op == LinkOperation::Read ? " (read)" : " (write)"));
      SessionRig rig;
      rig.radio.SetPassword(c.radio);
      rig.memory.ProgramPassword = c.typedBefore;
      rig.user.typedPassword = c.typedInDialog;

      const core::SessionOutcome outcome = rig.Run(op);

      EXPECT_EQ(rig.user.passwordDialogs, c.dialog ? 1 : 0);
      if (c.dialog) {
        EXPECT_EQ(rig.user.passwordShown, c.typedBefore) << "the dialog shows the password kept so far";
      }
      EXPECT_EQ(outcome.success, c.success);
      if (!c.success) {
        // A password failure is reported by its text; the same text is the last prompt the user
        // saw.
        EXPECT_EQ(outcome.text, "PassWord Failure!");
        EXPECT_EQ(rig.user.asked.back().text, "PassWord Failure!");
        // No data frame went out, and the session still sent END last.
        EXPECT_FALSE(AnyDataFrame(rig.radio, 'R') || AnyDataFrame(rig.radio, 'W'));
        EXPECT_EQ(rig.radio.Keys().back(), "END");
      }
    }
  }
}

// The password typed in the first session's dialog is kept, so the second session, whose dialog
// would cancel, passes without showing it; passwordDialogs counts across both runs on one rig.
TEST(SessionChecks, PasswordTypedOnceServesLaterSessions) {
  SessionRig rig;
  rig.radio.SetPassword("77");
  rig.user.typedPassword = "77";
  ASSERT_TRUE(rig.Run(LinkOperation::Read).success);
  rig.user.typedPassword = std::nullopt;
  ASSERT_TRUE(rig.Run(LinkOperation::Write).success);
  EXPECT_EQ(rig.user.passwordDialogs, 1);
}

// One compatibility case: the PC side's model and band index, the radio's model, band code and
// version, the queued answers and the expected question and result.
struct CompatCase {
  const char* name;
  LinkOperation op;
  std::string pcModel;
  int pcBand;
  std::string radioModel;
  int radioBand;
  std::string radioVersion;
  std::vector<Answer> answers;  // to the compatibility question, if any
  int message;                  // 0: no question
  bool success;
};

// Each case sets both sides, runs one session and checks the one question it expects, the prompt
// count, the result and that no version was handed over.
TEST(SessionChecks, Compatibility) {
  const std::string nb = "NB2749";
  // Going by the case names, bands 0, 5 and 7 share a group and 8 and 14 another. A write in one
  // group asks 9014, while 0 vs 8 and 32 vs 33 refuse with 9030, and reads never look at the band.
  // NB2749 on the radio can be read for PC model ZZ1 but not written. V200 asks 9062 before the
  // band is weighed.
  const std::vector<CompatCase> cases = {
      {"all agree", LinkOperation::Write, nb, 0, nb, 0, "V100", {}, 0, true},
      {"read ignores the band", LinkOperation::Read, nb, 0, nb, 9, "V100", {}, 0, true},
      {"write, same band group, OK", LinkOperation::Write, nb, 0, nb, 5, "V100", {Answer::Ok}, 9014, true},
      {"write, same band group, Cancel", LinkOperation::Write, nb, 0, nb, 7, "V100", {Answer::Cancel}, 9014, false},
      {"write, VHF group", LinkOperation::Write, nb, 8, nb, 14, "V100", {Answer::Ok}, 9014, true},
      {"write, other band group", LinkOperation::Write, nb, 0, nb, 8, "V100", {}, 9030, false},
      {"write, group above 3", LinkOperation::Write, nb, 32, nb, 33, "V100", {}, 9030, false},
      {"read, models differ", LinkOperation::Read, nb, 0, "XR100", 0, "V100", {}, 9012, false},
      {"write, models differ", LinkOperation::Write, nb, 0, "XR100", 0, "V100", {}, 9012, false},
      {"read of NB2749 for another model", LinkOperation::Read, "ZZ1", 0, nb, 0, "V100", {}, 0, true},
      {"write of NB2749 for another model", LinkOperation::Write, "ZZ1", 0, nb, 0, "V100", {}, 9012, false},
      {"version not handled, No", LinkOperation::Read, nb, 0, nb, 0, "V200", {Answer::No}, 9062, false},
      {"version not handled beats band", LinkOperation::Write, nb, 0, nb, 8, "V200", {Answer::No}, 9062, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SessionRig rig;
    rig.ws.current.CurModelName = c.pcModel;
    // The PC side gets its band as the text core::BandText makes from the index; the radio gets
    // the raw code.
    rig.ws.current.CurBandText = core::BandText(c.pcBand);
    rig.radio.model = c.radioModel;
    rig.radio.band = static_cast<std::uint8_t>(c.radioBand);
    rig.radio.version = c.radioVersion;
    // Answers are queued only under the expected message; with 0 no question should come at all.
    if (c.message != 0) rig.user.answers[c.message] = c.answers;

    const core::SessionOutcome outcome = rig.Run(c.op);

    const std::vector<int> asked = rig.user.AskedIds();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), c.message), c.message != 0 ? 1 : 0);
    // The opening and closing prompts make 2; a question adds one, and a failure drops the closing
    // message, so 3 on success and 2 on failure.
    EXPECT_EQ(asked.size(), c.message != 0 ? 3u - (c.success ? 0 : 1) : 2u);
    EXPECT_EQ(outcome.success, c.success);
    if (!c.success) {
      EXPECT_EQ(outcome.messageId, c.message);
      EXPECT_FALSE(AnyDataFrame(rig.radio, 'R') || AnyDataFrame(rig.radio, 'W'));
      EXPECT_EQ(rig.radio.Keys().back(), "END");
    }
    // None of these cases, including No on 9062, hands a version over.
    EXPECT_TRUE(rig.user.handedOver.empty());
  }
}

// With only the radio model changed, a read stops at 9012. Its text is followed by one line naming
// the rig's PC model and one naming the radio's, and the outcome carries that same text.
TEST(SessionChecks, ModelsDifferMessageNamesBothModels) {
  SessionRig rig;
  rig.radio.model = "XR100";
  const core::SessionOutcome outcome = rig.Run(LinkOperation::Read);
  const core::Prompt& shown = rig.user.asked.back();
  EXPECT_EQ(shown.textId, 9012);
  EXPECT_EQ(shown.text, "T9012\nPC-Model is VELTRO-7KT\nRadio-Model is XR100");
  EXPECT_EQ(shown.buttons, core::Buttons::Ok);
  EXPECT_EQ(outcome.text, shown.text);
}

// Band 1 draws the OkCancel question and band 8 the Ok-only refusal. Both use the warning icon;
// the fallback Cancel ends the session at whichever is shown.
TEST(SessionChecks, BandQuestionsAreWarnings) {
  for (const int radioBand : {1, 8}) {
    SessionRig rig;
    rig.radio.band = static_cast<std::uint8_t>(radioBand);
    rig.user.answers[9005] = {Answer::Ok};
    rig.user.fallback = Answer::Cancel;
    rig.Run(LinkOperation::Write);
    const core::Prompt& shown = rig.user.asked.back();
    EXPECT_EQ(shown.icon, core::Icon::Warning);
    EXPECT_EQ(shown.buttons, radioBand == 1 ? core::Buttons::OkCancel : core::Buttons::Ok);
  }
}

// Yes on 9062 records the radio's version as handed over. The callback sees the port closed and
// the session stopped, so the hand-over happens only after the session has ended; the write itself
// fails and sends no W frame.
TEST(SessionChecks, VersionQuestionYesHandsOverAfterTheSessionEnds) {
  SessionRig rig;
  rig.radio.version = "V101";
  rig.user.answers[9062] = {Answer::Yes};
  bool portOpenAtHandOver = true;
  bool runningAtHandOver = true;
  rig.user.onHandOver = [&] {
    portOpenAtHandOver = rig.radio.IsOpen();
    runningAtHandOver = rig.session.IsRunning();
  };

  const core::SessionOutcome outcome = rig.Run(LinkOperation::Write);

  const core::Prompt& question = rig.user.asked.back();
  EXPECT_EQ(question.textId, 9062);
  EXPECT_EQ(question.buttons, core::Buttons::YesNo);
  // Built from the rig's texts with the PC version V100, the radio's V101 and the radio kind.
  EXPECT_EQ(question.text, core::VersionQuestion(rig.texts, "V100", "V101", core::VersionKind::Radio));
  EXPECT_EQ(rig.user.handedOver, (std::vector<std::string>{"V101"}));
  EXPECT_FALSE(portOpenAtHandOver);
  EXPECT_FALSE(runningAtHandOver);
  EXPECT_FALSE(outcome.success);
  EXPECT_FALSE(AnyDataFrame(rig.radio, 'W'));
}

// An information read is given a password, a differing model, an unknown version and refusing
// feature bits, and none of them stops it.
TEST(SessionChecks, InformationReadSkipsPasswordAndCompatibility) {
  SessionRig rig;
  rig.radio.SetPassword("1234");
  rig.radio.model = "XR100";
  rig.radio.version = "V900";
  // 0x0F holds every bit from the feature test, including the refusing 0x08 and 0x04.
  rig.radio.feature = 0x0F;
  EXPECT_TRUE(rig.Run(LinkOperation::ReadInfo).success);
  EXPECT_EQ(rig.user.passwordDialogs, 0);
  EXPECT_TRUE(rig.user.asked.empty());
  EXPECT_EQ(rig.radio.Count("R1420"), 1) << "read once, as an ordinary information block";
  EXPECT_TRUE(rig.memory.identity.RadioModelId.empty()) << "its identification is not parsed";
}

}  // namespace
}  // namespace veltro::test
