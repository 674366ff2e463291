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

// Tahoma's faces from the system's font packages, for a system whose fonts lack it. The
// regular face is added before the window is built; the bold one, which only the about box
// draws, when that box is made, so that reading it is no part of the start.
enum class StandInFace { Regular, Bold };
// Adds the face where its file is there: each once, and the bold face only where the
// regular one was added.
void addStandInFace(StandInFace face);

// Sets up, once, the faces the layout names where the system lacks them: Tahoma's stand-ins,
// and the installed faces asked for in place of "MS Sans Serif" and "Arial". Called before
// the window is built.
void ensureLayoutFont();
// The window's font: Tahoma at 8 points, as the layout is drawn for it.
QFont layoutFont();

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
