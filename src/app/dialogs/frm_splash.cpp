/*
 * Shows the start picture of the given language in a frameless, stay-on-top splash window. The
 * window takes the picture's size, or a fixed plain panel when the picture cannot be loaded, and
 * is centred on the primary screen. A single-shot timer and a press on the picture both lead to
 * Finish. Finish runs loadMain at most once and then closes the window.
 */
#include "app/dialogs/frm_splash.h"

#include <QDir>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

namespace veltro::app {

namespace {
// Size of the plain panel shown when the picture is missing.
constexpr int kFallbackWidth = 520;
constexpr int kFallbackHeight = 320;
}  // namespace

QString SplashPicturePath(const std::string& programFolder, core::LanguageId language) {
  const QDir folder(QString::fromStdString(programFolder));
  switch (language) {
    case core::LanguageId::English:
      return folder.filePath(QStringLiteral("StartE.jpg"));
    case core::LanguageId::Chinese:
      return folder.filePath(QStringLiteral("StartC.jpg"));
  }
  // Reached only for a LanguageId outside the cases above. The empty path gives a null QPixmap and
  // so the plain panel.
  return {};
}

void SplashPicture::mousePressEvent(QMouseEvent* event) {
  // Emits on every press after the base handling; Finish ignores every press after the first.
  QLabel::mousePressEvent(event);
  emit clicked();
}

frmSplash::frmSplash(const std::string& programFolder, core::LanguageId language, std::function<void()> loadMain,
                     QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      loadMain_(std::move(loadMain)) {
  setObjectName(QStringLiteral("frmSplash"));
  // close only hides this window, it does not delete it, so its accessors stay usable after
  // Finish.
  setAttribute(Qt::WA_DeleteOnClose, false);
  picLogo_ = new SplashPicture(this);
  picLogo_->setObjectName(QStringLiteral("picLogo"));
  picLogo_->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(picLogo_);

  const QString path = SplashPicturePath(programFolder, language);
  const QPixmap picture(path);
  pictureLoaded_ = !picture.isNull();
  if (pictureLoaded_) {
    picLogo_->setPixmap(picture);
    // The window takes the picture's exact size, so the picture fills it with no margin.
    setFixedSize(picture.size());
  } else {
    // A missing or damaged picture leaves a plain panel with the name: the
    // program starts all the same.
    picLogo_->setText(QStringLiteral("Veltro CPS"));
    picLogo_->setStyleSheet(QStringLiteral("background:#0b2447;color:white;font-size:28pt;font-weight:bold;"));
    setFixedSize(kFallbackWidth, kFallbackHeight);
  }
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // Sizes are set above, before centring, because rect() gives the final size. For example, a
    // 520x320 panel in a 1920x1040 area at the origin: (959,519) - (259,159) = (700,360).
    move(area.center() - rect().center());
  }

  timer1_.setObjectName(QStringLiteral("Timer1"));
  timer1_.setSingleShot(true);
  timer1_.setInterval(kShowMs);
  connect(&timer1_, &QTimer::timeout, this, &frmSplash::Finish);
  connect(picLogo_, &SplashPicture::clicked, this, &frmSplash::Finish);
  timer1_.start();
}

void frmSplash::Finish() {
  // Guards against the timer and a press both arriving; the second call returns at once.
  if (done_) return;
  done_ = true;
  timer1_.stop();
  // The main window is loaded before the splash closes, so the program has a visible window
  // throughout.
  if (loadMain_) loadMain_();
  close();
}

}  // namespace veltro::app
