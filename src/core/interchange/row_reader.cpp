/*
 * Turns one parsed CSV row into a channel record for the import. MapColumns first decides from the
 * table's first row which cell holds each Column, and CellOf reads a trimmed, non-empty cell
 * through that map. ReadChannelRow settles the channel number, copies the defaults record and
 * fills it in a fixed order: frequencies, mode, tones, power and skip, then the name and the extra
 * columns. Every rejection and adjustment is pushed onto the caller's notes, and any rejection
 * note means the row gives nothing.
 */
#include "core/interchange/row_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/channels/channel_records.h"
#include "core/channels/frequency_text.h"
#include "core/channels/set_channel_value.h"
#include "core/common/numeric_text.h"
#include "core/interchange/decimal_units.h"
#include "core/interchange/tone_columns.h"

namespace veltro::core {

namespace {

constexpr std::size_t kNameLength = 6;
constexpr long long kHzPerMHz = 1000000;
// ShiftFreq holds the offset as 7 digits of 10 Hz (see ReadFrequencies), so 100 MHz and above
// cannot be stored.
constexpr long long kMaxOffsetHz = 100 * kHzPerMHz;  // the offset field holds 99.99999 MHz
constexpr Int16 kSpacing25k = 0;
constexpr Int16 kSpacing12k5 = 2;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

std::string Digits(long long value, std::size_t width) {
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

std::optional<int> WholeNumber(const std::string& text) {
  // The limit of 6 digits keeps stoi within int; empty text, signs and blanks give nullopt.
  if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  return std::stoi(text);
}

// Upper case, only the letters, digits and blanks the radio shows, 6 at most.
std::string RadioName(const std::string& written, std::vector<ImportNote>& notes) {
  std::string name;
  for (const char c : Upper(written)) {
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') name += c;
  }
  name = TrimBlanks(name);
  // The note is made whenever the kept letters differ from the cell, and it names the stored form
  // already cut to 6. For "vhf rpt1" the upper case "VHF RPT1" differs from the cell, so
  // NameChanged gets b "VHF RP"; its 8 letters are more than 6, so it is cut and NameCut names
  // "VHF RP" as well.
  if (name != written) notes.push_back({NoteKind::NameChanged, written, name.substr(0, kNameLength)});
  if (name.size() > kNameLength) {
    name.resize(kNameLength);
    notes.push_back({NoteKind::NameCut, name, ""});
  }
  return name;
}

// "5.0W", "0.5 W", "2W", "High", "Low", "Mid" -> 0 Low, 1 Mid, 2 High.
std::optional<Int16> PowerLevel(const std::string& text, bool decimalComma, std::vector<ImportNote>& notes) {
  const std::string lower = Lower(text);
  if (lower == "low") return 0;
  if (lower == "mid" || lower == "middle" || lower == "medium") return 1;
  if (lower == "high") return 2;
  std::string number = lower;
  // One trailing 'w' is dropped, and ParseDecimalUnits trims the blank that "0.5 w" leaves. In
  // tenths, "0.5" is 5 and "2" is 20.
  if (!number.empty() && number.back() == 'w') number.pop_back();
  const auto tenths = ParseDecimalUnits(number, 1, decimalComma);
  if (!tenths) return std::nullopt;
  // The nearest level: below 1 W Low, below 3.5 W Mid, else High.
  const Int16 level = *tenths < 10 ? 0 : *tenths < 35 ? 1 : 2;
  // Nominal watts in tenths for Low, Mid and High. "4W" is 40 tenths, which gives level High, and
  // because 40 differs from 50 a PowerNearest note names kPowerWatts[2].
  constexpr long long kNominalTenths[3] = {5, 20, 50};
  if (*tenths != kNominalTenths[level]) {
    notes.push_back({NoteKind::PowerNearest, text, kPowerWatts[level]});
  }
  return level;
}

Int16* ExtraField(ChannelRecord& r, Column column) {
  switch (column) {
    case Column::BusyLock:
      return &r.BusyLock;
    case Column::PttId:
      return &r.PttId;
    case Column::Scramble:
      return &r.Scramble;
    case Column::Compander:
      return &r.Compander;
    case Column::OptSignal:
      return &r.OptSignal;
    case Column::SignalRelation:
      return &r.SignalRelation;
    case Column::AutoDialMem:
      return &r.AutoDialMem;
    case Column::Whisper:
      return &r.Whisper;
    case Column::TalkAround:
      return &r.TalkAround;
    case Column::Reverse:
      return &r.Reverse;
    case Column::RevTalkMode:
      return &r.RevTalkMode;
    case Column::Spacing:
      return &r.Spacing;
    default:
      return nullptr;
  }
}

// Our own columns: a value that does not fit is ignored with a note.
void ReadExtraColumns(const CsvRow& row, const ColumnMap& columns, ChannelRecord& r, std::vector<ImportNote>& notes) {
  for (int i = kStandardColumnCount; i < kAllColumnCount; ++i) {
    const auto column = static_cast<Column>(i);
    const auto cell = CellOf(row, columns, column);
    // ShiftDir is read by ReadFrequencies, and only for a channel that may not transmit.
    if (!cell || column == Column::ShiftDir) continue;
    if (column == Column::IdCode) {
      // An IdCode must be 3 digits up to the record's IdCodeMaxLen (10 when that is not positive);
      // otherwise the default code stays and a note is added.
      const std::size_t limit = static_cast<std::size_t>(r.IdCodeMaxLen > 0 ? r.IdCodeMaxLen : 10);
      if (cell->size() >= 3 && cell->size() <= limit && cell->find_first_not_of("0123456789") == std::string::npos) {
        if (*cell != r.IdCode.Cut()) r.IdCode.Set(*cell);
      } else {
        notes.push_back({NoteKind::ValueIgnored, ColumnName(column), *cell});
      }
      continue;
    }
    const auto range = ChannelFieldRange(ExtraColumnField(column));
    const auto value = WholeNumber(*cell);
    // A column without a field range, or a cell that is not a whole number inside that range,
    // keeps the default value and adds ValueIgnored.
    if (range && value && *value >= range->low && *value <= range->high) {
      *ExtraField(r, column) = static_cast<Int16>(*value);
    } else {
      notes.push_back({NoteKind::ValueIgnored, ColumnName(column), *cell});
    }
  }
}

struct RowReader {
  const CsvRow& row;
  const ColumnMap& columns;
  const Workspace& ws;
  std::vector<ImportNote>& notes;

  std::optional<std::string> Cell(Column column) const { return CellOf(row, columns, column); }

  bool Reject(NoteKind kind, std::string a = "", std::string b = "") {
    notes.push_back({kind, std::move(a), std::move(b)});
    return false;
  }

  std::optional<long long> Hz(Column column, const std::string& text) {
    // Six decimals turn MHz text into Hz: "446.00625" is 446006250.
    const auto hz = ParseDecimalUnits(text, 6, columns.decimalComma);
    if (!hz) Reject(NoteKind::BadValue, ColumnName(column), text);
    return hz;
  }

  bool InBand(long long hz) const {
    const BandLimits band = BandOf(ws.current);
    // The band limits are MHz doubles, rounded to whole Hz before the comparison; both ends count
    // as inside.
    return hz >= std::llround(band.lower * kHzPerMHz) && hz <= std::llround(band.upper * kHzPerMHz);
  }

  // Frequency, Duplex and Offset into RxFreq, ShiftDir, ShiftFreq, TxInhibit.
  bool ReadFrequencies(RowTarget& target) {
    ChannelRecord& r = target.record;
    const auto frequency = Cell(Column::Frequency);
    if (!frequency) return Reject(NoteKind::NoFrequency);
    const auto rx = Hz(Column::Frequency, *frequency);
    if (!rx) return false;
    target.rxHz = *rx;
    if (!InBand(*rx)) return Reject(NoteKind::OutOfBand, *frequency, ws.current.CurBandText);

    long long offset = 0;
    if (const auto cell = Cell(Column::Offset)) {
      const auto hz = Hz(Column::Offset, *cell);
      if (!hz) return false;
      offset = *hz;
    }
    const std::string duplex = Lower(Cell(Column::Duplex).value_or(""));
    int dir = 0;
    if (duplex == "+") {
      dir = 2;
    } else if (duplex == "-") {
      dir = 1;
    } else if (duplex == "split") {
      // With "split" the Offset cell holds the transmit frequency itself: rx 446006250 with an
      // Offset of 446.50000 gives dir 2 and an offset of 493750 Hz.
      if (!InBand(offset)) return Reject(NoteKind::TxOutOfBand, HzText(offset), ws.current.CurBandText);
      dir = offset > *rx ? 2 : offset < *rx ? 1 : 0;
      offset = std::llabs(offset - *rx);
    } else if (duplex == "off") {
      // The offset is still read and stored; dir stays 0 unless the ShiftDir cell gives 0 to 2.
      r.TxInhibit = 1;
      // Our own ShiftDir column keeps the direction of a channel that may not transmit.
      const auto kept = WholeNumber(Cell(Column::ShiftDir).value_or(""));
      if (kept && *kept <= 2) dir = *kept;
    } else if (!duplex.empty()) {
      return Reject(NoteKind::BadValue, "Duplex", *Cell(Column::Duplex));
    }
    if (offset >= kMaxOffsetHz) return Reject(NoteKind::BadValue, "Offset", Cell(Column::Offset).value_or(""));
    // dir 2 adds the offset, dir 1 subtracts it, and 0 transmits on rx; a channel with TxInhibit
    // skips the band test for tx.
    const long long tx = dir == 2 ? *rx + offset : dir == 1 ? *rx - offset : *rx;
    if (r.TxInhibit == 0 && !InBand(tx)) return Reject(NoteKind::TxOutOfBand, HzText(tx), ws.current.CurBandText);

    target.offsetHz = offset;
    // The stored fields hold units of 10 Hz, rounded half up: 446006250 Hz gives "44600625", and
    // an offset of 600000 Hz gives "0060000".
    r.RxFreq.Set(Digits((*rx + 5) / 10, 8));
    r.ShiftFreq.Set(Digits((offset + 5) / 10, 7));
    r.ShiftDir = static_cast<Byte>(dir);
    return true;
  }

  bool ReadMode(ChannelRecord& r) {
    const auto mode = Cell(Column::Mode);
    if (!mode) return true;
    const std::string upper = Upper(*mode);
    if (upper == "FM") {
      r.Spacing = kSpacing25k;
    } else if (upper == "NFM") {
      r.Spacing = kSpacing12k5;
    } else {
      return Reject(NoteKind::ModeNotSupported, *mode);
    }
    return true;
  }

  bool ReadTones(ChannelRecord& r) {
    ToneInput in{Cell(Column::Tone).value_or(""), Cell(Column::rToneFreq),    Cell(Column::cToneFreq),
                 Cell(Column::DtcsCode),          Cell(Column::DtcsPolarity), Cell(Column::RxDtcsCode),
                 Cell(Column::CrossMode)};
    const auto tones = ReadToneColumns(in, columns.decimalComma, notes);
    if (!tones) return false;
    r.TxTone = static_cast<Int16>(tones->tx);
    r.RxTone = static_cast<Int16>(tones->rx);
    return true;
  }

  bool ReadPowerAndSkip(ChannelRecord& r) {
    if (const auto power = Cell(Column::Power)) {
      const auto level = PowerLevel(*power, columns.decimalComma, notes);
      if (!level) return Reject(NoteKind::BadValue, "Power", *power);
      r.TxPower = *level;
    }
    // Only "S" in either case sets ScanSkip; any other non-empty value clears it and adds
    // ValueIgnored, and an empty cell clears it without a note.
    const std::string skip = Upper(Cell(Column::Skip).value_or(""));
    r.ScanSkip = skip == "S" ? 1 : 0;
    if (!skip.empty() && skip != "S") notes.push_back({NoteKind::ValueIgnored, "Skip", *Cell(Column::Skip)});
    return true;
  }
};

bool HasRejection(const std::vector<ImportNote>& notes) {
  return std::any_of(notes.begin(), notes.end(), [](const ImportNote& note) { return IsRejection(note.kind); });
}

}  // namespace

std::string HzText(long long hz) {
  // Whole multiples of 10 Hz print in MHz with 5 decimals, others with 6: 446006250 gives
  // "446.00625" and 446006251 gives "446.006251".
  return hz % 10 == 0 ? FormatDecimalUnits(hz / 10, 5) : FormatDecimalUnits(hz, 6);
}

std::optional<std::string> CellOf(const CsvRow& row, const ColumnMap& columns, Column column) {
  const int index = columns.index[static_cast<std::size_t>(column)];
  // A row shorter than the mapped index, an unmapped column and a blank cell all read as absent.
  if (index < 0 || static_cast<std::size_t>(index) >= row.cells.size()) return std::nullopt;
  std::string cell = TrimBlanks(row.cells[static_cast<std::size_t>(index)]);
  if (cell.empty()) return std::nullopt;
  return cell;
}

Result<ColumnMap> MapColumns(const CsvTable& table, bool headerOptional, int firstChannel) {
  ColumnMap map;
  map.index.fill(-1);
  map.decimalComma = table.decimalCommaAllowed;
  map.firstChannel = firstChannel;
  bool header = false;
  if (!table.rows.empty()) {
    const auto& cells = table.rows.front().cells;
    for (int i = 0; i < kAllColumnCount; ++i) {
      const std::string name = Lower(ColumnName(static_cast<Column>(i)));
      for (std::size_t c = 0; c < cells.size(); ++c) {
        // Names match without regard to case or surrounding blanks; when a name appears twice, the
        // leftmost cell wins.
        if (Lower(TrimBlanks(cells[c])) == name && map.index[static_cast<std::size_t>(i)] < 0) {
          map.index[static_cast<std::size_t>(i)] = static_cast<int>(c);
        }
      }
    }
    // The first row counts as a header only when it names Frequency, and firstDataRow then skips
    // it.
    header = map.index[static_cast<std::size_t>(Column::Frequency)] >= 0;
  }
  if (header) {
    map.firstDataRow = 1;
  } else if (headerOptional) {
    // Without a header, the cells are taken in the enum order of Column, which gives every column,
    // Location included, a cell.
    for (int i = 0; i < kAllColumnCount; ++i) map.index[static_cast<std::size_t>(i)] = i;
  } else {
    return Fail(ErrorCode::InvalidArgument, "the first line names no Frequency column");
  }
  // Because the positional fallback maps Location, this refusal applies only to a header that
  // names no Location while firstChannel is 0 or below.
  if (map.index[static_cast<std::size_t>(Column::Location)] < 0 && firstChannel <= 0) {
    return Fail(ErrorCode::InvalidArgument, "the first line names no Location column");
  }
  return map;
}

std::optional<RowTarget> ReadChannelRow(const CsvRow& row, std::size_t ordinal, const ColumnMap& columns,
                                        const Workspace& ws, const ChannelRecord& defaults,
                                        std::vector<ImportNote>& notes) {
  RowReader read{row, columns, ws, notes};
  RowTarget target;
  if (columns.index[static_cast<std::size_t>(Column::Location)] >= 0) {
    const std::string cell = read.Cell(Column::Location).value_or("");
    const auto location = WholeNumber(cell);
    if (!location) {
      read.Reject(NoteKind::BadLocation, cell);
    } else if (*location == 0) {
      read.Reject(NoteKind::LocationZero);
    } else if (*location > kLastChannel) {
      read.Reject(NoteKind::LocationPast, cell);
    }
    // target.channel keeps the parsed number even when the location is rejected, and 0 when the
    // cell is not a number.
    target.channel = location.value_or(0);
  } else {
    // Rows go to consecutive channels when there is no Location column: firstChannel 5 with
    // ordinal 3 gives channel 8.
    target.channel = columns.firstChannel + static_cast<int>(ordinal);
    if (target.channel > kLastChannel) read.Reject(NoteKind::LocationPast, std::to_string(target.channel));
  }
  // The location is settled before any other cell is read, so a row with a bad location carries
  // only that note.
  if (HasRejection(notes)) return std::nullopt;

  target.record = defaults;
  ChannelRecord& r = target.record;
  r.ChannelNo = static_cast<Int16>(target.channel);
  // The steps run in order, and the first that returns false stops the rest, so the later columns
  // of a rejected row add no notes.
  if (!read.ReadFrequencies(target) || !read.ReadMode(r) || !read.ReadTones(r) || !read.ReadPowerAndSkip(r)) {
    return std::nullopt;
  }
  r.ChName.Set(RadioName(read.Cell(Column::Name).value_or(""), notes));
  ReadExtraColumns(row, columns, r, notes);
  // A last check over all the notes: a rejection note from any step withholds the row.
  if (HasRejection(notes)) return std::nullopt;
  return target;
}

}  // namespace veltro::core
