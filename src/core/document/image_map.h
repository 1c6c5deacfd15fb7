#pragma once
// Where each part of the document lives in the radio's memory image.
// Offsets are decimal image offsets.

namespace veltro::core::image_map {

inline constexpr int kChannelBlockSize = 32;  // channel n at (n - 1) * 32
inline constexpr int kChannelBlocksEnd = 4096;
inline constexpr int kEmptyBitmap = 4128;     // bit set = channel not used
inline constexpr int kScanSkipBitmap = 4144;  // bit set = skipped by scan
inline constexpr int kFmEmptyBitmap = 4160;   // entries 0..19; 20..23 stay set
inline constexpr int kFmCurrentFreq = 4176;   // always 90.50 MHz
inline constexpr int kFmFreqs = 4192;         // slot k at 4192 + 4k
inline constexpr int kFmFreqSize = 4;
inline constexpr int kOptFeat = 4272;
inline constexpr int kBotCode = 4288;
inline constexpr int kEotCode = 4304;
inline constexpr int kStunCode = 4320;
inline constexpr int kKillCode = 4336;
inline constexpr int kAutoDialCodes = 4352;  // memory k (1..16) at 4352 + 16 (k - 1)
inline constexpr int kDtmfCodeSize = 16;     // bytes 0..7 digits, byte 8 the count
inline constexpr int kDtmfCodeLength = 8;
inline constexpr int kDtmfSettings = 4608;
inline constexpr int kAlert = 4616;
inline constexpr int kScan = 4640;
inline constexpr int kKeys = 4648;
inline constexpr int kDirectCh1 = 4670;
inline constexpr int kDirectCh2 = 4671;
inline constexpr int kPowerOnTextFirst = 4672;   // characters 1..6
inline constexpr int kPowerOnTextSecond = 4680;  // characters 7..12
inline constexpr int kPowerOnMsg = 4864;         // line k (1..4) at 4864 + 16 (k - 1)
inline constexpr int kPowerOnLineSize = 16;
inline constexpr int kEncodedAreaEnd = 4928;  // 4928..5103 belong to the radio

// Channel block bytes.
namespace block {
inline constexpr int kRxSteps = 0;     // b0..b2, big-endian
inline constexpr int kShiftSteps = 3;  // b3..b4, big-endian
inline constexpr int kRxFlags = 5;
inline constexpr int kTxFlags = 6;
inline constexpr int kOptions = 7;
inline constexpr int kSpacing = 8;  // also bit 8 of the receive DCS code
inline constexpr int kTxDcsHigh = 9;
inline constexpr int kAutoDial = 11;
inline constexpr int kRxCtcss = 12;
inline constexpr int kTxCtcss = 13;
inline constexpr int kRxDcs = 14;
inline constexpr int kTxDcs = 15;
inline constexpr int kName = 16;  // 6 bytes
inline constexpr int kNameSize = 6;
inline constexpr int kIdCode = 22;  // 5 bytes of digit pairs
inline constexpr int kIdCodeLength = 27;
}  // namespace block

}  // namespace veltro::core::image_map
