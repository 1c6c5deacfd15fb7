#include "core/channels/busy_lock.h"

#include <gtest/gtest.h>

namespace veltro::core {
namespace {

TEST(LimitBusyLock, WatchedToneDecidesWhetherLockout2IsOffered) {
  struct Case {
    Int16 rxTone;
    Int16 txTone;
    Int16 reverse;
    Int16 busyLock;
    bool editOpen;
    std::vector<int> entries;
    int selected;
    Int16 stored;
  };
  const Case cases[] = {
      {5, 0, 0, 2, true, {0, 1, 2}, 2, 2},  {0, 5, 0, 2, true, {0, 1}, 1, 1},  // decode tone off: 2 becomes 1
      {5, 0, 1, 2, true, {0, 1}, 1, 1},                                        // reversed: the encode tone is watched
      {0, 5, 1, 2, false, {0, 1, 2}, 2, 2}, {0, 0, 0, 1, true, {0, 1}, 1, 1},
      {0, 0, 0, 3, true, {0, 1}, 0, 0},   // not in the list: first entry, stored as 0
      {0, 0, 0, 3, false, {0, 1}, 0, 3},  // without the edit window the value stays
  };
  for (const auto& c : cases) {
    ChannelRecord record;
    record.RxTone = c.rxTone;
    record.TxTone = c.txTone;
    record.Reverse = c.reverse;
    record.BusyLock = c.busyLock;
    const LockoutList list = LimitBusyLock(record, c.editOpen);
    EXPECT_EQ(list.entries, c.entries);
    EXPECT_EQ(list.selected, c.selected);
    EXPECT_EQ(record.BusyLock, c.stored);
  }
}

TEST(LimitBusyLock, ChannelWithoutRecord) {
  RadioDocument doc;
  EXPECT_FALSE(LimitBusyLock(doc, 5, true).has_value());
}

}  // namespace
}  // namespace veltro::core
