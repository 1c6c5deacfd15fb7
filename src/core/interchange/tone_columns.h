#pragma once
// The radio's separate transmit and receive tones (tone indexes) and the
// tone columns of a channel list: Tone, rToneFreq, cToneFreq, DtcsCode,
// DtcsPolarity, RxDtcsCode, CrossMode.
//   off/off                   -> Tone ""
//   CTCSS t on transmit only  -> "Tone", rToneFreq t
//   the same CTCSS both ways  -> "TSQL", cToneFreq t (rToneFreq stays 88.5)
//   the same DCS code both    -> "DTCS", DtcsCode, polarity per side
//   anything else             -> "Cross", CrossMode "TX->RX": transmit CTCSS
//     in rToneFreq, receive CTCSS in cToneFreq, transmit DCS in DtcsCode,
//     receive DCS in RxDtcsCode.
// Unused columns hold the values other programs write: 88.5, 88.5, 023,
// NN, 023, Tone->Tone.
#include <optional>
#include <string>
#include <vector>

#include "core/interchange/import_notes.h"

namespace veltro::core {

struct ToneCells {
  std::string mode;
  std::string rToneFreq = "88.5";
  std::string cToneFreq = "88.5";
  std::string dtcsCode = "023";
  std::string dtcsPolarity = "NN";
  std::string rxDtcsCode = "023";
  std::string crossMode = "Tone->Tone";
};

ToneCells ToneCellsOf(int txTone, int rxTone);

// The tone columns as a file holds them; a column the file lacks is nullopt.
struct ToneInput {
  std::string mode;
  std::optional<std::string> rToneFreq, cToneFreq, dtcsCode, dtcsPolarity, rxDtcsCode, crossMode;
};

struct ToneIndexes {
  int tx = 0;
  int rx = 0;
};

// The tone indexes a row asks for. A rejection (a value that is not a tone
// of the radio, a tone mode it does not have) goes to notes and gives
// nullopt; an adjustment (DTCS with a differing RxDtcsCode) is added to notes.
std::optional<ToneIndexes> ReadToneColumns(const ToneInput& input, bool decimalComma, std::vector<ImportNote>& notes);

}  // namespace veltro::core
