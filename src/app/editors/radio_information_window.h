#pragma once
// FrmRadioInfo: the identification and service record a radio-information
// read brings (core/editors/radio_information_fields.h). It only shows:
// nothing typed or chosen here is stored.
#include <array>

#include "app/editors/settings_window.h"
#include "core/editors/radio_information_fields.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace veltro::app {

class FrmRadioInfo : public SettingsWindow, public RadioInfoForm {
  Q_OBJECT
 public:
  explicit FrmRadioInfo(EditorContext ctx, QWidget* parent = nullptr);

  // Fills every control from the radio information record.
  void ShowByData() override;

  // Text1(4), the repair reason, runs over several lines.
  std::array<QLineEdit*, core::kRadioInfoTextBoxes> Text1{};
  QPlainTextEdit* Text1_4 = nullptr;
  QComboBox* Combo1_0 = nullptr;  // model
  QComboBox* Combo1_1 = nullptr;  // band
  QGroupBox* Frame1 = nullptr;    // dealer information

 protected:
  void BuildExtra(QVBoxLayout* content) override;
  void ApplyTexts() override;
  void ShowCustom() override { ShowByData(); }

 private:
  struct Caption {
    QLabel* label;
    int text;
    const char* fallback;
  };
  std::vector<Caption> captions_;
};

}  // namespace veltro::app
