// The radio-wide settings <-> their bytes at 4272..4927. Packed bytes are
// described once, as tables of bit fields, and read and written from them.
#include <algorithm>
#include <string>

#include "core/document/codec_parts.h"
#include "core/document/image_bytes.h"
#include "core/document/image_map.h"

namespace veltro::core::codec {

namespace {

namespace map = image_map;

// One packed value: the record member it belongs to, the image byte that holds it, the position of
// its lowest bit and its bit count. Several entries may share a byte; 4273, for example, holds
// four 2-bit fields at shifts 6, 4, 2 and 0.
template <class Record, class Field>
struct BitField {
  Field Record::*field;
  int offset;
  int shift;
  int width;
};

// Rewrites only the bits each entry names and keeps the rest of the byte, so the image must
// already hold the radio's bytes. Bits no table covers, such as bits 7-6 of 4277 or bits 5-2 of
// 4608, pass through unchanged. Example: Backlight 2 at 4273, shift 2, width 2 gives mask 0x0C,
// and a byte of 0xF3 becomes 0xFB.
template <class Record, class Field, std::size_t N>
void Pack(const Record& record, const BitField<Record, Field> (&fields)[N], RadioImage& image) {
  for (const auto& f : fields) {
    const auto mask = static_cast<std::uint8_t>(((1u << f.width) - 1u) << f.shift);
    std::uint8_t& byte = image[static_cast<std::size_t>(f.offset)];
    byte = static_cast<std::uint8_t>((byte & ~mask) | (LowBits(record.*f.field, f.width) << f.shift));
  }
}

// Shifts the byte down and keeps width bits, so a decoded value is never negative and lies in
// 0..2^width-1; an 8-bit field gives 0..255. Members with no entry keep the value the record held
// before.
template <class Record, class Field, std::size_t N>
void Unpack(const RadioImage& image, const BitField<Record, Field> (&fields)[N], Record& record) {
  for (const auto& f : fields) {
    record.*f.field = static_cast<Field>((image[static_cast<std::size_t>(f.offset)] >> f.shift) & ((1 << f.width) - 1));
  }
}

using O = OptFeatRecord;
// BeepVolume (4274 bits 2-0, stored + 1) and PowerOnText are handled apart.
constexpr BitField<O, Int16> kOptFeatFields[] = {
    {&O::SquelchLevel, 4272, 4, 4},
    {&O::ChDisplayMode, 4273, 6, 2},
    {&O::ScreenColor, 4273, 4, 2},
    {&O::Backlight, 4273, 2, 2},
    {&O::BatterySave, 4273, 0, 2},
    {&O::NoInitOp, 4274, 7, 1},
    {&O::Alarm, 4274, 6, 1},
    {&O::VoicePrompt, 4274, 4, 2},
    {&O::KeyBeep, 4274, 3, 1},
    {&O::SpareFlag, 4275, 7, 1},
    {&O::VoxTone, 4275, 6, 1},
    {&O::PowerOnDisplay, 4275, 4, 2},
    {&O::Vox, 4275, 3, 1},
    {&O::NoSigTailElim, 4275, 0, 1},
    {&O::RadioWorkMode, 4276, 7, 1},
    {&O::FmWorkMode, 4276, 6, 1},
    {&O::CtcssTailMode, 4276, 4, 2},
    {&O::FmRadio, 4276, 3, 1},
    {&O::ChLock, 4276, 2, 1},
    {&O::ReverseFreq, 4276, 0, 2},
    {&O::ScanPause, 4277, 4, 2},
    {&O::TotPreAlert, 4277, 0, 4},
    {&O::Tot, 4278, 0, 8},
    {&O::TotRekey, 4279, 0, 8},
    {&O::TotReset, 4280, 0, 8},
    {&O::VoxDelay, 4281, 4, 4},
    {&O::VoxLevel, 4281, 0, 4},
    {&O::CurrentCh, 4282, 0, 8},
    {&O::FmCurrentCh, 4283, 0, 8},
    {&O::DirectCh1, map::kDirectCh1, 0, 8},
    {&O::DirectCh2, map::kDirectCh2, 0, 8},
};
constexpr int kBeepVolumeByte = 4274;
// The 4-bit VoxLevel field can decode as 0..15; DecodeOptFeat clamps it to this value.
constexpr int kMaxVoxLevel = 3;

using D = DtmfSet;
// Bytes 4608 and 4614 are shared; 4614 carries MiddleCode in its high nibble and GroupCode in its
// low one. AutoAnswer has no entry.
constexpr BitField<D, Int16> kDtmfFields[] = {
    {&D::SideTone, 4608, 7, 1},     {&D::DtmfSignalling, 4608, 6, 1}, {&D::CallAlert, 4608, 0, 2},
    {&D::DtmfRate, 4609, 0, 8},     {&D::FirstDigitTime, 4610, 0, 8}, {&D::FirstDigitDelay, 4611, 0, 8},
    {&D::StarHashTime, 4612, 0, 8}, {&D::DKey, 4613, 0, 8},           {&D::MiddleCode, 4614, 4, 4},
    {&D::GroupCode, 4614, 0, 4},    {&D::AutoResetTime, 4615, 0, 8},
};

using K = KeySet;
// Key N (1..6) has a 3-byte slot at 4647 + 3N: unused byte, long press, short press.
constexpr BitField<K, Int16> kKeyFields[] = {
    {&K::LongPressTime, 4648, 0, 8}, {&K::Pf1Long, 4651, 0, 8},   {&K::Pf1Short, 4652, 0, 8},
    {&K::Pf2Long, 4654, 0, 8},       {&K::Pf2Short, 4655, 0, 8},  {&K::Key3Long, 4657, 0, 8},
    {&K::Key3Short, 4658, 0, 8},     {&K::Key4Long, 4660, 0, 8},  {&K::Key4Short, 4661, 0, 8},
    {&K::Key5Long, 4663, 0, 8},      {&K::Key5Short, 4664, 0, 8}, {&K::Key6Long, 4666, 0, 8},
    {&K::Key6Short, 4667, 0, 8},
};

using S = ScanSet;
// Byte 4640 is packed whole: flags at bits 7, 6 and 3, PriorityMode in bits 5-4 and RevertCh in
// bits 2-0.
constexpr BitField<S, Byte> kScanFields[] = {
    {&S::ScanWorkMode, 4640, 7, 1},  {&S::ScanEnterTone, 4640, 6, 1}, {&S::PriorityMode, 4640, 4, 2},
    {&S::ScanExitTone, 4640, 3, 1},  {&S::RevertCh, 4640, 0, 3},      {&S::PriorityCh1, 4641, 0, 8},
    {&S::PriorityCh2, 4642, 0, 8},   {&S::ScanBackTimeA, 4643, 0, 8}, {&S::ScanBackTimeB, 4644, 0, 8},
    {&S::RxResumeDelay, 4645, 0, 8}, {&S::TxResumeDelay, 4646, 0, 8}, {&S::ScanWaitTime, 4647, 0, 8},
};

using A = AlertSet;
// Byte 4616 holds AlarmType in bits 1-0, AlarmIdType in bit 2 and AlarmChSel in bits 7-3.
constexpr BitField<A, Byte> kAlertFields[] = {
    {&A::AlarmType, 4616, 0, 2},     {&A::AlarmIdType, 4616, 2, 1}, {&A::AlarmChSel, 4616, 3, 5},
    {&A::AlarmIdMemory, 4617, 0, 8}, {&A::AlarmCh, 4618, 0, 8},     {&A::AlarmTime, 4619, 0, 8},
    {&A::AlarmTxTime, 4620, 0, 8},   {&A::AlarmRxTime, 4621, 0, 8}, {&A::AlarmCycles, 4622, 0, 8},
};

// Two digits per byte; a stored length above this decodes as an empty code.
constexpr int kMaxDtmfDigits = 16;

ByteSpan At(RadioImage& image, int offset, int size) {
  return ByteSpan(image).subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(size));
}
ConstByteSpan At(const RadioImage& image, int offset, int size) {
  return ConstByteSpan(image).subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(size));
}

