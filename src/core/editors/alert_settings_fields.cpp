/*
 * Works out which DTMF auto-dial memories the alarm identification list offers, keeps
 * AlarmIdMemory in step with that list, and decides which alert controls the alarm type and
 * channel selection leave enabled. OfferedAlarmIdMemories is the single source for the memory
 * list. The entry texts, the shown position, the stored memory and the command-line setter all
 * derive from it, so a change of AlarmIdType or of an auto-dial code moves them together. The
 * binding table is built once and shared. Opening the window runs the generic write-back and then
 * derives the memory again, and storing the ID type does the same.
 */
#include "core/editors/alert_settings_fields.h"

#include <algorithm>

namespace veltro::core {

namespace {
// Number of alarm type entries (texts 27030..27033); a stored type at or above it is treated like
// type 0.
constexpr int kAlarmTypes = 4;
// Number of channel selection entries (texts 27034, 27035); a selection at or above it is treated
// like selection 0.
constexpr int kChannelSelections = 2;
}  // namespace

std::vector<int> OfferedAlarmIdMemories(const RadioDocument& doc) {
  const SettingsRecord& settings = doc.RadioSettings;
  std::vector<int> memories;
  // Any other ID type offers nothing, so the list is empty and the memory derived from it is 0.
  if (settings.Alert.AlarmIdType != 1) return memories;
  for (int memory = 1; memory <= kAutoDialMemories; ++memory) {
    // Memory m is held at AutoDial[m - 1]; a CodeLen of zero or below counts as no code.
    if (settings.Dtmf.AutoDial[static_cast<std::size_t>(memory - 1)].CodeLen > 0) memories.push_back(memory);
  }
  return memories;
}

std::vector<std::string> AlarmIdMemoryList(const RadioDocument& doc) {
  std::vector<std::string> entries;
  for (const int memory : OfferedAlarmIdMemories(doc))
    entries.push_back(std::string("M").append(std::to_string(memory)));
  return entries;
}

std::optional<int> AlarmIdMemoryOf(const std::string& entry) {
  // Only "M" followed by one or two digits gets through: "M01" passes as 1, while "M0", "M17" and
  // "Mx" give nullopt.
  if (entry.size() < 2 || entry.size() > 3 || entry[0] != 'M') return std::nullopt;
  int memory = 0;
  for (std::size_t i = 1; i < entry.size(); ++i) {
    if (entry[i] < '0' || entry[i] > '9') return std::nullopt;
    memory = memory * 10 + (entry[i] - '0');
  }
  if (memory < 1 || memory > kAutoDialMemories) return std::nullopt;
  return memory;
}

std::optional<int> ShownAlarmIdIndex(const RadioDocument& doc) {
  const std::vector<int> offered = OfferedAlarmIdMemories(doc);
  if (offered.empty()) return std::nullopt;
  const auto found = std::find(offered.begin(), offered.end(), doc.RadioSettings.Alert.AlarmIdMemory);
  // A stored memory that is not offered falls back to the first entry. With offered {2, 5}, memory
  // 5 gives 1 and memory 3 gives 0.
  return found == offered.end() ? 0 : static_cast<int>(found - offered.begin());
}

Byte AlarmIdMemoryFor(const RadioDocument& doc) {
  const auto shown = ShownAlarmIdIndex(doc);
  if (!shown) return 0;
  // The index is 0 or a real position in the same list, so this lookup stays in range; offered {2,
  // 5} with memory 3 gives 2.
  return static_cast<Byte>(OfferedAlarmIdMemories(doc)[static_cast<std::size_t>(*shown)]);
}

void StoreAlarmIdType(RadioDocument& doc, Byte type) {
  doc.RadioSettings.Alert.AlarmIdType = type;
  // The type is stored first because the memory is taken from the offered list, and that list
  // depends on the new type.
  doc.RadioSettings.Alert.AlarmIdMemory = AlarmIdMemoryFor(doc);
}

void StoreAlarmIdMemory(RadioDocument& doc, int memory) {
  const std::vector<int> offered = OfferedAlarmIdMemories(doc);
  const bool ok = std::find(offered.begin(), offered.end(), memory) != offered.end();
  // Unlike AlarmIdMemoryFor, a memory that is not offered becomes 0 rather than the first entry.
  doc.RadioSettings.Alert.AlarmIdMemory = static_cast<Byte>(ok ? memory : 0);
}

AlertEnables AlertEnablesOf(const AlertSet& alert) {
  // A mode outside its list shows the first entry, and so does its rule.
  const bool localOnly = alert.AlarmType == 0 || alert.AlarmType >= kAlarmTypes;
  const bool emergencyChannel = alert.AlarmChSel == 0 || alert.AlarmChSel >= kChannelSelections;
  // Type 0 enables only AlarmTime. Any other type enables the ID type, ID memory, transmit and
  // receive time lists instead. Channel selection 0 enables Combo1_7 and the channel list.
  return {.Combo1_1 = !localOnly,
          .Combo1_2 = !localOnly,
          .Combo1_3 = localOnly,
          .Combo1_4 = !localOnly,
          .Combo1_5 = !localOnly,
          .Combo1_7 = emergencyChannel,
          .Combo1_8 = emergencyChannel};
}

}  // namespace veltro::core

