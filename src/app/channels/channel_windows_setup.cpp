/*
 * Registers factories with the main window. The grid and edit factories each return a new window
 * built on the given main window. The batch factory builds its dialog on the stack and runs it
 * modally, so the dialog lives only for that call.
 */
#include "app/channels/channel_windows_setup.h"

#include "app/channels/frm_ch_batch.h"
#include "app/channels/frm_ch_info_edit.h"
#include "app/channels/frm_comm_ch_info.h"
#include "app/shell/main_window.h"

namespace veltro::app {

void InstallChannelWindows(frmMain& main) {
  main.RegisterChildForm(QLatin1String(form::kChannelGrid), [](frmMain& m) { return new frmCommChInfo(m); });
  main.RegisterChildForm(QLatin1String(form::kChannelEdit), [](frmMain& m) { return new FrmCHInfoEdit(m); });
  main.RegisterModalDialog(QStringLiteral("FrmCHBatch"), [](frmMain& m) {
    FrmCHBatch dialog(m, &m);
    dialog.exec();
  });
}

}  // namespace veltro::app
