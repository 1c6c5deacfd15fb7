/*
 * Holds the scan window's rules on top of its binding table. The priority mode decides which of
 * the eight revert entries are offered and which controls are enabled. The table, built once by
 * MakeBindings, drives opening the window and the generic command-line setters, and ScanAfterStore
 * then adds the side effects of the work-mode and priority-mode lists. RevertCh is bound as a
 * custom control, so it gets its own setter that accepts only the full-list indexes the current
 * priority mode offers.
 */
#include "core/editors/scan_settings_fields.h"

#include <algorithm>

#include "core/editors/key_settings_fields.h"

namespace veltro::core {

namespace {

// Text ids handed to TextSource::Text; the list texts are built from them.
constexpr int kOff = 28030;
constexpr int kPriorityWord = 28002;
constexpr int kSelectedChannel = 28032;
constexpr int kTalkback = 28033;
constexpr int kLastCalled = 28034;
constexpr int kLastUsed = 28035;

// A mode outside its list shows the list's first entry: off.
int PriorityModeShown(int mode) {
  // Example: a stored mode of 7 is treated as 0, so it offers only the four revert entries that
  // need no priority channel.
  return mode >= 0 && mode < kPriorityModes ? mode : 0;
}

}  // namespace

std::vector<std::string> FullRevertList(const TextSource& texts) {
  const std::string priority = texts.Text(kPriorityWord);
  const std::string talkback = " + " + texts.Text(kTalkback);
  const std::string selected = texts.Text(kSelectedChannel);
  return {selected,
          selected + talkback,
          priority + "1",
          priority + "2",
          texts.Text(kLastCalled),
          texts.Text(kLastUsed),
          priority + "1" + talkback,
          priority + "2" + talkback};
}

std::vector<std::string> PriorityModeList(const TextSource& texts) {
  const std::string priority = texts.Text(kPriorityWord);
  return {texts.Text(kOff), priority + "1", priority + "2", priority + "1 + " + priority + "2"};
}

// The numbers are positions in FullRevertList. Modes 1 and 2 each add their own priority channel
// with and without talkback, and mode 3 adds both.
std::vector<int> OfferedRevertChannels(int priorityMode) {
  switch (PriorityModeShown(priorityMode)) {
    case 1:
      return {0, 1, 2, 4, 5, 6};
    case 2:
      return {0, 1, 3, 4, 5, 7};
    case 3:
      return {0, 1, 2, 3, 4, 5, 6, 7};
    default:
      return {0, 1, 4, 5};
  }
}

// Example: mode 2 with RevertCh 3 finds it at position 2 of {0,1,3,4,5,7}, while RevertCh 2 is not
// offered there and shows position 0.
int ShownRevertIndex(int priorityMode, int revertCh) {
  const std::vector<int> offered = OfferedRevertChannels(priorityMode);
  const auto found = std::find(offered.begin(), offered.end(), revertCh);
  return found == offered.end() ? 0 : static_cast<int>(found - offered.begin());
}

// Maps back through the shown position: RevertChFor(2, 2) gives offered[0] = 0, and RevertChFor(3,
// 6) keeps 6.
Byte RevertChFor(int priorityMode, int revertCh) {
  return static_cast<Byte>(
      OfferedRevertChannels(priorityMode)[static_cast<std::size_t>(ShownRevertIndex(priorityMode, revertCh))]);
}

ScanEnables ScanEnablesOf(const ScanSet& scan) {
  // Any work mode other than 1 leaves every control disabled, which is the default-initialised
  // struct.
  if (scan.ScanWorkMode != 1) return {};
  const int mode = PriorityModeShown(scan.PriorityMode);
  // Example: mode 3 enables both priority pairs, while mode 1 enables only Combo1_2 and Combo1_3.
  const bool first = mode == 1 || mode == 3;
  const bool second = mode == 2 || mode == 3;
  return {.Combo1_1 = true,
          .Combo1_2 = first,
          .Combo1_3 = first,
          .Combo1_4 = second,
          .Combo1_5 = second,
          .Combo1_6 = true,
          .Combo1_7 = true,
          .Combo1_8 = true,
          .Combo1_9 = true,
          .Combo1_10 = true,
          .Combo1_11 = true,
          .Check1 = true,
          .Check2 = true};
}

void StorePriorityMode(ScanSet& scan, Byte mode) {
  // The new mode is passed in rather than read from scan, so RevertCh is fitted to the new offer.
  // Example: moving from mode 3 to mode 1 turns RevertCh 7 into 0.
  scan.RevertCh = RevertChFor(mode, scan.RevertCh);
  scan.PriorityMode = mode;
}

void StoreScanWorkMode(RadioDocument& doc, Byte mode, EditorViews& views) {
  doc.RadioSettings.Scan.ScanWorkMode = mode;
  // Only mode 0 clears the keys; any other value returns once it is stored.
  if (mode != 0) return;
  ClearScanKeyFunctions(doc.RadioSettings.Keys);
  // The key window shows its lists again even when no key held the scan
  // function: it re-selects from the record, which changes nothing then.
  views.ReshowKeys();
}

}  // namespace veltro::core

