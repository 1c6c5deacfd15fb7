#pragma once
// After a window applies its texts, each label beside a field is moved so
// that it ends a fixed gap (usually 100 twips) left of its field: labels
// keep their right edge fixed relative to the field whatever the text length.
class QLabel;
class QWidget;

namespace veltro::app {

// Resizes the label to its text and places it so its right edge lies
// gapTwips left of field's left edge, vertically centred on the field.
// Both must share a parent.
void AlignLabelToField(QLabel* label, const QWidget* field, int gapTwips = 100);

}  // namespace veltro::app
