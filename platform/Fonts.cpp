#include "platform/Fonts.h"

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

}  // namespace tyz
