#pragma once
// frmAbout: title, version, description, disclaimer and licence from the
// language file, and the program's icon. It computes nothing: the version shown is
// whatever the text says.
#include <QDialog>

#include "core/common/text_source.h"

class QLabel;
class QPushButton;

namespace veltro::app {

class frmAbout : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kCaption = 24000;
  static constexpr int kTitle = 24001;
  static constexpr int kVersion = 24002;
  static constexpr int kDescription = 24003;
  static constexpr int kDisclaimer = 24004;
  static constexpr int kOk = 24005;
  static constexpr int kLicense = 32000;  // GPL-3.0-or-later, no warranty

  explicit frmAbout(const core::TextSource& texts, QWidget* parent = nullptr);
  void ChangShowByLanguage();

 private:
  const core::TextSource& texts_;
  QLabel* lblTitle_ = nullptr;
  QLabel* lblVersion_ = nullptr;
  QLabel* lblDescription_ = nullptr;
  QLabel* lblDisclaimer_ = nullptr;
  QLabel* lblLicense_ = nullptr;
  QLabel* image1_ = nullptr;
  QPushButton* cmdOK_ = nullptr;
};

}  // namespace veltro::app
