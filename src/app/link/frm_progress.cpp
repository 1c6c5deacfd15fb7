/*
 * The modal progress window of a read or write session. The session feeds it through
 * SetProgressValue. Cancel or the close box emits cancelRequested once. closeEvent and reject
 * refuse to close the window until Finish marks the session over; after that, closing goes
 * through.
 */
#include "app/link/frm_progress.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "app/dialogs/dialog_support.h"

namespace veltro::app {

FrmProgress::FrmProgress(const core::TextSource& texts, core::LinkOperation operation, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      texts_(texts),
      operation_(operation) {
  setObjectName(QStringLiteral("FrmProgress"));
  setWindowModality(Qt::ApplicationModal);

  label1_ = new QLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label2_ = new QLabel(this);
  label2_->setObjectName(QStringLiteral("Label2"));
  // The percentage label keeps room for "100%" plus 4 pixels, so the layout does not shift as the
  // number grows.
  label2_->setMinimumWidth(label2_->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 4);
  progressBar1_ = new QProgressBar(this);
  progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
  progressBar1_->setRange(0, 100);
  // The bar hides its own text because Label2 shows the percentage.
  progressBar1_->setTextVisible(false);
  progressBar1_->setMinimumWidth(320);

  auto* layout = new QGridLayout(this);
  // Label1 ends 10 twips left of the percentage.
  layout->setHorizontalSpacing(TwipsToPixels(10));
  layout->addWidget(label1_, 0, 0);
  layout->addWidget(label2_, 0, 1);
  layout->setColumnStretch(0, 1);
  layout->addWidget(progressBar1_, 1, 0, 1, 2);
  CommandCancel = new QPushButton(this);
  CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
  // Cancel is not made the default button when it takes focus.
  CommandCancel->setAutoDefault(false);
  layout->addWidget(CommandCancel, 2, 0, 1, 2, Qt::AlignRight);
  layout->setVerticalSpacing(8);
  connect(CommandCancel, &QPushButton::clicked, this, &FrmProgress::RequestCancel);

  ChangShowByLanguage();
  SetProgressValue(0);
}

void FrmProgress::ChangShowByLanguage() {
  // The caption's text number is kCaptionBase plus the operation's value, giving one caption per
  // operation.
  setWindowTitle(TextOf(texts_, kCaptionBase + static_cast<int>(operation_)));
  label1_->setText(TextOf(texts_, kLabel));
  CommandCancel->setText(TextOf(texts_, kCancelButton));
}

void FrmProgress::RequestCancel() {
  if (finished_) return;
  // Asked once: the session ends, then closes the window.
  CommandCancel->setEnabled(false);
  emit cancelRequested();
}

void FrmProgress::SetProgressValue(int percent) {
  // For example, 130 shows as 100 and "100%", and -5 shows as 0 and "0%".
  const int shown = percent < 0 ? 0 : (percent > 100 ? 100 : percent);
  progressBar1_->setValue(shown);
  label2_->setText(QString::number(shown) + QLatin1Char('%'));
}

int FrmProgress::value() const {
  return progressBar1_->value();
}

QString FrmProgress::percentText() const {
  return label2_->text();
}

void FrmProgress::Finish() {
  // finished_ is set before close so that closeEvent lets the window close.
  finished_ = true;
  close();
}

void FrmProgress::closeEvent(QCloseEvent* event) {
  // The close box cancels; the session may end (and finish this window) at once.
  if (!finished_) RequestCancel();
  // Checked again because the cancel request may have ended the session and called Finish already.
  if (finished_) {
    QDialog::closeEvent(event);
  } else {
    event->ignore();
  }
}

void FrmProgress::reject() {
  // Esc does nothing while the session runs.
  if (finished_) QDialog::reject();
}

}  // namespace veltro::app
