// One memory channel <-> its 32-byte block and its bits in the two bitmaps.
#include <algorithm>
#include <optional>
#include <string>

#include "core/common/numeric_text.h"
#include "core/document/codec_parts.h"
#include "core/document/image_bytes.h"
#include "core/document/image_map.h"

namespace veltro::core::codec {

namespace {

namespace map = image_map;
namespace blk = image_map::block;

// Step sizes in the same 10 Hz units as the receive and offset texts; a frequency is stored as a
// count of steps.
constexpr long long kStep5k = 500;   // 5 kHz in 10 Hz units
constexpr long long kStep625 = 625;  // 6.25 kHz in 10 Hz units
// 199999 steps of 5 kHz are 99999500, which still fits 8 digits; with 6.25 kHz steps the same
// count is 124999375, so kMaxRxValue is checked as well.
constexpr long long kMaxRxSteps = 199999;
constexpr long long kMaxRxValue = 99999999;    // 8 digits
constexpr long long kMaxShiftValue = 9999999;  // 7 digits
constexpr int kCtcssCount = 50;
constexpr int kFirstDcsIndex = 51;
constexpr int kLastToneIndex = 1074;
constexpr int kMinIdDigits = 3;
constexpr int kMaxIdDigits = 10;

long long StepOf(bool step625) {
  return step625 ? kStep625 : kStep5k;
}

// The receive frequency in 10 Hz units; an odd-length text is read with a
// "0" appended, as the radio's 8-digit texts are kept in digit pairs.
std::optional<double> ReceiveValue(const ChannelRecord& r) {
  std::string text = r.RxFreq.Cut();
  // Example: "4351250" becomes "43512500", which is 435.125 MHz in 10 Hz units.
  if (text.size() % 2 == 1) text.push_back('0');
  const auto value = ParseNumber(text);
  if (!value || *value < 0) return std::nullopt;
  return value;
}

// Blank, "FFFFFFF", non-numeric and negative offsets all count as none.
double OffsetValue(const ChannelRecord& r) {
  const auto value = ParseNumber(r.ShiftFreq.Cut());
  return value && *value > 0 ? *value : 0;
}

std::uint8_t Byte(int value) {
  return LowBits(value, 8);
}

// Where a tone index goes in the block.
struct ToneBits {
  int type = 0;     // 0 none, 1 CTCSS, 2 DCS
  int ctcss = 0;    // tone number - 1
  int dcsLow = 0;   // low 8 bits of the DCS code number
  int dcsHigh = 0;  // bit 8 of the DCS code number
  int inverted = 0;
};

// An index outside 0..1074 (a damaged document) is sent as no tone.
ToneBits SplitTone(int index) {
  ToneBits bits;
  if (index >= 1 && index <= kCtcssCount) {
    bits.type = 1;
    bits.ctcss = index - 1;
  } else if (index >= kFirstDcsIndex && index <= kLastToneIndex) {
    // Example: index 646 gives code 595, which splits into low byte 83, bit 8 clear and the
    // inverted bit 9 set.
    const int code = index - kFirstDcsIndex;
    bits.type = 2;
    bits.dcsLow = code & 0xFF;
    bits.dcsHigh = (code >> 8) & 1;
    bits.inverted = (code >> 9) & 1;
  }
  return bits;
}

Int16 JoinTone(int type, int ctcss, int dcsLow, int dcsHigh, int inverted) {
  if (type == 1) {
    // Only 50 CTCSS tones exist; anything beyond would read as a DCS index.
    return ctcss < kCtcssCount ? static_cast<Int16>(ctcss + 1) : Int16{0};
  }
  // The inverse of SplitTone: low 83, high 0 and inverted 1 give 51 + 83 + 512 = 646.
  if (type == 2) return static_cast<Int16>(kFirstDcsIndex + dcsLow + 256 * dcsHigh + 512 * inverted);
  return 0;
}

void EncodeIdCode(const ChannelRecord& r, bool idCodeThreeDigits, std::uint8_t* block) {
  // Codes longer than 10 digits are cut to 10.
  std::string code = r.IdCode.Cut().substr(0, kMaxIdDigits);
  // The radio reads at least 3 digits; pad a shorter code with zeros.
  if (code.size() < kMinIdDigits) code.resize(kMinIdDigits, '0');
  const int length = static_cast<int>(code.size());
  // Example: "12345" keeps length 5 and is padded to "123450" for three digit pairs; "7" is first
  // padded to "700" (length 3), then to "7000" for two pairs.
  if (code.size() % 2 == 1) code.push_back('0');
  WriteDigitPairs(ByteSpan(block + blk::kIdCode, code.size() / 2), code);
  // The length byte says 3 whenever idCodeThreeDigits is set, even if more digits were written.
  block[blk::kIdCodeLength] = static_cast<std::uint8_t>(idCodeThreeDigits ? kMinIdDigits : length);
}

std::string DecodeIdCode(const std::uint8_t* block) {
  int length = block[blk::kIdCodeLength];
  // A length byte outside 3..10 is read as 3. (length + 1) / 2 bytes hold the digits, and the
  // padding digit of an odd length is cut off.
  if (length < kMinIdDigits || length > kMaxIdDigits) length = kMinIdDigits;
  const std::string digits =
      ReadDigitPairs(ConstByteSpan(block + blk::kIdCode, static_cast<std::size_t>((length + 1) / 2)))
          .substr(0, static_cast<std::size_t>(length));
  // A result that is not numeric is replaced by "000".
  return IsNumeric(digits) ? digits : "000";
}

}  // namespace

Result<void> CheckChannelEncodable(const ChannelRecord& record, int position) {
  // EncodeChannel would treat such a receive frequency as 0; this check reports it instead, naming
  // the channel number and the table position.
  if (ReceiveValue(record)) return {};
  return Fail(ErrorCode::InvalidArgument, "channel " + std::to_string(record.ChannelNo) + " (table record " +
                                              std::to_string(position) + "): receive frequency \"" +
                                              record.RxFreq.Cut() + "\" is not a number");
}

void EncodeChannel(ChannelRecord& r, bool idCodeThreeDigits, RadioImage& image) {
  // The record is normalised in place before any bit is written. IsEmpty is cleared, step flags
  // other than 1 become 0 and a TxPower outside 0..2 becomes 0, so the bit fields below stay
  // within their widths.
  const double rxValue = ReceiveValue(r).value_or(0);
  r.IsEmpty = 0;
  if (r.RxStep625 != 1) r.RxStep625 = 0;
  if (r.ShiftStep625 != 1) r.ShiftStep625 = 0;
  if (r.TxPower < 0 || r.TxPower > 2) r.TxPower = 0;

  const int n = r.ChannelNo;
  // Channel numbers outside 1..kChannelCapacity write nothing to the image, although the record
  // has already been normalised.
  if (n < 1 || n > kChannelCapacity) return;
  // A set bit means empty or skipped, which is how DecodeChannel reads them; this code only clears
  // bits, so any bit already set stays set.
  ClearBitmapBit(ByteSpan(image).subspan(map::kEmptyBitmap, 16), n - 1);
  if (r.ScanSkip == 0) ClearBitmapBit(ByteSpan(image).subspan(map::kScanSkipBitmap, 16), n - 1);

  // Blocks are laid out by channel number: channel n uses block n - 1.
  std::uint8_t* b = image.data() + (n - 1) * map::kChannelBlockSize;
  // Steps are rounded half to even and capped at the 3 bytes that hold them. Example: 43512500 /
  // 500 gives 87025 steps, written as the bytes 0x01, 0x53 and 0xF1.
  const long long rxSteps =
      std::min(RoundHalfEven(rxValue / static_cast<double>(StepOf(r.RxStep625 == 1))), 0xFFFFFFLL);
  // The offset is capped at two bytes, 65535 steps.
  const long long shiftSteps =
      std::min(RoundHalfEven(OffsetValue(r) / static_cast<double>(StepOf(r.ShiftStep625 == 1))), 0xFFFFLL);
  b[blk::kRxSteps] = static_cast<std::uint8_t>(rxSteps >> 16);
  b[blk::kRxSteps + 1] = static_cast<std::uint8_t>(rxSteps >> 8);
  b[blk::kRxSteps + 2] = static_cast<std::uint8_t>(rxSteps);
  b[blk::kShiftSteps] = static_cast<std::uint8_t>(shiftSteps >> 8);
  b[blk::kShiftSteps + 1] = static_cast<std::uint8_t>(shiftSteps);

  const ToneBits rx = SplitTone(r.RxTone);
  const ToneBits tx = SplitTone(r.TxTone);
  // A shift direction above 2 is written as 0; decoding applies the same rule.
  const int shiftDir = r.ShiftDir <= 2 ? r.ShiftDir : 0;
  b[blk::kRxFlags] = static_cast<std::uint8_t>(rx.inverted << 7 | r.RxStep625 << 6 | r.ShiftStep625 << 5 |
                                               LowBits(r.Scramble, 1) << 4 | LowBits(r.BusyLock, 2) << 2 | rx.type);
  b[blk::kTxFlags] = static_cast<std::uint8_t>(tx.inverted << 7 | LowBits(r.Compander, 1) << 6 | shiftDir << 4 |
                                               LowBits(r.TxInhibit, 1) << 3 | tx.type);
  // Power is stored inverted as 2 - TxPower, so TxPower 2 writes 0 into the low two bits.
  b[blk::kOptions] =
      static_cast<std::uint8_t>(LowBits(r.Whisper, 1) << 7 | LowBits(r.SignalRelation, 1) << 6 |
                                LowBits(r.OptSignal, 2) << 4 | LowBits(r.PttId, 2) << 2 | (2 - r.TxPower));
  b[blk::kSpacing] = static_cast<std::uint8_t>(LowBits(r.Spacing, 2) << 4 | rx.dcsHigh);
  b[blk::kTxDcsHigh] = static_cast<std::uint8_t>(tx.dcsHigh);
  b[blk::kAutoDial] = Byte(r.AutoDialMem);
  // The CTCSS and DCS bytes are written only for the tone type in use; the other bytes keep
  // whatever the image held.
  if (rx.type == 1) b[blk::kRxCtcss] = static_cast<std::uint8_t>(rx.ctcss);
  if (tx.type == 1) b[blk::kTxCtcss] = static_cast<std::uint8_t>(tx.ctcss);
  if (rx.type == 2) b[blk::kRxDcs] = static_cast<std::uint8_t>(rx.dcsLow);
  if (tx.type == 2) b[blk::kTxDcs] = static_cast<std::uint8_t>(tx.dcsLow);

  WriteZeroPaddedText(ByteSpan(b + blk::kName, blk::kNameSize), r.ChName.Cut());
  EncodeIdCode(r, idCodeThreeDigits, b);
}

bool DecodeChannel(const RadioImage& image, int m, ChannelRecord& r) {
  // m is the 0-based block index. The record is left untouched whenever false is returned, because
  // every write to it comes after both checks.
  if (BitmapBit(ConstByteSpan(image).subspan(map::kEmptyBitmap, 16), m)) return false;
  const std::uint8_t* b = image.data() + m * map::kChannelBlockSize;
  const long long rxSteps = b[0] << 16 | b[1] << 8 | b[2];
  const long long shiftSteps = b[3] << 8 | b[4];
  const bool rx625 = (b[blk::kRxFlags] >> 6) & 1;
  const bool shift625 = (b[blk::kRxFlags] >> 5) & 1;
  const long long rxValue = rxSteps * StepOf(rx625);
  // A step count beyond 199999 marks a block that holds no channel; so does
  // one whose frequency would not fit the 8-digit field.
  if (rxSteps > kMaxRxSteps || rxValue > kMaxRxValue) return false;
  const long long shiftValue = shiftSteps * StepOf(shift625);

  r.ScanSkip = BitmapBit(ConstByteSpan(image).subspan(map::kScanSkipBitmap, 16), m) ? 1 : 0;
  r.IsEmpty = 0;
  r.ChannelNo = static_cast<Int16>(m + 1);

  const int rxFlags = b[blk::kRxFlags];
  r.RxStep625 = rx625;
  r.ShiftStep625 = shift625;
  r.Scramble = (rxFlags >> 4) & 1;
  r.BusyLock = (rxFlags >> 2) & 3;
  const int txFlags = b[blk::kTxFlags];
  r.Compander = (txFlags >> 6) & 1;
  const int shiftDir = (txFlags >> 4) & 3;
  r.ShiftDir = static_cast<core::Byte>(shiftDir > 2 ? 0 : shiftDir);
  r.TxInhibit = (txFlags >> 3) & 1;
  const int options = b[blk::kOptions];
  r.Whisper = (options >> 7) & 1;
  r.SignalRelation = (options >> 6) & 1;
  r.OptSignal = (options >> 4) & 3;
  r.PttId = (options >> 2) & 3;
  // The inverse of the encoding; the bit value 3, which encoding never writes, is read as power 0.
  r.TxPower = static_cast<Int16>(2 - std::min(options & 3, 2));
  r.Spacing = (b[blk::kSpacing] >> 4) & 3;
  r.AutoDialMem = b[blk::kAutoDial];

  // Bit 0 of the spacing byte carries bit 8 of the receive DCS code, beside the spacing in bits
  // 4..5.
  r.RxTone = JoinTone(rxFlags & 3, b[blk::kRxCtcss], b[blk::kRxDcs], b[blk::kSpacing] & 1, (rxFlags >> 7) & 1);
  r.TxTone = JoinTone(txFlags & 3, b[blk::kTxCtcss], b[blk::kTxDcs], b[blk::kTxDcsHigh] & 1, (txFlags >> 7) & 1);

  r.ChName.SetWithNul(ReadTerminatedText(ConstByteSpan(b + blk::kName, blk::kNameSize)));
  r.IdCode.SetWithNul(DecodeIdCode(b));
  // Example: 87025 steps of 500 give 43512500, written as an 8-digit text.
  r.RxFreq.Set(ZeroPaddedDecimal(rxValue, 8));
  // An offset too large for its 7 digits cannot be meant; read it as none.
  r.ShiftFreq.Set(ZeroPaddedDecimal(shiftValue <= kMaxShiftValue ? shiftValue : 0, 7));
  return true;
}

void EncodeFmChannel(const FmChannelRecord& slot, int k, RadioImage& image) {
  // An empty slot writes nothing and leaves its bitmap bit as the image had it.
  if (slot.IsEmpty != 0) return;
  // The slot is marked used even when its frequency text is empty.
  ClearBitmapBit(ByteSpan(image).subspan(map::kFmEmptyBitmap, 3), k);
  std::string freq = slot.Freq.Cut();
  if (freq.empty()) return;
  // A short text is padded on the right: "1015" becomes "10150000".
  freq.resize(8, '0');
  WriteDigitPairs(
      ByteSpan(image).subspan(static_cast<std::size_t>(map::kFmFreqs + map::kFmFreqSize * k), map::kFmFreqSize), freq);
}

void DecodeFmChannel(const RadioImage& image, int k, FmChannelRecord& slot) {
  // The frequency is read for empty slots too, so an empty slot can still carry digits.
  slot.IsEmpty = BitmapBit(ConstByteSpan(image).subspan(map::kFmEmptyBitmap, 3), k) ? 1 : 0;
  slot.Freq.Set(ReadDigitPairs(
      ConstByteSpan(image).subspan(static_cast<std::size_t>(map::kFmFreqs + map::kFmFreqSize * k), map::kFmFreqSize)));
}

}  // namespace veltro::core::codec
