#pragma once
// What an import says about one row: why it was rejected or what was changed
// on the way in. A note is a kind plus the values it names, so each window
// can word it in its own language; NoteText gives the English wording.
#include <string>
#include <vector>

namespace veltro::core {

enum class NoteKind {
  // adjusted: the row was stored with this change
  NameCut,         // a: the name as stored
  NameChanged,     // a: name in the file, b: as stored (letters the radio cannot show)
  FrequencyMoved,  // a: frequency in the file, b: as stored (band raster)
  OffsetMoved,     // a: offset in the file, b: as stored
  DtcsDiffers,     // a: DtcsCode used, b: RxDtcsCode
  PowerNearest,    // a: power in the file, b: power level stored
  ValueIgnored,    // a: column, b: value (the default was kept)
  // rejected: nothing of the row was stored
  BadLocation,           // a: the Location cell
  LocationZero,          //
  LocationPast,          // a: the location
  LocationTwice,         // a: the location, b: line of the first row
  NoFrequency,           //
  BadValue,              // a: column, b: value
  OutOfBand,             // a: frequency, b: band text
  TxOutOfBand,           // a: transmit frequency, b: band text
  ModeNotSupported,      // a: mode
  ToneModeNotSupported,  // a: tone mode
  NotATone,              // a: column, b: value
};

struct ImportNote {
  NoteKind kind;
  std::string a;
  std::string b;
  bool operator==(const ImportNote&) const = default;
};

bool IsRejection(NoteKind kind);

// The English wording, e.g. "446.00300 moved to 446.00000".
std::string NoteText(const ImportNote& note);

// The note's wording from a template with %1 and %2 (a language text).
std::string FillNote(std::string_view pattern, const ImportNote& note);

// The language text number of each note's template (English wording = NoteText).
int NoteTextId(NoteKind kind);

}  // namespace veltro::core
