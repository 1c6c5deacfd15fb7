/*
 * Asks, before the export file is chosen, whether to export every channel or only the grid's
 * selected rows, and whether to add the extra columns. After exec the caller reads the two answers
 * through SelectedOnly and AllFields.
 */
#include "app/interchange/frm_export_channels.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/widgets/ok_cancel_row.h"

namespace veltro::app {

FrmExportChannels::FrmExportChannels(const core::TextSource& texts, int selectedCount, QWidget* parent)
    : QDialog(parent) {
  const auto text = [&](int number) { return QString::fromStdString(texts.Text(number)); };
  setObjectName(QStringLiteral("FrmExportChannels"));
  setWindowTitle(text(kCaption));
  all_ = new QRadioButton(text(kAll), this);
  all_->setObjectName(QStringLiteral("OptionAll"));
  all_->setChecked(true);
  // The selected count goes into the option's text through arg, so that text needs a %1 place.
  selected_ = new QRadioButton(text(kSelected).arg(selectedCount), this);
  selected_->setObjectName(QStringLiteral("OptionSelected"));
  // With one selected row or none this option stays off, and All, checked above, is the only
  // choice. From two rows on either can be picked, and the two radio buttons share a parent so
  // only one is checked.
  selected_->setEnabled(selectedCount > 1);
  allFields_ = new QCheckBox(text(kAllFields), this);
  allFields_->setObjectName(QStringLiteral("CheckAllFields"));

  const OkCancelRow buttons = MakeOkCancelRow(this);
  buttons.ok->setText(text(9017));
  buttons.cancel->setText(text(9018));
  buttons.ok->setDefault(true);
  connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(all_);
  layout->addWidget(selected_);
  layout->addSpacing(8);
  layout->addWidget(allFields_);
  layout->addLayout(buttons.layout);
}

bool FrmExportChannels::SelectedOnly() const {
  return selected_->isChecked();
}

bool FrmExportChannels::AllFields() const {
  return allFields_->isChecked();
}

}  // namespace veltro::app
