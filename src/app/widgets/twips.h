#pragma once
// Window layouts are given in twips (1/1440 inch); at the usual 96 dots per
// inch a pixel is 15 twips.
namespace veltro::app {

inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(double twips) {
  return static_cast<int>(twips / kTwipsPerPixel + (twips >= 0 ? 0.5 : -0.5));
}

}  // namespace veltro::app
