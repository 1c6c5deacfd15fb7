/*
 * Maps each NoteKind to a language text number and an English template with %1 and %2 slots, and
 * fills a template with a note's two values. NoteText and NoteTextId both go through WordingOf, so
 * the English wording and the number of the translated template come from the same table row.
 */
#include "core/interchange/import_notes.h"

namespace veltro::core {

namespace {

struct NoteWording {
  NoteKind kind;
  int textId;
  const char* english;
};

// Text numbers 34100.. of the language files hold the same wording.
constexpr NoteWording kWordings[] = {
    {NoteKind::NameCut, 34100, "name cut to 6 letters (%1)"},
    {NoteKind::NameChanged, 34101, "name \"%1\" stored as \"%2\""},
    {NoteKind::FrequencyMoved, 34102, "%1 moved to %2"},
    {NoteKind::OffsetMoved, 34103, "offset %1 moved to %2"},
    {NoteKind::DtcsDiffers, 34104, "DtcsCode %1 used, RxDtcsCode %2 differs"},
    {NoteKind::PowerNearest, 34105, "power %1 stored as %2"},
    {NoteKind::ValueIgnored, 34106, "%1 \"%2\" ignored"},
    {NoteKind::BadLocation, 34107, "Location \"%1\" is not a channel number"},
    {NoteKind::LocationZero, 34108, "Location 0: channels are numbered 1 to 128"},
    {NoteKind::LocationPast, 34109, "Location %1 is past channel 128"},
    {NoteKind::LocationTwice, 34110, "Location %1 was already given on line %2"},
    {NoteKind::NoFrequency, 34111, "no frequency"},
    {NoteKind::BadValue, 34112, "%1 \"%2\" is not a valid value"},
    {NoteKind::OutOfBand, 34113, "%1 is outside the band %2"},
    {NoteKind::TxOutOfBand, 34114, "transmit frequency %1 is outside the band %2"},
    {NoteKind::ModeNotSupported, 34115, "mode %1 is not available on this radio"},
    {NoteKind::ToneModeNotSupported, 34116, "tone mode %1 is not available on this radio"},
    {NoteKind::NotATone, 34117, "%1 %2 is not a tone of this radio"},
};

const NoteWording& WordingOf(NoteKind kind) {
  for (const auto& wording : kWordings) {
    if (wording.kind == kind) return wording;
  }
  // A kind missing from the table gets the first row's wording and text number.
  return kWordings[0];
}

}  // namespace

bool IsRejection(NoteKind kind) {
  // Relies on the enum order: BadLocation and every kind declared after it reject the row, while
  // the kinds before it only adjust it.
  return kind >= NoteKind::BadLocation;
}

int NoteTextId(NoteKind kind) {
  return WordingOf(kind).textId;
}

std::string FillNote(std::string_view pattern, const ImportNote& note) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Only %1 and %2 are replaced; any other % (or a % at the end) is copied as written. "%1 moved
    // to %2" with a "446.00300" and b "446.00000" gives "446.00300 moved to 446.00000".
    if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
      out += pattern[i + 1] == '1' ? note.a : note.b;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

std::string NoteText(const ImportNote& note) {
  return FillNote(WordingOf(note.kind).english, note);
}

}  // namespace veltro::core
