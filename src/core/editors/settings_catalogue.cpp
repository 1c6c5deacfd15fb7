// Every settings window's setters for `veltro-cli set DOC settings ...`.
// A window's fields module adds its list here.
#include "core/editors/alert_settings_fields.h"
#include "core/editors/dtmf_settings_fields.h"
#include "core/editors/fm_channels_fields.h"
#include "core/editors/key_settings_fields.h"
#include "core/editors/optional_features_fields.h"
#include "core/editors/power_on_message_fields.h"
#include "core/editors/scan_settings_fields.h"
#include "core/editors/settings_setters.h"

namespace veltro::core {

const SetterList& SettingsSetters() {
  static const SetterList all = [] {
    SetterList list;
    for (const SetterList& window : {OptFeatSetters(), PowerOnMsgSetters(), FmChannelSetters(), DtmfSetters(),
                                     ScanSetters(), AlertSetters(), KeySetters()}) {
      list.insert(list.end(), window.begin(), window.end());
    }
    return list;
  }();
  return all;
}

}  // namespace veltro::core
