#pragma once
// FrmEmbMsg: the four lines of the power-on message, one box each. Every
// change is stored at once (core/editors/power_on_message_fields.h).
#include <array>

#include "app/editors/settings_window.h"
#include "core/editors/power_on_message_fields.h"

class QLineEdit;

namespace veltro::app {

class FrmEmbMsg : public SettingsWindow {
  Q_OBJECT
 public:
  explicit FrmEmbMsg(EditorContext ctx, QWidget* parent = nullptr);

  std::array<QLineEdit*, core::kMsgLines> Text1{};

 protected:
  void BuildExtra(QVBoxLayout* content) override;
  void ShowCustom() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StoreLine(int line);
};

}  // namespace veltro::app
