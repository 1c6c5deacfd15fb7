/*
 * Maps channel records to channel-list columns: the Column enum indexes the name table,
 * ExportColumns picks the standard or full set, and ChannelCells turns one record into cells in
 * that column order. Frequencies and offsets are stored as digit codes in 10 Hz units and written
 * as MHz, the tone columns come from ToneCellsOf, and the extra columns print the raw field
 * values. ExtraColumnField links an extra column to the field code that stores it.
 */
#include "core/interchange/channel_columns.h"

#include <array>

#include "core/channels/set_channel_value.h"
#include "core/channels/tone_list.h"
#include "core/interchange/decimal_units.h"
#include "core/interchange/tone_columns.h"

namespace veltro::core {

namespace {

// Indexed by the Column value, so the names must stay in the enum's order; the array holds
// kAllColumnCount entries.
constexpr std::array<const char*, kAllColumnCount> kNames = {
    "Location",    "Name",     "Frequency",    "Duplex",     "Offset",      "Tone",           "rToneFreq",
    "cToneFreq",   "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode",   "Mode",           "TStep",
    "Skip",        "Power",    "Comment",      "URCALL",     "RPT1CALL",    "RPT2CALL",       "DVCODE",
    "BusyLock",    "PttId",    "Scramble",     "Compander",  "OptSignal",   "SignalRelation", "IdCode",
    "AutoDialMem", "Whisper",  "TalkAround",   "Reverse",    "RevTalkMode", "Spacing",        "ShiftDir",
};

bool AllDigits(const std::string& text) {
  // An empty text is not digits, so an empty stored code gives an empty cell rather than zero.
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// A stored digit code in 10 Hz units to MHz with six decimals; "" when the
// field does not hold digits.
std::string MegahertzOf(const std::string& code) {
  if (!AllDigits(code)) return "";
  // Code "44600625" is 446006250 Hz, written with six decimals as "446.006250".
  return FormatDecimalUnits(std::stoll(code) * 10, 6);
}

// The Spacing value that the Mode column writes as "NFM"; any other value is written as "FM".
constexpr int kSpacing12k5 = 2;

}  // namespace

const char* ColumnName(Column column) {
  return kNames[static_cast<std::size_t>(column)];
}

std::vector<Column> ExportColumns(bool allFields) {
  std::vector<Column> columns;
  // The 21 standard columns are the enum's first members, Location to DVCODE, so a prefix of the
  // enum is the standard set and the extra columns follow it up to ShiftDir.
  const int count = allFields ? kAllColumnCount : kStandardColumnCount;
  for (int i = 0; i < count; ++i) columns.push_back(static_cast<Column>(i));
  return columns;
}

std::vector<std::string> ColumnNames(const std::vector<Column>& columns) {
  std::vector<std::string> names;
  for (const Column column : columns) names.emplace_back(ColumnName(column));
  return names;
}

// ShiftDir has no case even though it is an extra column, so it gives 0, as every standard column
// does.
int ExtraColumnField(Column column) {
  switch (column) {
    case Column::BusyLock:
      return kFieldBusyLock;
    case Column::PttId:
      return kFieldPttId;
    case Column::Scramble:
      return kFieldScramble;
    case Column::Compander:
      return kFieldCompander;
    case Column::OptSignal:
      return kFieldOptSignal;
    case Column::SignalRelation:
      return kFieldSignalRelation;
    case Column::IdCode:
      return kFieldIdCode;
    case Column::AutoDialMem:
      return kFieldAutoDialMem;
    case Column::Whisper:
      return kFieldWhisper;
    case Column::TalkAround:
      return kFieldTalkAround;
    case Column::Reverse:
      return kFieldReverse;
    case Column::RevTalkMode:
      return kFieldRevTalkMode;
    case Column::Spacing:
      return kFieldSpacing;
    default:
      return 0;
  }
}

std::vector<std::string> ChannelCells(const ChannelRecord& r, const std::vector<Column>& columns) {
  // The tone cells and the offset are worked out once per record before the loop, since several
  // columns share them.
  const ToneCells tones = ToneCellsOf(r.TxTone, r.RxTone);
  const std::string shift = r.ShiftFreq.Cut();
  // A non-digit shift code writes "0.000000", unlike the Frequency column, which stays empty for a
  // non-digit code.
  const std::string offset = AllDigits(shift) ? MegahertzOf(shift) : "0.000000";
  // A power level outside 0..2 is written as High, "5.0W", so kPowerWatts is never indexed out of
  // range.
  const int power = r.TxPower >= 0 && r.TxPower <= 2 ? r.TxPower : 2;
  std::vector<std::string> cells;
  for (const Column column : columns) {
    switch (column) {
      case Column::Location:
        cells.push_back(std::to_string(r.ChannelNo));
        break;
      case Column::Name:
        cells.push_back(r.ChName.Cut());
        break;
      case Column::Frequency:
        cells.push_back(MegahertzOf(r.RxFreq.Cut()));
        break;
      case Column::Duplex:
        // Transmit inhibit wins over the shift, so an inhibited channel is "off" whatever ShiftDir
        // holds; ShiftDir 1 gives "-", 2 gives "+", and anything else gives the empty simplex
        // cell.
        cells.push_back(r.TxInhibit != 0 ? "off" : r.ShiftDir == 1 ? "-" : r.ShiftDir == 2 ? "+" : "");
        break;
      case Column::Offset:
        cells.push_back(offset);
        break;
      case Column::Tone:
        cells.push_back(tones.mode);
        break;
      case Column::rToneFreq:
        cells.push_back(tones.rToneFreq);
        break;
      case Column::cToneFreq:
        cells.push_back(tones.cToneFreq);
        break;
      case Column::DtcsCode:
        cells.push_back(tones.dtcsCode);
        break;
      case Column::DtcsPolarity:
        cells.push_back(tones.dtcsPolarity);
        break;
      case Column::RxDtcsCode:
        cells.push_back(tones.rxDtcsCode);
        break;
      case Column::CrossMode:
        cells.push_back(tones.crossMode);
        break;
      case Column::Mode:
        cells.push_back(r.Spacing == kSpacing12k5 ? "NFM" : "FM");
        break;
      case Column::TStep:
        // Any nonzero RxStep625 counts as the 6.25 step; zero gives 5.00.
        cells.push_back(r.RxStep625 != 0 ? "6.25" : "5.00");
        break;
      case Column::Skip:
        cells.push_back(r.ScanSkip != 0 ? "S" : "");
        break;
      case Column::Power:
        cells.push_back(kPowerWatts[power]);
        break;
      case Column::IdCode:
        cells.push_back(r.IdCode.Cut());
        break;
      case Column::ShiftDir:
        cells.push_back(std::to_string(r.ShiftDir));
        break;
      case Column::BusyLock:
        cells.push_back(std::to_string(r.BusyLock));
        break;
      case Column::PttId:
        cells.push_back(std::to_string(r.PttId));
        break;
      case Column::Scramble:
        cells.push_back(std::to_string(r.Scramble));
        break;
      case Column::Compander:
        cells.push_back(std::to_string(r.Compander));
        break;
      case Column::OptSignal:
        cells.push_back(std::to_string(r.OptSignal));
        break;
      case Column::SignalRelation:
        cells.push_back(std::to_string(r.SignalRelation));
        break;
      case Column::AutoDialMem:
        cells.push_back(std::to_string(r.AutoDialMem));
        break;
      case Column::Whisper:
        cells.push_back(std::to_string(r.Whisper));
        break;
      case Column::TalkAround:
        cells.push_back(std::to_string(r.TalkAround));
        break;
      case Column::Reverse:
        cells.push_back(std::to_string(r.Reverse));
        break;
      case Column::RevTalkMode:
        cells.push_back(std::to_string(r.RevTalkMode));
        break;
      case Column::Spacing:
        cells.push_back(std::to_string(r.Spacing));
        break;
      default:
        cells.emplace_back();
        break;  // Comment and the digital-voice columns
    }
  }
  // One cell per requested column in the same order, so callers can find a cell by the column's
  // position in columns.
  return cells;
}

}  // namespace veltro::core
