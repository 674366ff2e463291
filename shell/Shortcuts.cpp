#include "shell/Shortcuts.h"

#include "platform/Exceptions.h"
#include "shell/Pictures.h"
#include "shell/Settings.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace tyz {

namespace {

constexpr const char* kIconName = "tyazhemer";

// Escapes a value of the desktop entry format's string type.
QString escapeValue(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (QChar c : value) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

void writeAtomically(const QString& path, const QByteArray& data, const QString& what)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        throw Exception(QStringLiteral("Не удалось записать %1 \"%2\": %3")
                            .arg(what, QDir::toNativeSeparators(path), file.errorString()));
    }
}

// A folder that the program may write into: a known, absolute place that is not the root
// of the file system. Without a home of the user's (no HOME, or a relative one) the desktop
// folders would be guessed at the root or relative to wherever the program was started.
void checkFolder(const QString& folder)
{
    const QString home = QDir::homePath();
    const bool homeKnown = !home.isEmpty() && !QDir::isRelativePath(home) && !QDir(home).isRoot();
    if (!homeKnown || folder.isEmpty() || QDir::isRelativePath(folder) || QDir(folder).isRoot())
        throw Exception(QStringLiteral("Не удалось определить папку для ярлыка"));
}

}  // namespace

QString shortcutFileName(ShortcutPlace place)
{
    return place == ShortcutPlace::Desktop ? QStringLiteral("Тяжемер3.desktop") : QStringLiteral("Тяжемер 3.0.desktop");
}

QString shortcutFolderPath(ShortcutPlace place)
{
    return QStandardPaths::writableLocation(place == ShortcutPlace::Desktop ? QStandardPaths::DesktopLocation
                                                                              : QStandardPaths::ApplicationsLocation);
}

QString quoteExecArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool needsQuotes = argument.isEmpty();
    for (QChar c : argument)
        if (reserved.contains(c))
            needsQuotes = true;
    QString word = argument;
    // A literal percent sign would be read as a field code.
    word.replace(u'%', QStringLiteral("%%"));
    if (!needsQuotes)
        return word;
    QString quoted = QStringLiteral("\"");
    for (QChar c : word) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    return quoted + u'"';
}

QString desktopEntryText(const QString& name, const QString& target, const QString& description,
                         const QString& arguments, const QString& iconPath)
{
    QString exec = quoteExecArgument(target);
    if (!arguments.isEmpty())
        exec += u' ' + arguments;
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Version=1.0\n");
    text += QStringLiteral("Name=") + escapeValue(name) + u'\n';
    text += QStringLiteral("Comment=") + escapeValue(description) + u'\n';
    text += QStringLiteral("Exec=") + escapeValue(exec) + u'\n';
    if (!iconPath.isEmpty())
        text += QStringLiteral("Icon=") + escapeValue(iconPath) + u'\n';
    text += QStringLiteral("Terminal=false\n");
    text += QStringLiteral("Categories=Utility;Calculator;\n");
    return text;
}

QString installProgramIcon()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    checkFolder(dataHome);
    const QString folder = dataHome + QStringLiteral("/icons/hicolor/32x32/apps");
    if (!QDir().mkpath(folder))
        throw Exception(QStringLiteral("Не удалось создать папку \"%1\"").arg(QDir::toNativeSeparators(folder)));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    programIcon().save(&buffer, "PNG");
    const QString path = folder + u'/' + QString::fromLatin1(kIconName) + QStringLiteral(".png");
    writeAtomically(path, png, QStringLiteral("значок программы"));
    return path;
}

void CreateShortcut(const QString& target, const QString& linkFile, const QString& description,
                    const QString& arguments)
{
    const QString icon = installProgramIcon();
    const QString name = QFileInfo(linkFile).completeBaseName();
    writeAtomically(linkFile, desktopEntryText(name, target, description, arguments, icon).toUtf8(),
                    QStringLiteral("ярлык"));
    // Desktops start only launchers that are marked executable.
    QFile::setPermissions(linkFile, QFile::permissions(linkFile) | QFile::ExeOwner | QFile::ExeUser);
}

QString createProgramShortcut(ShortcutPlace place)
{
    const QString folder = shortcutFolderPath(place);
    checkFolder(folder);
    if (place == ShortcutPlace::ApplicationsMenu) {
        if (!QDir().mkpath(folder))
            throw Exception(QStringLiteral("Не удалось создать папку \"%1\"").arg(QDir::toNativeSeparators(folder)));
    } else if (!QFileInfo(folder).isDir()) {
        throw Exception(QStringLiteral("Папка рабочего стола \"%1\" не найдена").arg(QDir::toNativeSeparators(folder)));
    }
    const QString target = QCoreApplication::applicationFilePath();
    const QString linkFile = QDir(folder).absoluteFilePath(shortcutFileName(place));
    CreateShortcut(target, linkFile, QString::fromUtf8(kShortcutDescription), QString());
    return linkFile;
}

}  // namespace tyz
