#include "shell/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QResource>
#include <QSysInfo>

// The banner's frames and the start page's picture are compiled in from resources/: drawn
// at start, their large antialiased gradient shapes cost more than the rest of the window.
static void initPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace tyz {

namespace {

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

void paintSteel(QPainter& p, const QPainterPath& path, const QRectF& box)
{
    QLinearGradient g(box.topLeft(), box.topRight());
    g.setColorAt(0.0, kSteelDark);
    g.setColorAt(0.35, kSteelLight);
    g.setColorAt(0.6, kSteelMid);
    g.setColorAt(1.0, kSteelDark);
    p.setPen(QPen(QColor(40, 44, 50), 1));
    p.setBrush(g);
    p.drawPath(path);
}

// A compiled-in picture: raw premultiplied ARGB pixels, 32 bits each, little-endian (.argb,
// for what the first frame of the window shows: shown straight from the program's data, with
// nothing to decode or copy), or a PNG file.
QImage picture(const QString& name, QSize size)
{
    static const bool registered = (initPictureResources(), true);
    (void)registered;
    const QString base = QStringLiteral(":/pictures/") + name;
    QResource raw(base + QStringLiteral(".argb"));
    if (raw.isValid() && raw.compressionAlgorithm() == QResource::NoCompression
        && raw.size() == qint64(size.width()) * size.height() * 4) {
        if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian)
            return QImage(raw.data(), size.width(), size.height(), size.width() * 4,
                          QImage::Format_ARGB32_Premultiplied);
        // Bytes blue, green, red, alpha: red and blue swapped from the byte order RGBA.
        return QImage(raw.data(), size.width(), size.height(), size.width() * 4,
                      QImage::Format_RGBA8888_Premultiplied)
            .rgbSwapped()
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);

    const QRectF beam(6, 6, 20, 20);
    paintSteel(p, ibeamPath(beam), beam);
    p.end();
    return image;
}

// The program and its window both take it at start: the drawing's pixels, compiled in, need
// no painting.
QImage programIcon() { return picture(QStringLiteral("icon"), QSize(32, 32)); }

int bannerFrameDelay(int index) { return index == 10 ? 500 : 100; }

QImage bannerFrame(int index)
{
    index = ((index % kBannerFrameCount) + kBannerFrameCount) % kBannerFrameCount;
    return picture(QStringLiteral("banner%1").arg(index + 1, 2, 10, QLatin1Char('0')), QSize(kBannerWidth, kBannerHeight));
}

QImage startPicture() { return picture(QStringLiteral("start"), QSize(210, 210)); }

}  // namespace tyz
