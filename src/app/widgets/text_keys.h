#pragma once
// What the text boxes of the form windows let through while typing:
// Ctrl+X, Ctrl+C, Ctrl+V (and the other cut/copy/paste keys) and characters
// above 127 never pass; each box then admits its own printable characters.
// Control keys such as Backspace, Delete and the arrows always pass.
#include <QChar>

class QKeyEvent;
class QObject;
class QWidget;

namespace veltro::app {

bool IsEnterKey(const QKeyEvent* key);
// Cut, copy, paste or a character above 127.
bool IsAlwaysDiscarded(const QKeyEvent* key);
// The printable character the key types, or a null QChar for a control key.
QChar PrintableChar(const QKeyEvent* key);

bool IsDigit(QChar c);
bool IsUpperLetter(QChar c);

// Moves the focus as Tab does, to the next enabled, visible control of form
// that takes the focus by Tab (the first one after the last).
void MoveFocusOn(QWidget* from, QWidget* form);

// Selects a line edit's whole text once it has the focus (after the click
// that gave it the focus has placed the cursor).
void SelectAllSoon(QWidget* lineEdit);

}  // namespace veltro::app