// Digits become nibble characters (* to E, # to F) and are then cut, or padded with '0', to an
// even count. Example: CodeLen 3 with Digits "12*45" gives "12E45", then "12E4", then "12E0".
// CodeLen 4 with Digits "12" gives "1200". A CodeLen outside 0..16 is written as 0. The length
// byte goes right after the digit area.
void EncodeDtmfCode(const DtmfCode& code, RadioImage& image, int offset) {
  const int length = code.CodeLen >= 0 && code.CodeLen <= kMaxDtmfDigits ? code.CodeLen : 0;
  std::string digits = code.Digits.Cut();
  std::replace(digits.begin(), digits.end(), '*', 'E');
  std::replace(digits.begin(), digits.end(), '#', 'F');
  // Only the counted digits are sent; the unused nibble of an odd count is 0.
  digits.resize(static_cast<std::size_t>(length + length % 2), '0');
  if (length % 2 == 1) digits.back() = '0';
  WriteDigitPairs(At(image, offset, map::kDtmfCodeLength), digits);
  image[static_cast<std::size_t>(offset + map::kDtmfCodeLength)] = static_cast<std::uint8_t>(length);
}

// Reads only the bytes the length needs and drops the pad nibble: a length of 3 reads two bytes,
// four nibbles, and keeps three. SetWithNul marks the end when the code is shorter than sixteen
// digits.
void DecodeDtmfCode(const RadioImage& image, int offset, DtmfCode& code) {
  int length = image[static_cast<std::size_t>(offset + map::kDtmfCodeLength)];
  if (length > kMaxDtmfDigits) length = 0;
  std::string digits = ReadDigitPairs(At(image, offset, (length + 1) / 2)).substr(0, static_cast<std::size_t>(length));
  std::replace(digits.begin(), digits.end(), 'E', '*');
  std::replace(digits.begin(), digits.end(), 'F', '#');
  code.CodeLen = static_cast<Int16>(length);
  code.Digits.SetWithNul(digits);
}

