#pragma once
// FrmRadio: the twenty FM broadcast channels in a two-column grid, number
// and frequency. A frequency cell is edited in the box Text1 laid over it;
// leaving the cell (another cell, Enter, the box losing the focus) stores it
// and brings the FM references up to date (RefreshChannelRefs).
#include "app/editors/settings_window.h"

class QLineEdit;
class QTableWidget;

namespace veltro::app {

class FrmRadio : public SettingsWindow {
  Q_OBJECT
 public:
  explicit FrmRadio(EditorContext ctx, QWidget* parent = nullptr);

  // Stores the cell being edited.
  void CommitPendingEdits() override;

  QTableWidget* MSFlexGrid1 = nullptr;
  QLineEdit* Text1 = nullptr;

 protected:
  void BuildExtra(QVBoxLayout* content) override;
  void ApplyTexts() override;
  void ShowCustom() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Grid rows are FM channels 1..20; column 1 holds the frequency.
  void EnterCell(int row, int column);
  void CommitCell();
  void ShowCell(int channel);

  int editRow_ = 0;  // FM channel 1..20 whose cell is remembered, 0 none
  int editColumn_ = 0;
};

}  // namespace veltro::app
