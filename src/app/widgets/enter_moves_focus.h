#pragma once
// In form-style windows Enter moves the focus like Tab and is discarded.
// Install once on a dialog; it covers every child control, including the
// lists of combo boxes (a drop-down that is open keeps its own Enter), check
// boxes and option buttons; push buttons keep Enter, which presses them.
#include <QObject>

class QWidget;

namespace veltro::app {

class EnterMovesFocus : public QObject {
  Q_OBJECT
 public:
  // Installs the filter on every current child of window; the filter is
  // owned by window.
  static EnterMovesFocus* Install(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit EnterMovesFocus(QWidget* window);
  QWidget* window_;
};

}  // namespace veltro::app
