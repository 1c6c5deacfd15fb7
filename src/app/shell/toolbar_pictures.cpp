/*
 * Cuts the toolbar pictures out of one raw RGBA strip held as a Qt resource. The strip is loaded
 * once into a static image, and a name's position in kToolbarPictureNames picks its 24-pixel
 * column. ToolbarIcon falls back to that picture only when the theme has no icon of the given
 * name.
 */
#include "app/shell/toolbar_pictures.h"

#include <QByteArray>
#include <QPixmap>
#include <QResource>
#include <QString>
#include <algorithm>

// The strip lives in the static library; its resource must be pulled in by
// name.
static void InitToolbarPictures() {
  Q_INIT_RESOURCE(toolbar_icons);
}

namespace veltro::app {

namespace {

const QImage& Strip() {
  static const QImage strip = [] {
    InitToolbarPictures();
    const QByteArray pixels = QResource(QStringLiteral(":/toolbar/strip.rgba")).uncompressedData();
    const int width = kToolbarPictureSide * static_cast<int>(kToolbarPictureNames.size());
    // A resource of any byte count other than 384 x 24 x 4 = 36864 gives a null strip, so every
    // picture cut from it comes out null.
    if (pixels.size() != static_cast<qsizetype>(width) * kToolbarPictureSide * 4) return QImage();
    return QImage(reinterpret_cast<const uchar*>(pixels.constData()), width, kToolbarPictureSide,
                  QImage::Format_RGBA8888)
        .copy();
  }();
  return strip;
}

}  // namespace

QImage ToolbarPicture(std::string_view name) {
  const auto found = std::find(kToolbarPictureNames.begin(), kToolbarPictureNames.end(), name);
  if (found == kToolbarPictureNames.end()) return {};
  const int index = static_cast<int>(found - kToolbarPictureNames.begin());
  return Strip().copy(index * kToolbarPictureSide, 0, kToolbarPictureSide, kToolbarPictureSide);
}

QIcon ToolbarIcon(std::string_view name, const char* themeName) {
  const QImage picture = ToolbarPicture(name);
  const QIcon own = picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
  return QIcon::fromTheme(QLatin1String(themeName), own);
}

}  // namespace veltro::app
