/*
 * Builds the optional-features window's binding table and the rules that follow a store or an
 * open. MakeBindings lists the shown rows in tab order, then hidden rows that take part only in
 * write-back. OptFeatWriteBackOnOpen runs the generic write-back, clears the channel lock outside
 * display mode 1 and resets each work mode whose channel list is disabled. OptFeatReshowChannels
 * redoes only the channel lists after channels change. The power-on text is a custom control
 * edited box by box, and it gets its own command-line setter after those built from the table.
 */
#include "core/editors/optional_features_fields.h"

#include <algorithm>

#include "core/channels/channel_refs.h"

namespace veltro::core {

namespace {

constexpr int kOff = 16046;

// A shorthand for a field of the OptFeat record, reached through FieldOf.
template <auto Member>
constexpr FieldRef Opt() {
  return FieldOf<&SettingsRecord::OptFeat, Member>();
}

// The field name takes the "OptFeat." prefix and the label takes the text after the first
// underscore. "Combo1_19" with "Tot" becomes field "OptFeat.Tot", labelled by "Label1_19".
FieldBinding List(std::string control, std::string field, int label, const char* labelDefault, EntrySource entries,
                  FieldRef ref, int column) {
  // Combo1(i) is labelled by Label1(i).
  std::string labelControl = "Label1_" + control.substr(control.find('_') + 1);
  FieldBinding row = ListRow(std::move(control), "OptFeat." + field, label, labelDefault, std::move(labelControl),
                             std::move(entries), ref);
  row.column = column;
  return row;
}

// With Number mapping, the stored value is the entry's text rather than its position. That suits
// lists whose entries are channel numbers.
FieldBinding ByNumber(FieldBinding row) {
  row.mapping = Mapping::Number;
  return row;
}

// Reuses List for the field prefix, label name and column, with an empty entry source. "Check1_0"
// thus gets the label control name "Label1_0".
FieldBinding Check(std::string control, std::string field, int text, const char* textDefault, FieldRef ref,
                   int column) {
  FieldBinding row = List(std::move(control), std::move(field), text, textDefault, {}, ref, column);
  row.kind = ControlKind::Check;
  row.mapping = Mapping::Check;
  return row;
}

FieldBinding Hidden(FieldBinding row) {
  row.shown = false;
  return row;
}

// Nine fixed entries; with Index mapping, the field stores the position 0..8.
ListEntries FreqSteps(const RadioDocument&, const TextSource&) {
  return {"5K", "6.25K", "10K", "12.5K", "15K", "20K", "25K", "30K", "50K"};
}

BindingTable MakeBindings() {
  EntrySource channels;
  channels.kind = EntryKind::ChannelNumbers;
  EntrySource fmChannels;
  fmChannels.kind = EntryKind::FmChannelNumbers;
  EntrySource freqSteps;
  freqSteps.kind = EntryKind::Computed;
  freqSteps.compute = FreqSteps;

  // Tot uses factor 15: the off text at index 0 stores 0, "15" stores 15, and "240" at index 16
  // stores 240. A stored 45 shows "45" at index 3. VoxLevel keeps factor 1, so off stores 0 and
  // "1".."3" store 1..3. VoxDelay has no leading text and stores its position 0..9 while showing
  // "0.5".."5.0".
  FieldBinding tot = List("Combo1_19", "Tot", 16020, "超时定时器TOT(秒)", NumberEntries(15, 240, 15, {kOff}),
                          Opt<&OptFeatRecord::Tot>(), 1);
  tot.factor = 15;
  FieldBinding voxLevel = List("Combo1_24", "VoxLevel", 16025, "声控灵敏度等级", NumberEntries(1, 3, 1, {kOff}),
                               Opt<&OptFeatRecord::VoxLevel>(), 1);
  FieldBinding voxDelay = List("Combo1_25", "VoxDelay", 16026, "声控延时时间(秒)", NumberEntries(5, 50, 5, {}, 1),
                               Opt<&OptFeatRecord::VoxDelay>(), 1);
  voxLevel.frame = voxDelay.frame = 36000;  // "VOX"
  // The row has no ref and is Custom, so WriteBackOnOpen skips it. OptFeatSetters adds the setter
  // for this field separately.
  FieldBinding powerOnText;
  powerOnText.kind = ControlKind::Custom;
  powerOnText.control = "Text1";
  powerOnText.field = "OptFeat.PowerOnText";
  powerOnText.label = 16039;
  powerOnText.labelDefault = "开机显示字符";
  powerOnText.labelControl = "Label2";
  powerOnText.column = 1;

  // The channel rows (CurrentCh, FmCurrentCh, DirectCh1, DirectCh2) match by number. A stored
  // number not in the list shows the first entry and is rewritten to it on open. An empty channel
  // list gives -1 and leaves the field untouched.
  return {
      // Shown, in tab order; column 0 the radio, column 1 channels and timers.
      List("Combo1_1", "SquelchLevel", 16002, "静躁电平", NumberEntries(0, 9), Opt<&OptFeatRecord::SquelchLevel>(), 0),
      List("Combo1_3", "ChDisplayMode", 16004, "信道显示方式", TextEntries({16040, 16041, 16042}),
           Opt<&OptFeatRecord::ChDisplayMode>(), 0),
      List("Combo1_4", "ScreenColor", 16005, "屏幕颜色", TextEntries({16043, 16044, 16045}),
           Opt<&OptFeatRecord::ScreenColor>(), 0),
      List("Combo1_5", "Backlight", 16006, "屏幕背光灯", TextEntries({kOff, 16047, 16048}),
           Opt<&OptFeatRecord::Backlight>(), 0),
      List("Combo1_6", "BatterySave", 16007, "电池省电", TextEntries({kOff, 16049, 16050, 16051}),
           Opt<&OptFeatRecord::BatterySave>(), 0),
      List("Combo1_9", "VoicePrompt", 16010, "语音提示", TextEntries({16056, 16057, 16058}),
           Opt<&OptFeatRecord::VoicePrompt>(), 0),
      List("Combo1_10", "KeyBeep", 16011, "按键提示音", TextEntries({kOff, 16047}), Opt<&OptFeatRecord::KeyBeep>(), 0),
      List("Combo1_11", "BeepVolume", 16012, "提示音音量", NumberEntries(1, 5), Opt<&OptFeatRecord::BeepVolume>(), 0),
      List("Combo1_8", "CtcssTailMode", 16009, "亚音频尾音消除方式", TextEntries({16300, 16301, 16054, 16055}),
           Opt<&OptFeatRecord::CtcssTailMode>(), 0),
      List("Combo1_29", "FmRadio", 16035, "收音机", TextEntries({kOff, 16047}), Opt<&OptFeatRecord::FmRadio>(), 0),
      ByNumber(List("Combo1_17", "CurrentCh", 16018, "UHF当前工作信道", channels, Opt<&OptFeatRecord::CurrentCh>(), 0)),
      ByNumber(List("Combo1_18", "FmCurrentCh", 16019, "收音机当前工作信道", fmChannels,
                    Opt<&OptFeatRecord::FmCurrentCh>(), 0)),
      List("Combo1_16", "ReverseFreq", 16017, "倒频频率设置", TextEntries({16069, 16070, 16071, 16072}),
           Opt<&OptFeatRecord::ReverseFreq>(), 0),
      List("Combo1_12", "PowerOnDisplay", 16013, "开机屏幕显示", TextEntries({16059, 16060, 16061}),
           Opt<&OptFeatRecord::PowerOnDisplay>(), 0),
      ByNumber(List("Combo1_31", "DirectCh1", 16501, "直接信道1", channels, Opt<&OptFeatRecord::DirectCh1>(), 1)),
      ByNumber(List("Combo1_32", "DirectCh2", 16502, "直接信道2", channels, Opt<&OptFeatRecord::DirectCh2>(), 1)),
      tot,
      List("Combo1_21", "TotPreAlert", 16022, "TOT预警时间(秒)", NumberEntries(1, 15, 1, {kOff}),
           Opt<&OptFeatRecord::TotPreAlert>(), 1),
      List("Combo1_22", "TotRekey", 16023, "TOT再键时间(秒)", NumberEntries(0, 60), Opt<&OptFeatRecord::TotRekey>(), 1),
      List("Combo1_23", "TotReset", 16024, "TOT复位时间(秒)", NumberEntries(0, 30), Opt<&OptFeatRecord::TotReset>(), 1),
      voxLevel,
      voxDelay,
      Check("Check1_0", "VoxTone", 16030, "声控可进行音调", Opt<&OptFeatRecord::VoxTone>(), 1),
      powerOnText,
      Check("Check1_6", "NoInitOp", 16036, "禁止初始化操作", Opt<&OptFeatRecord::NoInitOp>(), 1),
      Check("Check1_4", "NoSigTailElim", 16034, "无信令尾音消除", Opt<&OptFeatRecord::NoSigTailElim>(), 1),
      // Never shown; opening the window still brings their values into range.
      Hidden(List("Combo1_0", "FreqStep", 16001, "频率步长", freqSteps, Opt<&OptFeatRecord::FreqStep>(), 0)),
      Hidden(List("Combo1_13", "RadioWorkMode", 16014, "对讲机工作模式", TextEntries({16062, 16063}),
                  Opt<&OptFeatRecord::RadioWorkMode>(), 0)),
      Hidden(List("Combo1_14", "FmWorkMode", 16015, "收音机工作模式", TextEntries({16064, 16065}),
                  Opt<&OptFeatRecord::FmWorkMode>(), 0)),
      Hidden(List("Combo1_15", "ScanMode", 16016, "频率/CTCSS/CDCSS扫描模式", TextEntries({16066, 16067, 16068}),
                  Opt<&OptFeatRecord::ScanMode>(), 0)),
      Hidden(List("Combo1_20", "ScanPause", 16021, "扫描暂停时间(秒)", TextEntries({16073, 16074, 16075}),
                  Opt<&OptFeatRecord::ScanPause>(), 0)),
      Hidden(List("Combo1_30", "ChLock", 16038, "信道锁定", TextEntries({16200, 16201}), Opt<&OptFeatRecord::ChLock>(),
                  0)),
      Hidden(Check("Check1_1", "WiredClone", 16031, "有线复制功能", Opt<&OptFeatRecord::WiredClone>(), 0)),
      Hidden(Check("Check1_2", "FactoryTestMode", 16032, "工厂调测模式", Opt<&OptFeatRecord::FactoryTestMode>(), 0)),
      Hidden(Check("Check1_3", "WhisperFunction", 16033, "耳语功能", Opt<&OptFeatRecord::WhisperFunction>(), 0)),
      Hidden(Check("Check1_7", "Alarm", 16037, "报警开关", Opt<&OptFeatRecord::Alarm>(), 0)),
      Hidden(Check("Check1_8", "Vox", 16400, "声控功能", Opt<&OptFeatRecord::Vox>(), 0)),
  };
}

// The work modes follow the channel lists: no channel, no channel mode.
void ApplyWorkModes(RadioDocument& doc) {
  // No used channel clears RadioWorkMode. An FM current channel that FmRef does not resolve above
  // 0 clears FmWorkMode.
  const OptFeatEnables enables = OptFeatEnabling(doc);
  if (!enables.Combo1_17) doc.RadioSettings.OptFeat.RadioWorkMode = 0;
  if (!enables.Combo1_18) doc.RadioSettings.OptFeat.FmWorkMode = 0;
}

}  // namespace

const BindingTable& OptFeatBindings() {
  static const BindingTable rows = MakeBindings();
  return rows;
}

// The first flag is true when at least one channel is in use. The second is true when FmRef
// returns above 0 for the current FM channel.
OptFeatEnables OptFeatEnabling(const RadioDocument& doc) {
  return {UsedChannelCount(doc) > 0, FmRef(doc, doc.RadioSettings.OptFeat.FmCurrentCh) > 0};
}

// The generic pass runs first, so ChDisplayMode and FmCurrentCh are already back in range when the
// lock and the work modes are judged.
void OptFeatWriteBackOnOpen(RadioDocument& doc, const TextSource& texts) {
  WriteBackOnOpen(OptFeatBindings(), doc, texts);
  OptFeatRecord& opt = doc.RadioSettings.OptFeat;
  // The channel lock exists only in display mode 1 (channel number).
  if (opt.ChDisplayMode != 1) opt.ChLock = 0;
  ApplyWorkModes(doc);
}

void OptFeatReshowChannels(RadioDocument& doc) {
  // Each named row is rebuilt and stored back just as WriteBackOnOpen does, but only for the lists
  // named in kOptFeatChannelLists, and without texts.
  for (const char* control : kOptFeatChannelLists) {
    const FieldBinding& row = *FindControl(OptFeatBindings(), control);
    const ListEntries entries = Entries(row, doc, NoTexts());
    StoreChoice(row, doc, entries, ShownIndex(row, entries, doc));
  }
  OptFeatRecord& opt = doc.RadioSettings.OptFeat;
  // PriorityCh has no row in the table, so it is checked here. A priority channel that
  // PriorityUsable rejects becomes 0, and 0 itself is left alone.
  if (opt.PriorityCh > 0 && !PriorityUsable(doc, opt.PriorityCh)) opt.PriorityCh = 0;
  ApplyWorkModes(doc);
}

// Pads or cuts the text to kPowerOnTextBoxes characters. A blank becomes an empty box and any
// other character fills a one-letter box: "AB C" gives "A", "B", "", "C", then empty boxes.
std::array<std::string, kPowerOnTextBoxes> PowerOnTextBoxes(const OptFeatRecord& opt) {
  std::string text = opt.PowerOnText.Cut();
  text.resize(kPowerOnTextBoxes, ' ');
  std::array<std::string, kPowerOnTextBoxes> boxes;
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    if (text[k] != ' ') boxes[k] = std::string(1, text[k]);
  }
  return boxes;
}

