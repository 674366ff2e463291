/*
 * Paints the program icon into a transparent 32-by-32 image: a rounded square filled with a
 * vertical dark-red gradient, then an I-beam cross-section on top. drawProgramIcon builds the
 * image, takes the beam outline from ibeamPath and hands it to paintSteel, which strokes it and
 * fills it with a horizontal steel gradient.
 */
#include "ProgramIconDrawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace testing_support {

namespace {

const QColor kSteelLight(235, 238, 242);
const QColor kSteelMid(160, 168, 178);
const QColor kSteelDark(82, 88, 98);

// The cross-section of an I-beam in the given box, flanges top and bottom.
QPainterPath ibeamPath(const QRectF& box)
{
    // For the 20-by-20 beam box used below, the flanges are 4 pixels tall and the web is 4.4
    // pixels wide, centred on x = 16.
    const qreal flange = box.height() * 0.2;
    const qreal web = box.width() * 0.22;
    QPainterPath path;
    path.addRect(box.left(), box.top(), box.width(), flange);
    // The web reaches half a pixel into each flange, so after simplified() the three rectangles
    // merge into one outline with no seam between them.
    path.addRect(box.center().x() - web / 2, box.top() + flange - 0.5, web, box.height() - 2 * flange + 1);
    path.addRect(box.left(), box.bottom() - flange, box.width(), flange);
    return path.simplified();
}

void paintSteel(QPainter& p, const QPainterPath& path, const QRectF& box)
{
    // The gradient runs left to right across the box: dark at both edges, lightest at 35 percent
    // and mid-grey at 60 percent.
    QLinearGradient g(box.topLeft(), box.topRight());
    g.setColorAt(0.0, kSteelDark);
    g.setColorAt(0.35, kSteelLight);
    g.setColorAt(0.6, kSteelMid);
    g.setColorAt(1.0, kSteelDark);
    p.setPen(QPen(QColor(40, 44, 50), 1));
    p.setBrush(g);
    p.drawPath(path);
}

}  // namespace

QImage drawProgramIcon()
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient back(0, 0, 0, 32);
    back.setColorAt(0.0, QColor(170, 30, 30));
    back.setColorAt(1.0, QColor(80, 0, 0));
    p.setPen(QPen(QColor(60, 0, 0), 1));
    p.setBrush(back);
    // Inset by half a pixel so the 1-pixel pen is drawn on whole pixels and stays inside the
    // 32-pixel image.
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);

    const QRectF beam(6, 6, 20, 20);
    paintSteel(p, ibeamPath(beam), beam);
    // Ends painting before the image is returned.
    p.end();
    return image;
}

}  // namespace testing_support
