/*
 * Checks SetSetting, which looks a field path up in the SettingsSetters table and checks the text
 * value against the same rules as the editor windows. It then either stores the value or returns a
 * problem text that names the field. Every case builds a fresh Fixture, whose workspace holds
 * channels 3 and 8, so cases cannot see each other's changes.
 */
#include "core/editors/settings_setters.h"

#include <gtest/gtest.h>

#include "core/channels/channel_records.h"
#include "core/document/workspace.h"

namespace veltro::core {
namespace {

// Members are built in declaration order, so edit must stay below ws. Moved above it, SettingsEdit
// would be handed a document not yet constructed.
struct Fixture {
  Workspace ws;
  SettingsEdit edit{ws.document, NoTexts()};

  Fixture() {
    NewChannelRecord(ws, 3, "435.00000");
    NewChannelRecord(ws, 8, "436.00000");
  }
  // Each call searches a freshly obtained SettingsSetters table.
  SetSettingResult Set(const std::string& field, const std::string& value) {
    return SetSetting(SettingsSetters(), edit, field, value);
  }
};

// Field paths match without regard to case and may carry the "radiosettings." prefix. Tot 50 is
// accepted and stored as 45, the step of 15 below. The power-on text is padded to twelve with
// blanks. FM values are normalised as in the editor, so 200 is stored as 108. MsgLine[1] is
// one-based and writes MsgLine[0], with a NUL after the text.
TEST(SettingsSettersTest, StoresAsTheWindowsDo) {
  struct Case {
    const char* field;
    const char* value;
    std::string (*read)(const RadioDocument&);
    std::string expected;
  } cases[] = {
      {"OptFeat.Tot", "45", [](const RadioDocument& d) { return std::to_string(d.RadioSettings.OptFeat.Tot); }, "45"},
      {"OptFeat.Tot", "50", [](const RadioDocument& d) { return std::to_string(d.RadioSettings.OptFeat.Tot); }, "45"},
      {"radiosettings.optfeat.tot", "0",
       [](const RadioDocument& d) { return std::to_string(d.RadioSettings.OptFeat.Tot); }, "0"},
      {"OptFeat.VoxTone", "1", [](const RadioDocument& d) { return std::to_string(d.RadioSettings.OptFeat.VoxTone); },
       "1"},
      {"OptFeat.CurrentCh", "8",
       [](const RadioDocument& d) { return std::to_string(d.RadioSettings.OptFeat.CurrentCh); }, "8"},
      {"OptFeat.PowerOnText", "Hi 2",
       [](const RadioDocument& d) { return std::string(d.RadioSettings.OptFeat.PowerOnText.raw()); }, "Hi 2        "},
      {"FmChannels[2]", "87.52", [](const RadioDocument& d) { return std::string(d.FmChannels[2].Freq.raw()); },
       "08750000"},
      {"FmChannels[19]", "200", [](const RadioDocument& d) { return std::string(d.FmChannels[19].Freq.raw()); },
       "10800000"},
      {"PowerOnMsg.MsgLine[1]", "HELLO",
       [](const RadioDocument& d) { return std::string(d.RadioSettings.PowerOnMsg.MsgLine[0].raw()); },
       std::string("HELLO\0          ", 16)},
  };
  for (const Case& c : cases) {
    Fixture f;
    const SetSettingResult result = f.Set(c.field, c.value);
    EXPECT_TRUE(result.stored) << c.field << ": " << result.problem;
    EXPECT_EQ(c.read(f.ws.document), c.expected)
        << c.field << " " << c.value;
  }
}

// Each problem text must contain the given phrase, and the document must still equal its copy
// taken before the call. Values outside a range or not numbers are refused, such as Tot 255 or
// -15. CurrentCh must name an existing channel, and FreqStep and PriorityCh have no settings
// field. FmChannels needs an index from 0 to 19 and MsgLine from 1 to 4, and a plain field refuses
// any index.
TEST(SettingsSettersTest, RefusedValuesNameTheFieldAndLeaveTheDocument) {
  struct Case {
    const char* field;
    const char* value;
    const char* says;
  } cases[] = {
      {"OptFeat.SquelchLevel", "12", "OptFeat.SquelchLevel takes a whole number from 0 to 9, not '12'"},
      {"OptFeat.Tot", "255", "from 0 to 240 in steps of 15"},
      {"OptFeat.Tot", "-15", "steps of 15"},
      {"OptFeat.Tot", "4x", "not '4x'"},
      {"OptFeat.VoxTone", "2", "0 (off) or 1 (on)"},
      {"OptFeat.CurrentCh", "5", "3 or 8"},
      {"OptFeat.PowerOnText", "HI-THERE", "up to 12 letters"},
      {"OptFeat.FreqStep", "1", "no settings field"},
      {"OptFeat.PriorityCh", "3", "no settings field"},
      {"FmChannels", "87.5", "needs an index from 0 to 19"},
      {"FmChannels[20]", "87.5", "index runs from 0 to 19"},
      {"FmChannels[1]", "87,5", "a frequency in MHz"},
      {"PowerOnMsg.MsgLine[5]", "X", "index runs from 1 to 4"},
      {"PowerOnMsg.MsgLine[1]", "SEVENTEEN LETTERS", "up to 16 characters"},
      {"OptFeat.Tot[1]", "45", "takes no index"},
  };
  for (const Case& c : cases) {
    Fixture f;
    const RadioDocument before = f.ws.document;
    const SetSettingResult result = f.Set(c.field, c.value);
    EXPECT_FALSE(result.stored) << c.field;
    EXPECT_NE(result.problem.find(c.says), std::string::npos) << result.problem;
    EXPECT_EQ(f.ws.document, before) << c.field;
  }
}

// No FM slot is filled in the fixture. Storing slot 4 makes 5 the only value the FM list offers,
// so FmCurrentCh moves from 1 to 5.
TEST(SettingsSettersTest, AnFmChangeMovesTheFmCurrentChannel) {
  Fixture f;
  f.ws.document.RadioSettings.OptFeat.FmCurrentCh = 1;
  ASSERT_TRUE(f.Set("FmChannels[4]", "90").stored);
  EXPECT_EQ(f.ws.document.RadioSettings.OptFeat.FmCurrentCh, 5);
}

}  // namespace
}  // namespace veltro::core
