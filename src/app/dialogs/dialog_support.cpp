/*
 * Turns language texts into QStrings and puts the standard captions on buttons found by object
 * name; the Enter-key behaviour is left to EnterMovesFocus.
 */
#include "app/dialogs/dialog_support.h"

#include <QAbstractButton>
#include <QWidget>

namespace veltro::app {

QString TextOf(const core::TextSource& texts, int number) {
  return QString::fromStdString(texts.Text(number));
}

namespace {
// findChildren searches the whole widget tree, so every button with that name gets the caption; if
// none exists, nothing happens.
void CaptionByName(QWidget* form, const char* name, const core::TextSource& texts, int number) {
  for (QAbstractButton* button : form->findChildren<QAbstractButton*>(QString::fromLatin1(name)))
    button->setText(TextOf(texts, number));
}
}  // namespace

void ApplyOkCancelCaptions(QWidget* form, const core::TextSource& texts) {
  CaptionByName(form, "CommandOK", texts, kTextOk);
  CaptionByName(form, "CommandCancel", texts, kTextCancel);
}

void InstallEnterMovesFocus(QWidget* form) {
  EnterMovesFocus::Install(form);
}

}  // namespace veltro::app
