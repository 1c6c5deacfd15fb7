/*
 * Places a label right-aligned against its field, with a twips gap to its left.
 */
#include "app/widgets/label_alignment.h"

#include <QLabel>

#include "app/widgets/twips.h"

namespace veltro::app {

void AlignLabelToField(QLabel* label, const QWidget* field, int gapTwips) {
  if (!label || !field) return;
  label->adjustSize();
  const int right = field->x() - TwipsToPixels(gapTwips);
  const int width = label->sizeHint().width();
  // Centring uses the label's height after adjustSize: a 10-pixel label beside a 24-pixel field
  // sits (24 - 10) / 2 = 7 pixels below the field's top.
  const int top = field->y() + (field->height() - label->height()) / 2;
  label->setGeometry(right - width, top, width, label->height());
}

}  // namespace veltro::app
