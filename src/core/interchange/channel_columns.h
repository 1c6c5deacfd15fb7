#pragma once
// The channel list columns: the 21 that channel-list programs share, in the
// order we write them, and our own extra columns for the fields that have no
// column there (written only when asked for, because other programs warn
// about every column they do not know).
#include <string>
#include <vector>

#include "core/document/radio_document.h"

namespace veltro::core {

enum class Column {
  Location,
  Name,
  Frequency,
  Duplex,
  Offset,
  Tone,
  rToneFreq,
  cToneFreq,
  DtcsCode,
  DtcsPolarity,
  RxDtcsCode,
  CrossMode,
  Mode,
  TStep,
  Skip,
  Power,
  Comment,
  URCALL,
  RPT1CALL,
  RPT2CALL,
  DVCODE,
  // ours
  BusyLock,
  PttId,
  Scramble,
  Compander,
  OptSignal,
  SignalRelation,
  IdCode,
  AutoDialMem,
  Whisper,
  TalkAround,
  Reverse,
  RevTalkMode,
  Spacing,
  ShiftDir,
};
inline constexpr int kStandardColumnCount = 21;
inline constexpr int kAllColumnCount = 35;

const char* ColumnName(Column column);
std::vector<Column> ExportColumns(bool allFields);
std::vector<std::string> ColumnNames(const std::vector<Column>& columns);

// The field code (SetChannelValue) an extra column stores, or 0.
int ExtraColumnField(Column column);

// Nominal watts of the power levels Low, Mid, High.
inline constexpr const char* kPowerWatts[3] = {"0.5W", "2.0W", "5.0W"};

// The cells of one used channel in the given columns. Frequencies are exact
// ("446.006250"), tones one decimal, DCS codes three octal digits.
std::vector<std::string> ChannelCells(const ChannelRecord& record, const std::vector<Column>& columns);

}  // namespace veltro::core
