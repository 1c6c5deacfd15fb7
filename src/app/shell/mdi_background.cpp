#include "app/shell/mdi_background.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImageReader>
#include <QMdiArea>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace veltro::app {

MdiBackground::MdiBackground(QMdiArea& area) : QObject(&area), area_(area) {
  area_.setBackground(area_.palette().brush(QPalette::Dark));
  area_.viewport()->installEventFilter(this);
}

void MdiBackground::Show(const QString& path) {
  if (path == wanted_) return;
  wanted_ = path;
  if (painted_) Decode();
}

bool MdiBackground::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && !painted_) {
    painted_ = true;
    area_.viewport()->removeEventFilter(this);
    // After this paint has reached the screen.
    QTimer::singleShot(0, this, &MdiBackground::Decode);
  }
  return QObject::eventFilter(watched, event);
}

void MdiBackground::Decode() {
  // The picture's outer pixel is a frame; its inner area is the tile. Only
  // that area, and no more of it than the largest screen can show, is
  // decoded, once, and handed on without a copy.
  QImageReader reader(wanted_);
  const QSize full = reader.size();
  QImage tile;
  if (full.width() > 2 && full.height() > 2) {
    QSize screens;
    for (const QScreen* screen : QGuiApplication::screens()) screens = screens.expandedTo(screen->size());
    const QSize inner(full.width() - 2, full.height() - 2);
    reader.setClipRect(QRect(QPoint(1, 1), screens.isEmpty() ? inner : inner.boundedTo(screens)));
    tile = reader.read();
  }
  area_.setBackground(tile.isNull() ? area_.palette().brush(QPalette::Dark)
                                    : QBrush(QPixmap::fromImage(std::move(tile))));
}

}  // namespace veltro::app
