/*
 * Registers each settings window with the main window under its form name, paired with a factory
 * that builds the window from the main window it is given. EditorContextOf gathers the workspace,
 * language texts, program folder, language and editor views from that main window. This bundle is
 * what the settings windows then share with the rest of the program.
 */
#include "app/editors/editor_windows_setup.h"

#include "app/editors/alert_settings_window.h"
#include "app/editors/dtmf_settings_window.h"
#include "app/editors/editor_context.h"
#include "app/editors/fm_channels_window.h"
#include "app/editors/key_settings_window.h"
#include "app/editors/optional_features_window.h"
#include "app/editors/power_on_message_window.h"
#include "app/editors/radio_information_window.h"
#include "app/editors/scan_settings_window.h"
#include "app/shell/main_window.h"

namespace veltro::app {

EditorContext EditorContextOf(frmMain& main) {
  AppContext& ctx = main.context();
  return EditorContext{ctx.ws, ctx.texts(), ctx.folders().program, ctx.LanguageId(), main.editorViews()};
}

void InstallEditorWindows(frmMain& main) {
  // One line per settings window.
  const auto add = [&main](const char* formName, auto make) {
    // The factory captures make by value, so each registration keeps its own builder after
    // InstallEditorWindows returns. The context is assembled only when the registered factory is
    // called, not at registration.
    main.RegisterChildForm(QLatin1String(formName),
                           [make](frmMain& m) -> QWidget* { return make(EditorContextOf(m)); });
  };
  add(form::kOptFeatures, [](EditorContext ctx) { return new FrmOptFeatures(std::move(ctx)); });
  add(form::kEmbMsg, [](EditorContext ctx) { return new FrmEmbMsg(std::move(ctx)); });
  add(form::kRadio, [](EditorContext ctx) { return new FrmRadio(std::move(ctx)); });
  add(form::kDtmf, [](EditorContext ctx) { return new FrmDTMF(std::move(ctx)); });
  add(form::kScan, [](EditorContext ctx) { return new FrmScan(std::move(ctx)); });
  add(form::kAlert, [](EditorContext ctx) { return new FrmAlert(std::move(ctx)); });
  add(form::kKey, [](EditorContext ctx) { return new FrmKey(std::move(ctx)); });
  add(form::kRadioInfo, [](EditorContext ctx) { return new FrmRadioInfo(std::move(ctx)); });
}

}  // namespace veltro::app
