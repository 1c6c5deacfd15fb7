#pragma once
// FrmPassWord: the radio's programming password, typed masked. OK stores
// it (trailing blanks removed, at most 4 characters) for the rest of the run;
// Cancel keeps the previous one. Nothing is checked here: a session compares
// it with the radio's password after the dialog closes.
#include <QDialog>
#include <string>

#include "core/common/text_source.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace veltro::app {

class FrmPassWord : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kCaption = 23100;
  static constexpr int kLabel = 23101;
  static constexpr int kMaxLength = 4;
  // Room the title bar's buttons take, pixels.
  static constexpr int kTitleBarButtons = 96;

  // programPassword must outlive the dialog; it changes only on OK.
  FrmPassWord(const core::TextSource& texts, std::string& programPassword, QWidget* parent = nullptr);

  void ChangShowByLanguage();

  QLineEdit* Text1() const { return text1_; }

 private:
  void CommandOK_Click();

  const core::TextSource& texts_;
  std::string& programPassword_;
  QLabel* label1_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QPushButton* commandOK_ = nullptr;
  QPushButton* commandCancel_ = nullptr;
};

}  // namespace veltro::app
