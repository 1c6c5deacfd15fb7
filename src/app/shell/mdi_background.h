#pragma once
// The picture behind the child windows of the main window, one per language.
// Decoding it and tiling it over the area costs more than everything else
// in the first paint of the main window, so an area that has not been
// painted yet gets its picture right after that first paint: the window is
// up at once, the picture follows a moment later. A picture that cannot be
// read leaves the plain dark background.
#include <QObject>
#include <QString>

class QMdiArea;

namespace veltro::app {

class MdiBackground : public QObject {
 public:
  explicit MdiBackground(QMdiArea& area);

  // Shows the picture in `path` (BK_1.jpg / BK_2.jpg). Showing the picture
  // already shown does nothing: it is decoded once, not at every re-label.
  void Show(const QString& path);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Decode();

  QMdiArea& area_;
  QString wanted_;
  bool painted_ = false;
};

}  // namespace veltro::app
