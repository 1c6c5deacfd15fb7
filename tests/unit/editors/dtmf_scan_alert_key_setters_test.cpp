// veltro-cli set DOC settings FIELD VALUE for the DTMF, scan, alert and key
// fields: stored as the windows store them, with their cross rules, or
// refused with the document unchanged.
#include <gtest/gtest.h>

#include "core/channels/channel_records.h"
#include "core/document/workspace.h"
#include "core/editors/dtmf_settings_fields.h"
#include "core/editors/settings_setters.h"
#include "editor_fixture.h"

namespace veltro::core {
namespace {

// A workspace with one channel whose ID code is 12345 and auto-dial memory 2 holding "77", so
// alarm and signalling cases have data to act on.
struct Fixture {
  Workspace ws;
  test::NumberTexts texts;
  test::RecordingEditorViews views;
  // Members are built in declaration order, so ws, texts and views exist before edit binds to
  // them.
  SettingsEdit edit{ws.document, texts, views};

  Fixture() {
    NewChannelRecord(ws, 3, "43500000")->IdCode.Set("12345");
    StoreDtmfCode(settings().Dtmf.AutoDial[1], "77");
  }
  SettingsRecord& settings() { return ws.document.RadioSettings; }
  // Looks field up in SettingsSetters() and applies value through edit, giving whether it was
  // stored and, if not, the problem text.
  SetSettingResult Set(const std::string& field, const std::string& value) {
    return SetSetting(SettingsSetters(), edit, field, value);
  }
};

TEST(DtmfScanAlertKeySetters, StoreAsTheWindowsDoWithTheirCrossRules) {
  struct Case {
    const char* field;
    const char* value;
    void (*prepare)(Fixture&);
    std::string (*read)(Fixture&);
    std::string expected;
  } cases[] = {
      {"Dtmf.AutoDial[3]", "123#", nullptr, [](Fixture& f) { return ShownDtmfCode(f.settings().Dtmf.AutoDial[2]); },
       "123#"},
      {"Dtmf.AutoDial[16]", "12ab", nullptr, [](Fixture& f) { return ShownDtmfCode(f.settings().Dtmf.AutoDial[15]); },
       "12AB"},
      {"Dtmf.KillCode", "", [](Fixture& f) { StoreDtmfCode(f.settings().Dtmf.KillCode, "99"); },
       [](Fixture& f) { return std::to_string(f.settings().Dtmf.KillCode.CodeLen); }, "0"},
      {"Dtmf.DtmfRate", "4", nullptr, [](Fixture& f) { return std::to_string(f.settings().Dtmf.DtmfRate); }, "4"},
      {"Dtmf.DtmfSignalling", "1", nullptr, [](Fixture& f) { return f.ws.document.Channel(1).IdCode.Cut(); }, "000"},
      {"Scan.ScanWorkMode", "0",
       [](Fixture& f) {
         // Key4Long is 5 before ScanWorkMode is set to 0, so the store must reset the key to 0 and
         // ask for ReshowKeys.
         f.settings().Scan.ScanWorkMode = 1;
         f.settings().Keys.Key4Long = 5;
       },
       [](Fixture& f) { return std::to_string(f.settings().Keys.Key4Long) + " " + f.views.calls.back(); },
       "0 ReshowKeys"},
      {"Scan.PriorityMode", "0",
       [](Fixture& f) {
         // RevertCh 7 is set under PriorityMode 3; storing PriorityMode 0 must reset it to 0.
         f.settings().Scan.PriorityMode = 3;
         f.settings().Scan.RevertCh = 7;
       },
       [](Fixture& f) { return std::to_string(f.settings().Scan.RevertCh); }, "0"},
      {"Scan.RevertCh", "6", [](Fixture& f) { f.settings().Scan.PriorityMode = 1; },
       [](Fixture& f) { return std::to_string(f.settings().Scan.RevertCh); }, "6"},
      {"Scan.ScanBackTimeA", "12", nullptr, [](Fixture& f) { return std::to_string(f.settings().Scan.ScanBackTimeA); },
       "12"},
      {"Alert.AlarmIdType", "1", nullptr, [](Fixture& f) { return std::to_string(f.settings().Alert.AlarmIdMemory); },
       "2"},
      {"Alert.AlarmCh", "3", nullptr, [](Fixture& f) { return std::to_string(f.settings().Alert.AlarmCh); }, "3"},
      {"Keys.Pf2Short", "12", nullptr, [](Fixture& f) { return std::to_string(f.settings().Keys.Pf2Short); }, "12"},
      {"Keys.Pf1Long", "5", nullptr,  // scanning is off: the scan function snaps back
       [](Fixture& f) { return std::to_string(f.settings().Keys.Pf1Long); }, "0"},
      {"Keys.LongPressTime", "25", nullptr, [](Fixture& f) { return std::to_string(f.settings().Keys.LongPressTime); },
       "25"},
  };
  // Each case gets a fresh Fixture, so one case's store cannot affect the next.
  for (const Case& c : cases) {
    Fixture f;
    // A null prepare means the case runs on the fixture as built.
    if (c.prepare) c.prepare(f);
    const SetSettingResult result = f.Set(c.field, c.value);
    EXPECT_TRUE(result.stored) << c.field << ": " << result.problem;
    // Each read returns a string, so numeric and text fields compare the same way.
    EXPECT_EQ(c.read(f), c.expected) << c.field << " " << c.value;
  }
}

TEST(DtmfScanAlertKeySetters, RefusedValuesNameTheFieldAndLeaveTheDocument) {
  struct Case {
    const char* field;
    const char* value;
    const char* says;
  } cases[] = {
      {"Dtmf.AutoDial[17]", "1", "index runs from 1 to 16"},
      {"Dtmf.AutoDial[3]", "12E", "Dtmf.AutoDial[3] takes up to 16 of the characters 0-9, A-D, * and #, not '12E'"},
      {"Dtmf.BotCode", "12345678901234567", "up to 16"},
      {"Dtmf.FirstDigitTime", "3", "from 0 to 20 in steps of 2, not '3'"},
      {"Dtmf.AutoAnswer", "1", "no settings field"},
      {"Keys.Pf1Short", "11", "Keys.Pf1Short takes"},
      {"Keys.Pf1Long", "26", "Keys.Pf1Long takes"},
      {"Scan.RevertCh", "3", "one of 0 1 4 5"},
      {"Scan.ScanBackTimeA", "4", "from 5 to 50"},
      {"Alert.AlarmIdMemory", "4", "only 0"},
      {"Alert.AlarmCh", "5", "Alert.AlarmCh takes"},
  };
  for (const Case& c : cases) {
    Fixture f;
    // A copy taken before the call shows that a refused value leaves every field unchanged.
    const RadioDocument before = f.ws.document;
    const SetSettingResult result = f.Set(c.field, c.value);
    EXPECT_FALSE(result.stored) << c.field;
    // The problem text must contain the fragment, which names the field or the allowed range.
    EXPECT_NE(result.problem.find(c.says), std::string::npos) << result.problem;
    EXPECT_EQ(f.ws.document, before) << c.field;
  }
}

TEST(DtmfScanAlertKeySetters, AnAlarmMemoryMustHoldACode) {
  Fixture f;
  // With ID type 1 only memory 2 holds a code, so 2 is accepted and 4 is refused with the offered
  // list "one of 2"; under the default type the same value is refused as "only 0".
  f.settings().Alert.AlarmIdType = 1;
  EXPECT_TRUE(f.Set("Alert.AlarmIdMemory", "2").stored);
  const SetSettingResult refused = f.Set("Alert.AlarmIdMemory", "4");
  EXPECT_NE(refused.problem.find("one of 2"), std::string::npos) << refused.problem;
}

}  // namespace
}  // namespace veltro::core
