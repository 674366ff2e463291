#include "shell/Pictures.h"

#include "platform/Fonts.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace tyz {

namespace {

const QColor kMaroon(128, 0, 0);
const QColor kSteelLight(235, 238, 242);
const QColor kSteelMid(160, 168, 178);
const QColor kSteelDark(82, 88, 98);

// The cross-section of an I-beam in the given box, flanges top and bottom.
QPainterPath ibeamPath(const QRectF& box)
{
    const qreal flange = box.height() * 0.2;
    const qreal web = box.width() * 0.22;
    QPainterPath path;
    path.addRect(box.left(), box.top(), box.width(), flange);
    path.addRect(box.center().x() - web / 2, box.top() + flange - 0.5, web, box.height() - 2 * flange + 1);
    path.addRect(box.left(), box.bottom() - flange, box.width(), flange);
    return path.simplified();
}

void paintSteel(QPainter& p, const QPainterPath& path, const QRectF& box, bool vertical = false)
{
    QLinearGradient g = vertical ? QLinearGradient(box.topLeft(), box.bottomLeft())
                                 : QLinearGradient(box.topLeft(), box.topRight());
    g.setColorAt(0.0, kSteelDark);
    g.setColorAt(0.35, kSteelLight);
    g.setColorAt(0.6, kSteelMid);
    g.setColorAt(1.0, kSteelDark);
    p.setPen(QPen(QColor(40, 44, 50), 1));
    p.setBrush(g);
    p.drawPath(path);
}

// A pipe seen from its end: a ring with a dark bore.
void paintPipe(QPainter& p, const QPointF& centre, qreal outer, qreal wall)
{
    QRadialGradient g(centre - QPointF(outer * 0.3, outer * 0.3), outer * 1.4);
    g.setColorAt(0.0, kSteelLight);
    g.setColorAt(0.6, kSteelMid);
    g.setColorAt(1.0, kSteelDark);
    p.setPen(QPen(QColor(40, 44, 50), 1));
    p.setBrush(g);
    p.drawEllipse(centre, outer, outer);
    QRadialGradient bore(centre + QPointF(outer * 0.2, outer * 0.2), outer);
    bore.setColorAt(0.0, QColor(70, 20, 20));
    bore.setColorAt(1.0, QColor(20, 5, 5));
    p.setBrush(bore);
    p.drawEllipse(centre, outer - wall, outer - wall);
}

QFont smoothFont(const char* family, int pixels, bool bold)
{
    QFont f = pixelFont(family, pixels, bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

}  // namespace

QImage programIcon()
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
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);

    const QRectF beam(6, 6, 20, 20);
    paintSteel(p, ibeamPath(beam), beam);
    return image;
}

int bannerFrameDelay(int index) { return index == 10 ? 500 : 100; }

QImage bannerFrame(int index)
{
    index = ((index % kBannerFrameCount) + kBannerFrameCount) % kBannerFrameCount;
    QImage image(kBannerWidth, kBannerHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient back(0, 0, 0, kBannerHeight);
    back.setColorAt(0.0, QColor(150, 20, 20));
    back.setColorAt(0.5, kMaroon);
    back.setColorAt(1.0, QColor(50, 0, 0));
    p.fillRect(image.rect(), back);

    // A row of beams on the left, more of them shown with every few frames up to the
    // eleventh, which holds the whole picture; then they go again.
    const int shown = index <= 10 ? index : 20 - index;
    for (int i = 0; i < 3; ++i) {
        const QRectF box(8 + i * 26, 9, 22, 23);
        if (i * 4 < shown + 1)
            paintSteel(p, ibeamPath(box), box);
    }

    p.setPen(Qt::white);
    p.setFont(smoothFont("Tahoma", 17, true));
    p.drawText(QRectF(92, 1, 270, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Тяжемер 3.0"));
    p.setPen(QColor(255, 220, 160));
    p.setFont(smoothFont("Tahoma", 11, false));
    p.drawText(QRectF(92, 22, 270, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("расчет массы металлопроката"));

    // A glint runs over the banner; on the eleventh frame it rests and the frame glows.
    if (index == 10) {
        QPen glow(QColor(255, 200, 0), 2);
        p.setPen(glow);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1, 1, kBannerWidth - 2, kBannerHeight - 2));
    } else {
        const qreal travel = kBannerWidth + 80.0;
        const qreal x = -40.0 + travel * index / kBannerFrameCount;
        QLinearGradient glint(x - 30, 0, x + 30, 0);
        glint.setColorAt(0.0, QColor(255, 255, 255, 0));
        glint.setColorAt(0.5, QColor(255, 255, 255, 90));
        glint.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.fillRect(image.rect(), glint);
    }
    return image;
}

QImage startPicture()
{
    QImage image(210, 210, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // A round plate behind the products.
    QRadialGradient plate(QPointF(90, 80), 130);
    plate.setColorAt(0.0, QColor(190, 70, 60));
    plate.setColorAt(1.0, QColor(90, 0, 0));
    p.setPen(QPen(QColor(70, 0, 0), 2));
    p.setBrush(plate);
    p.drawEllipse(QRectF(5, 5, 200, 200));

    // An I-beam standing at the back.
    const QRectF beam(40, 28, 70, 86);
    paintSteel(p, ibeamPath(beam), beam);

    // A channel beside it.
    QPainterPath channel;
    channel.addRect(118, 40, 52, 12);
    channel.addRect(118, 51, 14, 50);
    channel.addRect(118, 100, 52, 12);
    paintSteel(p, channel.simplified(), QRectF(118, 40, 52, 72));

    // A stack of pipes in front.
    paintPipe(p, QPointF(62, 150), 26, 6);
    paintPipe(p, QPointF(114, 150), 26, 6);
    paintPipe(p, QPointF(88, 110), 22, 5);
    paintPipe(p, QPointF(160, 156), 20, 5);

    // A bar lying across the front.
    const QRectF bar(30, 178, 150, 12);
    QPainterPath barPath;
    barPath.addRoundedRect(bar, 6, 6);
    paintSteel(p, barPath, bar, true);
    return image;
}

}  // namespace tyz
