#include "app/widgets/held_title.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QWidget>

namespace veltro::app {

HeldTitle::HeldTitle(QWidget& window) : QObject(&window) {}

QPointer<HeldTitle> HeldTitle::Hold(QMdiSubWindow& sub) {
  // The sub-window took the window's title when the window was put in, and
  // takes each change after that: it loses that one and hears of no change.
  auto* hold = new HeldTitle(*sub.widget());
  sub.widget()->installEventFilter(hold);
  sub.setWindowTitle(QString());
  return hold;
}

void HeldTitle::Release() {
  auto* window = static_cast<QWidget*>(parent());
  window->removeEventFilter(this);
  QEvent changed(QEvent::WindowTitleChange);
  QCoreApplication::sendEvent(window, &changed);
  delete this;
}

bool HeldTitle::eventFilter(QObject* watched, QEvent* event) {
  return event->type() == QEvent::WindowTitleChange || QObject::eventFilter(watched, event);
}

}  // namespace veltro::app
