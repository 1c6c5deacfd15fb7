#pragma once
// FrmCHBatch: sets chosen fields of a range of channels in one step. The
// value page (Frame1) holds the inputs of the offered fields, the selection
// page (Frame2) which of the 21 fields are offered (BatchFun.ini). Apply
// leaves the window open.
#include <QDialog>
#include <array>
#include <vector>

#include "core/channels/batch_apply.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class QWidget;

namespace veltro::app {

class AppContext;
class frmMain;

class FrmCHBatch : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kFields = core::kBatchFieldTotal;
  static constexpr int kTextBoxes = 12;

  explicit FrmCHBatch(frmMain& main, QWidget* parent = nullptr);
  ~FrmCHBatch() override;

  // Fills the lists.
  void InitShowList();
  void ChangShowByLanguage();
  // Shows or hides each field's controls from BatchFlags.
  void ShowBatchFun();
  // The values a freshly opened window shows.
  void SetShowData();
  // Rule 5 for one box of Text2 (normalised in place).
  void NormaliseText2(int index);
  // What the value page holds, as the core takes it.
  core::BatchSettings Settings() const;
  void CommandApply_Click();

  // Range.
  std::array<QRadioButton*, 2> Option1{};
  std::array<QLineEdit*, 2> Text1{};
  QCheckBox* Check4 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  // Value page.
  QWidget* Frame1 = nullptr;
  std::array<QLabel*, 14> Label3{};
  std::array<QLabel*, 10> Label4{};
  QLabel* LabelNameStep = nullptr;
  std::array<QLineEdit*, kTextBoxes> Text2{};
  std::array<QRadioButton*, 2> Option2{}, Option4{}, Option5{}, Option6{}, Option7{}, Option8{}, Option9{}, Option10{};
  std::array<QRadioButton*, 3> Option3{};
  std::array<QComboBox*, 10> Combo1{};
  std::array<QCheckBox*, 7> Check1{};
  std::array<QCheckBox*, 3> Check3{};
  // Field selection page.
  QWidget* Frame2 = nullptr;
  std::array<QCheckBox*, kFields> Check2{};
  QPushButton* CommandSelAll = nullptr;
  QPushButton* CommandSelNone = nullptr;
  // Buttons.
  QPushButton* CommandFun = nullptr;
  QPushButton* CommandApply = nullptr;
  QPushButton* CommandClose = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Closing keeps the inputs for the next opening.
  void done(int result) override;

 private:
  QString Text(int number) const;
  void BuildRange(QWidget* parent);
  QWidget* BuildValuePage();
  QWidget* BuildSelectionPage();
  void Check2_Click(int field);
  void CommandFun_Click();
  void UpdateEnabling();
  void FilterTextChange(QLineEdit* box);
  void FitToScreen();
  QList<QWidget*> RememberedInputs() const;
  void RememberInputs();
  void RecallInputs();
  // Every control of field k (label and inputs) on the value page.
  std::array<std::vector<QWidget*>, kFields> fieldControls_;

  frmMain& main_;
  AppContext& ctx_;
  QStackedWidget* pages_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  bool adjusting_ = false;
};

}  // namespace veltro::app
