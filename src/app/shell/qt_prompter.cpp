/*
 * Turns a core prompt into a modal QMessageBox and the pressed button back into a core answer; the
 * free functions each map one piece and Ask assembles them. The referenced TextSource supplies
 * every text and must outlive the prompter.
 */
#include "app/shell/qt_prompter.h"

#include <QApplication>
#include <QCheckBox>

namespace veltro::app {

QString PromptText(const core::TextSource& texts, const core::Prompt& prompt) {
  // A composed text wins over the text number, and CRLF pairs, as ShowFileError builds them,
  // become single line breaks.
  QString text = QString::fromStdString(prompt.text.empty() ? texts.Text(prompt.textId) : prompt.text);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

QString PromptTitle(const core::TextSource& texts, const core::Prompt& prompt) {
  // A titleId of 0 means the prompt has no title of its own, so text 12000 is used.
  return QString::fromStdString(texts.Text(prompt.titleId != 0 ? prompt.titleId : 12000));
}

QMessageBox::StandardButtons PromptButtons(core::Buttons buttons) {
  switch (buttons) {
    case core::Buttons::Ok:
      return QMessageBox::Ok;
    case core::Buttons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case core::Buttons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case core::Buttons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case core::Buttons::RetryCancel:
      return QMessageBox::Retry | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

QMessageBox::Icon PromptIcon(core::Icon icon) {
  switch (icon) {
    case core::Icon::None:
      return QMessageBox::NoIcon;
    case core::Icon::Information:
      return QMessageBox::Information;
    case core::Icon::Warning:
      return QMessageBox::Warning;
    case core::Icon::Question:
      return QMessageBox::Question;
    case core::Icon::Critical:
      return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

core::Answer AnswerOf(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Ok:
      return core::Answer::Ok;
    case QMessageBox::Yes:
      return core::Answer::Yes;
    case QMessageBox::No:
      return core::Answer::No;
    case QMessageBox::Retry:
      return core::Answer::Retry;
    // Cancel and any button not listed above map to Cancel.
    default:
      return core::Answer::Cancel;
  }
}

core::Answer QtPrompter::Ask(const core::Prompt& prompt) {
  // The box is parented to the open modal dialog if there is one, otherwise to the active window.
  QWidget* parent = QApplication::activeModalWidget();
  if (!parent) parent = QApplication::activeWindow();
  QMessageBox box(PromptIcon(prompt.icon), PromptTitle(texts_, prompt), PromptText(texts_, prompt),
                  PromptButtons(prompt.buttons), parent);
  // The box is named after its message number, e.g. Msg9006, and the check box after its text
  // number.
  box.setObjectName(QStringLiteral("Msg%1").arg(prompt.textId));
  if (prompt.checkBox) {
    auto* check = new QCheckBox(QString::fromStdString(texts_.Text(prompt.checkBoxTextId)), &box);
    check->setObjectName(QStringLiteral("CheckBox%1").arg(prompt.checkBoxTextId));
    check->setChecked(*prompt.checkBox);
    box.setCheckBox(check);
  }
  const int result = box.exec();
  // box.checkBox() is non-null here, because the same condition added it above.
  if (prompt.checkBox) *prompt.checkBox = box.checkBox()->isChecked();
  // The close box of a box with a single OK button answers OK; otherwise it is Cancel (or No).
  if (prompt.buttons == core::Buttons::Ok) return core::Answer::Ok;
  // Escape or 0 means no listed button was pressed; for YesNo that counts as No.
  if (result == QMessageBox::Escape || result == 0) {
    return prompt.buttons == core::Buttons::YesNo ? core::Answer::No : core::Answer::Cancel;
  }
  return AnswerOf(static_cast<QMessageBox::StandardButton>(result));
}

}  // namespace veltro::app
