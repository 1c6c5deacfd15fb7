#pragma once
// FrmHabits: the five channel-edit preferences as check boxes. OK takes them
// over and saves them (Habit.ini); Cancel changes nothing.
#include <QDialog>
#include <array>

#include "core/channels/confirm_paste_delete.h"
#include "core/common/text_source.h"
#include "core/document/workspace.h"

class QCheckBox;
class QPushButton;

namespace veltro::app {

class FrmHabits : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kCaption = 25006;
  static constexpr int kOk = 25004;
  static constexpr int kCancel = 25005;
  static constexpr int kFirstCheck = 25007;  // Check1(0..4): 25007..25011

  FrmHabits(const core::TextSource& texts, core::Preferences& preferences, core::PreferencesSink& sink,
            QWidget* parent = nullptr);

  void ChangShowByLanguage();
  QCheckBox* Check1(int index) const { return check1_.at(static_cast<std::size_t>(index)); }

 private:
  void CommandOK_Click();

  const core::TextSource& texts_;
  core::Preferences& preferences_;
  core::PreferencesSink& sink_;
  std::array<QCheckBox*, 5> check1_{};
  QPushButton* commandOK_ = nullptr;
  QPushButton* commandCancel_ = nullptr;
};

}  // namespace veltro::app
