#pragma once
// FrmExportChannels: what to export before the file is chosen: all channels
// or the rows selected in the channel grid, and whether our own extra
// columns are written too.
#include <QDialog>

#include "core/common/text_source.h"

class QCheckBox;
class QRadioButton;

namespace veltro::app {

class FrmExportChannels : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kCaption = 34016;
  static constexpr int kAll = 34017;
  static constexpr int kSelected = 34018;
  static constexpr int kAllFields = 34019;

  // selectedCount: rows selected in the grid (the choice is offered from 2 on).
  FrmExportChannels(const core::TextSource& texts, int selectedCount, QWidget* parent = nullptr);

  bool SelectedOnly() const;
  bool AllFields() const;

 private:
  QRadioButton* all_ = nullptr;
  QRadioButton* selected_ = nullptr;
  QCheckBox* allFields_ = nullptr;
};

}  // namespace veltro::app
