#pragma once
// frmSplash: the picture of the current language (StartE.jpg / StartC.jpg in
// the program folder) while the main window is prepared. After 2 seconds, or
// at a click on the picture, whichever comes first, it loads the main window
// (once) and closes.
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "core/shell/lang_text.h"

namespace veltro::app {

// The splash picture of a language; "" for a language without one.
QString SplashPicturePath(const std::string& programFolder, core::LanguageId language);

// The picture box: reports a click.
class SplashPicture : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

class frmSplash : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kShowMs = 2000;

  frmSplash(const std::string& programFolder, core::LanguageId language, std::function<void()> loadMain,
            QWidget* parent = nullptr);

  QTimer& Timer1() { return timer1_; }
  SplashPicture* picLogo() const { return picLogo_; }
  bool pictureLoaded() const { return pictureLoaded_; }

 private:
  void Finish();

  SplashPicture* picLogo_ = nullptr;
  QTimer timer1_;
  std::function<void()> loadMain_;
  bool pictureLoaded_ = false;
  bool done_ = false;
};

}  // namespace veltro::app
