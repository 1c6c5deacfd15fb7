/*
 * Converts between the radio's pair of tone indexes (transmit, receive) and the text tone columns
 * of a channel list. Tone indexes fall into three bands: 0 and out-of-range values are off, 1 up
 * to kFirstDcsNormal are CTCSS, and from there to kToneCount are DCS, with inverted codes from
 * kFirstDcsInverted on. ToneCellsOf goes from indexes to cells for export. ReadToneColumns goes
 * back from a file's cells, using a Reader that collects polarity and writes a note for every
 * rejected cell.
 */
#include "core/interchange/tone_columns.h"

#include <algorithm>
#include <cctype>

#include "core/channels/tone_list.h"
#include "core/interchange/decimal_units.h"

namespace veltro::core {

namespace {

enum class Kind { None, Ctcss, Dcs };

// Anything below 1 or from kToneCount up counts as off, so 0 is the off tone on either side.
Kind KindOf(int tone) {
  if (tone >= 1 && tone < kFirstDcsNormal) return Kind::Ctcss;
  if (tone >= kFirstDcsNormal && tone < kToneCount) return Kind::Dcs;
  return Kind::None;
}

int DcsCode(int tone) {
  // The code is the offset within its polarity band, so normal and inverted forms of one code give
  // the same number.
  return tone >= kFirstDcsInverted ? tone - kFirstDcsInverted : tone - kFirstDcsNormal;
}

char Polarity(int tone) {
  return KindOf(tone) == Kind::Dcs && tone >= kFirstDcsInverted ? 'R' : 'N';
}

std::string Octal3(int code) {
  std::string text(3, '0');
  // Fills digits from the right, one octal digit per step; code 19 gives "023".
  for (int i = 2; i >= 0; --i, code /= 8) text[static_cast<std::size_t>(i)] = static_cast<char>('0' + code % 8);
  return text;
}

const char* KindWord(Kind kind) {
  return kind == Kind::Ctcss ? "Tone" : kind == Kind::Dcs ? "DTCS" : "";
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// "88.5" (or "88,5") -> tone index 1..50.
std::optional<int> CtcssIndex(const std::string& text, bool decimalComma) {
  const auto tenths = ParseDecimalUnits(text, 1, decimalComma);
  if (!tenths) return std::nullopt;
  for (int index = 1; index < kFirstDcsNormal; ++index) {
    if (ParseDecimalUnits(ToneText(index, ""), 1) == tenths) return index;
  }
  return std::nullopt;
}

// "023" with polarity 'N' or 'R' -> tone index.
std::optional<int> DcsIndex(const std::string& text, char polarity) {
  std::string digits = text;
  // Blanks around the digits are dropped; leading zeros stay and are harmless to base-8 parsing.
  digits.erase(0, std::min(digits.find_first_not_of(' '), digits.size()));
  while (!digits.empty() && digits.back() == ' ') digits.pop_back();
  if (digits.empty() || digits.size() > 3 || digits.find_first_not_of("01234567") != std::string::npos) {
    return std::nullopt;
  }
  const int code = std::stoi(digits, nullptr, 8);
  // "023" with 'R' gives kFirstDcsInverted + 19.
  return (polarity == 'R' ? kFirstDcsInverted : kFirstDcsNormal) + code;
}

// Holds references to the caller's input and notes, so it must not outlive the ReadToneColumns
// call; polarity stays 'N','N' until ReadPolarity succeeds.
struct Reader {
  const ToneInput& in;
  bool decimalComma;
  std::vector<ImportNote>& notes;
  char txPolarity = 'N';
  char rxPolarity = 'N';

  bool ReadPolarity() {
    // A file without the column reads as "NN"; letters are matched in either case, the first for
    // transmit and the second for receive, and a note keeps the text as written.
    const std::string p = in.dtcsPolarity.value_or("NN");
    std::string upper = p;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    if (upper.size() != 2 || upper.find_first_not_of("NR") != std::string::npos) {
      notes.push_back({NoteKind::BadValue, "DtcsPolarity", p});
      return false;
    }
    txPolarity = upper[0];
    rxPolarity = upper[1];
    return true;
  }

  std::optional<int> Ctcss(const char* column, const std::optional<std::string>& cell) {
    // A missing column reads as 88.5 and a missing DCS column as 023, the values other programs
    // leave in unused columns.
    const std::string text = cell.value_or("88.5");
    const auto index = CtcssIndex(text, decimalComma);
    if (!index) notes.push_back({NoteKind::NotATone, column, text});
    return index;
  }

  std::optional<int> Dcs(const char* column, const std::optional<std::string>& cell, char polarity) {
    const std::string text = cell.value_or("023");
    const auto index = DcsIndex(text, polarity);
    if (!index) notes.push_back({NoteKind::NotATone, column, text});
    return index;
  }
};

}  // namespace

ToneCells ToneCellsOf(int txTone, int rxTone) {
  ToneCells cells;
  const Kind tx = KindOf(txTone);
  const Kind rx = KindOf(rxTone);
  // The order of the tests matters: a CTCSS pair that differs, or any mix of off, CTCSS and DCS
  // not caught above, falls to Cross. For example, off on transmit with CTCSS on receive gives
  // CrossMode "->Tone".
  if (tx == Kind::None && rx == Kind::None) return cells;
  if (tx == Kind::Ctcss && rx == Kind::None) {
    cells.mode = "Tone";
    cells.rToneFreq = ToneText(txTone, "");
  } else if (tx == Kind::Ctcss && txTone == rxTone) {
    cells.mode = "TSQL";
    cells.cToneFreq = ToneText(txTone, "");
  } else if (tx == Kind::Dcs && rx == Kind::Dcs && DcsCode(txTone) == DcsCode(rxTone)) {
    cells.mode = "DTCS";
    cells.dtcsCode = Octal3(DcsCode(txTone));
    // Same code with different polarities per side still counts as DTCS.
    cells.dtcsPolarity = {Polarity(txTone), Polarity(rxTone)};
  } else {
    cells.mode = "Cross";
    cells.crossMode = std::string(KindWord(tx)) + "->" + KindWord(rx);
    if (tx == Kind::Ctcss) cells.rToneFreq = ToneText(txTone, "");
    if (rx == Kind::Ctcss) cells.cToneFreq = ToneText(rxTone, "");
    if (tx == Kind::Dcs) cells.dtcsCode = Octal3(DcsCode(txTone));
    if (rx == Kind::Dcs) cells.rxDtcsCode = Octal3(DcsCode(rxTone));
    cells.dtcsPolarity = {Polarity(txTone), Polarity(rxTone)};
  }
  return cells;
}

std::optional<ToneIndexes> ReadToneColumns(const ToneInput& in, bool decimalComma, std::vector<ImportNote>& notes) {
  Reader read{in, decimalComma, notes};
  const std::string mode = Lower(in.mode);
  // An empty Tone cell means off on both sides.
  if (mode.empty()) return ToneIndexes{};
  if (mode == "tone") {
    const auto tx = read.Ctcss("rToneFreq", in.rToneFreq);
    if (!tx) return std::nullopt;
    return ToneIndexes{*tx, 0};
  }
  if (mode == "tsql") {
    // The squelch tone is the one in cToneFreq; rToneFreq is not used.
    const auto tone = read.Ctcss("cToneFreq", in.cToneFreq);
    if (!tone) return std::nullopt;
    return ToneIndexes{*tone, *tone};
  }
  if (mode == "dtcs") {
    if (!read.ReadPolarity()) return std::nullopt;
    const auto tx = read.Dcs("DtcsCode", in.dtcsCode, read.txPolarity);
    if (!tx) return std::nullopt;
    // Cannot fail: it parses the same text that the transmit side just accepted, only with the
    // receive polarity.
    const auto rx = DcsIndex(in.dtcsCode.value_or("023"), read.rxPolarity);
    const std::string used = in.dtcsCode.value_or("023");
    // Comparing with 'N' on both sides compares codes only. A differing RxDtcsCode is noted but
    // not rejected, and the row keeps DtcsCode on both sides.
    if (in.rxDtcsCode && DcsIndex(*in.rxDtcsCode, 'N') != DcsIndex(used, 'N')) {
      notes.push_back({NoteKind::DtcsDiffers, used, *in.rxDtcsCode});
    }
    return ToneIndexes{*tx, *rx};
  }
  if (mode == "cross") {
    const std::string cross = in.crossMode.value_or("");
    const std::size_t arrow = cross.find("->");
    const std::string txWord = arrow == std::string::npos ? "" : Lower(cross.substr(0, arrow));
    const std::string rxWord = arrow == std::string::npos ? "" : Lower(cross.substr(arrow + 2));
    const auto valid = [](const std::string& word) { return word.empty() || word == "tone" || word == "dtcs"; };
    // Either side may be empty, meaning off; that side stays at index 0.
    if (arrow == std::string::npos || !valid(txWord) || !valid(rxWord)) {
      notes.push_back({NoteKind::BadValue, "CrossMode", cross});
      return std::nullopt;
    }
    // Polarity is only read, and can only reject the row, when a side uses DCS.
    if ((txWord == "dtcs" || rxWord == "dtcs") && !read.ReadPolarity()) return std::nullopt;
    std::optional<int> tx = 0;
    std::optional<int> rx = 0;
    if (txWord == "tone") tx = read.Ctcss("rToneFreq", in.rToneFreq);
    if (txWord == "dtcs") tx = read.Dcs("DtcsCode", in.dtcsCode, read.txPolarity);
    if (rxWord == "tone") rx = read.Ctcss("cToneFreq", in.cToneFreq);
    // Files without a RxDtcsCode column name one code for both sides.
    if (rxWord == "dtcs") rx = read.Dcs("RxDtcsCode", in.rxDtcsCode ? in.rxDtcsCode : in.dtcsCode, read.rxPolarity);
    if (!tx || !rx) return std::nullopt;
    return ToneIndexes{*tx, *rx};
  }
  // These modes are recognised but have no counterpart in the radio, so they get their own note
  // rather than BadValue.
  if (mode == "tsql-r" || mode == "dtcs-r") {
    notes.push_back({NoteKind::ToneModeNotSupported, in.mode, ""});
    return std::nullopt;
  }
  notes.push_back({NoteKind::BadValue, "Tone", in.mode});
  return std::nullopt;
}

}  // namespace veltro::core
