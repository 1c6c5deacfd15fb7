/*
 * Converts between what the DTMF window's controls show and what DtmfSet stores. Code boxes hold
 * up to 16 of the characters 0-9, A-D, * and #. The four timing lists show milliseconds while the
 * record counts 50 ms steps. The binding table describes every control once and the generic
 * setters are built from it; DtmfSetters adds setters for the code boxes and auto-dial memories,
 * which are Custom rows. Changes that affect other windows go through StoreDtmfSignalling and
 * StoreAutoDial, which pass the change to the open views through EditorViews.
 */
#include "core/editors/dtmf_settings_fields.h"

#include <algorithm>

#include "core/document/id_code_limit.h"

namespace veltro::core {

std::optional<char> DtmfCodeChar(char typed) {
  // Lower-case a..d are accepted and upper-cased; every other character outside the code set is
  // refused.
  if (typed >= 'a' && typed <= 'd') return static_cast<char>(typed - 'a' + 'A');
  if ((typed >= '0' && typed <= '9') || (typed >= 'A' && typed <= 'D') || typed == '*' || typed == '#') return typed;
  return std::nullopt;
}

std::optional<std::string> DtmfCodeText(std::string_view text) {
  // The length is checked before any character, so 17 characters fail even when each one is valid;
  // an empty text passes as an empty code.
  if (text.size() > kDtmfCodeLength) return std::nullopt;
  std::string code;
  for (const char c : text) {
    const auto kept = DtmfCodeChar(c);
    // One refused character rejects the whole text; nothing is dropped silently.
    if (!kept) return std::nullopt;
    code += *kept;
  }
  return code;
}

std::string ShownDtmfCode(const DtmfCode& code) {
  // A negative or oversized CodeLen shows an empty box instead of taking more than 16 characters.
  if (code.CodeLen < 0 || code.CodeLen > kDtmfCodeLength) return "";
  return std::string(code.Digits.raw().substr(0, static_cast<std::size_t>(code.CodeLen)));
}

void StoreDtmfCode(DtmfCode& code, std::string_view text) {
  // The text is cut to 16 characters before CutText, so the stored CodeLen, which is the length
  // after CutText, never exceeds 16.
  const std::string cut = CutText(text.substr(0, std::min<std::size_t>(text.size(), kDtmfCodeLength)));
  code.CodeLen = static_cast<Int16>(cut.size());
  code.Digits.Set(cut);
}

std::vector<int> DtmfTimingEntries(DtmfTiming list) {
  const auto steps = [](int first, int last) {
    std::vector<int> ms;
    for (int v = first; v <= last; v += 100) ms.push_back(v);
    return ms;
  };
  // Rate runs from 50 to 500 in 50 ms steps (10 entries). FirstDigitTime runs from 0 to 1000 (11
  // entries) and FirstDigitDelay from 100 to 2500 (25 entries), both in 100 ms steps. StarHashTime
  // has four fixed values.
  switch (list) {
    case DtmfTiming::Rate: {
      std::vector<int> ms;
      for (int v = 50; v <= 500; v += 50) ms.push_back(v);
      return ms;
    }
    case DtmfTiming::FirstDigitTime:
      return steps(0, 1000);
    case DtmfTiming::FirstDigitDelay:
      return steps(100, 2500);
    case DtmfTiming::StarHashTime:
      return {0, 100, 500, 1000};
  }
  return {};
}

int DtmfTimingIndex(DtmfTiming list, int stored) {
  const std::vector<int> entries = DtmfTimingEntries(list);
  // The stored value is scaled to milliseconds and must match an entry exactly. Rate 3 gives 150
  // ms, which is index 2. FirstDigitTime 7 gives 350 ms, which the list lacks, so the result is
  // -1.
  const auto found = std::find(entries.begin(), entries.end(), stored * kDtmfTimeUnitMs);
  return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

Int16 StoredDtmfTiming(DtmfTiming list, int index) {
  const std::vector<int> entries = DtmfTimingEntries(list);
  // An index outside the list stores the first entry: FirstDigitTime index -1 stores 0, and
  // FirstDigitDelay index 4 stores 500 / 50 = 10.
  if (index < 0 || index >= static_cast<int>(entries.size())) index = 0;
  return static_cast<Int16>(entries[static_cast<std::size_t>(index)] / kDtmfTimeUnitMs);
}

Int16& DtmfTimingField(DtmfSet& dtmf, DtmfTiming list) {
  switch (list) {
    case DtmfTiming::Rate:
      return dtmf.DtmfRate;
    case DtmfTiming::FirstDigitTime:
      return dtmf.FirstDigitTime;
    case DtmfTiming::FirstDigitDelay:
      return dtmf.FirstDigitDelay;
    case DtmfTiming::StarHashTime:
      break;
  }
  // StarHashTime and any value outside the enumeration both end up here.
  return dtmf.StarHashTime;
}

DtmfEnables DtmfEnablesOf(const DtmfSet& dtmf) {
  return {.Combo2_3 = dtmf.DtmfSignalling == 1, .Combo2_2 = dtmf.CallAlert == 2};
}

bool StoreDtmfSignalling(RadioDocument& doc, Int16 mode, EditorViews& views) {
  doc.RadioSettings.Dtmf.DtmfSignalling = mode;
  // The mode is stored before ApplyIdCodeLimit, because that call reads it to decide how long ID
  // codes may be.
  const bool changed = ApplyIdCodeLimit(doc);
  // The grid is refreshed only when some channel's code changed and an edit window is open.
  if (changed && views.EditOpen()) views.SetGridEditData(false);
  return changed;
}

void StoreAutoDial(RadioDocument& doc, int memory, std::string_view text, EditorViews& views) {
  // A memory outside 1..kAutoDialMemories is ignored, and no view is refreshed.
  if (memory < 1 || memory > kAutoDialMemories) return;
  StoreDtmfCode(doc.RadioSettings.Dtmf.AutoDial[static_cast<std::size_t>(memory - 1)], text);
  // Both lists offer only memories whose CodeLen is above zero, so storing or clearing a code here
  // can add an entry to either list or remove one.
  views.RefillAutoDialList();
  views.ReshowAlertMemories();
}

}  // namespace veltro::core

namespace veltro::core {

namespace {

constexpr int kPageEncode = 18002;
constexpr int kPageDecode = 18003;
constexpr int kPageMemories = 18004;
// Off text of the DKey list. kOff is the off text of the group code and auto-reset lists, and text
// 18043 is also the first CallAlert entry.
constexpr int kOffDKey = 18040;
constexpr int kOff = 18043;
// A label with no language text behind it shows its default caption.
constexpr int kNumberedLabel = -1;

template <auto Member>
constexpr FieldRef Dtmf() {
  return FieldOf<&SettingsRecord::Dtmf, Member>();
}

// Combo1(i) is labelled by Label1(i), Combo2(i) by Label2(i).
FieldBinding List(std::string control, std::string field, int label, const char* labelDefault, EntrySource entries,
                  FieldRef ref, int page) {
  // The label name takes the control's suffix after "Combo": "Combo1_4" gives "Label1_4".
  std::string labelControl = "Label" + control.substr(5);
  FieldBinding row = ListRow(std::move(control), "Dtmf." + field, label, labelDefault, std::move(labelControl),
                             std::move(entries), ref);
  row.page = page;
  return row;
}

// The list is a template argument so the capture-free lambdas below can use it.
template <DtmfTiming list>
FieldBinding Timing(std::string control, std::string field, int label, const char* labelDefault, FieldRef ref) {
  EntrySource entries;
  entries.kind = EntryKind::Computed;
  entries.compute = [](const RadioDocument&, const TextSource&) {
    ListEntries texts;
    for (const int ms : DtmfTimingEntries(list)) texts.push_back(std::to_string(ms));
    return texts;
  };
  FieldBinding row = List(std::move(control), std::move(field), label, labelDefault, entries, ref, kPageEncode);
  row.mapping = Mapping::Custom;
  // The custom mapping converts between list position and stored 50 ms units through the two
  // functions above, instead of storing the position itself.
  row.toIndex = [](int value) { return DtmfTimingIndex(list, value); };
  row.toValue = [](int index) -> int { return StoredDtmfTiming(list, index); };
  return row;
}

// "off" (text number), then "1s" .. "<last>s".
template <int offText, int last>
EntrySource Seconds() {
  // Position 0 is the off text and position n reads "ns": Seconds<kOffDKey, 16> gives 17 entries.
  EntrySource entries;
  entries.kind = EntryKind::Computed;
  entries.compute = [](const RadioDocument&, const TextSource& texts) {
    ListEntries list{texts.Text(offText)};
    for (int s = 1; s <= last; ++s) list.push_back(std::to_string(s) + "s");
    return list;
  };
  return entries;
}

EntrySource Digits(bool withOff) {
  EntrySource entries;
  entries.kind = EntryKind::Computed;
  // With off, the list has the off text followed by A-D, * and # (7 entries). Without it, the list
  // has all 16 code characters and no off entry.
  entries.compute =
      withOff ? [](const RadioDocument&,
                   const TextSource& texts) { return ListEntries{texts.Text(kOff), "A", "B", "C", "D", "*", "#"}; }
              : [](const RadioDocument&, const TextSource&) {
                  return ListEntries{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "*", "#"};
                };
  return entries;
}

FieldBinding CodeBox(std::string control, std::string field, int label, const char* labelDefault,
                     std::string labelControl, int page) {
  FieldBinding row;
  // Custom rows get no entries and no field reference here; their values are read and stored by
  // the setters in DtmfSetters.
  row.kind = ControlKind::Custom;
  row.control = std::move(control);
  row.field = std::move(field);
  row.label = label;
  row.labelDefault = labelDefault;
  row.labelControl = std::move(labelControl);
  row.page = page;
  return row;
}

BindingTable MakeBindings() {
  FieldBinding sideTone;
  sideTone.kind = ControlKind::Check;
  sideTone.mapping = Mapping::Check;
  sideTone.control = "Check1";
  sideTone.field = "Dtmf.SideTone";
  sideTone.label = 18030;
  sideTone.labelDefault = "DTMF侧音";
  sideTone.ref = Dtmf<&DtmfSet::SideTone>();
  sideTone.page = kPageEncode;

  FieldBinding autoAnswer = List("Combo2_2", "AutoAnswer", 18012, "自动应答", TextEntries({18046, 18047, 18048}),
                                 Dtmf<&DtmfSet::AutoAnswer>(), kPageDecode);
  autoAnswer.shown = false;

  BindingTable rows = {
      Timing<DtmfTiming::Rate>("Combo1_0", "DtmfRate", 18005, "双音多频速率(ms)", Dtmf<&DtmfSet::DtmfRate>()),
      Timing<DtmfTiming::FirstDigitTime>("Combo1_1", "FirstDigitTime", 18006, "首位数码时间(ms)",
                                         Dtmf<&DtmfSet::FirstDigitTime>()),
      Timing<DtmfTiming::FirstDigitDelay>("Combo1_2", "FirstDigitDelay", 18007, "首位数码延迟时间(ms)",
                                          Dtmf<&DtmfSet::FirstDigitDelay>()),
      Timing<DtmfTiming::StarHashTime>("Combo1_3", "StarHashTime", 18008, "*和#音(ms)", Dtmf<&DtmfSet::StarHashTime>()),
      List("Combo1_4", "DKey", 18009, "D键设定", Seconds<kOffDKey, 16>(), Dtmf<&DtmfSet::DKey>(), kPageEncode),
      sideTone,
      CodeBox("Text1_0", "Dtmf.BotCode", 18016, "PTT ID 发射开始(BOT)", "Label3_0", kPageEncode),
      CodeBox("Text1_1", "Dtmf.EotCode", 18017, "PTT ID 发射结束(EOT)", "Label3_1", kPageEncode),

      List("Combo2_0", "DtmfSignalling", 18010, "DTMF信令", TextEntries({18041, 18042}),
           Dtmf<&DtmfSet::DtmfSignalling>(), kPageDecode),
      List("Combo2_3", "MiddleCode", 18013, "中间代码", Digits(false), Dtmf<&DtmfSet::MiddleCode>(), kPageDecode),
      List("Combo2_4", "GroupCode", 18014, "组代码", Digits(true), Dtmf<&DtmfSet::GroupCode>(), kPageDecode),
      List("Combo2_5", "AutoResetTime", 18015, "自动复位定时器", Seconds<kOff, 15>(), Dtmf<&DtmfSet::AutoResetTime>(),
           kPageDecode),
      CodeBox("Text1_2", "Dtmf.StunCode", 18018, "遥晕", "Label3_2", kPageDecode),
      CodeBox("Text1_3", "Dtmf.KillCode", 18019, "遥弊", "Label3_3", kPageDecode),
      List("Combo2_1", "CallAlert", 18011, "呼叫提示/自动应答", TextEntries({18043, 18044, 18045}),
           Dtmf<&DtmfSet::CallAlert>(), kPageDecode),
  };
  // The memories are headed by their numbers, not by a language text.
  for (int i = 0; i < kAutoDialMemories; ++i) {
    const std::string n = std::to_string(i);
    // Memory i + 1 is box Text2_i with label Label4_i: i = 0 gives Text2_0, field Dtmf.AutoDial[1]
    // and caption "1".
    FieldBinding memory = CodeBox("Text2_" + n, "Dtmf.AutoDial[" + std::to_string(i + 1) + "]", kNumberedLabel,
                                  std::to_string(i + 1).c_str(), "Label4_" + n, kPageMemories);
    // Memories 1..8 go in column 0 and memories 9..16 in column 1.
    memory.column = i / 8;
    rows.push_back(memory);
  }
  // The hidden auto-answer row is appended last, after the sixteen memories.
  rows.push_back(autoAnswer);
  return rows;
}

bool IsSignalling(const FieldBinding& row) {
  return row.control == "Combo2_0";
}

constexpr const char* kCodeCharacters = "up to 16 of the characters 0-9, A-D, * and #";

}  // namespace

const BindingTable& DtmfBindings() {
  static const BindingTable rows = MakeBindings();
  return rows;
}

void DtmfAfterStore(SettingsEdit& edit, const FieldBinding& row) {
  // Stores again the value the generic setter just wrote, so the channel ID-code limit and the
  // view refresh follow from it.
  if (IsSignalling(row)) StoreDtmfSignalling(edit.doc, edit.doc.RadioSettings.Dtmf.DtmfSignalling, edit.views);
}

SetterList DtmfSetters() {
  SetterList setters = SettersFromBindings(DtmfBindings(), DtmfAfterStore);
  // The order matches kDtmfBoxCodes, so box i names and stores the same code.
  const char* const names[kDtmfCodeBoxes] = {"Dtmf.BotCode", "Dtmf.EotCode", "Dtmf.StunCode", "Dtmf.KillCode"};
  for (int box = 0; box < kDtmfCodeBoxes; ++box) {
    setters.push_back(
        {names[box], 0, -1,
         [box](SettingsEdit& edit, int, std::string_view text) -> std::string {
           const auto kept = DtmfCodeText(text);
           // A refused text leaves the code untouched and returns the accepted form as the error.
           if (!kept) return kCodeCharacters;
           StoreDtmfCode(edit.doc.RadioSettings.Dtmf.*kDtmfBoxCodes[box], *kept);
           return {};
         },
         [box](const RadioDocument& doc, int) { return ShownDtmfCode(doc.RadioSettings.Dtmf.*kDtmfBoxCodes[box]); }});
  }
  // This entry carries the range 1..kAutoDialMemories, the memory numbers that its setter and
  // getter receive.
  setters.push_back({"Dtmf.AutoDial", 1, kAutoDialMemories,
                     [](SettingsEdit& edit, int memory, std::string_view text) -> std::string {
                       const auto kept = DtmfCodeText(text);
                       if (!kept) return kCodeCharacters;
                       // The store goes through StoreAutoDial so the channel edit and alert
                       // windows rebuild their memory lists. The text is already upper-cased, so
                       // "ab" is stored as "AB".
                       StoreAutoDial(edit.doc, memory, *kept, edit.views);
                       return {};
                     },
                     [](const RadioDocument& doc, int memory) {
                       return ShownDtmfCode(doc.RadioSettings.Dtmf.AutoDial[static_cast<std::size_t>(memory - 1)]);
                     }});
  return setters;
}

}  // namespace veltro::core
