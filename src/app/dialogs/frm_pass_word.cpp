#include "app/dialogs/frm_pass_word.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/dialogs/dialog_support.h"
#include "app/widgets/ok_cancel_row.h"
#include "core/link/session_dialogs.h"

namespace veltro::app {

FrmPassWord::FrmPassWord(const core::TextSource& texts, std::string& programPassword, QWidget* parent)
    : QDialog(parent), texts_(texts), programPassword_(programPassword) {
  setObjectName(QStringLiteral("FrmPassWord"));
  setModal(true);

  label1_ = new QLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  text1_ = new QLineEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setEchoMode(QLineEdit::Password);
  text1_->setMaxLength(kMaxLength);
  // The radio compares single bytes: only printable ASCII can be typed, so a
  // character never turns into several bytes that the 4-byte cut would split.
  text1_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\x20-\\x7E]{0,4}")), text1_));
  text1_->setText(QString::fromLatin1(programPassword_.data(), static_cast<qsizetype>(programPassword_.size())));
  label1_->setBuddy(text1_);

  const OkCancelRow buttons = MakeOkCancelRow(this);
  commandOK_ = buttons.ok;
  commandCancel_ = buttons.cancel;

  auto* fields = new QGridLayout;
  // The label ends 50 twips left of the field.
  fields->setHorizontalSpacing(TwipsToPixels(50));
  fields->addWidget(label1_, 0, 0);
  fields->addWidget(text1_, 0, 1);
  text1_->setMinimumWidth(120);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addSpacing(8);
  layout->addLayout(buttons.layout);

  connect(commandOK_, &QPushButton::clicked, this, &FrmPassWord::CommandOK_Click);
  connect(commandCancel_, &QPushButton::clicked, this, &QDialog::reject);

  ChangShowByLanguage();
  InstallEnterMovesFocus(this);
  text1_->setFocus();
  text1_->selectAll();
}

void FrmPassWord::ChangShowByLanguage() {
  setWindowTitle(TextOf(texts_, kCaption));
  label1_->setText(TextOf(texts_, kLabel));
  ApplyOkCancelCaptions(this, texts_);
  // Wide enough that the title bar shows the whole caption beside its
  // buttons (title bars often use a larger or bold font).
  setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) * 5 / 4 + kTitleBarButtons);
}

void FrmPassWord::CommandOK_Click() {
  programPassword_ = core::PasswordFromDialogText(text1_->text().toLatin1().toStdString());
  accept();
}

}  // namespace veltro::app
