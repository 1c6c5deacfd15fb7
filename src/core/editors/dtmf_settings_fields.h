#pragma once
// The rules of the DTMF settings window (FrmDTMF) that are more than a list
// lookup: which characters a code box takes, how a code is shown and stored,
// the millisecond lists, and what a change of the signalling mode or of an
// auto-dial memory does to the channels and to the windows that show them.
// veltro-cli set ... settings stores through the same functions.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/document/radio_document.h"
#include "core/editors/editor_views.h"
#include "core/editors/field_binding.h"
#include "core/editors/settings_setters.h"

namespace veltro::core {

inline constexpr int kDtmfCodeLength = 16;

// Every control of the window by page, in tab order: page 1 (text 18002)
// the encoder, page 2 (18003) the decoder, page 3 (18004) the sixteen
// auto-dial memories; then the hidden auto-answer list, whose value opening
// the window still normalises. The code boxes are Custom rows.
const BindingTable& DtmfBindings();

// The code boxes: Text1(0)..Text1(3) carry these codes, Text2(i) memory i + 1.
inline constexpr int kDtmfCodeBoxes = 4;
inline constexpr DtmfCode DtmfSet::*kDtmfBoxCodes[kDtmfCodeBoxes] = {&DtmfSet::BotCode, &DtmfSet::EotCode,
                                                                     &DtmfSet::StunCode, &DtmfSet::KillCode};

// What a stored choice does beyond the field (the window's AfterStore and
// the command line alike): the signalling rule.
void DtmfAfterStore(SettingsEdit& edit, const FieldBinding& row);

SetterList DtmfSetters();

// A printable character typed into a code box: the character the box keeps
// ("a".."d" become "A".."D"), or nullopt when the box refuses it.
std::optional<char> DtmfCodeChar(char typed);
// The text as a code box would hold it after typing it (upper-cased), or
// nullopt when it holds a character no code can hold or is too long.
std::optional<std::string> DtmfCodeText(std::string_view text);

// What a code box shows: the first CodeLen characters of the code; a stored
// length outside 0..16 shows an empty box (the radio treats it as empty).
std::string ShownDtmfCode(const DtmfCode& code);
// A box's text stored as a code: trailing blanks dropped, the length stored,
// the text padded with blanks to 16 characters.
void StoreDtmfCode(DtmfCode& code, std::string_view text);

// The four millisecond lists Combo1(0)..Combo1(3): the stored value counts
// 50 ms steps, the list shows milliseconds.
enum class DtmfTiming { Rate, FirstDigitTime, FirstDigitDelay, StarHashTime };
inline constexpr int kDtmfTimeUnitMs = 50;
// The millisecond entries a list offers ("50".."500" for the rate).
std::vector<int> DtmfTimingEntries(DtmfTiming list);
// The entry of exactly stored x 50 ms; -1 when the list has none, and the
// list then shows its first entry (FirstDigitTime 3 = 150 ms shows "0").
int DtmfTimingIndex(DtmfTiming list, int stored);
// The value an entry stores: its milliseconds / 50.
Int16 StoredDtmfTiming(DtmfTiming list, int index);
Int16& DtmfTimingField(DtmfSet& dtmf, DtmfTiming list);

// Which controls the stored modes leave enabled: the separator code only
// with signalling on, the (hidden) auto-answer list only with call alert 2.
struct DtmfEnables {
  bool Combo2_3 = false;  // MiddleCode
  bool Combo2_2 = false;  // AutoAnswer
};
DtmfEnables DtmfEnablesOf(const DtmfSet& dtmf);

// Stores the signalling mode, then brings every channel's ID code within the
// length the mode allows (ApplyIdCodeLimit); an open channel edit window
// shows its channel again when any channel changed. True when one did.
bool StoreDtmfSignalling(RadioDocument& doc, Int16 mode, EditorViews& views);

// Stores auto-dial memory 1..16 from a box's text; an open channel edit
// window then rebuilds its list of memories that hold a code, and an open
// alert window its list of identification memories.
void StoreAutoDial(RadioDocument& doc, int memory, std::string_view text, EditorViews& views);

}  // namespace veltro::core
