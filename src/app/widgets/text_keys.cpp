/*
 * Sorts the key presses of form text boxes into Enter, always discarded, or the one printable
 * character typed, and moves focus on as Tab does. SelectAllSoon selects a line edit's text now
 * and again after pending events, so a click that gave the focus cannot leave the cursor placed
 * inside the selection.
 */
#include "app/widgets/text_keys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace veltro::app {

namespace {
constexpr char16_t kCtrlC = 3;
constexpr char16_t kCtrlV = 22;
constexpr char16_t kCtrlX = 24;
}  // namespace

bool IsEnterKey(const QKeyEvent* key) {
  return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

bool IsAlwaysDiscarded(const QKeyEvent* key) {
  if (key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste)) {
    return true;
  }
  // The text is checked as well as the key sequences, so a Ctrl+C, Ctrl+V or Ctrl+X that arrives
  // only as its control character is caught; one character above 127 discards the whole key.
  for (const QChar c : key->text()) {
    if (c.unicode() == kCtrlC || c.unicode() == kCtrlV || c.unicode() == kCtrlX || c.unicode() > 127) return true;
  }
  return false;
}

QChar PrintableChar(const QKeyEvent* key) {
  const QString text = key->text();
  // Keys with no text (arrows, Delete) or with several characters give a null QChar, so they count
  // as control keys.
  if (text.size() != 1) return {};
  const QChar c = text.at(0);
  return c.unicode() >= 32 && c.unicode() != 127 ? c : QChar();
}

bool IsDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}
bool IsUpperLetter(QChar c) {
  return c >= u'A' && c <= u'Z';
}

void MoveFocusOn(QWidget* from, QWidget* form) {
  QWidget* next = from->nextInFocusChain();
  // The walk ends on reaching from again, so a form with no other eligible control leaves the
  // focus where it is.
  while (next && next != from &&
         (!(next->focusPolicy() & Qt::TabFocus) || !next->isEnabled() || !next->isVisible() ||
          !form->isAncestorOf(next))) {
    next = next->nextInFocusChain();
  }
  if (next && next != from) next->setFocus(Qt::TabFocusReason);
}

void SelectAllSoon(QWidget* lineEdit) {
  QPointer<QLineEdit> edit = qobject_cast<QLineEdit*>(lineEdit);
  if (!edit) return;
  edit->selectAll();
  // Passing edit as the context object drops the call if the edit is destroyed first, and the
  // QPointer check covers the same case inside the lambda.
  QTimer::singleShot(0, edit, [edit] {
    if (edit && edit->hasFocus()) edit->selectAll();
  });
}

}  // namespace veltro::app
