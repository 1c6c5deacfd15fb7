#pragma once
// The main window's area for child windows (MDIClient). Its natural size is
// two thirds of the screen, as the toolkit's area gives it, but not widened
// to its largest child window: the toolkit asks every child window for that
// (and each measures its elided title) at each of the main window's many
// layout passes. The main window sets its own size and the splitter its
// sizes, so the natural size serves only as a start.
#include <QMdiArea>

namespace veltro::app {

class MdiClientArea : public QMdiArea {
 public:
  explicit MdiClientArea(QWidget* parent = nullptr);

  QSize sizeHint() const override;
};

}  // namespace veltro::app
