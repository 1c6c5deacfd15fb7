#pragma once
// FrmCHInfoEdit: one channel as a form with every field of its record. A
// selector at the top chooses the channel; the window follows the channel
// whose cell is edited in the channel grid. Every change is stored at once
// through SetChannelValue; there is no OK or Cancel.
#include <QString>
#include <QWidget>
#include <array>

#include "app/shell/child_form.h"
#include "core/channels/busy_lock.h"
#include "core/channels/channel_context.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace veltro::app {

class AppContext;
class frmMain;

class FrmCHInfoEdit : public QWidget, public ChannelEditForm {
  Q_OBJECT
 public:
  static constexpr int kNameBoxes = 6;
  static constexpr int kLists = 10;
  static constexpr int kChecks = 7;

  explicit FrmCHInfoEdit(frmMain& main, QWidget* parent = nullptr);
  ~FrmCHInfoEdit() override;

  // --- ChildForm / ChannelEditForm -----------------------------------------
  void ChangShowByLanguage() override;
  // Stores a text field still being typed.
  void CommitPendingEdits() override;
  int EditChannel() const override;
  // Shows a channel: with rIsGridChange the grid's edit row chooses it,
  // otherwise the selector does and the grid's edit row follows.
  void SetGridEditData(bool rIsGridChange) override;
  void ReShowAllTxFre(bool offset) override { ReShowEditTxFre(offset); }

  // --- public operations ----------------------------------------------------
  // The transmit field between frequency and signed offset.
  void ReShowEditTxFre(bool rOffSet);
  // The auto-dial list again (a DTMF memory changed); the entry shown before
  // stays selected when it is still there.
  void RefillAutoDialList() override;
  // False while the window writes values into its controls itself.
  bool WandToSave = true;

  QComboBox* Combo1 = nullptr;  // channel selector
  QLineEdit* Text1 = nullptr;   // receive frequency
  QLineEdit* Text2 = nullptr;   // transmit frequency or offset
  std::array<QLineEdit*, kNameBoxes> Text3{};
  std::array<QComboBox*, kLists> Combo2{};
  QComboBox* Combo3 = nullptr;  // hidden master list of the lockout entries
  QLineEdit* Text4 = nullptr;   // ID code
  std::array<QCheckBox*, kChecks> Check1{};
  QLabel* Label1 = nullptr;
  std::array<QLabel*, 4> Label2{};
  std::array<QLabel*, kLists> Label3{};
  QFrame* Frame1 = nullptr;
  QPushButton* CommandHelp = nullptr;
  QPushButton* CommandClose = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  core::ChannelContext Channels() const;
  QString Text(int number) const;
  void BuildControls();
  void FillLists();
  void AlignLabels();
  void ShowChannel(int ch);
  void ShowEmptyChannel();
  void ShowLockoutList(const core::LockoutList& list);
  void ApplyRevTalkEnabling();
  void SelectValue(QComboBox* list, int value);

  void StoreText1();
  void StoreText2();
  void StoreName();
  void StoreText4();
  void StoreList(int index);
  void StoreCheck(int index);
  bool StoreTextOf(QObject* box);
  bool KeyPress(QObject* watched, QKeyEvent* key);
  bool NameBoxKeyPress(int box, QKeyEvent* key);
  int NameBoxOf(const QObject* watched) const;
  bool NameModified() const;

  frmMain& main_;
  AppContext& ctx_;
  bool nameDirty_ = false;
  bool storing_ = false;
};

}  // namespace veltro::app
