#pragma once
// Painting a tall or wide element of a style (a tab, a frame) by drawing it small and
// stretching its middle.
//
// Qt's raster engine hands every fill of more than about a hundred spans (runs of pixels
// of one coverage: a row of a shape, or a single pixel of a translucent line) to a pool of
// worker threads and waits for them. A style's frame drawn the height of the window is
// such a fill; starting and waking the threads costs far more than the fill and was most
// of the time the first frame of the main window took. An element whose middle rows (and,
// for Stretch::Both, middle columns) are all alike is drawn a few pixels long instead and
// its middle repeated: the same pixels, without the threads.

#include <QRect>
#include <functional>

class QPainter;

namespace tyz {

enum class Stretch {
    Vertically,  // the middle rows repeat
    Both,        // the middle rows and columns repeat
};

// Draws `draw` into the target as if it had drawn there itself. `draw` gets a painter and
// the rectangle to draw in; it may draw a few pixels outside it.
void paintStretched(QPainter& painter, const QRect& target, Stretch stretch,
                    const std::function<void(QPainter&, const QRect&)>& draw);

}  // namespace tyz
