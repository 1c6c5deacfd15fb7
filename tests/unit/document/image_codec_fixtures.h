#pragma once
// Documents and images shared by the codec and dump tests.
#include <cstdint>
#include <memory>
#include <string>

#include "core/document/workspace.h"

namespace veltro::core::testing {

// A used channel with no tones, no offset and an empty name.
inline ChannelRecord Channel(int number, const char* rxFreq) {
  ChannelRecord r;
  r.ChannelNo = static_cast<Int16>(number);
  r.IsEmpty = 0;
  r.RxFreq.Set(rxFreq);
  r.ShiftFreq.Set("0000000");
  return r;
}

// A workspace (on the heap: it is large) whose image is all 0xFF, as after
// ClearImage, with the given channels as table records 1..n.
inline std::unique_ptr<Workspace> WorkspaceWith(std::initializer_list<ChannelRecord> channels) {
  auto ws = std::make_unique<Workspace>();
  ws->image.fill(0xFF);
  for (const ChannelRecord& r : channels) ws->document.Channel(++ws->document.ChannelCount) = r;
  return ws;
}

inline const std::uint8_t* Block(const Workspace& ws, int channelNo) {
  return ws.image.data() + (channelNo - 1) * 32;
}
inline std::uint8_t* Block(Workspace& ws, int channelNo) {
  return ws.image.data() + (channelNo - 1) * 32;
}

inline DtmfCode Code(const char* digits) {
  DtmfCode code;
  code.CodeLen = static_cast<Int16>(std::string(digits).size());
  code.Digits.SetWithNul(digits);
  return code;
}

// Every image-carried field set to a value other than its default, text
// fields in the form the decoder writes them, so that decoding the encoded
// image gives this document back field for field. DTMF signalling is on, so
// every ID code has 3 digits.
std::unique_ptr<Workspace> RichWorkspace();

// Copies the fields the image does not carry from one document to another.
void CopyDocumentOnlyFields(const RadioDocument& from, RadioDocument& to);

}  // namespace veltro::core::testing
