// veltro-cli set DOC.dat CHANNEL FIELD VALUE [--use-offset]: one channel
// value stored through SetChannelValue, as the channel windows store it.
// veltro-cli set DOC.dat settings FIELD VALUE: one settings value stored as
// its settings window stores it (core/editors/settings_setters.h).
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/cli_args.h"
#include "cli/cli_environment.h"
#include "cli/commands.h"
#include "core/channels/channel_records.h"
#include "core/channels/frequency_text.h"
#include "core/channels/set_channel_value.h"
#include "core/channels/tone_list.h"
#include "core/common/numeric_text.h"
#include "core/editors/settings_setters.h"

namespace veltro::cli {

namespace {

constexpr const char* kCommand = "set";
// The longest IdCode allowed before the document is opened. RunSet narrows this to kShortIdCode
// once the document shows that DTMF signalling is on.
constexpr std::size_t kLongIdCode = 10;
constexpr std::size_t kShortIdCode = 3;

// Field codes 1..21 may also be given by the record field's name.
constexpr std::array<const char*, 21> kFieldNames = {
    "RxFreq",    "TxFreq",     "ChName",  "RxTone",   "TxTone",      "TxPower",     "ScanSkip",
    "OptSignal", "Spacing",    "PttId",   "BusyLock", "RevTalkMode", "AutoDialMem", "Scramble",
    "TxInhibit", "TalkAround", "Reverse", "Whisper",  "Compander",   "IdCode",      "SignalRelation",
};

// Each byte goes through unsigned char so that bytes above 127 never reach std::tolower as
// negative values, which would be undefined.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// True when every character of text is in allowed. An empty text is also true, so callers that
// need a value check for emptiness themselves.
bool AllOf(const std::string& text, const char* allowed) {
  return text.find_first_not_of(allowed) == std::string::npos;
}

// A whole number within [low, high] written with digits and an optional sign.
std::optional<int> WholeNumber(const std::string& text, int low, int high) {
  // One leading sign is stripped before the digits are checked, so "-12" passes but "--12" and a
  // bare "+" fail. The six-digit cap keeps the value well inside int. ParseNumber then reads the
  // whole text, sign included: "+128" in 1..128 gives 128, while "129" gives nullopt.
  const std::string digits = !text.empty() && (text[0] == '+' || text[0] == '-') ? text.substr(1) : text;
  if (digits.empty() || digits.size() > 6 || !AllOf(digits, "0123456789")) return std::nullopt;
  const int value = static_cast<int>(*core::ParseNumber(text));
  if (value < low || value > high) return std::nullopt;
  return value;
}

std::optional<int> FieldCode(const std::string& text) {
  // A number is tried first, so "5" means field 5. Otherwise the name is compared without regard
  // to case: "rxtone" matches index 3 and gives code 4.
  if (const auto code = WholeNumber(text, core::kFirstField, core::kLastField)) return code;
  for (std::size_t i = 0; i < kFieldNames.size(); ++i) {
    if (Lower(text) == Lower(kFieldNames[i])) return static_cast<int>(i) + 1;
  }
  return std::nullopt;
}

// A tone by its list text ("67.0", "D023N", "D023I", "off").
std::optional<int> ToneIndex(const std::string& text) {
  // "off" in any case gives index 0. The search skips the first list entry, since index 0 is
  // already handled here. The text is upper-cased, so "d023n" finds "D023N", and its position in
  // the list is the value stored.
  if (Lower(text) == "off") return 0;
  const auto list = core::ToneList("off");
  const auto found = std::find(list.begin() + 1, list.end(), Upper(text));
  if (found == list.end()) return std::nullopt;
  return static_cast<int>(found - list.begin());
}

// The outcome of ParseValue. value holds either a number or text for SetChannelValue, and a
// non-empty problem is the usage message to print.
struct Parsed {
  core::ChannelValue value;
  std::string problem;  // non-empty: a usage error
};

// The checks the windows' key filters and lists make before a value is stored.
Parsed ParseValue(int code, const std::string& text, bool useOffset, std::size_t idCodeLimit) {
  // code counts from 1 into kFieldNames, so code 1 names RxFreq.
  const std::string name = kFieldNames[static_cast<std::size_t>(code - 1)];
  // Fields with a numeric range take a whole number. The two tone fields also accept tone text,
  // turned into its list index: RxTone "67.0" becomes the index where "67.0" sits.
  if (const auto range = core::ChannelFieldRange(code)) {
    std::optional<int> number = WholeNumber(text, range->low, range->high);
    if (!number && (code == core::kFieldRxTone || code == core::kFieldTxTone)) number = ToneIndex(text);
    if (number) return {*number, ""};
    return {
        0, name + " takes a whole number from " + std::to_string(range->low) + " to " + std::to_string(range->high) +
               (code == core::kFieldRxTone || code == core::kFieldTxTone ? " or a tone such as 67.0, D023N, off" : "") +
               ", not '" + text + "'"};
  }
  switch (code) {
    case core::kFieldRxFreq:
      // An empty RxFreq passes through unchanged. A signed number is refused by the second check
      // even if IsNumeric accepts it.
      if (!text.empty() && !core::IsNumeric(text))
        return {text,
                "RxFreq takes a frequency in MHz such as 435.125 (empty removes the channel), not '" + text + "'"};
      if (!text.empty() && text.find_first_of("+-") != std::string::npos)
        return {text, "RxFreq takes a frequency without a sign, not '" + text + "'"};
      return {text, ""};
    // An empty TxFreq passes. A signed value can only be an offset, so it needs --use-offset. An
    // unsigned value is accepted in either mode.
    case core::kFieldTxSide: {
      if (text.empty()) return {text, ""};
      const bool signed_ = text.find_first_of("+-") != std::string::npos;
      if (!core::IsNumeric(text)) {
        return {text, "TxFreq takes " +
                          std::string(useOffset ? "a signed offset in MHz such as +5 or -0.6"
                                                : "a frequency in MHz such as 440.000") +
                          ", not '" + text + "'"};
      }
      if (signed_ && !useOffset) return {text, "a signed offset ('" + text + "') needs --use-offset"};
      return {text, ""};
    }
    case core::kFieldChName: {
      // The upper-cased text is what gets checked and stored, so "abc" is stored as "ABC". The
      // six-character limit is counted on it.
      const std::string upper = Upper(text);
      if (upper.size() > 6 || !AllOf(upper, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ")) {
        return {upper, "ChName takes up to 6 letters, digits or blanks, not '" + text + "'"};
      }
      return {upper, ""};
    }
    case core::kFieldIdCode: {
      // limit is 10 or 3, as RunSet passes it. With 3, only exactly three digits pass, so "1234"
      // is refused.
      const std::size_t limit = idCodeLimit;
      if (text.size() < 3 || text.size() > limit || !AllOf(text, "0123456789")) {
        return {text, "IdCode takes 3 to " + std::to_string(limit) + " digits" +
                          (limit == 3 ? " while DTMF signalling is on" : "") + ", not '" + text + "'"};
      }
      return {text, ""};
    }
    // Reached for a code that has no range and is none of the four text fields.
    default:
      return {text, "unknown field"};
  }
}

// The record is read back after the save, so the line shows what the document now holds, in the
// band of ws.current. A removed channel prints "no channel".
std::string ChannelSummary(core::Workspace& ws, core::Prompter& prompter, int ch) {
  const core::ChannelRecord* r = core::FindChannel(ws.document, ch);
  if (r == nullptr) return "channel " + std::to_string(ch) + ": no channel";
  const core::BandLimits band = core::BandOf(ws.current);
  const std::string rx = core::FreCodeToText(r->RxFreq.Cut(), band, prompter);
  const std::string tx = core::TxFreText(r->RxFreq.Cut(), r->ShiftFreq.Cut(), r->ShiftDir, false, band, prompter);
  const std::string offset = core::OffsetCodeToText(r->ShiftFreq.Cut(), r->ShiftDir);
  return "channel " + std::to_string(ch) + ": rx " + rx + " tx " + tx + " (offset " + offset + ")";
}

// FIELD as `veltro-cli show` names it: OptFeat.Tot, FmChannels[2], ...
int SetSettings(const std::vector<std::string>& positional) {
  // positional holds DOC, "settings", FIELD and VALUE, as RunSet has already checked.
  const std::string& field = positional[2];
  const std::string& value = positional[3];
  // Which values a field takes may depend on the document (the channels in
  // use), so it is opened first; a refused value leaves the file untouched.
  CliEnvironment env;
  if (const int status = OpenDocumentOrFail(env, positional[0])) return status;
  core::SettingsEdit edit{env.ws.document, env.english};
  // The change is made only in memory. The save below runs only when the setter stored the value,
  // so a refusal returns before anything is written.
  const core::SetSettingResult result = core::SetSetting(core::SettingsSetters(), edit, field, value);
  if (!result.stored) return UsageError(Printable(result.problem), kCommand);
  if (const int status = SaveDocumentOrFail(env, positional[0])) return status;
  // result.value is the form the setter stored, which can differ from the text typed.
  std::printf("%s\n", Printable(field + " = " + result.value).c_str());
  return 0;
}

}  // namespace

// "settings" in any case as the CHANNEL word selects the settings path. Otherwise channel, field
// and value are all checked before the document is opened, so bad input never touches the file.
int RunSet(const Words& words) {
  std::string error;
  const auto args = Args::Parse(words, {}, {"--use-offset"}, error);
  if (!args) return UsageError(error, kCommand);
  const auto& positional = args->positional();
  if (positional.size() != 4) return UsageError("expected DOC.dat CHANNEL FIELD VALUE", kCommand);
  if (Lower(positional[1]) == "settings") {
    if (args->Flag("--use-offset")) return UsageError("--use-offset applies to channel fields only", kCommand);
    return SetSettings(positional);
  }
  const auto ch = WholeNumber(positional[1], core::kFirstChannel, core::kLastChannel);
  if (!ch) return UsageError("CHANNEL must be a channel number from 1 to 128, not '" + positional[1] + "'", kCommand);
  const auto code = FieldCode(positional[2]);
  if (!code) {
    return UsageError("FIELD must be a field code from 1 to 21 or a field name (RxFreq, TxFreq, ChName, ...), not '" +
                          positional[2] + "'",
                      kCommand);
  }

  const bool useOffset = args->Flag("--use-offset");
  // Checked first with the long IdCode limit, because only the opened document tells whether the
  // short limit applies.
  Parsed parsed = ParseValue(*code, positional[3], useOffset, kLongIdCode);
  if (!parsed.problem.empty()) return UsageError(parsed.problem, kCommand);

  CliEnvironment env;
  if (const int status = OpenDocumentOrFail(env, positional[0])) return status;
  // The flag reaches the core through the workspace preferences as well as through the parsed
  // value.
  env.ws.preferences.UseOffset = useOffset;
  // With DTMF signalling on, the radio keeps 3-digit ID codes only.
  if (*code == core::kFieldIdCode && env.ws.document.RadioSettings.Dtmf.DtmfSignalling != 0) {
    parsed = ParseValue(*code, positional[3], useOffset, kShortIdCode);
    if (!parsed.problem.empty()) return UsageError(parsed.problem, kCommand);
  }

  CliPrompter prompter(env);
  const core::ChannelContext ctx{env.ws, prompter};
  // Stored, Created and Removed go on to the save. Every other outcome returns a failure before
  // SaveDocumentOrFail, so the file stays as it was.
  switch (core::SetChannelValue(ctx, *ch, *code, parsed.value)) {
    case core::SetOutcome::Stored:
    case core::SetOutcome::Created:
    case core::SetOutcome::Removed:
      break;
    case core::SetOutcome::KeptLast:
      return FailWithText("channel " + std::to_string(*ch) + " is the only channel and cannot be removed");
    case core::SetOutcome::Dropped:
      return FailWithText("channel " + std::to_string(*ch) +
                          " has no record; set its receive frequency (field 1) first");
    case core::SetOutcome::Rejected:
      return FailWithText("the value '" + positional[3] + "' does not fit field " + std::to_string(*code));
  }
  if (const int status = SaveDocumentOrFail(env, positional[0])) return status;
  const std::string summary = ChannelSummary(env.ws, prompter, *ch);
  std::printf("%s\n", summary.c_str());
  return 0;
}

}  // namespace veltro::cli
