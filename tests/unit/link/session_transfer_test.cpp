// Complete read, write and information-read sessions against the fake radio:
// the frames in order, echo handling, reply assembly, where the bytes end up
// and the progress shown.
#include <gtest/gtest.h>

#include "core/document/image_codec.h"
#include "core/link/read_result.h"
#include "link_fakes.h"

namespace veltro::test {
namespace {

using core::LinkOperation;

// Runs whole read, write and information-read sessions on the fake radio and compares frame keys,
// image and info-block bytes, identity, waiting thresholds and progress with what the radio holds.
// Expected builds a key list: the head, then one key per 16-byte step from `from` to `to`
// inclusive, made of the type letter and four uppercase hex digits, then the tail. For example,
// 'R', 0, 5104 gives R0000, R0010 up to R13F0, which is 320 keys.
std::vector<std::string> Expected(std::vector<std::string> head, const char type, int from, int to,
                                  std::vector<std::string> tail) {
  static const char* digits = "0123456789ABCDEF";
  for (int a = from; a <= to; a += 16) {
    std::string key(1, type);
    for (int shift = 12; shift >= 0; shift -= 4) key.push_back(digits[(a >> shift) & 0xF]);
    head.push_back(key);
  }
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// In both echo modes, with the kept mode matching, a read asks 9004 then 9009. It sends every
// block up to 5104, copies the radio's memory into the image and leaves the document to its owner.
TEST(SessionTransfer, ReadWalksEveryBlockAndFillsOnlyTheImage) {
  for (const bool echo : {true, false}) {
    SCOPED_TRACE(echo ? "echoing cable" : "plain cable");
    SessionRig rig;
    rig.radio.echo = echo;
    rig.memory.NoEcho = !echo;  // the mode that worked last time
    const core::RadioDocument before = rig.ws.document;

    const core::SessionOutcome outcome = rig.Run(LinkOperation::Read);

    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.messageId, 9009);
    EXPECT_EQ(rig.user.AskedIds(), (std::vector<int>{9004, 9009}));
    EXPECT_EQ(rig.radio.Keys(), Expected({"PROGRAM", "ID", "R1420"}, 'R', 0, 5104, {"END"}));
    // Every image byte comes from the radio except those its identification sets.
    EXPECT_TRUE(std::equal(rig.ws.image.begin(), rig.ws.image.end(), rig.radio.memory.begin()));
    EXPECT_EQ(rig.ws.document, before) << "the session leaves the document to its owner";
    EXPECT_EQ(rig.ws.linkOperation, LinkOperation::None);
    EXPECT_EQ(rig.observer.shown, (std::vector<LinkOperation>{LinkOperation::Read}));
    EXPECT_EQ(rig.observer.closed, 1);
    EXPECT_EQ(rig.clock.now, 0) << "no time-out on a healthy line";
  }
}

// The ID reply's model, band and version land in memory.identity. ApplyReadImage then decodes the
// image into the document, matching a separate DecodeImage, and marks it untitled as new.dat.
TEST(SessionTransfer, ReadTakesTheRadiosIdentificationAndBuildsTheDocumentOnRequest) {
  SessionRig rig;
  rig.radio.memory[5104 + 6] = 0;  // the stored image agrees with the identification
  rig.radio.band = 8;
  rig.ws.current.CurBandText = "400 - 470 MHz";
  ASSERT_TRUE(rig.Run(LinkOperation::Read).success);

  EXPECT_EQ(rig.memory.identity.RadioModelId, "NB2749");
  EXPECT_EQ(rig.memory.identity.RadioBandCode, 8);
  EXPECT_EQ(rig.memory.identity.RadioVersion, "V100");

  rig.ws.CurFilePath = "old.dat";
  rig.ws.IsUntitled = false;
  core::ApplyReadImage(rig.ws);
  core::Workspace decoded;
  decoded.image = rig.ws.image;
  core::DecodeImage(decoded);
  EXPECT_EQ(rig.ws.document, decoded.document);
  EXPECT_EQ(rig.ws.CurFilePath, "new.dat");
  EXPECT_TRUE(rig.ws.IsUntitled);
}

// The image written is the document encoded over a 0xFF fill, not the workspace's 0x5A image. The
// radio's model sits at 5104 and its version and feature byte at 5112, and the workspace image
// ends up equal to it.
TEST(SessionTransfer, WriteSendsTheEncodedDocumentWithTheRadiosIdentity) {
  for (const bool echo : {true, false}) {
    SCOPED_TRACE(echo ? "echoing cable" : "plain cable");
    SessionRig rig;
    rig.radio.echo = echo;
    rig.memory.NoEcho = !echo;
    rig.radio.model = "NB2749";
    rig.radio.version = "V100";
    rig.radio.feature = 0x03;  // bits 1 and 0 do not stop a write
    rig.ws.document.ModelInfo.BandIndex = 0;
    rig.ws.image.fill(0x5A);

    const core::SessionOutcome outcome = rig.Run(LinkOperation::Write);
    ASSERT_TRUE(outcome.success);
    EXPECT_EQ(outcome.messageId, 9010);
    EXPECT_EQ(rig.user.AskedIds(), (std::vector<int>{9005, 9010}));
    EXPECT_EQ(rig.radio.Keys(), Expected({"PROGRAM", "ID", "R1420"}, 'W', 0, 5104, {"END"}));

    core::Workspace expected;
    expected.image.fill(0xFF);
    ASSERT_TRUE(core::EncodeImage(expected));
    // Model text plus a zero fills 5104 to 5110; version and the 0x03 feature byte fill 5112 to
    // 5116.
    const std::vector<std::uint8_t> model{'N', 'B', '2', '7', '4', '9', 0};
    std::copy(model.begin(), model.end(), expected.image.begin() + 5104);
    const std::vector<std::uint8_t> versionAndCaps{'V', '1', '0', '0', 0x03};
    std::copy(versionAndCaps.begin(), versionAndCaps.end(), expected.image.begin() + 5112);
    EXPECT_TRUE(std::equal(expected.image.begin(), expected.image.end(), rig.radio.memory.begin()));
    EXPECT_EQ(rig.ws.image, expected.image);
  }
}

// An information read covers 5120 to 5616, 32 blocks, into infoBlock. It decodes it into RadioInfo
// and asks nothing.
TEST(SessionTransfer, InformationReadFillsTheInformationBlockWithoutQuestions) {
  SessionRig rig;
  const std::string dealer = "Dealer line one";
  // Zero-terminated text at offset 448 of the information block, where DealerText[0] is decoded
  // from.
  std::copy(dealer.begin(), dealer.end(), rig.radio.memory.begin() + 5120 + 448);
  rig.radio.memory[5120 + 448 + dealer.size()] = 0;
  rig.ws.image.fill(0x42);

  const core::SessionOutcome outcome = rig.Run(LinkOperation::ReadInfo);

  EXPECT_TRUE(outcome.success);
  EXPECT_TRUE(rig.user.asked.empty()) << "no confirmation and no closing message";
  EXPECT_TRUE(rig.observer.shown.empty()) << "no progress window";
  EXPECT_EQ(rig.radio.Keys(), Expected({"PROGRAM", "ID"}, 'R', 5120, 5616, {"END"}));
  EXPECT_TRUE(std::equal(rig.ws.infoBlock.begin(), rig.ws.infoBlock.end(), rig.radio.memory.begin() + 5120));
  EXPECT_EQ(rig.ws.RadioInfo.DealerText[0].Cut(), dealer) << "decoded on success";
  EXPECT_EQ(std::count(rig.ws.image.begin(), rig.ws.image.end(), 0x42), core::kImageSize) << "image untouched";
}

// Replies split into pieces of 1, 2, 5, 7 or 23 bytes still assemble with no time-out in either
// mode.
TEST(SessionTransfer, RepliesAssembleFromAnyPieces) {
  for (const std::size_t chunk : {1, 2, 5, 7, 23}) {
    for (const bool echo : {true, false}) {
      SessionRig rig;
      rig.radio.chunk = chunk;
      rig.radio.echo = echo;
      rig.memory.NoEcho = !echo;
      EXPECT_TRUE(rig.Run(LinkOperation::Write).success) << "chunk " << chunk;
      EXPECT_EQ(rig.clock.now, 0);
    }
  }
}

// The threshold is the number of bytes waited for after a frame, and echo mode adds the echoed
// part. PROGRAM waits 10 vs 3, R0000 26 vs 22, W0000 23 vs 1 and END 4 vs 1, while ID waits for 1
// in both.
TEST(SessionTransfer, ThresholdFollowsTheFrameAndTheEcho) {
  struct Case {
    bool echo;
    std::string key;
    int threshold;
  };
  const std::vector<Case> cases = {
      {true, "PROGRAM", 10}, {false, "PROGRAM", 3}, {true, "ID", 1},     {false, "ID", 1}, {true, "R0000", 26},
      {false, "R0000", 22},  {true, "W0000", 23},   {false, "W0000", 1}, {true, "END", 4}, {false, "END", 1},
  };
  for (const auto& c : cases) {
    SessionRig rig;
    rig.radio.echo = c.echo;
    rig.memory.NoEcho = !c.echo;
    int seen = -1;
    rig.radio.onFrame = [&](const Frame& frame) {
      // Takes the threshold in force when the first copy of the frame is sent.
      if (FakeRadio::FrameKey(frame) == c.key && seen < 0) seen = rig.radio.threshold;
    };
    rig.Run(c.key[0] == 'W' ? LinkOperation::Write : LinkOperation::Read);
    EXPECT_EQ(seen, c.threshold) << c.key << (c.echo ? " echo" : " no echo");
  }
}

// An ID reply arriving as one 17-byte piece is refused and treated as unanswered: one 150
// time-out, then a second ID.
TEST(SessionTransfer, OverlongIdentificationIsRefusedAndAskedAgain) {
  SessionRig rig;
  rig.radio.echo = false;
  rig.memory.NoEcho = true;
  int identifications = 0;
  rig.radio.alterReply = [&](const std::string& key, std::vector<std::uint8_t>& reply) {
    if (key == "ID" && identifications++ == 0) reply.push_back(0x06);  // 17 bytes in one piece
  };
  ASSERT_TRUE(rig.Run(LinkOperation::Read).success);
  EXPECT_EQ(rig.radio.Count("ID"), 2);
  EXPECT_EQ(rig.clock.now, 150);
}

// A trailing byte after every full reply except ID is dropped with no time-out.
TEST(SessionTransfer, BytesBeyondAFullReplyInTheSamePieceAreDropped) {
  SessionRig rig;
  rig.radio.alterReply = [](const std::string& key, std::vector<std::uint8_t>& reply) {
    if (key != "ID") reply.push_back(0x00);
  };
  EXPECT_TRUE(rig.Run(LinkOperation::Write).success);
  EXPECT_EQ(rig.clock.now, 0);
}

// Progress must rise without repeats and start at 1. It must also reach 100 by the last write
// block W13F0, or by END for a read.
TEST(SessionTransfer, ProgressRisesToOneHundredAtTheLastBlock) {
  for (const LinkOperation op : {LinkOperation::Read, LinkOperation::Write}) {
    SessionRig rig;
    int percentAtLastBlock = -1;
    rig.radio.onFrame = [&](const Frame& frame) {
      const std::string key = FakeRadio::FrameKey(frame);
      if (key == "W13F0") percentAtLastBlock = rig.observer.progress.empty() ? -1 : rig.observer.progress.back();
      // The read's last block is followed only by END, so the value showing then is the one the
      // last block set.
      if (key == "END" && op == LinkOperation::Read) percentAtLastBlock = rig.observer.progress.back();
    };
    ASSERT_TRUE(rig.Run(op).success);
    const auto& p = rig.observer.progress;
    ASSERT_FALSE(p.empty());
    EXPECT_TRUE(std::is_sorted(p.begin(), p.end()));
    EXPECT_EQ(std::adjacent_find(p.begin(), p.end()), p.end()) << "each percentage shown once";
    EXPECT_EQ(p.front(), 1) << "0% is where the window starts";
    EXPECT_EQ(percentAtLastBlock, 100) << "5104 x 100 / 5119 = 99.7 shows as 100";
  }
}

}  // namespace
}  // namespace veltro::test
