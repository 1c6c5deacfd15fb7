/*
 * Asks the paste or delete question chosen by the mode, records which button closed the dialog,
 * and reports that with the state of the check box through Reply. QtConfirmDialog::Ask runs a new
 * modal dialog for each question and returns its Reply.
 */
#include "app/dialogs/frm_msg_confirm.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/dialog_support.h"
#include "app/widgets/ok_cancel_row.h"

namespace veltro::app {

FrmMsgConfirm::FrmMsgConfirm(const core::TextSource& texts, core::ConfirmMode mode, QWidget* parent)
    : QDialog(parent), texts_(texts), mode_(mode) {
  setObjectName(QStringLiteral("FrmMsgConfirm"));
  setModal(true);

  label1_ = new QLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setWordWrap(true);
  label1_->setMinimumWidth(320);
  check1_ = new QCheckBox(this);
  check1_->setObjectName(QStringLiteral("Check1"));
  const OkCancelRow buttons = MakeOkCancelRow(this);
  commandOK_ = buttons.ok;
  commandCancel_ = buttons.cancel;

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label1_);
  layout->addSpacing(6);
  layout->addWidget(check1_);
  layout->addSpacing(6);
  layout->addLayout(buttons.layout);

  // Both buttons call accept, so exec's return value cannot tell Yes from No; only result_ does.
  // Closing the dialog any other way leaves result_ at Closed.
  connect(commandOK_, &QPushButton::clicked, this, [this] {
    result_ = core::ConfirmResult::Yes;
    accept();
  });
  connect(commandCancel_, &QPushButton::clicked, this, [this] {
    result_ = core::ConfirmResult::No;
    accept();
  });

  ChangShowByLanguage();
  commandOK_->setDefault(true);
  commandOK_->setFocus();
}

void FrmMsgConfirm::ChangShowByLanguage() {
  setWindowTitle(TextOf(texts_, kCaption));
  label1_->setText(TextOf(texts_, mode_ == core::ConfirmMode::Paste ? kPasteQuestion : kDeleteQuestion));
  check1_->setText(TextOf(texts_, kDontAskAgain));
  // Yes and No, not the standard OK / Cancel captions.
  commandOK_->setText(TextOf(texts_, kYes));
  commandCancel_->setText(TextOf(texts_, kNo));
}

// The check box state is reported whatever the result, Closed included; the caller decides what it
// means.
core::ConfirmReply FrmMsgConfirm::Reply() const {
  return core::ConfirmReply{result_, check1_->isChecked()};
}

// The dialog lives on the stack; Reply is read after exec returns and before the dialog is
// destroyed.
core::ConfirmReply QtConfirmDialog::Ask(core::ConfirmMode mode) {
  FrmMsgConfirm dialog(texts_, mode, parent_);
  dialog.exec();
  return dialog.Reply();
}

}  // namespace veltro::app
