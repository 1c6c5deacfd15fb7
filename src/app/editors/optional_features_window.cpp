/*
 * Shows the radio-wide optional features through the shared binding table, plus one custom row
 * whose field is a line of one-character boxes for the power-on text. Every change in any box
 * stores the whole text through StorePowerOnText. A character can arrive by typing, which the
 * event filter handles before moving the focus on, or by any other edit the validator lets
 * through. ReshowByCh refills the channel lists from the document and reapplies the enables.
 */
#include "app/editors/optional_features_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "app/widgets/no_context_menu.h"
#include "app/widgets/screen_twips.h"
#include "app/widgets/text_keys.h"

namespace veltro::app {

namespace {
constexpr int kCaption = 16000;
constexpr int kHelpContext = 3200;
constexpr int kBoxWidth = 270;  // twips
}  // namespace

FrmOptFeatures::FrmOptFeatures(EditorContext ctx, QWidget* parent)
    : SettingsWindow(std::move(ctx), {"FrmOptFeatures", kCaption, kHelpContext, &core::OptFeatBindings()}, parent) {
  Open();
}

QWidget* FrmOptFeatures::BuildCustomField(const core::FieldBinding& row) {
  // Only the row bound to Text1 is custom here. Any other custom row gets no field, and BuildRows
  // then leaves it out.
  if (row.control != "Text1") return nullptr;
  auto* boxes = new QWidget(this);
  auto* line = new QHBoxLayout(boxes);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(ScreenTwipsX(this, 20));
  for (std::size_t k = 0; k < Text1.size(); ++k) {
    auto* box = new QLineEdit(boxes);
    box->setObjectName(QStringLiteral("Text1_%1").arg(k));
    box->setMaxLength(1);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(ScreenTwipsX(this, kBoxWidth));
    // Also what an input method or a drop would bring: letters and digits.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9]?")), box));
    box->setDragEnabled(false);
    box->setAcceptDrops(false);
    InstallTextMenuBlock(box);
    box->installEventFilter(this);
    // textEdited fires only on user edits, not on the setText in ShowCustom, so showing the
    // document never stores it back.
    connect(box, &QLineEdit::textEdited, this, [this] { StoreText(); });
    line->addWidget(box);
    Text1[k] = box;
  }
  line->addStretch(1);
  return boxes;
}

void FrmOptFeatures::WriteBack() {
  core::OptFeatWriteBackOnOpen(doc(), ctx().texts);
}

void FrmOptFeatures::ShowCustom() {
  const auto boxes = core::PowerOnTextBoxes(doc().RadioSettings.OptFeat);
  for (std::size_t k = 0; k < Text1.size(); ++k) Text1[k]->setText(QString::fromLatin1(boxes[k]));
}

void FrmOptFeatures::ApplyEnables() {
  const core::OptFeatEnables enables = core::OptFeatEnabling(doc());
  SetEnabled("Combo1_17", enables.Combo1_17);
  SetEnabled("Combo1_18", enables.Combo1_18);
}

void FrmOptFeatures::ReshowByCh() {
  core::OptFeatReshowChannels(doc());
  // RefillList also reselects the stored value once the channels are reshown. FindControl is
  // dereferenced without a check, so each name in kOptFeatChannelLists must be a row of the table.
  for (const char* control : core::kOptFeatChannelLists) RefillList(*core::FindControl(rows(), control));
  ApplyEnables();
}

void FrmOptFeatures::StoreText() {
  std::array<std::string, core::kPowerOnTextBoxes> boxes;
  // All boxes are read together, so a change in one box stores the full text.
  for (std::size_t k = 0; k < Text1.size(); ++k) boxes[k] = Text1[k]->text().toStdString();
  core::StorePowerOnText(doc().RadioSettings.OptFeat, boxes);
}

bool FrmOptFeatures::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (!box || std::find(Text1.begin(), Text1.end(), box) == Text1.end())
    return SettingsWindow::eventFilter(watched, event);
  if (event->type() == QEvent::FocusIn) {
    // Typing replaces the character.
    SelectAllSoon(box);
    // Returning false lets the box receive the focus as usual.
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (IsAlwaysDiscarded(key)) return true;
  const QChar c = PrintableChar(key);
  if (c.isNull()) return false;  // Backspace, Delete, the arrows
  if (!core::IsPowerOnTextChar(static_cast<char>(c.unicode()))) return true;
  // setText does not emit textEdited, hence the explicit StoreText after it.
  box->setText(c);
  StoreText();
  // On to the next box; after the last one to the check box below.
  MoveFocusOn(box, this);
  return true;
}

}  // namespace veltro::app
