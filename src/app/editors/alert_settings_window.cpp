/*
 * Alert settings window driven by the core binding table. Only Combo1_2, the memory list, is built
 * here. Choosing an entry stores that memory. ShowCustom fills the list again from the document,
 * and a change of Combo1_1 triggers it. ReshowFromDocument settles the stored memory before the
 * base window redraws.
 */
#include "app/editors/alert_settings_window.h"

#include <QComboBox>

#include "app/widgets/list_binding.h"
#include "core/editors/alert_settings_fields.h"

namespace veltro::app {

namespace {
constexpr int kCaption = 27000;
constexpr int kHelpContext = 3600;
}  // namespace

FrmAlert::FrmAlert(EditorContext ctx, QWidget* parent)
    : SettingsWindow(std::move(ctx), {"FrmAlert", kCaption, kHelpContext, &core::AlertBindings()}, parent) {
  Open();
}

QWidget* FrmAlert::BuildCustomField(const core::FieldBinding& row) {
  // Returns nullptr for every row other than Combo1_2.
  if (row.control != "Combo1_2") return nullptr;
  memories_ = new QComboBox(this);
  connect(memories_, &QComboBox::activated, this, [this] {
    // Text that names no memory stores 0.
    core::StoreAlarmIdMemory(doc(), core::AlarmIdMemoryOf(memories_->currentText().toStdString()).value_or(0));
  });
  return memories_;
}

void FrmAlert::WriteBack() {
  core::AlertWriteBackOnOpen(doc(), ctx().texts);
}

void FrmAlert::ShowCustom() {
  FillList(memories_, core::AlarmIdMemoryList(doc()));
  // With no shown index, -1 leaves the list with nothing selected.
  memories_->setCurrentIndex(core::ShownAlarmIdIndex(doc()).value_or(-1));
}

void FrmAlert::ApplyEnables() {
  const core::AlertEnables e = core::AlertEnablesOf(doc().RadioSettings.Alert);
  SetEnabled("Combo1_1", e.Combo1_1);
  SetEnabled("Combo1_2", e.Combo1_2);
  SetEnabled("Combo1_3", e.Combo1_3);
  SetEnabled("Combo1_4", e.Combo1_4);
  SetEnabled("Combo1_5", e.Combo1_5);
  SetEnabled("Combo1_8", e.Combo1_8);
}

void FrmAlert::AfterStore(const core::FieldBinding& row) {
  core::SettingsEdit edit{doc(), ctx().texts, ctx().views};
  core::AlertAfterStore(edit, row);
  // A change of Combo1_1 redraws the memory list, because its entries depend on that field.
  if (row.control == "Combo1_1") ShowCustom();
}

void FrmAlert::ReshowFromDocument() {
  // As opening would: a memory that lost its code gives way to the first
  // one that holds a code.
  doc().RadioSettings.Alert.AlarmIdMemory = core::AlarmIdMemoryFor(doc());
  // The memory is settled first, so the base reshow and ShowCustom see the updated value.
  SettingsWindow::ReshowFromDocument();
}

}  // namespace veltro::app
