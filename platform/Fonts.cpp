#include "platform/Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>
#include <algorithm>

namespace tyz {

namespace {
QHash<QString, QString>& standIns()
{
    static QHash<QString, QString> map;
    return map;
}
}  // namespace

void setFamilyStandIn(const QString& layoutFamily, const QString& installedFamily)
{
    standIns().insert(layoutFamily, installedFamily);
}

QString installedFamily(const QString& layoutFamily) { return standIns().value(layoutFamily, layoutFamily); }

void addStandInFace(StandInFace face)
{
    static bool regularAdded = false;
    static bool boldAdded = false;
    bool& added = face == StandInFace::Regular ? regularAdded : boldAdded;
    if (added || (face == StandInFace::Bold && !regularAdded))
        return;
    const QString path = QString::fromLatin1(face == StandInFace::Regular ? "/usr/share/wine/fonts/tahoma.ttf"
                                                                          : "/usr/share/wine/fonts/tahomabd.ttf");
    added = QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0;
}

// The layout is drawn for Tahoma at 8 points. Where the system lacks it, a metric-compatible
// face from the system's font packages stands in.
void ensureLayoutFont()
{
    static const bool done = [] {
        if (!QFontDatabase::families().contains(QStringLiteral("Tahoma")))
            addStandInFace(StandInFace::Regular);
        // Only a missing Tahoma needs stand-ins. A family with substitutes has its list of
        // fallback faces worked out (a costly search of the system's fonts) when it is first
        // loaded, for every script it is drawn in; without them the list is looked up only
        // if a character is missing from the face.
        if (!QFontDatabase::families().contains(QStringLiteral("Tahoma")))
            QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans")});
        QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        // "Arial" is asked for as the installed face it stands for (its metric twin, which
        // is also what the system's font configuration gives for it), so that its sizes are
        // loaded once.
        const QStringList installed = QFontDatabase::families();
        const auto installedName = [&](const QString& family) {
            const auto it = std::find_if(installed.cbegin(), installed.cend(), [&](const QString& name) {
                return name.compare(family, Qt::CaseInsensitive) == 0;
            });
            return it != installed.cend() ? *it : QString();
        };
        if (installedName(QStringLiteral("Arial")).isEmpty()) {
            // Only its metric twin, the first substitute, stands in.
            const QString twin = installedName(QFont::substitutes(QStringLiteral("Arial")).value(0));
            if (!twin.isEmpty())
                setFamilyStandIn(QStringLiteral("Arial"), twin);
        }
        // "MS Sans Serif" comes out as the first of its installed substitutes, under that
        // family's own name: the window's face at the window's size is then the very font
        // the navigator's lists draw in, loaded and its letters drawn once. Nothing searches
        // the system's fallbacks for a face named "MS Sans Serif" for every script.
        if (installedName(QStringLiteral("MS Sans Serif")).isEmpty()) {
            for (const QString& substitute : QFont::substitutes(QStringLiteral("MS Sans Serif"))) {
                if (const QString installedSubstitute = installedName(substitute); !installedSubstitute.isEmpty()) {
                    setFamilyStandIn(QStringLiteral("MS Sans Serif"), installedSubstitute);
                    break;
                }
            }
        }
        return true;
    }();
    (void)done;
}

QFont layoutFont()
{
    return pixelFont("Tahoma", 11);
}

}  // namespace tyz
