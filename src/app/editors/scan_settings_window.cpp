/*
 * Adds a custom revert-channel list to the bound scan rows, whose entries depend on the document,
 * and keeps it in step. After the shared store has run for Combo1_1, the list is rebuilt. A choice
 * in the revert list goes straight to StoreRevertIndex, not through the shared Store, so it
 * triggers neither ApplyEnables nor AfterStore.
 */
#include "app/editors/scan_settings_window.h"

#include <QComboBox>

#include "app/widgets/list_binding.h"
#include "core/editors/scan_settings_fields.h"

namespace veltro::app {

namespace {
constexpr int kCaption = 28000;
constexpr int kHelpContext = 3500;
}  // namespace

FrmScan::FrmScan(EditorContext ctx, QWidget* parent)
    : SettingsWindow(std::move(ctx), {"FrmScan", kCaption, kHelpContext, &core::ScanBindings()}, parent) {
  Open();
}

QWidget* FrmScan::BuildCustomField(const core::FieldBinding& row) {
  // Any other custom row gets no field and is left out of the window.
  if (row.control != "Combo1_6") return nullptr;
  revert_ = new QComboBox(this);
  connect(revert_, &QComboBox::activated, this,
          [this](int index) { core::StoreRevertIndex(doc().RadioSettings.Scan, index); });
  return revert_;
}

void FrmScan::WriteBack() {
  core::ScanWriteBackOnOpen(doc(), ctx().texts);
}

void FrmScan::InitRevertList() {
  FillList(revert_, core::RevertChannelList(doc(), ctx().texts));
  const core::ScanSet& scan = doc().RadioSettings.Scan;
  // The shown index comes from both the priority mode and the stored revert channel, since the
  // entries on offer depend on the mode.
  revert_->setCurrentIndex(core::ShownRevertIndex(scan.PriorityMode, scan.RevertCh));
}

void FrmScan::ApplyEnables() {
  const core::ScanEnables e = core::ScanEnablesOf(doc().RadioSettings.Scan);
  const struct {
    const char* control;
    bool enabled;
  } controls[] = {
      {"Combo1_1", e.Combo1_1}, {"Combo1_3", e.Combo1_3}, {"Combo1_5", e.Combo1_5}, {"Combo1_6", e.Combo1_6},
      {"Combo1_7", e.Combo1_7}, {"Combo1_8", e.Combo1_8}, {"Combo1_9", e.Combo1_9}, {"Combo1_10", e.Combo1_10},
      {"Check1", e.Check1},     {"Check2", e.Check2},
  };
  for (const auto& c : controls) SetEnabled(c.control, c.enabled);
}

void FrmScan::AfterStore(const core::FieldBinding& row) {
  core::SettingsEdit edit{doc(), ctx().texts, ctx().views};
  core::ScanAfterStore(edit, row);
  if (row.control == "Combo1_1") InitRevertList();
}

}  // namespace veltro::app
