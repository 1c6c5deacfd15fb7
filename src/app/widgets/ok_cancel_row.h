#pragma once
// The OK / Cancel pair at the foot of a small dialog: two push buttons named
// CommandOK and CommandCancel (so captions, tests and FindWindowByName find
// them), kept together at the right end of their row.
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace veltro::app {

struct OkCancelRow {
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
  // Not yet in a layout: the caller adds it to the form's layout.
  QHBoxLayout* layout = nullptr;
};

// Creates the buttons as children of form, OK first, and the row that holds
// them. Captions and clicks are left to the form.
OkCancelRow MakeOkCancelRow(QWidget* form);

}  // namespace veltro::app