// The inverse of PowerOnTextBoxes: an empty box becomes a blank, otherwise its first character is
// kept. The joined text has exactly one character per box.
void StorePowerOnText(OptFeatRecord& opt, const std::array<std::string, kPowerOnTextBoxes>& boxes) {
  std::string text;
  for (const std::string& box : boxes) text += box.empty() ? ' ' : box.front();
  opt.PowerOnText.Set(text);
}

// Accepts only ASCII letters and digits; the blank is accepted separately by the callers.
bool IsPowerOnTextChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The setter accepts up to kPowerOnTextBoxes letters, digits or blanks. A shorter text leaves the
// remaining boxes empty, so they are stored as blanks. The getter returns the stored text through
// Cut.
SetterList OptFeatSetters() {
  SetterList setters = SettersFromBindings(OptFeatBindings());
  setters.push_back({"OptFeat.PowerOnText", 0, -1,
                     [](SettingsEdit& edit, int, std::string_view text) -> std::string {
                       const bool fits = text.size() <= kPowerOnTextBoxes &&
                                         std::all_of(text.begin(), text.end(),
                                                     [](char c) { return c == ' ' || IsPowerOnTextChar(c); });
                       if (!fits) return "up to 12 letters, digits or blanks";
                       std::array<std::string, kPowerOnTextBoxes> boxes;
                       for (std::size_t k = 0; k < text.size(); ++k) {
                         if (text[k] != ' ') boxes[k] = std::string(1, text[k]);
                       }
                       StorePowerOnText(edit.doc.RadioSettings.OptFeat, boxes);
                       return {};
                     },
                     [](const RadioDocument& doc, int) { return doc.RadioSettings.OptFeat.PowerOnText.Cut(); }});
  return setters;
}

}  // namespace veltro::core
