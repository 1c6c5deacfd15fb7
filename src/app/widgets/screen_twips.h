#pragma once
// Window layouts are given in twips (1440 per inch) and
// scaled to the dots per inch of the screen the window is on.
#include <QRect>
#include <QWidget>
#include <cmath>

namespace veltro::app {

inline constexpr double kTwipsPerInch = 1440;

inline int ScreenTwipsX(const QWidget* w, double twips) {
  return static_cast<int>(std::lround(twips * w->logicalDpiX() / kTwipsPerInch));
}
inline int ScreenTwipsY(const QWidget* w, double twips) {
  return static_cast<int>(std::lround(twips * w->logicalDpiY() / kTwipsPerInch));
}
inline QRect ScreenTwipsRect(const QWidget* w, double left, double top, double width, double height) {
  return QRect(ScreenTwipsX(w, left), ScreenTwipsY(w, top), ScreenTwipsX(w, width), ScreenTwipsY(w, height));
}

}  // namespace veltro::app
