#pragma once
// Fonts sized in pixels, as the layout gives them (it was drawn at 96 dots per inch).

#include <QFont>
#include <QString>

namespace tyz {

inline QFont pixelFont(const char* family, int pixels, bool bold = false)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace tyz
