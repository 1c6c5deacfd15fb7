#pragma once
// FrmMsgConfirm: the paste / delete question of the channel commands, with a
// box for not asking again. Yes and No give a result; closing the window
// any other way (close box, Esc) gives Closed, which changes nothing.
#include <QDialog>

#include "core/channels/confirm_paste_delete.h"
#include "core/common/text_source.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace veltro::app {

class FrmMsgConfirm : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kCaption = 25000;
  static constexpr int kPasteQuestion = 25001;
  static constexpr int kDeleteQuestion = 25002;
  static constexpr int kDontAskAgain = 25003;
  static constexpr int kYes = 25004;
  static constexpr int kNo = 25005;

  FrmMsgConfirm(const core::TextSource& texts, core::ConfirmMode mode, QWidget* parent = nullptr);

  void ChangShowByLanguage();
  core::ConfirmReply Reply() const;

 private:
  const core::TextSource& texts_;
  core::ConfirmMode mode_;
  core::ConfirmResult result_ = core::ConfirmResult::Closed;
  QLabel* label1_ = nullptr;
  QCheckBox* check1_ = nullptr;
  QPushButton* commandOK_ = nullptr;
  QPushButton* commandCancel_ = nullptr;
};

// The channel commands' question as a modal FrmMsgConfirm; what the answer
// does to the preferences is the core's rule (ApplyConfirmReply).
class QtConfirmDialog : public core::ConfirmDialog {
 public:
  QtConfirmDialog(const core::TextSource& texts, QWidget* parent) : texts_(texts), parent_(parent) {}
  core::ConfirmReply Ask(core::ConfirmMode mode) override;

 private:
  const core::TextSource& texts_;
  QWidget* parent_;
};

}  // namespace veltro::app
