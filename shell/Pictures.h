#pragma once
// The program's pictures, compiled in: nothing is read from disk at run time.

#include <QImage>

namespace tyz {

// The program's icon, 32 by 32, compiled in (its drawing is kept with its test,
// tests/ProgramIconDrawing.cpp).
QImage programIcon();

// The banner under the page frame: 369 by 41, 21 frames.
inline constexpr int kBannerWidth = 369;
inline constexpr int kBannerHeight = 41;
inline constexpr int kBannerFrameCount = 21;
QImage bannerFrame(int index);
// How long the frame stays, in milliseconds: 100, the eleventh 500.
int bannerFrameDelay(int index);

// The start page's still picture, 210 by 210.
QImage startPicture();

}  // namespace tyz
