/*
 * Implements the core's EditorViews on top of the main window. Each call looks up the child window
 * by its form name through ChildAs, which yields it as the wanted interface, and forwards the call
 * only when that window is open. While the window is closed, commands do nothing and queries
 * answer false, or 0 for EditChannel.
 */
#include "app/shell/main_channel_views.h"

#include "app/shell/main_window.h"

namespace veltro::app {

namespace {
ChannelGridForm* Grid(const frmMain& main) {
  return main.ChildAs<ChannelGridForm>(form::kChannelGrid);
}
ChannelEditForm* Edit(const frmMain& main) {
  return main.ChildAs<ChannelEditForm>(form::kChannelEdit);
}
OptFeaturesForm* Opt(const frmMain& main) {
  return main.ChildAs<OptFeaturesForm>(form::kOptFeatures);
}
}  // namespace

bool MainChannelViews::GridOpen() const {
  return Grid(main_) != nullptr;
}

void MainChannelViews::reShowGrid(int row) {
  if (auto* grid = Grid(main_)) grid->reShowGrid(row);
}

void MainChannelViews::reShowAllGrid() {
  if (auto* grid = Grid(main_)) grid->reShowAllGrid();
}

void MainChannelViews::SetGridRow(int row) {
  if (auto* grid = Grid(main_)) grid->SetCurrentRow(row);
}

bool MainChannelViews::EditOpen() const {
  return Edit(main_) != nullptr;
}

int MainChannelViews::EditChannel() const {
  auto* edit = Edit(main_);
  // 0 stands for no channel, because a shown channel is numbered from 1 (its selector index + 1).
  return edit ? edit->EditChannel() : 0;
}

void MainChannelViews::SetGridEditData(bool rIsGridChange) {
  if (auto* edit = Edit(main_)) edit->SetGridEditData(rIsGridChange);
}

bool MainChannelViews::OptFeaturesOpen() const {
  return Opt(main_) != nullptr;
}

void MainChannelViews::ReshowByCh() {
  if (auto* opt = Opt(main_)) opt->ReshowByCh();
}

}  // namespace veltro::app

namespace veltro::app {

namespace {
// The key and alert windows share the SettingsForm interface, so one helper reshows either one by
// its form name.
void Reshow(const frmMain& main, const char* formName) {
  if (auto* window = main.ChildAs<SettingsForm>(formName)) window->ReshowFromDocument();
}
}  // namespace

void MainChannelViews::RefillAutoDialList() {
  if (auto* edit = Edit(main_)) edit->RefillAutoDialList();
}

void MainChannelViews::ReshowKeys() {
  Reshow(main_, form::kKey);
}

void MainChannelViews::ReshowAlertMemories() {
  Reshow(main_, form::kAlert);
}

}  // namespace veltro::app
