/*
 * DTMF settings window whose custom rows are code boxes. A Text1_n box reads and writes the code
 * field at position n of kDtmfBoxCodes. A Text2_n box stores auto-dial memory n + 1 through
 * StoreAutoDial. Each edit is stored as it is typed, and ShowCustom refills every box from the
 * document. The window filters key presses in all these boxes.
 */
#include "app/editors/dtmf_settings_window.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "app/editors/dtmf_code_box.h"
#include "app/widgets/no_context_menu.h"
#include "app/widgets/screen_twips.h"
#include "app/widgets/text_keys.h"

namespace veltro::app {

namespace {

constexpr int kCaption = 18000;
constexpr int kHelpContext = 3400;
constexpr int kBoxWidth = 2700;  // twips: 16 characters

// "Text1_2" gives 2.
int IndexOf(const std::string& control) {
  // The digits after the first '_' are read as the index: "Text2_0" gives 0.
  return std::stoi(control.substr(control.find('_') + 1));
}

}  // namespace

FrmDTMF::FrmDTMF(EditorContext ctx, QWidget* parent)
    : SettingsWindow(std::move(ctx), {"FrmDTMF", kCaption, kHelpContext, &core::DtmfBindings()}, parent) {
  Open();
}

QWidget* FrmDTMF::BuildCustomField(const core::FieldBinding& row) {
  // rfind from position 0 is a prefix test; every other custom row is treated as a Text1 box.
  const bool memory = row.control.rfind("Text2_", 0) == 0;
  const int index = IndexOf(row.control);
  QLineEdit* box = MakeDtmfCodeBox(this, QString::fromStdString(row.control));
  box->setMinimumWidth(ScreenTwipsX(this, kBoxWidth));
  InstallTextMenuBlock(box);
  box->installEventFilter(this);
  if (memory) {
    Text2[static_cast<std::size_t>(index)] = box;
    // Memory numbers start at 1, so the box Text2_0 stores memory 1.
    connect(box, &QLineEdit::textEdited, this, [this, index] { StoreMemory(index + 1); });
  } else {
    Text1[static_cast<std::size_t>(index)] = box;
    connect(box, &QLineEdit::textEdited, this, [this, index] { StoreCode(index); });
  }
  return box;
}

void FrmDTMF::ShowCustom() {
  core::DtmfSet& dtmf = doc().RadioSettings.Dtmf;
  for (int box = 0; box < core::kDtmfCodeBoxes; ++box) {
    // Box i shows the DtmfSet member that kDtmfBoxCodes[i] points to.
    Text1[static_cast<std::size_t>(box)]->setText(
        QString::fromLatin1(core::ShownDtmfCode(dtmf.*core::kDtmfBoxCodes[box])));
  }
  for (std::size_t i = 0; i < Text2.size(); ++i) {
    Text2[i]->setText(QString::fromLatin1(core::ShownDtmfCode(dtmf.AutoDial[i])));
  }
}

void FrmDTMF::ApplyEnables() {
  SetEnabled("Combo2_3", core::DtmfEnablesOf(doc().RadioSettings.Dtmf).Combo2_3);
}

void FrmDTMF::AfterStore(const core::FieldBinding& row) {
  core::SettingsEdit edit{doc(), ctx().texts, ctx().views};
  core::DtmfAfterStore(edit, row);
}

void FrmDTMF::StoreCode(int box) {
  const QString text = Text1[static_cast<std::size_t>(box)]->text();
  core::StoreDtmfCode(doc().RadioSettings.Dtmf.*core::kDtmfBoxCodes[box], text.toStdString());
}

void FrmDTMF::StoreMemory(int memory) {
  // Turns the 1-based memory number back into the array position of its box.
  const QString text = Text2[static_cast<std::size_t>(memory - 1)]->text();
  core::StoreAutoDial(doc(), memory, text.toStdString(), ctx().views);
}

bool FrmDTMF::eventFilter(QObject* watched, QEvent* event) {
  const bool codeBox = std::find(Text1.begin(), Text1.end(), watched) != Text1.end() ||
                       std::find(Text2.begin(), Text2.end(), watched) != Text2.end();
  // Cut, copy and paste stay out of the code boxes, as in every text box.
  if (codeBox && event->type() == QEvent::KeyPress) return IsAlwaysDiscarded(static_cast<QKeyEvent*>(event));
  return SettingsWindow::eventFilter(watched, event);
}

}  // namespace veltro::app
