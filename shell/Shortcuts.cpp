#include "shell/Shortcuts.h"

#include "numbers/Exceptions.h"
#include "shell/Pictures.h"
#include "shell/Settings.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The folder as the system finds it: every "." and ".." taken away and every symbolic link on
// the way followed. What does not exist yet is kept as written, less its dots.
QString resolvedFolder(const QString& folder)
{
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return folder;
    QString resolved = QStringLiteral("/");
    for (const QString& part : folder.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u'.')
            continue;
        if (part == QStringLiteral("..")) {
            resolved = QFileInfo(resolved).path();
            continue;
        }
        const QString next = resolved == u'/' ? u'/' + part : resolved + u'/' + part;
        const QString canonical = QFileInfo(next).canonicalFilePath();
        resolved = canonical.isEmpty() ? next : canonical;
    }
    return resolved;
}

// A folder that the program may write into: a known, absolute place that is not the root
// of the file system, once resolved. Without a home of the user's (no HOME, or a relative
// one) the desktop folders would be guessed at the root or relative to wherever the program
// was started. Returns the resolved folder, which is where the files are written.
QString checkedFolder(const QString& folder)
{
    const QString home = resolvedFolder(QDir::homePath());
    const QString resolved = resolvedFolder(folder);
    const bool homeKnown = !home.isEmpty() && !QDir::isRelativePath(home) && !QDir(home).isRoot();
    if (!homeKnown || resolved.isEmpty() || QDir::isRelativePath(resolved) || QDir(resolved).isRoot())
        throw Exception(QStringLiteral("Не удалось определить папку для ярлыка"));
    return resolved;
}

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

[[noreturn]] void writeFailed(const QString& what, const QString& path, int code)
{
    throw Exception(QStringLiteral("Не удалось записать %1 \"%2\": %3")
                        .arg(what, QDir::toNativeSeparators(path), systemError(code)));
}

// The files and folders of one command: all of them are written, or every file and folder is
// left as it was found. Each file is written beside its place under a hidden name and then
// renamed over the place, which replaces whatever entry stands there (a symbolic link
// included) without opening it; what stood there is kept aside under a hidden name until
// every file is in place, and put back if one cannot be.
class FileTransaction {
public:
    FileTransaction() = default;
    FileTransaction(const FileTransaction&) = delete;
    FileTransaction& operator=(const FileTransaction&) = delete;
    ~FileTransaction() { rollback(); }

    // Makes the folder and the missing folders above it.
    void makeFolder(const QString& folder)
    {
        QStringList missing;
        for (QString path = QDir::cleanPath(folder); !QFileInfo::exists(path); path = QFileInfo(path).path()) {
            missing.prepend(path);
            if (QDir(path).isRoot() || path == QFileInfo(path).path())
                break;
        }
        for (const QString& path : missing) {
            if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0)
                m_folders.append(path);
            else if (errno != EEXIST)
                throw Exception(QStringLiteral("Не удалось создать папку \"%1\"").arg(QDir::toNativeSeparators(folder)));
        }
        if (!QFileInfo(folder).isDir())
            throw Exception(QStringLiteral("Не удалось создать папку \"%1\"").arg(QDir::toNativeSeparators(folder)));
    }

    // Writes the data under a hidden name beside the path.
    void stage(const QString& path, const QByteArray& data, bool executable, const QString& what)
    {
        m_files.append(Staged{QFile::encodeName(path), {}, {}, what, path});
        Staged& file = m_files.last();
        const int fd = createHidden(path, what, file.temporary);
        int error = 0;
        for (qsizetype done = 0; done < data.size() && !error;) {
            const ssize_t n = ::write(fd, data.constData() + done, std::size_t(data.size() - done));
            if (n < 0 && errno != EINTR)
                error = errno;
            else if (n > 0)
                done += n;
        }
        struct stat status {};
        if (!error && executable && (::fstat(fd, &status) != 0 || ::fchmod(fd, (status.st_mode & 07777) | S_IXUSR) != 0))
            error = errno;
        if (!error && ::fsync(fd) != 0)
            error = errno;
        if (::close(fd) != 0 && !error)
            error = errno;
        if (error)
            writeFailed(what, path, error);
    }

    // Puts every staged file in its place, in the order staged.
    void commit()
    {
        // A folder in a file's place cannot be replaced: fail before anything is touched.
        for (const Staged& file : m_files) {
            struct stat status {};
            if (::lstat(file.path.constData(), &status) == 0 && S_ISDIR(status.st_mode))
                writeFailed(file.what, file.displayPath, EISDIR);
        }
        for (Staged& file : m_files) {
            struct stat status {};
            if (::lstat(file.path.constData(), &status) == 0) {
                // The name it is set aside under is taken first: renamed onto a name merely
                // picked, it could replace a file that happens to have that name.
                ::close(createHidden(file.displayPath, file.what, file.backup));
                if (::rename(file.path.constData(), file.backup.constData()) != 0) {
                    const int error = errno;
                    ::unlink(file.backup.constData());
                    file.backup.clear();
                    writeFailed(file.what, file.displayPath, error);
                }
            }
            if (::rename(file.temporary.constData(), file.path.constData()) != 0)
                writeFailed(file.what, file.displayPath, errno);
            file.committed = true;
        }
        for (const Staged& file : m_files)
            if (!file.backup.isEmpty())
                ::unlink(file.backup.constData());
        m_done = true;
    }

