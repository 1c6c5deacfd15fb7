#pragma once
// A child window's title, held back from its sub-window while the window is
// placed and given to it once the window has its place. A sub-window of the
// main window's area elides its title to the width of its caption at every
// size query, and placing a new window (or showing the main window with one
// inside) asks well over a hundred times: a third of the work of opening the
// channel grid. The window itself keeps and may change its title meanwhile.
#include <QObject>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace veltro::app {

class HeldTitle : public QObject {
 public:
  // Puts the window into a new sub-window of the area, its title held back.
  static QPointer<HeldTitle> AddSubWindow(QMdiArea& area, QWidget& window);
  QMdiSubWindow* subWindow() const { return sub_; }

  // The sub-window takes the window's title as it is now; the hold ends
  // (and this object is deleted).
  void Release();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit HeldTitle(QWidget& window);

  QMdiSubWindow* sub_ = nullptr;
};

}  // namespace veltro::app
