#pragma once
// Fonts sized in pixels, as the layout gives them (it was drawn at 96 dots per inch).

#include <QFont>
#include <QString>

namespace tyz {

// The installed family that stands in for a family of the layout that is not installed
// ("MS Sans Serif" for "Tahoma", say), as the font would find it among its substitutes.
// Asking for it directly lets layout families that come out the same share one loaded
// font instead of loading it again for each name. Set once, before the window is built.
void setFamilyStandIn(const QString& layoutFamily, const QString& installedFamily);
// The family to ask for: the stand-in, or the family itself.
QString installedFamily(const QString& layoutFamily);

inline QFont pixelFont(const char* family, int pixels, bool bold = false)
{
    QFont font(installedFamily(QString::fromLatin1(family)));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace tyz
