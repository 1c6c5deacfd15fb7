/*
 * Places a model list, a band list and OK / Cancel at fixed positions in twips, and fills the
 * lists from the workspace's current model and band. The band list is refilled whenever the model
 * changes. OK with an unchanged choice just accepts. Otherwise it offers to save, asks question
 * 9016, closes the document windows, writes the new model and band into the workspace and loads a
 * new document. Refusing either question rejects without changing the workspace.
 */
#include "app/dialogs/frm_model_info.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "app/shell/main_window.h"
#include "app/widgets/enter_moves_focus.h"
#include "app/widgets/label_alignment.h"
#include "app/widgets/twips.h"
#include "core/document/catalogue.h"

namespace veltro::app {

namespace {
// Layout, twips.
constexpr int kFieldLeft = 1900;
// All positions are in twips and go through TwipsToPixels; OK sits 900 twips left of the field
// column and Cancel 1100 twips right of it.
constexpr int kFieldWidth = 2600;
constexpr int kRow0 = 300;
constexpr int kRow1 = 900;
constexpr int kButtonsTop = 1700;
constexpr int kButtonWidth = 1200;
constexpr int kWidth = 4900;
constexpr int kHeight = 2500;
}  // namespace

FrmModelInfo::FrmModelInfo(frmMain& main, QWidget* parent)
    : QDialog(parent),
      main_(main),
      combo1_(new QComboBox(this)),
      combo2_(new QComboBox(this)),
      label0_(new QLabel(this)),
      label1_(new QLabel(this)),
      ok_(new QPushButton(this)),
      cancel_(new QPushButton(this)) {
  setObjectName(QStringLiteral("FrmModelInfo"));
  combo1_->setObjectName(QStringLiteral("Combo1"));
  combo2_->setObjectName(QStringLiteral("Combo2"));
  label0_->setObjectName(QStringLiteral("Label1_0"));
  label1_->setObjectName(QStringLiteral("Label1_1"));
  ok_->setObjectName(QStringLiteral("CommandOK"));
  cancel_->setObjectName(QStringLiteral("CommandCancel"));

  // Heights come from the widgets' size hints, not from twips, so they follow the font.
  const int comboHeight = combo1_->sizeHint().height();
  combo1_->setGeometry(TwipsToPixels(kFieldLeft), TwipsToPixels(kRow0), TwipsToPixels(kFieldWidth), comboHeight);
  combo2_->setGeometry(TwipsToPixels(kFieldLeft), TwipsToPixels(kRow1), TwipsToPixels(kFieldWidth), comboHeight);
  const int buttonHeight = ok_->sizeHint().height();
  ok_->setGeometry(TwipsToPixels(kFieldLeft - 900), TwipsToPixels(kButtonsTop), TwipsToPixels(kButtonWidth),
                   buttonHeight);
  cancel_->setGeometry(TwipsToPixels(kFieldLeft + 1100), TwipsToPixels(kButtonsTop), TwipsToPixels(kButtonWidth),
                       buttonHeight);
  // The height is the larger of 2500 twips and the buttons' bottom plus 12 pixels, so tall buttons
  // are never cut off.
  setFixedSize(TwipsToPixels(kWidth), std::max(TwipsToPixels(kHeight), ok_->y() + buttonHeight + 12));
  setTabOrder(combo1_, combo2_);
  setTabOrder(combo2_, ok_);
  setTabOrder(ok_, cancel_);
  ok_->setDefault(true);

  ChangShowByLanguage();

  // The model list is the one model this program serves.
  const core::CurrentModel& current = main_.context().ws.current;
  // The list has a single entry, so a stored model whose display name differs falls back to index
  // 0 below.
  combo1_->addItem(QString::fromLatin1(core::kModelDisplay));
  const int model = combo1_->findText(QString::fromStdString(core::ModelDisplayName(current.CurModelName)));
  combo1_->setCurrentIndex(model >= 0 ? model : 0);
  FillBands();
  // Connected after the first FillBands, so that setting the first index cannot trigger a second
  // fill.
  connect(combo1_, &QComboBox::currentIndexChanged, this, [this] { FillBands(); });

  EnterMovesFocus::Install(this);
  connect(ok_, &QPushButton::clicked, this, &FrmModelInfo::CommandOK_Click);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmModelInfo::ChangShowByLanguage() {
  AppContext& ctx = main_.context();
  setWindowTitle(ctx.LangText(13000));
  label0_->setText(ctx.LangText(13001));
  label1_->setText(ctx.LangText(13002));
  ok_->setText(ctx.LangText(9017));
  cancel_->setText(ctx.LangText(9018));
  AlignLabelToField(label0_, combo1_);
  AlignLabelToField(label1_, combo2_);
}

// Selects the first band, then the workspace's band if this model lists it. An empty band list
// leaves nothing selected and an empty current text.
void FrmModelInfo::FillBands() {
  combo2_->clear();
  for (const std::string& band : core::BandsOfModel(core::ModelInternalId(combo1_->currentText().toStdString()))) {
    combo2_->addItem(QString::fromStdString(band));
  }
  if (combo2_->count() > 0) combo2_->setCurrentIndex(0);
  const int current = combo2_->findText(QString::fromStdString(main_.context().ws.current.CurBandText));
  if (current >= 0) combo2_->setCurrentIndex(current);
}

void FrmModelInfo::CommandOK_Click() {
  AppContext& ctx = main_.context();
  core::Workspace& ws = ctx.ws;
  const std::string model = combo1_->currentText().toStdString();
  const std::string band = combo2_->currentText().toStdString();
  // The stored model is compared through its display name, since the list shows display names;
  // when nothing changed, the dialog accepts without asking.
  if (model == core::ModelDisplayName(ws.current.CurModelName) && band == ws.current.CurBandText) {
    accept();
    return;
  }
  // A changed document is offered for saving before it is discarded.
  if (!main_.OfferToSave()) {
    reject();
    return;
  }
  core::Prompt question;
  question.textId = 9016;
  question.titleId = 9019;
  question.buttons = core::Buttons::OkCancel;
  question.icon = core::Icon::Warning;
  // Any answer other than OK rejects; a save made just before is kept, but the document stays
  // open.
  if (ctx.prompter().Ask(question) != core::Answer::Ok) {
    reject();
    return;
  }
  // The windows close before the workspace changes. The internal id, not the display text, is
  // stored. InfoBand is copied from the document's BandIndex only after CurrentToModel has run,
  // and the new document is loaded last.
  main_.CloseCurAllWindows();
  ws.current.CurModelName = core::ModelInternalId(model);
  ws.current.CurBandText = band;
  core::CurrentToModel(ws);
  ws.RadioInfo.InfoBand = ws.document.ModelInfo.BandIndex;
  core::UpdateBandEdges(ws.current);
  main_.LoadNewDoc();
  accept();
}

}  // namespace veltro::app