// Pack runs first and leaves bits 2-0 of 4274 alone, since no entry covers them; BeepVolume then
// fills them. The two six-character groups of the power-on text go to separate offsets.
void EncodeOptFeat(const OptFeatRecord& opt, RadioImage& image) {
  Pack(opt, kOptFeatFields, image);
  std::uint8_t& beep = image[kBeepVolumeByte];
  // BeepVolume 2 is stored as 3; the other five bits of the byte are kept.
  beep = static_cast<std::uint8_t>((beep & ~7u) | LowBits(opt.BeepVolume + 1, 3));
  // Twelve characters in two groups of six, blanks after the text.
  std::string text = opt.PowerOnText.Cut();
  text.resize(12, ' ');
  std::copy_n(text.begin(), 6, image.begin() + map::kPowerOnTextFirst);
  std::copy_n(text.begin() + 6, 6, image.begin() + map::kPowerOnTextSecond);
}

void DecodeOptFeat(const RadioImage& image, OptFeatRecord& opt) {
  Unpack(image, kOptFeatFields, opt);
  // Undoes the +1, so a stored 0 decodes as -1.
  opt.BeepVolume = static_cast<Int16>((image[kBeepVolumeByte] & 7) - 1);
  opt.VoxLevel = std::min<Int16>(opt.VoxLevel, kMaxVoxLevel);
  std::string text(image.begin() + map::kPowerOnTextFirst, image.begin() + map::kPowerOnTextFirst + 6);
  text.append(image.begin() + map::kPowerOnTextSecond, image.begin() + map::kPowerOnTextSecond + 6);
  // Set, not SetWithNul: the twelve image bytes fill the field exactly, blanks included.
  opt.PowerOnText.Set(text);
}

