// Frames the PC sends and the replies it accepts from the radio.
#include "core/link/frames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/link/replies.h"
#include "core/link/session_dialogs.h"

namespace veltro::core {
namespace {

using Buffer = std::vector<std::uint8_t>;

// Appends b to a copy of a; used to put an echo in front of a reply.
Buffer Concat(Buffer a, const Buffer& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Builds a 22-byte data reply for address whose 16 data bytes count up from fill, so fill 0x40
// gives 0x40..0x4F. A data reply has the same layout as a write frame.
Buffer DataReply(int address, std::uint8_t fill = 0x11) {
  std::array<std::uint8_t, 16> data;
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(fill + i);
  return WriteFrame(address, data);
}

// A read request is the type byte, the address high byte then low byte, and the block length 16,
// so 0x1420 becomes 0x14 0x20.
TEST(Frames, BytesOnTheWire) {
  EXPECT_EQ(HandshakeFrame(), (Buffer{0x50, 0x52, 0x4F, 0x47, 0x52, 0x41, 0x4D}));
  EXPECT_EQ(IdentificationRequestFrame(), (Buffer{0x02}));
  EXPECT_EQ(ReadRequestFrame(0x1420), (Buffer{0x52, 0x14, 0x20, 0x10}));
  EXPECT_EQ(ReadRequestFrame(0x1FF0), (Buffer{0x52, 0x1F, 0xF0, 0x10}));
  EXPECT_EQ(EndFrame(), (Buffer{0x45, 0x4E, 0x44}));
}

// A write frame is 22 bytes: the type, the address high and low bytes, length 16, the 16 image
// bytes at that address, a checksum byte, then 0x06. The checksum is the low byte of the sum of
// bytes 1 to 19.
TEST(Frames, WriteFrameCarriesImageBytesAndChecksum) {
  RadioImage image;
  image.fill(0xFF);
  // (0x00 + 0x10 + 0x10 + 16 x 0xFF) mod 256 = 0x10
  const Frame frame = ImageWriteFrame(image, 0x0010);
  ASSERT_EQ(frame.size(), 22u);
  EXPECT_EQ((Buffer(frame.begin(), frame.begin() + 4)), (Buffer{0x57, 0x00, 0x10, 0x10}));
  EXPECT_EQ(frame[20], 0x10);
  EXPECT_EQ(frame[21], 0x06);

  // The block at 5104 (0x13F0) is filled with 0..15 so its bytes and checksum differ from the
  // all-0xFF block above.
  for (int i = 0; i < 16; ++i) image[static_cast<std::size_t>(5104 + i)] = static_cast<std::uint8_t>(i);
  const Frame last = ImageWriteFrame(image, 5104);
  EXPECT_EQ(last[1], 0x13);
  EXPECT_EQ(last[2], 0xF0);
  EXPECT_EQ((Buffer(last.begin() + 4, last.begin() + 20)), (Buffer(image.begin() + 5104, image.begin() + 5120)));
  // 0x13 + 0xF0 + 0x10 + (0 + 1 + ... + 15) = 0x18B
  EXPECT_EQ(last[20], 0x8B);
}

// echo is the number of bytes the cable sends back before the radio answers. Each check wants
// exactly that many bytes plus its own reply, so a missing echo, a missing byte or one byte too
// many is refused. A 22-byte write echo followed by 0x06 is an ack; followed by 0x0A, it is a
// repeat request.
TEST(Replies, ShortRepliesNeedExactLengthAfterTheEcho) {
  const Buffer write22(22, 0xAA);
  struct Case {
    const char* name;
    Buffer buffer;
    int echo;
    bool handshake, ack, repeat;
  };
  const std::vector<Case> cases = {
      {"handshake ack, no echo", {'N', 'B', 6}, 0, true, false, false},
      {"handshake ack after echo", Concat(HandshakeFrame(), {'N', 'B', 6}), 7, true, false, false},
      {"handshake ack too short", {'N', 'B'}, 0, false, false, false},
      {"handshake ack wrong byte", {'N', 'C', 6}, 0, false, false, false},
      {"handshake ack with extra byte", {'N', 'B', 6, 6}, 0, false, false, false},
      {"ack, no echo", {6}, 0, false, true, false},
      {"write ack is the 23rd byte", Concat(write22, {6}), 22, false, true, false},
      {"write ack missing its echo", {6}, 22, false, false, false},
      {"repeat request", Concat(write22, {0x0A}), 22, false, false, true},
      {"other single byte", {0x15}, 0, false, false, false},
      {"two bytes for one", {6, 6}, 0, false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsHandshakeAck(c.buffer, c.echo), c.handshake) << c.name;
    EXPECT_EQ(IsAck(c.buffer, c.echo), c.ack) << c.name;
    EXPECT_EQ(IsRepeatRequest(c.buffer, c.echo), c.repeat) << c.name;
  }
}

// An identification reply is 16 bytes after the echo, starting with P and ending with 0x06. The
// bytes in between are not checked here.
TEST(Replies, IdentificationChecksFirstLastAndLength) {
  Buffer reply(16, 0x33);
  reply[0] = 'P';
  reply[15] = 0x06;
  EXPECT_TRUE(IsIdentificationReply(reply, 0));
  EXPECT_TRUE(IsIdentificationReply(Concat({0x02}, reply), 1));
  EXPECT_FALSE(IsIdentificationReply(reply, 1)) << "echo missing";
  EXPECT_FALSE(IsIdentificationReply(Concat(reply, {0x06}), 0)) << "one byte too many";
  Buffer wrongFirst = reply;
  wrongFirst[0] = 'Q';
  EXPECT_FALSE(IsIdentificationReply(wrongFirst, 0));
  Buffer wrongLast = reply;
  wrongLast[15] = 0x0A;
  EXPECT_FALSE(IsIdentificationReply(wrongLast, 0));
}

// good is the reply for block 0, and echoed puts the 4-byte read request before it, so in echo
// mode the buffer must be exactly 26 bytes.
TEST(Replies, DataReplyChecks) {
  const Buffer good = DataReply(0x0000);
  const Buffer echo = ReadRequestFrame(0x0000);
  const Buffer echoed = Concat(echo, good);
  auto with = [](Buffer b, std::size_t index, std::uint8_t value) {
    b[index] = value;
    return b;
  };
  struct Case {
    const char* name;
    Buffer buffer;
    int echo;
    int blockAddress;
    bool accepted;
  };
  // Each part of the reply is checked: the type byte, the address against the block asked for, the
  // length 16, the closing 0x06 and the checksum. The checksum also catches a changed data byte.
  const std::vector<Case> cases = {
      {"plain", good, 0, 0, true},
      {"after 4 echoed bytes", echoed, 4, 0, true},
      {"25 bytes in echo mode", Buffer(echoed.begin(), echoed.end() - 1), 4, 0, false},
      {"27 bytes in echo mode", Concat(echoed, {0x06}), 4, 0, false},
      {"echo expected but absent", good, 4, 0, false},
      {"type byte not W", with(good, 0, 'R'), 0, 0, false},
      {"another block's address", DataReply(0x0800), 0, 0x0810, false},
      {"address matches", DataReply(0x0800), 0, 0x0800, true},
      {"length byte not 16", with(good, 3, 0x08), 0, 0, false},
      {"last byte not 0x06", with(good, 21, 0x07), 0, 0, false},
      {"checksum off by one", with(good, 20, static_cast<std::uint8_t>(good[20] + 1)), 0, 0, false},
      {"data byte changed", with(good, 9, 0x00), 0, 0, false},
      {"before the first block", DataReply(0x0000), 0, -16, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsDataReply(c.buffer, c.echo, c.blockAddress), c.accepted) << c.name;
}

// Builds the 16-byte reply: P, seven model bytes, the band byte, four version bytes, the feature
// byte, 0x77 as filler, then 0x06.
Buffer Identification(const Buffer& model7, std::uint8_t band, const Buffer& version4, std::uint8_t feature) {
  Buffer reply{'P'};
  reply.insert(reply.end(), model7.begin(), model7.end());
  reply.push_back(band);
  reply.insert(reply.end(), version4.begin(), version4.end());
  reply.push_back(feature);
  reply.push_back(0x77);
  reply.push_back(0x06);
  return reply;
}

TEST(Replies, IdentificationGoesToTheImageAndTheRadioCaps) {
  Workspace ws;
  // Filling the image with 0xEE makes every byte that the parse leaves untouched easy to spot.
  ws.image.fill(0xEE);
  RadioIdentity identity;
  const Buffer reply = Identification({'N', 'B', '2', '7', '4', '9', 0x00}, 8, {'V', '1', '0', '0'}, 0x0C);
  // The leading 0x02 is the one echoed byte of the request, hence echo 1.
  ParseIdentification(Concat({0x02}, reply), 1, ws, identity);

  EXPECT_EQ(identity.RadioModelId, "NB2749");
  EXPECT_EQ(identity.RadioBandCode, 8);
  EXPECT_EQ(identity.RadioVersion, "V100");
  EXPECT_EQ(identity.RadioFeatureByte, 0x0C);
  // All seven model bytes, the 0x00 included; 5111 untouched; 5116 the feature byte.
  EXPECT_EQ((Buffer(ws.image.begin() + 5104, ws.image.begin() + 5111)), (Buffer{'N', 'B', '2', '7', '4', '9', 0}));
  EXPECT_EQ(ws.image[5111], 0xEE);
  EXPECT_EQ((Buffer(ws.image.begin() + 5112, ws.image.begin() + 5117)), (Buffer{'V', '1', '0', '0', 0x0C}));
  EXPECT_EQ(ws.image[5117], 0xEE);
  // 0x0C is binary 1100, so bits 3 and 2 are set and the caps read 1, 1, 0, 0.
  EXPECT_EQ(ws.radioCaps, (RadioCaps{1, 1, 0, 0})) << "bits 3, 2, 1, 0 of the feature byte";
}

TEST(Replies, IdentificationTexts) {
  struct Case {
    Buffer model, version;
    std::string modelId, versionText;
  };
  // The model text ends at its first 0x00 and loses trailing blanks, so A, B, two blanks and then
  // 0x00 gives AB. The version ends at its first 0x00 but keeps its blanks. A text starting with
  // 0x00 is empty.
  const std::vector<Case> cases = {
      {{'A', 'B', ' ', ' ', 0, 'X', 'Y'}, {'V', '1', 0, '9'}, "AB", "V1"},
      {{'A', 'B', 'C', 'D', 'E', 'F', 'G'}, {'V', '1', ' ', ' '}, "ABCDEFG", "V1  "},
      {{0, 'B', 'C', 'D', 'E', 'F', 'G'}, {0, 0, 0, 0}, "", ""},
  };
  for (const auto& c : cases) {
    Workspace ws;
    RadioIdentity identity;
    ParseIdentification(Identification(c.model, 0, c.version, 0), 0, ws, identity);
    EXPECT_EQ(identity.RadioModelId, c.modelId);
    EXPECT_EQ(identity.RadioVersion, c.versionText) << "the version is not trimmed";
  }
}

// Addresses from 5120 go to the information block at address minus 5120, so 5616 lands at
// 496..511, while 5104 goes to the image.
TEST(Replies, DataGoesToImageOrInformationBlockByAddress) {
  Workspace ws;
  ws.image.fill(0);
  ws.infoBlock.fill(0);
  StoreDataReply(DataReply(5104, 0x40), 0, 5104, ws);
  StoreDataReply(DataReply(5120, 0x60), 0, 5120, ws);
  StoreDataReply(DataReply(5616, 0x80), 0, 5616, ws);

  EXPECT_EQ(ws.image[5104], 0x40);
  EXPECT_EQ(ws.image[5119], 0x4F);
  EXPECT_EQ(ws.infoBlock[0], 0x60);
  EXPECT_EQ(ws.infoBlock[15], 0x6F);
  EXPECT_EQ(ws.infoBlock[496], 0x80);
  EXPECT_EQ(ws.infoBlock[511], 0x8F);
  EXPECT_EQ(std::count(ws.image.begin(), ws.image.end(), 0), kImageSize - 16) << "info blocks never reach the image";
}

TEST(Replies, PasswordOfThePasswordBlock) {
  struct Case {
    Buffer bytes12to15;
    std::string password;
  };
  // The password is bytes 12..15 of the block, read up to the first 0x00 or 0xFF.
  const std::vector<Case> cases = {
      {{'1', '2', '3', '4'}, "1234"}, {{'a', 'B', 0x00, 'x'}, "aB"},  {{0xFF, '1', '2', '3'}, ""},
      {{0x00, 0x00, 0x00, 0x00}, ""}, {{'1', ' ', 0xFF, 0xFF}, "1 "},  // ended early: blanks stay
      {{'1', ' ', ' ', ' '}, "1"},                                     // all four read: blanks go
  };
  for (const auto& c : cases) {
    std::array<std::uint8_t, 16> data{};
    std::copy(c.bytes12to15.begin(), c.bytes12to15.end(), data.begin() + 12);
    // The reply is built in echo mode, with the read request before the data, hence echo 4.
    const Buffer reply = Concat(ReadRequestFrame(kPasswordBlockAddress), WriteFrame(kPasswordBlockAddress, data));
    ASSERT_TRUE(IsDataReply(reply, 4, kPasswordBlockAddress));
    EXPECT_EQ(PasswordOfReply(reply, 4), c.password);
  }
}

// The dialog text is cut at the first NUL and kept to four characters, and trailing blanks are
// removed; leading blanks stay.
TEST(PasswordDialogText, TrailingBlanksAndNulGo) {
  EXPECT_EQ(PasswordFromDialogText("12 "), "12");
  EXPECT_EQ(PasswordFromDialogText(std::string("ab\0cd", 5)), "ab");
  EXPECT_EQ(PasswordFromDialogText(" a1"), " a1");
  EXPECT_EQ(PasswordFromDialogText("abcdef"), "abcd");
}

}  // namespace
}  // namespace veltro::core
