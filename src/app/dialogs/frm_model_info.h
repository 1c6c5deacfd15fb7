#pragma once
// FrmModelInfo: the modal dialog in which the user chooses the radio model
// and frequency band of the document. A different choice, once confirmed
// (9016), discards the open document and starts a new one for it.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace veltro::app {

class frmMain;

class FrmModelInfo : public QDialog {
  Q_OBJECT
 public:
  FrmModelInfo(frmMain& main, QWidget* parent = nullptr);

  QComboBox* Combo1() const { return combo1_; }
  QComboBox* Combo2() const { return combo2_; }

 private:
  void ChangShowByLanguage();
  void FillBands();
  void CommandOK_Click();

  frmMain& main_;
  QComboBox* combo1_;
  QComboBox* combo2_;
  QLabel* label0_;
  QLabel* label1_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace veltro::app
