#pragma once
// FrmTestData: the factory calibration values, bytes 0..10 of the block,
// in eleven boxes Text1(0..10). The dialog works on a copy of all 16 bytes:
// Load (Command1(0)) and Save (Command1(1)) move that copy to and from a
// .ted file; OK puts it into the document, Cancel leaves the document alone.
// Its captions are fixed texts in English or Chinese, not language texts
// (OK and Cancel excepted).
#include <QDialog>
#include <array>
#include <string>

#include "core/common/file_store.h"
#include "core/common/prompter.h"
#include "core/common/text_source.h"
#include "core/document/radio_document.h"
#include "core/factory/calibration_values.h"
#include "core/shell/lang_text.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace veltro::app {

class FileDialogs;

struct TestDataDialogServices {
  const core::TextSource& texts;
  core::LanguageId language;
  FileDialogs& fileDialogs;
  core::FileStore& files;
  core::Prompter& prompter;
  // The .ted file last loaded or saved through the dialog (for the whole
  // run); it pre-fills the save dialog.
  std::string& rememberedPath;
};

class FrmTestData : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kLoadFailed = 37002;
  static constexpr int kSaveFailed = 37003;

  FrmTestData(TestDataDialogServices services, core::TestDataBlock& testData, QWidget* parent = nullptr);

  QLineEdit* Text1(int index) const { return text1_.at(static_cast<std::size_t>(index)); }
  // The file filter of the load and save dialogs.
  QString FileFilter() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowWorkingCopy();
  void TakeBoxes();
  void Normalize(QLineEdit* box);
  void Command1_Click(int index);
  void LoadFile();
  void SaveFile();
  void CommandOK_Click();
  void Tell(int textId, const std::string& detail);

  TestDataDialogServices services_;
  core::TestDataBlock& testData_;
  core::TestDataBlock working_;
  std::array<QLineEdit*, core::kCalibrationValues> text1_{};
  std::array<QLabel*, core::kCalibrationValues> label1_{};
  std::array<QPushButton*, 2> command1_{};
};

}  // namespace veltro::app
