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

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

[[noreturn]] void writeFailed(const QString& what, const QString& path, int code)
{
    throw Exception(QStringLiteral("Не удалось записать %1 \"%2\": %3")
                        .arg(what, QDir::toNativeSeparators(path), systemError(code)));
}

// The files and folders of one command: all of them are written, or none is left behind.
// Each file is written beside its place under a hidden name and then renamed over the
// place, which replaces whatever entry stands there (a symbolic link included) without
// opening it.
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
        const QFileInfo place(path);
        Staged file{QFile::encodeName(path), {}, what, path};
        int fd = -1;
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            const QString name = QStringLiteral("/.%1.%2").arg(place.fileName()).arg(
                QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'));
            file.temporary = QFile::encodeName(place.path() + name);
            fd = ::open(file.temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd < 0 && errno != EEXIST)
                writeFailed(what, path, errno);
        }
        if (fd < 0)
            writeFailed(what, path, EEXIST);
        m_files.append(file);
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
            file.replaces = ::lstat(file.path.constData(), &status) == 0;
            if (::rename(file.temporary.constData(), file.path.constData()) != 0)
                writeFailed(file.what, file.displayPath, errno);
            file.committed = true;
        }
        m_done = true;
    }

private:
    void rollback()
    {
        if (m_done)
            return;
        for (const Staged& file : m_files) {
            if (!file.committed)
                ::unlink(file.temporary.constData());
            else if (!file.replaces)
                ::unlink(file.path.constData());
        }
        for (qsizetype i = m_folders.size(); i-- > 0;)
            ::rmdir(QFile::encodeName(m_folders[i]).constData());
    }

    struct Staged {
        QByteArray path;
        QByteArray temporary;
        QString what;
        QString displayPath;
        bool replaces = false;
        bool committed = false;
    };
    QList<Staged> m_files;
    QStringList m_folders;
    bool m_done = false;
};

QString iconFolder()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    checkFolder(dataHome);
    return dataHome + QStringLiteral("/icons/hicolor/32x32/apps");
}

QByteArray iconData()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    programIcon().save(&buffer, "PNG");
    return png;
}

// Writes the icon and the launcher that shows it, both or neither.
void writeLauncher(FileTransaction& files, const QString& target, const QString& linkFile,
                   const QString& description, const QString& arguments)
{
    const QString folder = iconFolder();
    files.makeFolder(folder);
    const QString icon = folder + u'/' + QString::fromLatin1(kIconName) + QStringLiteral(".png");
    files.stage(icon, iconData(), false, QStringLiteral("значок программы"));
    const QString name = QFileInfo(linkFile).completeBaseName();
    // Desktops start only launchers that are marked executable.
    files.stage(linkFile, desktopEntryText(name, target, description, arguments, icon).toUtf8(), true,
                QStringLiteral("ярлык"));
    files.commit();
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

void CreateShortcut(const QString& target, const QString& linkFile, const QString& description,
                    const QString& arguments)
{
    FileTransaction files;
    writeLauncher(files, target, linkFile, description, arguments);
}

QString createProgramShortcut(ShortcutPlace place)
{
    const QString folder = shortcutFolderPath(place);
    checkFolder(folder);
    FileTransaction files;
    if (place == ShortcutPlace::ApplicationsMenu)
        files.makeFolder(folder);
    else if (!QFileInfo(folder).isDir())
        throw Exception(QStringLiteral("Папка рабочего стола \"%1\" не найдена").arg(QDir::toNativeSeparators(folder)));
    const QString target = QCoreApplication::applicationFilePath();
    const QString linkFile = QDir(folder).absoluteFilePath(shortcutFileName(place));
    writeLauncher(files, target, linkFile, QString::fromUtf8(kShortcutDescription), QString());
    return linkFile;
}

}  // namespace tyz
