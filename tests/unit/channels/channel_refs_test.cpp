/*
 * Checks how the optional-feature settings that name channels or FM slots (priority, current,
 * direct and FM current channels) are kept pointing at records that exist. ChannelRef and FmRef
 * pick a replacement for a missing one, and RefreshChannelRefs applies them across the settings.
 * RefreshChannelRefs can also be given the views: an open optional-features window is then asked
 * to re-show. The list fillers build the number lists those settings are chosen from.
 */
#include "core/channels/channel_refs.h"

#include <gtest/gtest.h>

#include "channel_fixture.h"
#include "core/channels/list_fillers.h"

namespace veltro::core {
namespace {

using test::ChannelTable;

// Slots are 1-based. Every FM slot is first marked empty, so only the listed ones count as in use.
void UseFm(RadioDocument& doc, std::initializer_list<int> slots) {
  for (auto& fm : doc.FmChannels) fm.IsEmpty = 1;
  for (int slot : slots) doc.FmChannels[static_cast<std::size_t>(slot - 1)].IsEmpty = 0;
}

TEST(ChannelRefs, ReferencesFollowTheTable) {
  ChannelTable table({{1, "435"}, {5, "436"}, {9, "437"}});
  table.At(5).ScanSkip = 1;
  const RadioDocument& doc = table.ws.document;
  EXPECT_TRUE(PriorityUsable(doc, 1));
  EXPECT_FALSE(PriorityUsable(doc, 5));  // skipped by scan
  EXPECT_FALSE(PriorityUsable(doc, 2));  // no record
  EXPECT_EQ(ChannelRef(doc, 5), 5);
  // A missing channel falls back to the table's last record, here 9. An empty table gives -1.
  EXPECT_EQ(ChannelRef(doc, 7), 9);  // the table's last record
  EXPECT_EQ(ChannelRef(ChannelTable().ws.document, 7), -1);

  UseFm(table.ws.document, {4, 12});
  EXPECT_EQ(FmRef(doc, 12), 12);
  // The cases expect 4, the lowest slot in use, for the missing 3, for 0 and for 99. They do not
  // expect the next used slot above, which for 3 would also be 4, but for 99 there is none.
  EXPECT_EQ(FmRef(doc, 3), 4);
  EXPECT_EQ(FmRef(doc, 0), 4);  // a damaged value is an FM channel not in use
  EXPECT_EQ(FmRef(doc, 99), 4);
  UseFm(table.ws.document, {});
  EXPECT_EQ(FmRef(doc, 4), -1);
}

TEST(ChannelRefs, RefreshCorrectsTheOptionalFeatures) {
  ChannelTable table({{1, "435"}, {5, "436"}, {9, "437"}});
  OptFeatRecord& opt = table.ws.document.RadioSettings.OptFeat;
  opt.PriorityCh = 3;
  opt.CurrentCh = 4;
  opt.RadioWorkMode = 1;
  opt.DirectCh1 = 5;
  opt.DirectCh2 = 6;
  opt.FmCurrentCh = 2;
  opt.FmWorkMode = 1;
  UseFm(table.ws.document, {7});

  RefreshChannelRefs(table.ws.document);
  // A priority channel without a record is cleared to 0, not replaced. The missing CurrentCh 4 and
  // DirectCh2 6 both fall back to 9, and FmCurrentCh 2 falls back to 7.
  EXPECT_EQ(opt.PriorityCh, 0);
  EXPECT_EQ(opt.CurrentCh, 9);
  EXPECT_EQ(opt.RadioWorkMode, 1);
  EXPECT_EQ(opt.DirectCh1, 5);
  EXPECT_EQ(opt.DirectCh2, 9);
  EXPECT_EQ(opt.FmCurrentCh, 7);
  EXPECT_EQ(opt.FmWorkMode, 1);

  // Nothing left: work modes off, current values stay, direct channels 0.
  table.ws.document.ChannelCount = 0;
  UseFm(table.ws.document, {});
  RefreshChannelRefs(table.ws.document);
  EXPECT_EQ(opt.RadioWorkMode, 0);
  EXPECT_EQ(opt.CurrentCh, 9);
  EXPECT_EQ(opt.FmWorkMode, 0);
  EXPECT_EQ(opt.FmCurrentCh, 7);
  EXPECT_EQ(opt.DirectCh1, 0);
}

TEST(ChannelRefs, AnOpenOptionalFeaturesWindowRevalidatesItself) {
  ChannelTable table({{1, "435"}});
  table.views.optFeatures = true;
  table.ws.document.RadioSettings.OptFeat.CurrentCh = 50;
  // With the views passed, the corrected values are not written here, and CurrentCh stays 50. The
  // open window is told to re-show instead.
  RefreshChannelRefs(table.ws.document, table.views);
  EXPECT_EQ(table.views.calls, std::vector<std::string>{"ReshowByCh"});
  EXPECT_EQ(table.ws.document.RadioSettings.OptFeat.CurrentCh, 50);
}

TEST(ListFillers, ChannelsAutoDialMemoriesAndFmChannels) {
  ChannelTable table({{12, "435"}, {3, "436"}, {7, "437"}});
  // Numbers come back as text, sorted by value: 12 comes after 7.
  EXPECT_EQ(FillChannelNoList(table.ws.document), (std::vector<std::string>{"3", "7", "12"}));

  auto& dtmf = table.ws.document.RadioSettings.Dtmf;
  dtmf.AutoDial[1].CodeLen = 3;
  dtmf.AutoDial[15].CodeLen = 1;
  // Only memories with a nonzero code length are listed, as their 1-based index after the given
  // first entry: indexes 1 and 15 give "2" and "16".
  EXPECT_EQ(FillAutoDialList(table.ws.document, "Off"), (std::vector<std::string>{"Off", "2", "16"}));

  UseFm(table.ws.document, {1, 20});
  EXPECT_EQ(FillFmChannelNoList(table.ws.document), (std::vector<std::string>{"1", "20"}));
}

TEST(ListFillers, DamagedChannelCountStaysInsideTheTable) {
  ChannelTable table({{2, "435"}});
  // Counts past the table or below zero must not read beyond it. A negative count behaves like an
  // empty table, so even channel 2 is not found.
  table.ws.document.ChannelCount = 500;
  EXPECT_EQ(FillChannelNoList(table.ws.document).size(), 1u);  // records beyond hold channel 0
  table.ws.document.ChannelCount = -3;
  EXPECT_TRUE(FillChannelNoList(table.ws.document).empty());
  EXPECT_EQ(ChannelRef(table.ws.document, 2), -1);
}

}  // namespace
}  // namespace veltro::core
