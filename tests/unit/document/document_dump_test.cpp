// The document listing for `show`: every field present, channels sorted,
// readable frequencies and tones, aligned text and valid JSON.
#include "core/document/document_dump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "image_codec_fixtures.h"

namespace veltro::core {
namespace {

// A strict JSON checker (RFC 8259 grammar): enough to prove the dump parses.
class JsonChecker {
 public:
  // Holds only a view, so the text must outlive the checker; parsing starts at offset 0.
  explicit JsonChecker(std::string_view text) : s_(text) {}
  // Accepts exactly one value with optional whitespace around it; anything left after it fails.
  bool Valid() {
    Space();
    if (!Value()) return false;
    Space();
    return i_ == s_.size();
  }
  // Collects every object key met, at any depth and in order with duplicates kept, so tests can
  // count how often a field appears.
  std::vector<std::string> keys;

 private:
  // Picks the parser from the first character; anything else must be one of the three literals or
  // a number.
  bool Value() {
    if (i_ >= s_.size()) return false;
    switch (s_[i_]) {
      case '{':
        return Composite('}', true);
      case '[':
        return Composite(']', false);
      case '"':
        return String(nullptr);
      default:
        return Literal("true") || Literal("false") || Literal("null") || Number();
    }
  }
  // Serves both objects and arrays: right after the opening character an immediate close is an
  // empty value, otherwise members follow for as long as a comma does, so a trailing comma fails
  // when the next member cannot be read.
  bool Composite(char close, bool object) {
    ++i_;
    Space();
    if (Eat(close)) return true;
    do {
      Space();
      if (object) {
        std::string key;
        if (!String(&key)) return false;
        keys.push_back(key);
        Space();
        if (!Eat(':')) return false;
        Space();
      }
      if (!Value()) return false;
      Space();
    } while (Eat(','));
    return Eat(close);
  }
  // Reads a quoted string and stores its plain characters in out when given; escape sequences are
  // checked but not stored, and any byte outside printable ASCII fails.
  bool String(std::string* out) {
    if (!Eat('"')) return false;
    while (i_ < s_.size() && s_[i_] != '"') {
      const auto c = static_cast<unsigned char>(s_[i_]);
      if (c < 0x20 || c > 0x7E) return false;  // the dump promises ASCII only
      if (c == '\\') {
        if (++i_ >= s_.size()) return false;
        if (s_[i_] == 'u') {
          for (int k = 0; k < 4; ++k) {
            if (++i_ >= s_.size() || !std::isxdigit(static_cast<unsigned char>(s_[i_]))) return false;
          }
        } else if (std::string_view("\"\\/bfnrt").find(s_[i_]) == std::string_view::npos) {
          return false;
        }
      } else if (out) {
        out->push_back(s_[i_]);
      }
      ++i_;
    }
    return Eat('"');
  }
  // Reads a JSON number without exponent: an optional minus, digits, and an optional fraction with
  // at least one digit. An unsigned integer part of several digits may not start with 0, so "01"
  // fails while "0.5" passes.
  bool Number() {
    const std::size_t start = i_;
    Eat('-');
    if (!Digits()) return false;
    if (s_[start] == '0' + 0 && i_ - start > 1 && s_[start + 1] != '.') return false;
    if (Eat('.') && !Digits()) return false;
    return true;
  }
  // True only if at least one digit was consumed.
  bool Digits() {
    const std::size_t start = i_;
    while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
    return i_ > start;
  }
  // substr clips at the end, so a word running past the text simply fails to match.
  bool Literal(std::string_view word) {
    if (s_.substr(i_, word.size()) != word) return false;
    i_ += word.size();
    return true;
  }
  bool Eat(char c) {
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  // Skips the four whitespace characters JSON allows.
  void Space() {
    while (i_ < s_.size() && std::string_view(" \t\r\n").find(s_[i_]) != std::string_view::npos) ++i_;
  }
  std::string_view s_;
  std::size_t i_ = 0;
};

// Every field name of the document records.
const std::vector<std::string>& FieldNames() {
  // Grouped by the record they belong to; each must occur as a JSON key and somewhere in the text
  // dump. Built once on first use.
  static const std::vector<std::string> names = {
      // document and model
      "ModelInfo", "ModelName", "BandIndex", "DocVersion", "ChannelCount", "Channels", "FmChannels", "TestFreqs",
      "RadioSettings",
      // ChannelRecord
      "ChannelNo", "IsEmpty", "RxFreq", "ShiftDir", "ShiftFreq", "RxTone", "TxTone", "RxStep625", "ShiftStep625",
      "Scramble", "BusyLock", "RevTalkMode", "TxInhibit", "TalkAround", "ChReserved1", "PttId", "Whisper", "Spacing",
      "OptSignal", "Compander", "Reverse", "TxPower", "AutoDialMem", "ScanSkip", "ChName", "IdCode", "IdCodeMaxLen",
      "SignalRelation",
      // FM and test frequencies
      "Freq", "TestRxFreq", "TestTxFreq",
      // OptFeat
      "OptFeat", "FreqStep", "SquelchLevel", "PriorityCh", "ChDisplayMode", "ScreenColor", "Backlight", "BatterySave",
      "CtcssTailMode", "VoicePrompt", "KeyBeep", "BeepVolume", "SpareFlag", "VoxTone", "PowerOnDisplay", "WiredClone",
      "FactoryTestMode", "WhisperFunction", "NoSigTailElim", "RadioWorkMode", "FmWorkMode", "ScanMode", "FmRadio",
      "ReverseFreq", "CurrentCh", "FmCurrentCh", "Tot", "ScanPause", "TotPreAlert", "TotRekey", "TotReset", "Vox",
      "VoxLevel", "VoxDelay", "NoInitOp", "PowerOnText", "ChLock", "Alarm", "DirectCh1", "DirectCh2",
      // DtmfSet
      "Dtmf", "DtmfRate", "FirstDigitTime", "FirstDigitDelay", "StarHashTime", "DKey", "SideTone", "DtmfSignalling",
      "CallAlert", "AutoAnswer", "MiddleCode", "GroupCode", "AutoResetTime", "BotCode", "EotCode", "StunCode",
      "KillCode", "AutoDial", "CodeLen", "Digits",
      // message, keys, alert, scan
      "PowerOnMsg", "MsgLine", "Keys", "LongPressTime", "Pf1Long", "Pf1Short", "Pf2Long", "Pf2Short", "Key3Long",
      "Key4Long", "Key5Long", "Key6Long", "Key3Short", "Key4Short", "Key5Short", "Key6Short", "Alert", "AlarmType",
      "AlarmIdType", "AlarmIdMemory", "AlarmTime", "AlarmTxTime", "AlarmRxTime", "AlarmChSel", "AlarmCh", "AlarmCycles",
      "Scan", "ScanWorkMode", "PriorityMode", "RevertCh", "ScanBackTimeA", "ScanBackTimeB", "RxResumeDelay",
      "TxResumeDelay", "ScanEnterTone", "ScanExitTone", "PriorityCh1", "PriorityCh2", "ScanWaitTime"};
  return names;
}

// Splits on newlines; a final line without one is kept.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool HasOnlyAscii(const std::string& text) {
  // Compares as unsigned bytes, because char may be signed and a high byte would otherwise be
  // negative.
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

TEST(DocumentDump, JsonParsesAndCarriesEveryField) {
  auto ws = testing::RichWorkspace();
  const std::string json = DocumentAsJson(*ws);
  JsonChecker checker(json);
  ASSERT_TRUE(checker.Valid()) << json;
  EXPECT_TRUE(HasOnlyAscii(json));
  EXPECT_EQ(json.front(), '{');
  for (const std::string& name : FieldNames()) {
    EXPECT_NE(std::find(checker.keys.begin(), checker.keys.end(), name), checker.keys.end()) << name;
  }
  // One object per used channel, FM slot, test frequency and auto-dial memory.
  EXPECT_EQ(std::count(checker.keys.begin(), checker.keys.end(), "ChannelNo"), 4);
  // Channel objects are counted at the four the rich workspace uses, while the other lists are
  // counted at their full capacities.
  EXPECT_EQ(std::count(checker.keys.begin(), checker.keys.end(), "Slot"), kFmSlots);
  EXPECT_EQ(std::count(checker.keys.begin(), checker.keys.end(), "TestRxFreq"), kTestFreqs);
  EXPECT_EQ(std::count(checker.keys.begin(), checker.keys.end(), "Memory"), kAutoDialMemories);
  EXPECT_NE(json.find("\"DisplayName\": \"VELTRO-7KT\""), std::string::npos);
  EXPECT_NE(json.find("\"BandText\": \"136 - 174 MHz\""), std::string::npos);
  EXPECT_NE(json.find("\"KillCode\": {\"CodeLen\": 16, \"Digits\": \"0123456789ABCD*#\"}"), std::string::npos);
  EXPECT_NE(json.find("\"MsgLine\": [\"LINE ONE\", \"\", \"16 CHARS EXACTLY\", \"\\u00B0\\u00B2 x\"]"),
            std::string::npos);
}

TEST(DocumentDump, TextCarriesEveryField) {
  auto ws = testing::RichWorkspace();
  const std::string text = DocumentAsText(*ws);
  EXPECT_TRUE(HasOnlyAscii(text));
  for (const std::string& name : FieldNames()) EXPECT_NE(text.find(name), std::string::npos) << name;
  EXPECT_NE(text.find("VELTRO-7KT"), std::string::npos);
  EXPECT_NE(text.find("136 - 174 MHz"), std::string::npos);
  EXPECT_NE(text.find("\"0123456789ABCD*#\""), std::string::npos);
  // The text dump escapes the same bytes as \x pairs and numbers list lines from 1.
  EXPECT_NE(text.find("MsgLine[4]  \"\\xB0\\xB2 x\""), std::string::npos);
}

TEST(DocumentDump, ChannelsAreSortedByNumberInAlignedColumns) {
  using testing::Channel;
  // A longer name widens the name column, which the alignment checks must survive.
  ChannelRecord wide = Channel(10, "14652500");
  wide.ChName.Set("LONGER");
  // Channels are stored out of order: 128, then 2, then 10.
  auto ws = testing::WorkspaceWith({Channel(128, "43500000"), Channel(2, "43501250"), wide});
  const std::vector<std::string> lines = Lines(DocumentAsText(*ws));
  const auto header = std::find_if(lines.begin(), lines.end(),
                                   [](const std::string& l) { return l.find("ChannelNo") != std::string::npos; });
  ASSERT_NE(header, lines.end());
  // The header row must be followed by at least three channel rows.
  ASSERT_GE(lines.end() - header, 4);
  const std::size_t rxColumn = header->find("RxFreq");
  const std::size_t nameColumn = header->find("ChName");
  const char* expected[][3] = {
      {"2", "435.01250", "\"\""}, {"10", "146.52500", "\"LONGER\""}, {"128", "435.00000", "\"\""}};
  // Each row must start at the header's first column with its number and a space, and its receive
  // text and quoted name must start under the RxFreq and ChName headings; an empty name prints as
  // "".
  for (int row = 0; row < 3; ++row) {
    const std::string& line = header[row + 1];
    EXPECT_EQ(line.find_first_not_of(' '), header->find_first_not_of(' ')) << line;
    EXPECT_EQ(line.substr(line.find_first_not_of(' '), std::string(expected[row][0]).size() + 1),
              std::string(expected[row][0]) + " ")
        << line;
    EXPECT_EQ(line.substr(rxColumn, 9), expected[row][1]) << line;
    EXPECT_EQ(line.substr(nameColumn, std::string(expected[row][2]).size()), expected[row][2]) << line;
  }

  const std::string json = DocumentAsJson(*ws);
  // The JSON lists the same channels in ascending order too.
  const std::size_t first = json.find("\"ChannelNo\": 2,");
  const std::size_t second = json.find("\"ChannelNo\": 10,");
  const std::size_t third = json.find("\"ChannelNo\": 128,");
  EXPECT_LT(first, second);
  EXPECT_LT(second, third);
  EXPECT_NE(third, std::string::npos);
}

TEST(DocumentDump, FrequenciesAndTonesAreReadable) {
  struct Case {
    const char* rx;
    int tone;
    const char* freqJson;
    const char* toneJson;
  };
  // A code that is not a number is printed raw, and a code without a frequency as empty text. Tone
  // 863 lies 300 into the inverted DCS range (863 - 563), and 300 is 454 in octal, giving D454I;
  // indices outside the list show as invalid.
  const Case cases[] = {
      {"43501250", 0, "\"RxFreq\": \"435.01250\"", "\"RxToneName\": \"off\""},
      {"09050000", 12, "\"RxFreq\": \"90.50000\"", "\"RxToneName\": \"CT12\""},
      {"FFFFFFFF", 70, "\"RxFreq\": \"\"", "\"RxToneName\": \"D023N\""},
      {"", 582, "\"RxFreq\": \"\"", "\"RxToneName\": \"D023I\""},
      {"43A01250", 863, "\"RxFreq\": \"43A01250\"", "\"RxToneName\": \"D454I\""},
      {"14652500", 1074, "\"RxFreq\": \"146.52500\"", "\"RxToneName\": \"D777I\""},
      {"14652500", -1, "\"RxFreq\": \"146.52500\"", "\"RxToneName\": \"invalid\""},
      {"14652500", 1075, "\"RxFreq\": \"146.52500\"", "\"RxToneName\": \"invalid\""},
  };
  for (const Case& c : cases) {
    ChannelRecord r = testing::Channel(1, c.rx);
    r.RxTone = static_cast<Int16>(c.tone);
    auto ws = testing::WorkspaceWith({r});
    const std::string json = DocumentAsJson(*ws);
    EXPECT_NE(json.find(c.freqJson), std::string::npos) << c.rx << "\n" << json.substr(0, 400);
    EXPECT_NE(json.find(c.toneJson), std::string::npos) << c.tone;
  }
}

TEST(DocumentDump, TextBytesAreEscaped) {
  ChannelRecord r = testing::Channel(1, "43500000");
  // The name mixes a high byte, a quote, a backslash and a control byte.
  r.ChName.Set("A\xC4\"\\\x01");
  auto ws = testing::WorkspaceWith({r});
  ws->document.RadioSettings.OptFeat.PowerOnText.Set("\xFF\x7F");
  const std::string json = DocumentAsJson(*ws);
  EXPECT_NE(json.find(R"("ChName": "A\u00C4\"\\\u0001")"), std::string::npos);
  EXPECT_NE(json.find(R"("PowerOnText": "\u00FF\u007F")"), std::string::npos);
  EXPECT_TRUE(JsonChecker(json).Valid());
  const std::string text = DocumentAsText(*ws);
  EXPECT_NE(text.find(R"("A\xC4\"\\\x01")"), std::string::npos);
  EXPECT_NE(text.find(R"("\xFF\x7F")"), std::string::npos);
}

TEST(DocumentDump, ToneNamesCanComeFromTheCaller) {
  ChannelRecord r = testing::Channel(1, "43500000");
  r.RxTone = 13;
  auto ws = testing::WorkspaceWith({r});
  // The caller's function replaces the built-in tone names; here index 13 maps to "100.0".
  const auto hz = [](int index) { return index == 13 ? std::string("100.0") : std::string("?"); };
  EXPECT_NE(DocumentAsJson(*ws, hz).find("\"RxToneName\": \"100.0\""), std::string::npos);
  EXPECT_NE(DocumentAsText(*ws, hz).find("100.0"), std::string::npos);
}

TEST(DocumentDump, DamagedChannelCountStaysInsideTheTable) {
  // Counts -1 and 0 list no channels, while 129 and 32767 list kChannelCapacity records; the
  // stored count is still printed as it is.
  for (const Int16 count : {Int16{-1}, Int16{0}, Int16{129}, Int16{32767}}) {
    auto ws = testing::WorkspaceWith({});
    ws->document.ChannelCount = count;
    const std::string json = DocumentAsJson(*ws);
    JsonChecker checker(json);
    ASSERT_TRUE(checker.Valid()) << count;
    EXPECT_EQ(std::count(checker.keys.begin(), checker.keys.end(), "ChannelNo"), count > 0 ? kChannelCapacity : 0);
    EXPECT_NE(json.find("\"ChannelCount\": " + std::to_string(count)), std::string::npos);
    EXPECT_FALSE(DocumentAsText(*ws).empty());
  }
}

}  // namespace
}  // namespace veltro::core

// ToneShortName numbers CTCSS entries by their index, names DCS codes as the tone list does, and
// shows off for indices outside 0 to 1074.
TEST(ToneShortName, EveryRangeAndItsEdges) {
  const struct {
    int index;
    const char* name;
  } cases[] = {
      {0, "off"},     {1, "CT1"},     {50, "CT50"},    {51, "D000N"}, {52, "D001N"}, {59, "D010N"},
      {562, "D777N"}, {563, "D000I"}, {1074, "D777I"}, {1075, "off"}, {-1, "off"},
  };
  for (const auto& c : cases) EXPECT_EQ(veltro::core::ToneShortName(c.index), c.name) << c.index;
}
