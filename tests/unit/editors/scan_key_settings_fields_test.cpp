/*
 * Checks the scan and key editors. It covers which revert channels each priority mode offers and
 * where an unoffered choice goes, and which scan controls are enabled. It also checks how turning
 * scanning off takes the scan function from the key fields and asks the views to reshow the keys,
 * and how key-function codes map to list positions when the short-press lists skip code 11.
 * NumberTexts makes every list entry show which text numbers it joins.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/editors/key_settings_fields.h"
#include "core/editors/scan_settings_fields.h"
#include "editor_fixture.h"

namespace veltro::core {
namespace {

// ShownRevertIndex gives the position within the list the mode offers, and RevertChFor keeps an
// offered value or replaces it with 0. Mode 1 leaves out entry 3, so 6 shows at index 5. Modes 0
// and 9 leave out two entries below 4, so 4 shows at 2 and 5 at 3. Mode 3 offers all eight, but
// 200 is outside even that list.
TEST(RevertChannel, EachPriorityModeOffersItsEntriesAndMovesAnUnofferedChoiceToTheFirst) {
  struct Case {
    int priorityMode;
    int revertCh;
    int shownIndex;
    Byte kept;
  } cases[] = {
      {1, 3, 0, 0},    // priority 2 is not offered with priority 1 watching
      {1, 2, 2, 2},    // priority 1
      {1, 6, 5, 6},    // priority 1 + talkback
      {2, 3, 2, 3},    // priority 2
      {2, 6, 0, 0},    // priority 1 + talkback is not offered with priority 2
      {3, 7, 7, 7},    // both: everything offered
      {0, 7, 0, 0},    // off: 3 to 0 moves priority 2 + talkback to the first
      {0, 5, 3, 5},    // last used
      {3, 200, 0, 0},  // a stored index outside the full list
      {9, 4, 2, 4},    // a mode outside its list counts as off
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShownRevertIndex(c.priorityMode, c.revertCh), c.shownIndex) << c.priorityMode << "/" << c.revertCh;
    EXPECT_EQ(RevertChFor(c.priorityMode, c.revertCh), c.kept) << c.priorityMode << "/" << c.revertCh;
  }
}

// Changing the priority mode to 0 moves RevertCh 7, which mode 0 does not offer, to 0. RevertCh 5
// is offered in mode 2 and stays.
TEST(RevertChannel, StoringThePriorityModeMovesTheRevertChannel) {
  ScanSet scan;
  scan.PriorityMode = 3;
  scan.RevertCh = 7;
  StorePriorityMode(scan, 0);
  EXPECT_EQ(scan.PriorityMode, 0);
  EXPECT_EQ(scan.RevertCh, 0);

  scan.RevertCh = 5;
  StorePriorityMode(scan, 2);
  EXPECT_EQ(scan.RevertCh, 5);
}

// Combined entries join their text numbers with " + ". The full revert list has eight entries, and
// PriorityModeList has four, the last joining the middle two.
TEST(RevertChannel, ListsAreBuiltFromTheLanguageTexts) {
  const test::NumberTexts texts;
  const std::vector<std::string> full = FullRevertList(texts);
  ASSERT_EQ(full.size(), 8u);
  EXPECT_EQ(full[1], "T28032 + T28033");
  EXPECT_EQ(full[3], "T280022");
  EXPECT_EQ(full[6], "T280021 + T28033");
  EXPECT_EQ(PriorityModeList(texts), (std::vector<std::string>{"T28030", "T280021", "T280022", "T280021 + T280022"}));
}

// Only ScanWorkMode 1 counts as scanning on: with 0 or 2 every control is disabled. With scanning
// on, priority mode 1 enables the first channel pair, 2 the second pair, 3 both, and 0 or 8
// neither. All other controls follow scanning alone.
TEST(ScanEnables, ScanningOffDisablesAllAndThePriorityModeChoosesTheChannelLists) {
  struct Case {
    Byte workMode, priorityMode;
    bool first, second, rest;
  } cases[] = {
      {0, 3, false, false, false}, {1, 0, false, false, true}, {1, 1, true, false, true},   {1, 2, false, true, true},
      {1, 3, true, true, true},    {1, 8, false, false, true}, {2, 3, false, false, false},
  };
  for (const Case& c : cases) {
    ScanSet scan;
    scan.ScanWorkMode = c.workMode;
    scan.PriorityMode = c.priorityMode;
    const ScanEnables e = ScanEnablesOf(scan);
    const std::string at = std::to_string(c.workMode) + "/" + std::to_string(c.priorityMode);
    // Checking both && and || proves that the two controls of a pair are always enabled or
    // disabled together.
    EXPECT_EQ(e.Combo1_2 && e.Combo1_3, c.first) << at;
    EXPECT_EQ(e.Combo1_2 || e.Combo1_3, c.first) << at;
    EXPECT_EQ(e.Combo1_4 && e.Combo1_5, c.second) << at;
    EXPECT_EQ(e.Combo1_4 || e.Combo1_5, c.second) << at;
    for (const bool other :
         {e.Combo1_1, e.Combo1_6, e.Combo1_7, e.Combo1_8, e.Combo1_9, e.Combo1_10, e.Combo1_11, e.Check1, e.Check2}) {
      EXPECT_EQ(other, c.rest) << at;
    }
  }
}

// Storing the mode already held changes nothing and calls no view. Turning scanning off clears
// only the key-function fields holding 5 and calls ReshowKeys once. Key3Long, holding 7, is kept,
// and LongPressTime is kept because it is not a key-function field.
TEST(ScanWorkMode, SwitchingOffTakesTheScanFunctionFromEveryKey) {
  RadioDocument doc;
  KeySet& keys = doc.RadioSettings.Keys;
  keys.Pf1Long = 5;
  keys.Pf2Short = 5;
  keys.Key6Short = 5;
  keys.Key3Long = 7;
  keys.LongPressTime = 5;  // not a key function
  doc.RadioSettings.Scan.ScanWorkMode = 1;
  test::RecordingEditorViews views;

  StoreScanWorkMode(doc, 1, views);
  EXPECT_EQ(keys.Pf1Long, 5);
  EXPECT_TRUE(views.calls.empty());

  StoreScanWorkMode(doc, 0, views);
  EXPECT_EQ(doc.RadioSettings.Scan.ScanWorkMode, 0);
  EXPECT_EQ(keys.Pf1Long, 0);
  EXPECT_EQ(keys.Pf2Short, 0);
  EXPECT_EQ(keys.Key6Short, 0);
  EXPECT_EQ(keys.Key3Long, 7);
  EXPECT_EQ(keys.LongPressTime, 5);
  EXPECT_EQ(views.calls, std::vector<std::string>{"ReshowKeys"});
}

// For every entry of KeyFunctionFields, a KeySet with only that field set to kScanFunction must
// report a change and come back equal to a default KeySet.
TEST(KeyFunctions, EveryKeyFieldIsClearedOfTheScanFunction) {
  for (const KeyFunctionField& f : KeyFunctionFields()) {
    KeySet keys;
    keys.*f.field = kScanFunction;
    EXPECT_TRUE(ClearScanKeyFunctions(keys)) << f.control;
    EXPECT_EQ(keys, KeySet{}) << f.control;
  }
}

// Short-press lists leave out code 11, so higher short codes sit one place lower: 12 at 11, 25 at
// 24. The long list holds codes 0 to 25, 26 entries. A code with no entry gives -1.
TEST(KeyFunctions, ShortPressListsSkipCode11) {
  struct Case {
    int code;
    bool shortPress;
    int index;  // -1: not offered, the first function shows
    Int16 writtenBack;
  } cases[] = {
      {11, true, -1, 0},   {11, false, 11, 11}, {12, true, 11, 12}, {10, true, 10, 10}, {25, true, 24, 25},
      {25, false, 25, 25}, {26, false, -1, 0},  {-1, true, -1, 0},  {0, true, 0, 0},
  };
  for (const Case& c : cases) {
    const int index = KeyFunctionIndex(c.code, c.shortPress);
    EXPECT_EQ(index, c.index) << c.code << (c.shortPress ? " short" : " long");
    // std::max turns -1 into index 0, so an unoffered code writes back the first function's code,
    // 0.
    EXPECT_EQ(KeyFunctionCode(std::max(index, 0), c.shortPress), c.writtenBack)
        << c.code << (c.shortPress ? " short" : " long");
  }
  EXPECT_EQ(KeyFunctionCode(25, true), 0);  // past the short list

  const test::NumberTexts texts;
  const auto shortList = KeyFunctionList(texts, true);
  ASSERT_EQ(shortList.size(), 25u);
  // Entries 10 and 11 of the short list are T29050 and T29052, so the text between them is
  // skipped.
  EXPECT_EQ(shortList[10], "T29050");
  EXPECT_EQ(shortList[11], "T29052");
  EXPECT_EQ(KeyFunctionList(texts, false).size(), 26u);
}

// StoredKeyFunction turns kScanFunction into 0 while ScanWorkMode is 0 and keeps it once scanning
// is 1. Other codes pass unchanged.
TEST(KeyFunctions, TheScanFunctionNeedsScanningOn) {
  ScanSet scan;
  EXPECT_EQ(StoredKeyFunction(kScanFunction, scan), 0);
  EXPECT_EQ(StoredKeyFunction(6, scan), 6);
  scan.ScanWorkMode = 1;
  EXPECT_EQ(StoredKeyFunction(kScanFunction, scan), kScanFunction);
}

}  // namespace
}  // namespace veltro::core
