#include "app/widgets/held_title.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace veltro::app {

HeldTitle::HeldTitle(QWidget& window) : QObject(&window) {}

QPointer<HeldTitle> HeldTitle::AddSubWindow(QMdiArea& area, QWidget& window) {
  // The sub-window takes the title the window has when it is put in, and
  // each change after that: it finds none, and hears of no change (a filter
  // installed after the sub-window's own runs before it).
  const QString title = window.windowTitle();
  window.setWindowTitle(QString());
  auto* hold = new HeldTitle(window);
  hold->sub_ = area.addSubWindow(&window);
  window.installEventFilter(hold);
  window.setWindowTitle(title);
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
