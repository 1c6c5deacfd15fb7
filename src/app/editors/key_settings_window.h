#pragma once
// FrmKey: the functions of the six programmable keys, long and short press,
// and the long-press time (core/editors/key_settings_fields.h). The scan
// function cannot be chosen while scanning is off.
#include "app/editors/settings_window.h"

namespace veltro::app {

class FrmKey : public SettingsWindow {
  Q_OBJECT
 public:
  explicit FrmKey(EditorContext ctx, QWidget* parent = nullptr);

 protected:
  void AfterStore(const core::FieldBinding& row) override;
};

}  // namespace veltro::app
