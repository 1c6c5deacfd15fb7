#pragma once
// FrmOptFeatures: the radio-wide optional features (OptFeat) as lists and
// check boxes, and the power-on text as twelve one-character boxes. The
// rules live in core/editors/optional_features_fields.h.
#include <array>

#include "app/editors/settings_window.h"
#include "core/editors/optional_features_fields.h"

class QLineEdit;

namespace veltro::app {

class FrmOptFeatures : public SettingsWindow, public OptFeaturesForm {
  Q_OBJECT
 public:
  explicit FrmOptFeatures(EditorContext ctx, QWidget* parent = nullptr);

  // The four channel lists follow the channel and FM tables again.
  void ReshowByCh() override;

  std::array<QLineEdit*, core::kPowerOnTextBoxes> Text1{};

 protected:
  QWidget* BuildCustomField(const core::FieldBinding& row) override;
  void WriteBack() override;
  void ShowCustom() override;
  void ApplyEnables() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StoreText();
};

}  // namespace veltro::app
