#pragma once
// FrmScan: scanning, priority watch and the revert channel
// (core/editors/scan_settings_fields.h). Switching scanning off takes the
// scan function from the programmable keys.
#include "app/editors/settings_window.h"

class QComboBox;

namespace veltro::app {

class FrmScan : public SettingsWindow {
  Q_OBJECT
 public:
  explicit FrmScan(EditorContext ctx, QWidget* parent = nullptr);

  // The revert list offers what the chosen priority mode allows and shows
  // the stored revert channel.
  void InitRevertList();

 protected:
  QWidget* BuildCustomField(const core::FieldBinding& row) override;
  void WriteBack() override;
  void ShowCustom() override { InitRevertList(); }
  void ApplyEnables() override;
  void AfterStore(const core::FieldBinding& row) override;

 private:
  QComboBox* revert_ = nullptr;  // Combo1(6)
};

}  // namespace veltro::app
