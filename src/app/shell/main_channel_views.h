#pragma once
// The core's view of the open windows: the channel grid, the channel edit
// window and the settings windows, each when open.
#include "core/editors/editor_views.h"

namespace veltro::app {

class frmMain;

class MainChannelViews : public core::EditorViews {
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

  void RefillAutoDialList() override;
  void ReshowKeys() override;
  void ReshowAlertMemories() override;

 private:
  frmMain& main_;
};

}  // namespace veltro::app
