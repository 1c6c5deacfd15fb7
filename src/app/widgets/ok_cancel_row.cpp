/*
 * Creates the two named buttons as children of the form, plus a row with a stretch before them, so
 * they sit at its right end.
 */
#include "app/widgets/ok_cancel_row.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace veltro::app {

OkCancelRow MakeOkCancelRow(QWidget* form) {
  OkCancelRow row;
  row.ok = new QPushButton(form);
  row.ok->setObjectName(QStringLiteral("CommandOK"));
  row.cancel = new QPushButton(form);
  row.cancel->setObjectName(QStringLiteral("CommandCancel"));
  row.layout = new QHBoxLayout;
  row.layout->addStretch();
  row.layout->addWidget(row.ok);
  row.layout->addWidget(row.cancel);
  return row;
}

}  // namespace veltro::app
