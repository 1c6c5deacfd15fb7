#pragma once
// FrmDTMF: the DTMF encoder, decoder and sixteen auto-dial memories on three
// tab pages (core/editors/dtmf_settings_fields.h). A change of the
// signalling mode brings the channels' ID codes in line; a change of a
// memory refreshes an open channel edit window's list.
#include <array>

#include "app/editors/settings_window.h"
#include "core/editors/dtmf_settings_fields.h"

class QLineEdit;

namespace veltro::app {

class FrmDTMF : public SettingsWindow {
  Q_OBJECT
 public:
  explicit FrmDTMF(EditorContext ctx, QWidget* parent = nullptr);

  std::array<QLineEdit*, core::kDtmfCodeBoxes> Text1{};     // BOT, EOT, stun, kill
  std::array<QLineEdit*, core::kAutoDialMemories> Text2{};  // memories 1..16

 protected:
  QWidget* BuildCustomField(const core::FieldBinding& row) override;
  void ShowCustom() override;
  void ApplyEnables() override;
  void AfterStore(const core::FieldBinding& row) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StoreCode(int box);
  void StoreMemory(int memory);
};

}  // namespace veltro::app
