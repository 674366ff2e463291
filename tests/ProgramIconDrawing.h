#pragma once
// The drawing the program icon's compiled-in pixels (resources/pictures/icon.argb) were made
// from: a steel I-beam's cross-section on a maroon rounded square, 32 by 32.

#include <QImage>

namespace testing_support {

QImage drawProgramIcon();

}  // namespace testing_support
