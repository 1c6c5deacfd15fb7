#pragma once
// The channel table control (MSFlexGrid1): a table whose current cell is
// moved by the left or right button press itself, without drag selection,
// and which reports clicks, double-clicks and right-button presses the way
// the channel grid window handles them.
#include <QTableWidget>

namespace veltro::app {

class ChannelFlexGrid : public QTableWidget {
  Q_OBJECT
 public:
  // The column titles are headerHeight pixels high.
  ChannelFlexGrid(int rows, int columns, int headerHeight, QWidget* parent = nullptr);

 signals:
  // The left button was released over a cell.
  void Click();
  void DblClick();
  // The right button was pressed over a cell, which is now the current cell.
  void RightButtonDown(const QPoint& globalPos);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace veltro::app
