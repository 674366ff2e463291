#include "platform/Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>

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

}  // namespace tyz
