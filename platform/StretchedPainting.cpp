#include "platform/StretchedPainting.h"

#include <QImage>
#include <QPainter>

namespace tyz {

namespace {
constexpr int kEnd = 4;       // pixels at each end drawn as they are (corners, end lines)
constexpr int kOverhang = 4;  // room for what the element draws outside its rectangle
constexpr int kMaxRun = 90;   // rows per fill, under the engine's threshold

// The sample's row or column for a row or column of the full element: the ends as drawn,
// the middle one repeated. Both count from the overhang's outer edge.
int sourceIndex(int i, int sampleLength, int targetLength)
{
    const int length = targetLength + 2 * kOverhang;
    if (i < kOverhang + kEnd)
        return i;
    if (i >= length - kOverhang - kEnd)
        return i - (length - sampleLength - 2 * kOverhang);
    return kOverhang + kEnd;
}
}  // namespace

void paintStretched(QPainter& painter, const QRect& target, Stretch stretch,
                    const std::function<void(QPainter&, const QRect&)>& draw)
{
    if (target.isEmpty())
        return;
    const int sampleHeight = std::min(target.height(), 2 * kEnd + 1);
    const int sampleWidth = stretch == Stretch::Both ? std::min(target.width(), 2 * kEnd + 1) : target.width();

    QImage sample(sampleWidth + 2 * kOverhang, sampleHeight + 2 * kOverhang, QImage::Format_ARGB32_Premultiplied);
    sample.fill(Qt::transparent);
    {
        QPainter p(&sample);
        draw(p, QRect(kOverhang, kOverhang, sampleWidth, sampleHeight));
    }

    const QPoint origin = target.topLeft() - QPoint(kOverhang, kOverhang);
    const int fullWidth = target.width() + 2 * kOverhang;
    const int fullHeight = target.height() + 2 * kOverhang;
    const int columnsOf = sampleWidth + 2 * kOverhang;
    auto column = [&](int x) { return columnsOf == fullWidth ? x : sourceIndex(x, sampleWidth, target.width()); };

    // The ends: a few rows each, drawn as images.
    const int endRows = std::min(fullHeight, kOverhang + kEnd);
    auto drawRows = [&](int firstRow, int rows) {
        QImage strip(fullWidth, rows, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < rows; ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(
                sample.constScanLine(sourceIndex(firstRow + y, sampleHeight, target.height())));
            auto* to = reinterpret_cast<QRgb*>(strip.scanLine(y));
            for (int x = 0; x < fullWidth; ++x)
                to[x] = from[column(x)];
        }
        painter.drawImage(origin + QPoint(0, firstRow), strip);
    };
    if (fullHeight <= 2 * endRows) {
        drawRows(0, fullHeight);
        return;
    }
    drawRows(0, endRows);
    drawRows(fullHeight - endRows, endRows);

    // The middle: every column one colour all the way down; runs of equal columns are
    // filled together, a limited number of rows at a time.
    const auto* middle = reinterpret_cast<const QRgb*>(sample.constScanLine(kOverhang + kEnd));
    const int top = endRows;
    const int bottom = fullHeight - endRows;  // exclusive
    for (int x = 0; x < fullWidth;) {
        const QRgb colour = middle[column(x)];
        int end = x + 1;
        while (end < fullWidth && middle[column(end)] == colour)
            ++end;
        if (qAlpha(colour) != 0) {
            const QColor fill = QColor::fromRgba(qUnpremultiply(colour));
            for (int y = top; y < bottom; y += kMaxRun)
                painter.fillRect(QRect(origin.x() + x, origin.y() + y, end - x, std::min(kMaxRun, bottom - y)), fill);
        }
        x = end;
    }
}

}  // namespace tyz