void EncodeDtmf(const DtmfSet& dtmf, RadioImage& image) {
  Pack(dtmf, kDtmfFields, image);
  EncodeDtmfCode(dtmf.BotCode, image, map::kBotCode);
  EncodeDtmfCode(dtmf.EotCode, image, map::kEotCode);
  EncodeDtmfCode(dtmf.StunCode, image, map::kStunCode);
  EncodeDtmfCode(dtmf.KillCode, image, map::kKillCode);
  for (int k = 0; k < kAutoDialMemories; ++k) {
    EncodeDtmfCode(dtmf.AutoDial[static_cast<std::size_t>(k)], image, map::kAutoDialCodes + map::kDtmfCodeSize * k);
  }
}

void DecodeDtmf(const RadioImage& image, DtmfSet& dtmf) {
  const Int16 autoAnswer = dtmf.AutoAnswer;  // not in the image
  Unpack(image, kDtmfFields, dtmf);
  dtmf.AutoAnswer = autoAnswer;
  DecodeDtmfCode(image, map::kBotCode, dtmf.BotCode);
  DecodeDtmfCode(image, map::kEotCode, dtmf.EotCode);
  DecodeDtmfCode(image, map::kStunCode, dtmf.StunCode);
  DecodeDtmfCode(image, map::kKillCode, dtmf.KillCode);
  for (int k = 0; k < kAutoDialMemories; ++k) {
    DecodeDtmfCode(image, map::kAutoDialCodes + map::kDtmfCodeSize * k, dtmf.AutoDial[static_cast<std::size_t>(k)]);
  }
}

void EncodePowerOnMsg(const MessageRecord& msg, RadioImage& image) {
  for (int k = 0; k < 4; ++k) {
    WriteZeroPaddedText(At(image, map::kPowerOnMsg + map::kPowerOnLineSize * k, map::kPowerOnLineSize),
                        msg.MsgLine[static_cast<std::size_t>(k)].Cut());
  }
}

void DecodePowerOnMsg(const RadioImage& image, MessageRecord& msg) {
  for (int k = 0; k < 4; ++k) {
    const ConstByteSpan line = At(image, map::kPowerOnMsg + map::kPowerOnLineSize * k, map::kPowerOnLineSize);
    // A line ends at its first 0xFF byte; CutText then drops trailing blanks and anything after a
    // NUL.
    const auto end = std::find(line.begin(), line.end(), std::uint8_t{0xFF});
    msg.MsgLine[static_cast<std::size_t>(k)].SetWithNul(CutText(std::string(line.begin(), end)));
  }
}

}  // namespace

// Writes in place over the radio's image; only mapped bits and bytes change, so the result keeps
// whatever the image held everywhere else.
void EncodeSettings(const SettingsRecord& settings, RadioImage& image) {
  EncodeOptFeat(settings.OptFeat, image);
  EncodeDtmf(settings.Dtmf, image);
  EncodePowerOnMsg(settings.PowerOnMsg, image);
  Pack(settings.Keys, kKeyFields, image);
  Pack(settings.Scan, kScanFields, image);
  Pack(settings.Alert, kAlertFields, image);
}

// FreqStep, PriorityCh, WiredClone, FactoryTestMode, WhisperFunction and ScanMode of OptFeat, and
// AutoAnswer of Dtmf, have no place in the image, so they keep the values the settings held before
// the call.
void DecodeSettings(const RadioImage& image, SettingsRecord& settings) {
  DecodeOptFeat(image, settings.OptFeat);
  DecodeDtmf(image, settings.Dtmf);
  DecodePowerOnMsg(image, settings.PowerOnMsg);
  Unpack(image, kKeyFields, settings.Keys);
  Unpack(image, kScanFields, settings.Scan);
  Unpack(image, kAlertFields, settings.Alert);
}

}  // namespace veltro::core::codec