namespace veltro::core {

namespace {

template <auto Member>
constexpr FieldRef Alert() {
  return FieldOf<&SettingsRecord::Alert, Member>();
}

// Combo1(i) is labelled by Label1(i), whose text is 27001 + i.
FieldBinding List(int i, std::string field, const char* labelDefault, EntrySource entries, FieldRef ref,
                  int offset = 0) {
  // Control, label control and text all come from i: i = 3 gives Combo1_3, Label1_3 and text
  // 27004.
  FieldBinding row = ListRow("Combo1_" + std::to_string(i), "Alert." + field, 27001 + i, labelDefault,
                             "Label1_" + std::to_string(i), std::move(entries), ref);
  row.offset = offset;
  return row;
}

ListEntries AlarmIdMemories(const RadioDocument& doc, const TextSource&) {
  return AlarmIdMemoryList(doc);
}

BindingTable MakeBindings() {
  EntrySource memories;
  memories.kind = EntryKind::Computed;
  memories.compute = AlarmIdMemories;
  // Its entries and their values follow the auto-dial codes: the window
  // builds it (AlarmIdMemoryList, ShownAlarmIdIndex, StoreAlarmIdMemory).
  FieldBinding memory = List(2, "AlarmIdMemory", "紧急识别码组数", memories, Alert<&AlertSet::AlarmIdMemory>());
  memory.kind = ControlKind::Custom;
  EntrySource channels;
  channels.kind = EntryKind::ChannelNumbers;
  FieldBinding channel = List(8, "AlarmCh", "紧急信道", channels, Alert<&AlertSet::AlarmCh>());
  channel.mapping = Mapping::Number;

  return {
      List(0, "AlarmType", "紧急报警", TextEntries({27030, 27031, 27032, 27033}), Alert<&AlertSet::AlarmType>()),
      List(1, "AlarmIdType", "紧急识别码类型选择", TextEntries({27037, 27038}), Alert<&AlertSet::AlarmIdType>()),
      memory,
      List(3, "AlarmTime", "报警时间(秒)", NumberEntries(1, 255), Alert<&AlertSet::AlarmTime>(), 1),
      List(4, "AlarmTxTime", "发射时间(秒)", NumberEntries(1, 255), Alert<&AlertSet::AlarmTxTime>(), 1),
      List(5, "AlarmRxTime", "接收时间(秒)", NumberEntries(1, 255), Alert<&AlertSet::AlarmRxTime>(), 1),
      List(6, "AlarmChSel", "信道选择", TextEntries({27034, 27035}), Alert<&AlertSet::AlarmChSel>()),
      channel,
      List(9, "AlarmCycles", "周期", NumberEntries(1, 255, 1, {27036}), Alert<&AlertSet::AlarmCycles>()),
  };
}

}  // namespace

const BindingTable& AlertBindings() {
  // Built on the first call and reused after that, so every caller sees the same rows.
  static const BindingTable rows = MakeBindings();
  return rows;
}

void AlertWriteBackOnOpen(RadioDocument& doc, const TextSource& texts) {
  WriteBackOnOpen(AlertBindings(), doc, texts);
  // This runs after the generic write-back so the memory is derived from the AlarmIdType and codes
  // as write-back left them.
  doc.RadioSettings.Alert.AlarmIdMemory = AlarmIdMemoryFor(doc);
}

void AlertAfterStore(SettingsEdit& edit, const FieldBinding& row) {
  // Combo1_1 is the AlarmIdType row; storing the type again makes the memory follow the new list.
  if (row.control == "Combo1_1") StoreAlarmIdType(edit.doc, edit.doc.RadioSettings.Alert.AlarmIdType);
}

SetterList AlertSetters() {
  SetterList setters = SettersFromBindings(AlertBindings(), AlertAfterStore);
  setters.push_back(
      {"Alert.AlarmIdMemory", 0, -1,
       [](SettingsEdit& edit, int, std::string_view text) -> std::string {
         // The setter takes the bare memory number ("5"), not the list entry text ("M5").
         const std::vector<int> offered = OfferedAlarmIdMemories(edit.doc);
         for (const int memory : offered) {
           if (text == std::to_string(memory)) {
             StoreAlarmIdMemory(edit.doc, memory);
             return {};
           }
         }
         // When nothing is offered, only "0" is accepted, which is also what StoreAlarmIdMemory
         // would store.
         if (offered.empty()) {
           if (text == "0") {
             edit.doc.RadioSettings.Alert.AlarmIdMemory = 0;
             return {};
           }
           return "only 0 while AlarmIdType is not 1 or no auto-dial memory holds a code";
         }
         // The accepted numbers are returned as the error, e.g. offered {2, 5} gives "one of 2 5
         // (...)"; an empty return means the value was stored.
         std::string accepted = "one of";
         for (const int memory : offered) accepted.append(" ").append(std::to_string(memory));
         return accepted + " (the auto-dial memories that hold a code)";
       },
       [](const RadioDocument& doc, int) { return std::to_string(doc.RadioSettings.Alert.AlarmIdMemory); }});
  return setters;
}

}  // namespace veltro::core
