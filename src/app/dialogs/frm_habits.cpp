/*
 * Shows the five preferences as check boxes. Box i and preference field i are linked only by the
 * order in PreferenceFields, which the constructor uses to load the boxes and OK uses to store
 * them. OK writes all five fields, saves them through the sink and then accepts; Cancel rejects
 * without touching the preferences.
 */
#include "app/dialogs/frm_habits.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/dialog_support.h"
#include "app/widgets/ok_cancel_row.h"

namespace veltro::app {

namespace {
// Check1(0..4) in the order of the Habit.ini record.
std::array<bool*, 5> PreferenceFields(core::Preferences& p) {
  // Pointers into the caller's Preferences, valid only while it lives; index i also picks the
  // caption kFirstCheck + i.
  return {&p.PasteNoPrompt, &p.PasteInsert, &p.DeleteNoPrompt, &p.DeleteShift, &p.UseOffset};
}
}  // namespace

FrmHabits::FrmHabits(const core::TextSource& texts, core::Preferences& preferences, core::PreferencesSink& sink,
                     QWidget* parent)
    : QDialog(parent), texts_(texts), preferences_(preferences), sink_(sink) {
  setObjectName(QStringLiteral("FrmHabits"));
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  const auto fields = PreferenceFields(preferences_);
  // check1_ and the field array both hold five entries, so every index is valid in both.
  for (std::size_t i = 0; i < check1_.size(); ++i) {
    check1_[i] = new QCheckBox(this);
    check1_[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
    check1_[i]->setChecked(*fields[i]);
    layout->addWidget(check1_[i]);
  }
  const OkCancelRow buttons = MakeOkCancelRow(this);
  commandOK_ = buttons.ok;
  commandCancel_ = buttons.cancel;
  layout->addSpacing(8);
  layout->addLayout(buttons.layout);

  connect(commandOK_, &QPushButton::clicked, this, &FrmHabits::CommandOK_Click);
  connect(commandCancel_, &QPushButton::clicked, this, &QDialog::reject);

  ChangShowByLanguage();
  InstallEnterMovesFocus(this);
  check1_[0]->setFocus();
}

void FrmHabits::ChangShowByLanguage() {
  setWindowTitle(TextOf(texts_, kCaption));
  // This dialog has captions of its own, not the standard 9017 / 9018.
  commandOK_->setText(TextOf(texts_, kOk));
  commandCancel_->setText(TextOf(texts_, kCancel));
  for (std::size_t i = 0; i < check1_.size(); ++i)
    check1_[i]->setText(TextOf(texts_, kFirstCheck + static_cast<int>(i)));
}

void FrmHabits::CommandOK_Click() {
  const auto fields = PreferenceFields(preferences_);
  // Any state other than unchecked counts as on, so a partially checked box would store true.
  for (std::size_t i = 0; i < check1_.size(); ++i) *fields[i] = check1_[i]->checkState() != Qt::Unchecked;
  // Saved only after all five fields are written; the dialog closes after the save call returns.
  sink_.SavePreferences(preferences_);
  accept();
}

}  // namespace veltro::app
