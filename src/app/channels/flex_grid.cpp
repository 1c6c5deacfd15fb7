#include "app/channels/flex_grid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <algorithm>

namespace veltro::app {

namespace {

// The column titles, as high as the grid is told. The toolkit's header
// measures every title for its natural height at each of the view's many
// layout passes (a tenth of the work of opening the grid window), and that
// height is never used: it is fixed here.
class FixedHeightHeader : public QHeaderView {
 public:
  FixedHeightHeader(int height, QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setFixedHeight(height);
    setHighlightSections(true);
  }
  QSize sizeHint() const override { return {length(), minimumHeight()}; }
};

// Cells that hold nothing (most of a new document's) are left to the view's
// background: the toolkit would lay out and draw an empty text for each (a
// fifth of the table's first paint). Selected or focused ones are drawn.
class EmptyCellsDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool marked = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    const bool alternate = option.features & QStyleOptionViewItem::Alternate;
    if (!marked && !alternate && index.model()->itemData(index).isEmpty()) return;
    QStyledItemDelegate::paint(painter, option, index);
  }
};

}  // namespace

// The rows and columns come after the headers are set up: a table made with
// its 128 rows at once measures every row's header to size the hidden
// vertical header.
ChannelFlexGrid::ChannelFlexGrid(int rows, int columns, int headerHeight, QWidget* parent) : QTableWidget(parent) {
  setHorizontalHeader(new FixedHeightHeader(headerHeight, this));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setTabKeyNavigation(false);
  setDragEnabled(false);
  verticalHeader()->hide();
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setSectionsMovable(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setWordWrap(false);
  setItemDelegate(new EmptyCellsDelegate(this));
  setColumnCount(columns);
  setRowCount(rows);
}

void ChannelFlexGrid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (!index.isValid()) return;
  if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier) && currentIndex().isValid()) {
    // Rows from the current one to this one, for copying and exporting;
    // the current cell stays where it is.
    const int from = currentRow();
    const QItemSelection rows(model()->index(std::min(from, index.row()), 0),
                              model()->index(std::max(from, index.row()), columnCount() - 1));
    selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    return;
  }
  if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
    setFocus(Qt::MouseFocusReason);
    setCurrentCell(index.row(), index.column());
  }
  if (event->button() == Qt::RightButton) emit RightButtonDown(event->globalPosition().toPoint());
}

void ChannelFlexGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid()) emit Click();
}

void ChannelFlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || !index.isValid()) return;
  // The double-click stands for the second press: it is on the cell under the mouse.
  if (index != currentIndex()) setCurrentCell(index.row(), index.column());
  emit DblClick();
}

void ChannelFlexGrid::mouseMoveEvent(QMouseEvent*) {
  // No drag selection: the current cell is the only selected one.
}

}  // namespace veltro::app
