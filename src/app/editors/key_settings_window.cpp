#include "app/editors/key_settings_window.h"

#include "core/editors/key_settings_fields.h"

namespace veltro::app {

namespace {
constexpr int kCaption = 29000;
constexpr int kHelpContext = 3400;
}  // namespace

FrmKey::FrmKey(EditorContext ctx, QWidget* parent)
    : SettingsWindow(std::move(ctx), {"FrmKey", kCaption, kHelpContext, &core::KeyBindings()}, parent) {
  Open();
}

void FrmKey::AfterStore(const core::FieldBinding& row) {
  core::SettingsEdit edit{doc(), ctx().texts, ctx().views};
  core::KeyAfterStore(edit, row);
  // The scan function chosen while scanning is off goes back to the first.
  ShowRow(row);
}

}  // namespace veltro::app