namespace veltro::core {

namespace {

template <auto Member>
constexpr FieldRef Scan() {
  // Composes a reference through SettingsRecord::Scan to one ScanSet member.
  return FieldOf<&SettingsRecord::Scan, Member>();
}

// Combo1(i) is labelled by Label1(i) unless told otherwise.
FieldBinding List(std::string control, std::string field, int label, const char* labelDefault, EntrySource entries,
                  FieldRef ref) {
  // Example: "Combo1_6" gives "Label1_6"; a control without '_' makes find return npos, so npos +
  // 1 wraps to 0 and the whole name is appended. The "Scan." prefix is also the name the
  // command-line setter gets.
  std::string labelControl = "Label1_" + control.substr(control.find('_') + 1);
  return ListRow(std::move(control), "Scan." + field, label, labelDefault, std::move(labelControl), std::move(entries),
                 ref);
}

FieldBinding Offset(FieldBinding row, int offset) {
  // For index-mapped rows, EntryFor in the settings setters subtracts this offset from a requested
  // value before dividing by the factor.
  row.offset = offset;
  return row;
}

FieldBinding ChannelList(std::string control, std::string field, int label, const char* labelDefault,
                         std::string labelControl, FieldRef ref) {
  EntrySource channels;
  channels.kind = EntryKind::ChannelNumbers;
  FieldBinding row = List(std::move(control), std::move(field), label, labelDefault, channels, ref);
  row.labelControl = std::move(labelControl);
  // With the Number mapping a value selects the entry whose text is that number, so channel 12
  // selects the entry "12"; the label comes from the caller because these lists are not labelled
  // by their own Label1 index.
  row.mapping = Mapping::Number;
  return row;
}

FieldBinding Check(std::string control, std::string field, int text, const char* textDefault, FieldRef ref) {
  FieldBinding row = List(std::move(control), std::move(field), text, textDefault, {}, ref);
  row.kind = ControlKind::Check;
  row.mapping = Mapping::Check;
  // A check box carries its own text, so the Label1 name that List derived is dropped; the Check
  // mapping makes the setters accept only 0 or 1.
  row.labelControl.clear();
  return row;
}

ListEntries PriorityModes(const RadioDocument&, const TextSource& texts) {
  // Adapts PriorityModeList to the compute signature; the document is not needed because the
  // entries never change.
  return PriorityModeList(texts);
}

BindingTable MakeBindings() {
  EntrySource priorityModes;
  priorityModes.kind = EntryKind::Computed;
  priorityModes.compute = PriorityModes;
  EntrySource revert;
  revert.kind = EntryKind::Computed;
  revert.compute = RevertChannelList;
  // Its entries and their values follow the priority mode: the window builds
  // it (RevertChannelList, StoreRevertIndex).
  FieldBinding revertCh = List("Combo1_6", "RevertCh", 28005, "返回信道", revert, Scan<&ScanSet::RevertCh>());
  // A Custom row gets no generic setter (SettersFromBindings skips it), which is why ScanSetters
  // adds one for Scan.RevertCh.
  revertCh.kind = ControlKind::Custom;
  FieldBinding waitTime = Offset(
      List("Combo1_11", "ScanWaitTime", 28012, "等待时间", NumberEntries(60, 3825, 15), Scan<&ScanSet::ScanWaitTime>()),
      4);
  // Hidden rows also get no setter, so ScanWaitTime cannot be set from the command line.
  waitTime.shown = false;

  // The order of the rows is the window's tab order, with the hidden row last.
  return {
      List("Combo1_0", "ScanWorkMode", 28001, "扫描模式", TextEntries({28030, 28031}), Scan<&ScanSet::ScanWorkMode>()),
      List("Combo1_1", "PriorityMode", 28002, "优先信道", priorityModes, Scan<&ScanSet::PriorityMode>()),
      ChannelList("Combo1_3", "PriorityCh1", 28003, "优先信道1 组/信道", "Label1_2", Scan<&ScanSet::PriorityCh1>()),
      ChannelList("Combo1_5", "PriorityCh2", 28004, "优先信道2 组/信道", "Label1_4", Scan<&ScanSet::PriorityCh2>()),
      revertCh,
      Offset(List("Combo1_7", "ScanBackTimeA", 28006, "回扫时间A(秒)", NumberEntries(5, 50, 1, {}, 1),
                  Scan<&ScanSet::ScanBackTimeA>()),
             5),
      Offset(List("Combo1_8", "ScanBackTimeB", 28007, "回扫时间B(秒)", NumberEntries(5, 50, 1, {}, 1),
                  Scan<&ScanSet::ScanBackTimeB>()),
             5),
      Offset(List("Combo1_9", "RxResumeDelay", 28008, "扫描接收恢复延迟时间(秒)", NumberEntries(1, 50, 1, {}, 1),
                  Scan<&ScanSet::RxResumeDelay>()),
             1),
      Offset(List("Combo1_10", "TxResumeDelay", 28009, "扫描发射恢复延迟时间(秒)", NumberEntries(1, 50, 1, {}, 1),
                  Scan<&ScanSet::TxResumeDelay>()),
             1),
      Check("Check1", "ScanEnterTone", 28010, "扫描进入提示音", Scan<&ScanSet::ScanEnterTone>()),
      Check("Check2", "ScanExitTone", 28011, "扫描退出提示音", Scan<&ScanSet::ScanExitTone>()),
      waitTime,
  };
}

}  // namespace

ListEntries RevertChannelList(const RadioDocument& doc, const TextSource& texts) {
  const std::vector<std::string> full = FullRevertList(texts);
  ListEntries offered;
  // The priority mode is read from the document at call time, so the list must be rebuilt after
  // that mode changes. Example: mode 1 yields full[0], full[1], full[2], full[4], full[5] and
  // full[6].
  for (const int index : OfferedRevertChannels(doc.RadioSettings.Scan.PriorityMode)) {
    offered.push_back(full[static_cast<std::size_t>(index)]);
  }
  return offered;
}

void StoreRevertIndex(ScanSet& scan, int index) {
  const std::vector<int> offered = OfferedRevertChannels(scan.PriorityMode);
  // `index` is a position in the offered list, not in the full list: mode 2 with index 2 stores 3.
  // A position outside the list stores 0.
  scan.RevertCh = static_cast<Byte>(
      index >= 0 && index < static_cast<int>(offered.size()) ? offered[static_cast<std::size_t>(index)] : 0);
}

void ScanWriteBackOnOpen(RadioDocument& doc, const TextSource& texts) {
  WriteBackOnOpen(ScanBindings(), doc, texts);
  ScanSet& scan = doc.RadioSettings.Scan;
  // Runs after the generic pass, so RevertCh is fitted to the PriorityMode as that pass left it.
  scan.RevertCh = RevertChFor(scan.PriorityMode, scan.RevertCh);
}

const BindingTable& ScanBindings() {
  // Built once on first use, and it lives until the program ends; the setters capture references
  // to these rows, so they stay valid.
  static const BindingTable rows = MakeBindings();
  return rows;
}

void ScanAfterStore(SettingsEdit& edit, const FieldBinding& row) {
  ScanSet& scan = edit.doc.RadioSettings.Scan;
  // The stored value is re-applied through the Store functions only to trigger their side effects:
  // work mode 0 clears the keys, and a priority mode refits RevertCh to its own offer.
  if (row.control == "Combo1_0") StoreScanWorkMode(edit.doc, scan.ScanWorkMode, edit.views);
  if (row.control == "Combo1_1") StorePriorityMode(scan, scan.PriorityMode);
}

SetterList ScanSetters() {
  SetterList setters = SettersFromBindings(ScanBindings(), ScanAfterStore);
  setters.push_back({"Scan.RevertCh", 0, -1,
                     [](SettingsEdit& edit, int, std::string_view text) -> std::string {
                       ScanSet& scan = edit.doc.RadioSettings.Scan;
                       const std::vector<int> offered = OfferedRevertChannels(scan.PriorityMode);
                       // Compares the exact decimal text, so "+3" and "03" are refused even when 3
                       // is offered.
                       const auto found = std::find_if(offered.begin(), offered.end(),
                                                       [&](int index) { return text == std::to_string(index); });
                       if (found != offered.end()) {
                         scan.RevertCh = static_cast<Byte>(*found);
                         return {};
                       }
                       std::string accepted = "one of";
                       for (const int index : offered) accepted.append(" ").append(std::to_string(index));
                       // Example: "one of 0 1 3 4 5 7 (what PriorityMode 2 offers)"; the field is
                       // left unchanged.
                       return accepted + " (what PriorityMode " + std::to_string(scan.PriorityMode) + " offers)";
                     },
                     [](const RadioDocument& doc, int) { return std::to_string(doc.RadioSettings.Scan.RevertCh); }});
  return setters;
}

}  // namespace veltro::core
