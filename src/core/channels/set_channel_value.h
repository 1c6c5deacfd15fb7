#pragma once
// The single write path for one value of one channel: the channel grid and
// the channel edit window store every change through SetChannelValue.
#include <optional>
#include <string>
#include <variant>

#include "core/channels/channel_context.h"
#include "core/document/radio_document.h"

namespace veltro::core {

// Field codes; 1..9 are also the channel grid's columns.
enum ChannelField : int {
  kFieldRxFreq = 1,  // receive frequency text
  kFieldTxSide = 2,  // transmit frequency, or signed offset while UseOffset is on
  kFieldChName = 3,  // name, cut to 6 characters
  kFieldRxTone = 4,  // tone index
  kFieldTxTone = 5,  // tone index
  kFieldTxPower = 6,
  kFieldScanSkip = 7,
  kFieldOptSignal = 8,
  kFieldSpacing = 9,
  kFieldPttId = 10,
  kFieldBusyLock = 11,
  kFieldRevTalkMode = 12,
  kFieldAutoDialMem = 13,
  kFieldScramble = 14,
  kFieldTxInhibit = 15,
  kFieldTalkAround = 16,
  kFieldReverse = 17,
  kFieldWhisper = 18,
  kFieldCompander = 19,
  kFieldIdCode = 20,
  kFieldSignalRelation = 21,
};
inline constexpr int kFirstField = kFieldRxFreq;
inline constexpr int kLastField = kFieldSignalRelation;

inline bool IsTextField(int code) {
  return code == kFieldRxFreq || code == kFieldTxSide || code == kFieldChName || code == kFieldIdCode;
}

// The values an integer field can hold in the radio (tone indexes, list
// positions, flags); nullopt for the four text fields and unknown codes.
struct FieldRange {
  int low;
  int high;
};
std::optional<FieldRange> ChannelFieldRange(int code);

// A value as the windows pass it: a text or a list index / check value.
using ChannelValue = std::variant<std::string, int>;

enum class SetOutcome {
  Stored,    // the value went into the channel's record
  Created,   // a receive frequency created the channel
  Removed,   // an empty receive frequency removed the channel
  KeptLast,  // an empty receive frequency for the only channel: nothing changed
  Dropped,   // the channel has no record: nothing stored
  Rejected,  // the value does not fit the field (a frequency that is not a number): nothing stored
};

// Stores value into field code of channel ch: clamps frequencies to the band
// (warning 9021), creates or removes the record, keeps the transmit side
// consistent and applies the dependencies between fields, then re-shows the
// open channel windows. A typed frequency that is not a number is refused
// with the "Not IsNumeric" warning and changes nothing.
SetOutcome SetChannelValue(const ChannelContext& ctx, int ch, int code, const ChannelValue& value);

// Applies one value to an existing record with its dependencies. Returns
// false when the value does not fit the field (nothing is stored).
bool SetChannelField(const ChannelContext& ctx, ChannelRecord& record, int code, const ChannelValue& value);

}  // namespace veltro::core
