#pragma once
// FrmSetLanguage: English or Chinese. OK switches the language when it
// differs and always stores the choice as CurrentLanguage in mysetup.ini;
// Cancel changes nothing. Nothing is re-labelled here: the main window does
// that the next time it is activated.
#include <QDialog>
#include <functional>
#include <string>

#include "core/common/file_store.h"
#include "core/common/text_source.h"
#include "core/shell/lang_text.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace veltro::app {

class FrmSetLanguage : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kCaption = 23000;
  static constexpr int kLabel = 23001;
  static constexpr int kEnglish = 23002;
  static constexpr int kChinese = 23003;

  using SwitchLanguage = std::function<void(core::LanguageId)>;

  // switchLanguage is called on OK only when the choice differs from current.
  FrmSetLanguage(const core::TextSource& texts, core::LanguageId current, core::FileStore& files, std::string setupPath,
                 SwitchLanguage switchLanguage, QWidget* parent = nullptr);

  void ChangShowByLanguage();
  QComboBox* Combo1() const { return combo1_; }

 private:
  void CommandOK_Click();

  const core::TextSource& texts_;
  core::LanguageId current_;
  core::FileStore& files_;
  std::string setupPath_;
  SwitchLanguage switchLanguage_;
  QLabel* label1_ = nullptr;
  QComboBox* combo1_ = nullptr;
  QPushButton* commandOK_ = nullptr;
  QPushButton* commandCancel_ = nullptr;
};

}  // namespace veltro::app
