/*
 * Offers two languages in a combo whose item index is the LanguageId value minus one. OK maps the
 * index back, calls the switcher only when the language changed, then writes the choice to the
 * setup file. ChangShowByLanguage fills the captions and items and can be called again.
 */
#include "app/dialogs/frm_set_language.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/dialog_support.h"
#include "app/widgets/ok_cancel_row.h"
#include "core/shell/setup_store.h"

namespace veltro::app {

FrmSetLanguage::FrmSetLanguage(const core::TextSource& texts, core::LanguageId current, core::FileStore& files,
                               std::string setupPath, SwitchLanguage switchLanguage, QWidget* parent)
    : QDialog(parent),
      texts_(texts),
      current_(current),
      files_(files),
      setupPath_(std::move(setupPath)),
      switchLanguage_(std::move(switchLanguage)) {
  setObjectName(QStringLiteral("FrmSetLanguage"));
  setModal(true);

  label1_ = new QLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  combo1_ = new QComboBox(this);
  combo1_->setObjectName(QStringLiteral("Combo1"));
  combo1_->setMinimumWidth(180);
  // As the buddy, the combo takes the focus when the label's shortcut is used.
  label1_->setBuddy(combo1_);
  const OkCancelRow buttons = MakeOkCancelRow(this);
  commandOK_ = buttons.ok;
  commandCancel_ = buttons.cancel;

  auto* fields = new QGridLayout;
  fields->setHorizontalSpacing(TwipsToPixels(100));
  fields->addWidget(label1_, 0, 0);
  fields->addWidget(combo1_, 0, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addSpacing(8);
  layout->addLayout(buttons.layout);

  connect(commandOK_, &QPushButton::clicked, this, &FrmSetLanguage::CommandOK_Click);
  connect(commandCancel_, &QPushButton::clicked, this, &QDialog::reject);

  ChangShowByLanguage();
  InstallEnterMovesFocus(this);
  combo1_->setFocus();
}

void FrmSetLanguage::ChangShowByLanguage() {
  setWindowTitle(TextOf(texts_, kCaption));
  label1_->setText(TextOf(texts_, kLabel));
  // Cleared first, so calling this again replaces the two items instead of adding more.
  combo1_->clear();
  combo1_->addItem(TextOf(texts_, kEnglish));
  combo1_->addItem(TextOf(texts_, kChinese));
  // The item order above must follow the LanguageId values, because the index is the value minus
  // one.
  combo1_->setCurrentIndex(static_cast<int>(current_) - 1);
  ApplyOkCancelCaptions(this, texts_);
}

void FrmSetLanguage::CommandOK_Click() {
  // Any index other than 1, including -1 for an empty combo, counts as English.
  const auto chosen = combo1_->currentIndex() == 1 ? core::LanguageId::Chinese : core::LanguageId::English;
  // A switcher left empty is skipped, but the choice is still stored.
  if (chosen != current_ && switchLanguage_) switchLanguage_(chosen);
  // Stored even when unchanged; a failed write only loses the choice for the next start.
  (void)core::StoreCurrentLanguage(files_, setupPath_, chosen);
  accept();
}

}  // namespace veltro::app