private:
    struct Staged {
        QByteArray path;
        QByteArray temporary;
        QByteArray backup;  // what stood at the path, while the command runs
        QString what;
        QString displayPath;
        bool committed = false;
    };

    // Creates a new, empty file under a hidden name beside the path; returns it open.
    static int createHidden(const QString& path, const QString& what, QByteArray& name)
    {
        const QFileInfo place(path);
        for (int attempt = 0; attempt < 100; ++attempt) {
            name = QFile::encodeName(place.path() + QStringLiteral("/.%1.%2").arg(place.fileName()).arg(
                QRandomGenerator::global()->generate(), 8, 16, QChar(u'0')));
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd >= 0)
                return fd;
            if (errno != EEXIST)
                break;
        }
        const int error = errno;
        name.clear();
        writeFailed(what, path, error);
    }

    void rollback()
    {
        if (m_done)
            return;
        for (qsizetype i = m_files.size(); i-- > 0;) {
            const Staged& file = m_files[i];
            if (!file.committed && !file.temporary.isEmpty())
                ::unlink(file.temporary.constData());
            if (!file.backup.isEmpty())
                ::rename(file.backup.constData(), file.path.constData());
            else if (file.committed)
                ::unlink(file.path.constData());
        }
        for (qsizetype i = m_folders.size(); i-- > 0;)
            ::rmdir(QFile::encodeName(m_folders[i]).constData());
    }

    QList<Staged> m_files;
    QStringList m_folders;
    bool m_done = false;
};

QByteArray iconData()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    programIcon().save(&buffer, "PNG");
    return png;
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

QString createProgramShortcut(ShortcutPlace place)
{
    // Both folders are resolved and checked before anything is made.
    const QString folder = checkedFolder(shortcutFolderPath(place));
    const QString icons = checkedFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        + QStringLiteral("/icons/hicolor/32x32/apps");
    FileTransaction files;
    if (place == ShortcutPlace::ApplicationsMenu)
        files.makeFolder(folder);
    else if (!QFileInfo(folder).isDir())
        throw Exception(QStringLiteral("Папка рабочего стола \"%1\" не найдена").arg(QDir::toNativeSeparators(folder)));
    files.makeFolder(icons);
    const QString icon = icons + u'/' + QString::fromLatin1(kIconName) + QStringLiteral(".png");
    files.stage(icon, iconData(), false, QStringLiteral("значок программы"));
    const QString linkFile = folder + u'/' + shortcutFileName(place);
    const QString entry = desktopEntryText(QFileInfo(linkFile).completeBaseName(), QCoreApplication::applicationFilePath(),
                                           QString::fromUtf8(kShortcutDescription), QString(), icon);
    // Desktops start only launchers that are marked executable.
    files.stage(linkFile, entry.toUtf8(), true, QStringLiteral("ярлык"));
    files.commit();
    return linkFile;
}

}  // namespace tyz
