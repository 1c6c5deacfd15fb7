/*
 * Test support shared by the channel tests: a workspace, a scripted prompter and recording views
 * bundled into one table. Channels are added through NewChannelRecord and found with FindChannel,
 * so the fixture builds its state through the same calls the code under test uses. RecordingViews
 * turns every re-show request into a string in calls, in order. That way a test can compare the
 * exact sequence of window updates, while its open flags and editChannel decide which windows
 * count as showing.
 */
#pragma once
// A small channel table to edit, a prompter that records warnings and
// windows that record what they were asked to re-show.
#include <string>
#include <utility>
#include <vector>

#include "core/channels/channel_context.h"
#include "core/channels/channel_records.h"
#include "core/channels/channel_views.h"
#include "support/test_support.h"

namespace veltro::test {

// The open/closed answers come straight from the public fields, so a test sets them before running
// the code under test.
struct RecordingViews : core::ChannelViews {
  bool grid = false;
  bool edit = false;
  bool optFeatures = false;
  // The channel the edit window reports as being edited. It only matters while edit is true.
  int editChannel = 0;
  std::vector<std::string> calls;

  bool GridOpen() const override { return grid; }
  void reShowGrid(int row) override { calls.push_back("reShowGrid " + std::to_string(row)); }
  void reShowAllGrid() override { calls.push_back("reShowAllGrid"); }
  void SetGridRow(int row) override { calls.push_back("SetGridRow " + std::to_string(row)); }
  bool EditOpen() const override { return edit; }
  int EditChannel() const override { return editChannel; }
  void SetGridEditData(bool fromGrid) override {
    calls.push_back(fromGrid ? "SetGridEditData true" : "SetGridEditData false");
  }
  bool OptFeaturesOpen() const override { return optFeatures; }
  void ReshowByCh() override { calls.push_back("ReshowByCh"); }
};

// Band 400 - 470 MHz; channels are appended in the order given.
class ChannelTable {
 public:
  ChannelTable() = default;
  // Each pair is a channel number and its receive frequency text, added in the given order.
  explicit ChannelTable(const std::vector<std::pair<int, std::string>>& channels) {
    for (const auto& [ch, rx] : channels) Add(ch, rx);
  }

  core::ChannelRecord& Add(int ch, const std::string& rxText) {
    core::ChannelRecord* record = core::NewChannelRecord(ws, ch, rxText);
    return *record;
  }
  // FindChannel returns null for a channel without a record. At dereferences it, so callers must
  // first know the channel exists, or check with Has.
  core::ChannelRecord& At(int ch) { return *core::FindChannel(ws.document, ch); }
  bool Has(int ch) const { return core::FindChannel(ws.document, ch) != nullptr; }
  // Bundles the workspace, prompter and views by reference, so the context sees later changes to
  // all three.
  core::ChannelContext Context() { return core::ChannelContext{ws, prompter, views}; }

  // Channel numbers in table order.
  std::vector<int> Numbers() const {
    std::vector<int> numbers;
    // Channel(i) is indexed from 1 up to ChannelCount, so this lists numbers in storage order, not
    // sorted.
    for (int i = 1; i <= ws.document.ChannelCount; ++i) numbers.push_back(ws.document.Channel(i).ChannelNo);
    return numbers;
  }

  // Sets the band NewChannelRecord uses for its defaults. The text and the limits are set
  // separately, so a test has to keep them consistent.
  void UseBand(const std::string& text, double low, double high) {
    ws.current.CurBandText = text;
    ws.current.BandLowMHz = low;
    ws.current.BandHighMHz = high;
  }

  core::Workspace ws;
  ScriptedPrompter prompter;
  RecordingViews views;
};

}  // namespace veltro::test
