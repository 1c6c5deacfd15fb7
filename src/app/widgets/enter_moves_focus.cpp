#include "app/widgets/enter_moves_focus.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QWidget>

#include "app/widgets/text_keys.h"

namespace veltro::app {

EnterMovesFocus::EnterMovesFocus(QWidget* window) : QObject(window), window_(window) {}

EnterMovesFocus* EnterMovesFocus::Install(QWidget* window) {
  auto* filter = new EnterMovesFocus(window);
  for (QWidget* child : window->findChildren<QWidget*>()) {
    // Push buttons keep Enter: it presses them. Check boxes and option
    // buttons do nothing with it, so there it moves on too.
    if (qobject_cast<QAbstractButton*>(child) && !qobject_cast<QCheckBox*>(child) &&
        !qobject_cast<QRadioButton*>(child))
      continue;
    child->installEventFilter(filter);
  }
  return filter;
}

bool EnterMovesFocus::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return QObject::eventFilter(watched, event);
  if (auto* combo = qobject_cast<QComboBox*>(watched); combo && combo->view() && combo->view()->isVisible()) {
    return QObject::eventFilter(watched, event);
  }
  // Like Tab: the next control in the window's focus chain.
  if (auto* widget = qobject_cast<QWidget*>(watched)) MoveFocusOn(widget, window_);
  return true;
}

}  // namespace veltro::app
