#include "app/factory/factory_tools_setup.h"

#include <QDate>
#include <string>

#include "app/factory/frm_hex.h"
#include "app/factory/frm_test_data.h"
#include "app/shell/main_window.h"
#include "core/document/image_codec.h"

namespace veltro::app {

namespace {

// The .ted path the test-data dialog remembers for the whole run.
class RememberedTestDataPath : public QObject {
 public:
  explicit RememberedTestDataPath(QObject* parent) : QObject(parent) {}
  std::string path;
};

void ShowTestData(frmMain& main, std::string& rememberedPath) {
  AppContext& ctx = main.context();
  FrmTestData dialog({ctx.texts(), ctx.LanguageId(), ctx.fileDialogs(), ctx.files(), ctx.prompter(), rememberedPath},
                     ctx.ws.document.TestData, &main);
  dialog.exec();
}

void ShowHex(frmMain& main) {
  AppContext& ctx = main.context();
  // A value still being typed belongs to the document shown.
  main.CommitOpenEdits();
  const auto image = core::EncodedImageOf(ctx.ws);
  if (!image) {
    // The same words a write would use for this document.
    core::Prompt prompt;
    prompt.text = image.error().context;
    prompt.icon = core::Icon::Critical;
    ctx.prompter().Ask(prompt);
    return;
  }
  FrmHex dialog({ctx.texts(), ctx.fileDialogs(), ctx.files(), ctx.prompter(), QDate::currentDate()}, *image, &main);
  dialog.exec();
}

}  // namespace

void InstallFactoryTools(frmMain& main) {
  auto* remembered = new RememberedTestDataPath(&main);
  main.RegisterModalDialog(QStringLiteral("FrmTestData"),
                           [remembered](frmMain& m) { ShowTestData(m, remembered->path); });
  main.RegisterModalDialog(QStringLiteral("FrmHex"), ShowHex);
}

}  // namespace veltro::app
