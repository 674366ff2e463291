#include "shell/Pictures.h"

#include <QResource>
#include <QSysInfo>

// The banner's frames and the start page's picture are compiled in from resources/: drawn
// at start, their large antialiased gradient shapes cost more than the rest of the window.
static void initPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace tyz {

namespace {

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
