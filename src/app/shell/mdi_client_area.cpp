/*
 * Sizes the child-window area at two thirds of its screen's virtual desktop.
 */
#include "app/shell/mdi_client_area.h"

#include <QScreen>

namespace veltro::app {

MdiClientArea::MdiClientArea(QWidget* parent) : QMdiArea(parent) {}

QSize MdiClientArea::sizeHint() const {
  // With no screen, 1024x768 gives 682x512.
  const QSize desktop = screen() ? screen()->virtualSize() : QSize(1024, 768);
  return {desktop.width() * 2 / 3, desktop.height() * 2 / 3};
}

}  // namespace veltro::app
