#pragma once
// Fonts sized in pixels, as the layout gives them (it was drawn at 96 dots per inch).

#include <QFont>
#include <QString>

namespace tyz {

// The installed family that stands in for a family of the layout that is not installed
// ("Liberation Sans" for "Arial", say), as the font would find it among its substitutes.
// Asking for it directly spares looking the name up and loading its sizes again under a
// second name. Set once, before the window is built.
void setFamilyStandIn(const QString& layoutFamily, const QString& installedFamily);
// The family to ask for: the stand-in, or the family itself.
QString installedFamily(const QString& layoutFamily);

// The font as the layout names it.
inline QFont pixelFont(const char* family, int pixels, bool bold = false)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The same font asked for by its installed family: for the window's frame and start page,
// which are drawn at start, before anything else.
inline QFont installedPixelFont(const char* family, int pixels, bool bold = false)
{
    QFont font = pixelFont(family, pixels, bold);
    font.setFamily(installedFamily(font.family()));
    return font;
}

}  // namespace tyz
