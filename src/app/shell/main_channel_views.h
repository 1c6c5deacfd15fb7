#pragma once
// The channel operations' view of the windows: the channel grid, the
// channel edit window and the optional-features window, each when open.
#include "core/channels/channel_views.h"

namespace veltro::app {

class frmMain;

class MainChannelViews : public core::ChannelViews {
 public:
  explicit MainChannelViews(frmMain& main) : main_(main) {}

  bool GridOpen() const override;
  void reShowGrid(int row) override;
  void reShowAllGrid() override;
  void SetGridRow(int row) override;

  bool EditOpen() const override;
  int EditChannel() const override;
  void SetGridEditData(bool rIsGridChange) override;

  bool OptFeaturesOpen() const override;
  void ReshowByCh() override;

 private:
  frmMain& main_;
};

}  // namespace veltro::app
