// The core pieces of several radios at once: checking a write against the
// read-back, the line per radio, document names per port, and the answers
// given when nobody is at the radio.
#include <gtest/gtest.h>

#include "core/link/fleet_report.h"
#include "core/link/unattended.h"
#include "core/link/write_verify.h"

namespace veltro::core {
namespace {

// A single bit is flipped at one address of an all-0xFF image, and the test expects the start of
// that address's 16-byte block, so 0x13F gives 0x130. Flips in 5104..5110 and 5112..5116 are not
// reported, while 5117..5119 in the same block are.
TEST(DifferingBlocks, IgnoresOnlyTheIdentityTheRadioKeeps) {
  struct Case {
    int address;
    std::vector<int> blocks;
  };
  const Case cases[] = {
      {0, {0}},   {0x13F, {0x130}}, {5103, {5088}},  // 5103: the byte before the model
      {5104, {}}, {5110, {}},       {5111, {5104}},  // 5111: the band byte is the document's
      {5112, {}}, {5116, {}},       {5117, {5104}}, {5119, {5104}},
  };
  for (const Case& c : cases) {
    RadioImage sent{};
    sent.fill(0xFF);
    RadioImage back = sent;
    back[static_cast<std::size_t>(c.address)] ^= 0x01;
    EXPECT_EQ(DifferingBlocks(sent, back), c.blocks) << c.address;
  }
}

// Up to five blocks are all named, each as 0x and four hex digits. From six blocks on, the first
// four are named and the rest are counted.
TEST(BlockListText, NamesTheFirstBlocksAndCountsTheRest) {
  EXPECT_EQ(BlockListText({0x140}), "0x0140");
  EXPECT_EQ(BlockListText({0x140, 0x150}), "0x0140 and 0x0150");
  EXPECT_EQ(BlockListText({0, 16, 32, 48, 64}), "0x0000, 0x0010, 0x0020, 0x0030 and 0x0040");
  EXPECT_EQ(BlockListText({0, 16, 32, 48, 64, 80}), "0x0000, 0x0010, 0x0020, 0x0030 and 2 more");
}

// A leading /dev/ or / is dropped and other slashes and blanks become dashes. A port that leaves
// no usable name falls back to radio. The stamp and .dat follow in every case.
TEST(FleetDocumentName, ThePortBecomesAPlainFileName) {
  const std::pair<const char*, const char*> cases[] = {
      {"/dev/ttyUSB0", "ttyUSB0-20261212-230512.dat"},
      {"/dev/pts/3", "pts-3-20261212-230512.dat"},
      {"/tmp/radio a", "tmp-radio-a-20261212-230512.dat"},
      {"../..", "radio-20261212-230512.dat"},
      {"3", "3-20261212-230512.dat"},
  };
  for (const auto& [port, name] : cases) EXPECT_EQ(FleetDocumentName(port, "20261212-230512"), name) << port;
}

// A known band code is shown as its range and an unknown one as band with the number. An empty
// identity reads no answer.
TEST(RadioResultLine, SaysWhichRadioAnsweredAndHowItEnded) {
  RadioIdentity radio;
  radio.RadioModelId = "NB2749";
  radio.RadioBandCode = 0;
  radio.RadioVersion = "V100";
  EXPECT_EQ(RadioResultLine("/dev/pts/3", radio, true, ""), "/dev/pts/3  VELTRO-7KT / 400 - 470 MHz / V100  OK");
  radio.RadioBandCode = 200;
  EXPECT_EQ(RadioResultLine("/dev/pts/3", radio, false, "lost"),
            "/dev/pts/3  VELTRO-7KT / band 200 / V100  FAILED: lost");
  EXPECT_EQ(RadioResultLine("/dev/pts/4", RadioIdentity{}, false, "no answer at all"),
            "/dev/pts/4  no answer  FAILED: no answer at all");
}

TEST(UnattendedPrompter, ConfirmsOnlyWhatTheUserConfirmedBeforehand) {
  struct Case {
    int textId;
    Buttons buttons;
    bool confirmed;
    Answer answer;
  };
  const Case cases[] = {
      {9005, Buttons::OkCancel, true, Answer::Ok},     {9005, Buttons::OkCancel, false, Answer::Cancel},
      {9004, Buttons::OkCancel, true, Answer::Ok},     {9014, Buttons::OkCancel, true, Answer::Ok},
      {9999, Buttons::OkCancel, true, Answer::Cancel}, {9008, Buttons::YesNo, true, Answer::No},
      {9062, Buttons::YesNoCancel, true, Answer::No},  {9010, Buttons::Ok, false, Answer::Ok},
  };
  for (const Case& c : cases) {
    int bandNotes = 0;
    // The callback counts its calls, and only 9014 answered Ok may make one. Unconfirmed OkCancel
    // questions are cancelled, and unknown numbers are cancelled even when confirmed. Yes/No
    // questions get No. A box with only Ok gets Ok even unconfirmed.
    UnattendedPrompter prompter(c.confirmed, [&](const Prompt&) { ++bandNotes; });
    Prompt prompt;
    prompt.textId = c.textId;
    prompt.buttons = c.buttons;
    EXPECT_EQ(prompter.Ask(prompt), c.answer) << c.textId;
    EXPECT_EQ(bandNotes, c.textId == 9014 && c.answer == Answer::Ok ? 1 : 0) << c.textId;
  }
}

}  // namespace
}  // namespace veltro::core
