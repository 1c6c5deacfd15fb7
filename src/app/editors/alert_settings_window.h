#pragma once
// FrmAlert: the emergency alarm (core/editors/alert_settings_fields.h). Its
// identification list offers the DTMF auto-dial memories that hold a code,
// and follows them while the window is open.
#include "app/editors/settings_window.h"

class QComboBox;

namespace veltro::app {

class FrmAlert : public SettingsWindow {
  Q_OBJECT
 public:
  explicit FrmAlert(EditorContext ctx, QWidget* parent = nullptr);

  // The auto-dial codes changed: the memory list is built again.
  void ReshowFromDocument() override;

 protected:
  QWidget* BuildCustomField(const core::FieldBinding& row) override;
  void WriteBack() override;
  void ShowCustom() override;
  void ApplyEnables() override;
  void AfterStore(const core::FieldBinding& row) override;

 private:
  QComboBox* memories_ = nullptr;  // Combo1(2)
};

}  // namespace veltro::app
