// The launchers on the desktop and in the applications menu, written into a temporary
// home (never the real desktop).

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "numbers/Exceptions.h"
#include "shell/Settings.h"
#include "shell/Shortcuts.h"
#include "shell/TyzMainFrm.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QDirIterator>
#include <QTemporaryDir>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tyz;

namespace {

// A temporary home: HOME and the XDG variables point into it while the test runs.
class TemporaryHome : public ::testing::Test {
protected:
    // Saves each listed variable, with whether it was set, then clears it. XDG_DESKTOP_DIR thus
    // stays unset, and the desktop comes from user-dirs.dirs or the home's Desktop folder. The
    // loop tests call SetUp again for each case. The temporary folder stays the same, so home is
    // the same path each time, and those loops empty it themselves.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const char* name : kVariables) {
            m_saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            qunsetenv(name);
        }
        // Resolved, as the command writes resolved paths into the launcher.
        home = QFileInfo(m_dir.path()).canonicalFilePath() + QStringLiteral("/home");
        QDir().mkpath(home);
        // HOME, the config folder and the data folder all lie inside the temporary home, so what
        // the commands write lands there.
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
        desktop = home + QStringLiteral("/Desktop");
        applications = home + QStringLiteral("/.local/share/applications");
    }
    // Restores the saved values in the order they were saved, and unsets those that were not set.
    void TearDown() override
    {
        for (const Saved& s : m_saved) {
            if (s.wasSet)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }

    // A file that cannot be opened reads as an empty string, which matches none of the expected
    // texts.
    QString readFile(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    }
    // Returns the rest of the first line that starts with the key and "=": key "Name" on the line
    // "Name=Тяжемер3" gives "Тяжемер3". Matching "Name=" rather than "Name" keeps a longer key
    // that merely begins the same way from matching. An absent key gives an empty string.
    QString value(const QString& entry, const QString& key)
    {
        for (const QString& line : entry.split(u'\n'))
            if (line.startsWith(key + u'='))
                return line.mid(key.size() + 1);
        return QString();
    }

    // Runs the menu command as the user would, answering any error box.
    void runCommand(const char* name)
    {
        // Makes a new main window for each call, freed when this returns. The action is found by
        // object name and triggered directly, and any box it opens is counted by boxes.
        auto form = testing_support::makeMainWindow();
        form->findChild<QAction*>(QString::fromLatin1(name))->trigger();
    }

    // Every entry under the folder with its kind, size and link target, links not followed.
    static QStringList snapshot(const QString& folder)
    {
        // Each entry reads "path kind size target". A link's size is written as 0, so what the
        // link points to cannot change the line. The list is sorted, so two snapshots compare
        // equal only if no entry was added, removed, resized, retyped or relinked. Contents of
        // unchanged size are not compared.
        QStringList entries;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            entries.append(QStringLiteral("%1 %2 %3 %4")
                               .arg(info.filePath(), info.isSymLink() ? QStringLiteral("link") : info.isDir() ? QStringLiteral("dir") : QStringLiteral("file"))
                               .arg(info.isSymLink() ? 0 : info.size())
                               .arg(info.symLinkTarget()));
        }
        entries.sort();
        return entries;
    }
    static void writeFile(const QString& path, const QByteArray& data)
    {
        // Parent folders are made first. An ASSERT failure here leaves only this function, not the
        // test.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }
    // The fixed place, under the home's data folder, where the commands write the 32-pixel icon.
    QString iconPath() const { return home + QStringLiteral("/.local/share/icons/hicolor/32x32/apps/tyazhemer.png"); }

    QString home, desktop, applications;
    testing_support::BoxRecorder boxes;

private:
    static constexpr const char* kVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DESKTOP_DIR"};
    // wasSet tells a variable that was unset from one set to an empty value, so TearDown can put
    // back either.
    struct Saved {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    // Removed with everything in it when the fixture is destroyed, as QTemporaryDir does by
    // default.
    QTemporaryDir m_dir;
    QList<Saved> m_saved;
};

// Names of the command's files and folders made, moved in or removed in the root folder
// while watched: a folder made and removed again shows too.
class RootWatch {
public:
    // A non-blocking inotify descriptor that watches "/" itself for entries created, deleted or
    // moved in; events deeper in the tree are not reported. If no descriptor can be had, m_fd
    // stays negative and watching() is false.
    RootWatch() : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            ::inotify_add_watch(m_fd, "/", IN_CREATE | IN_DELETE | IN_MOVED_TO);
    }
    ~RootWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    RootWatch(const RootWatch&) = delete;
    RootWatch& operator=(const RootWatch&) = delete;

    bool watching() const { return m_fd >= 0; }
    // Reads until read returns nothing more. Because the descriptor is non-blocking, read then
    // fails instead of waiting. Each event is a header followed by len bytes of name, so the next
    // event starts sizeof(inotify_event) + len bytes on. Only names containing one of the four
    // fragments are kept, so other activity at the root is ignored; "Тяжемер3.desktop", for one,
    // is kept.
    QStringList names() const
    {
        QStringList names;
        // Aligned for inotify_event, since events are read in place through a cast.
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // An event without a name (len 0) gives an empty name, which contains none of the
                // fragments.
                const QString name = event->len ? QFile::decodeName(event->name) : QString();
                for (const char* ours : {"applications", "icons", "Тяжемер", "tyazhemer"})
                    if (name.contains(QString::fromUtf8(ours)))
                        names.append(name);
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
        }
        return names;
    }

private:
    int m_fd;
};

// Marks a file so that nobody, the superuser included, can rename or replace it; false where
// the file system or the rights do not allow it.
bool setImmutable(const QString& path, bool immutable)
{
    // Reads the inode flags, sets or clears the immutable flag, and writes the flags back. A false
    // result from the open or from either ioctl means nothing was changed. The descriptor is
    // closed on every path after a successful open.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// As many ".." after the folder as lead from it to the root.
QString climbToRoot(const QString& folder)
{
    // Adds one ".." per slash of the cleaned path: "/tmp/x/home" has three slashes, giving
    // "/tmp/x/home/../../..", which is "/".
    QString path = folder;
    for (qsizetype i = QDir::cleanPath(folder).count(u'/'); i-- > 0;)
        path += QStringLiteral("/..");
    return path;
}

void writeUserDirs(const QString& home, const QByteArray& desktopLine)
{
    QDir().mkpath(home + QStringLiteral("/.config"));
    QFile dirs(home + QStringLiteral("/.config/user-dirs.dirs"));
    (void)dirs.open(QIODevice::WriteOnly);
    dirs.write(desktopLine + '\n');
}

}  // namespace

TEST_F(TemporaryHome, DesktopLauncherStartsTheProgramItself)
{
    // The desktop folder is made beforehand; the "no desktop folder" failure case shows that the
    // command does not make it.
    QDir().mkpath(desktop);
    runCommand("N1");
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();

    // Exactly one file ends up on the desktop.
    EXPECT_EQ(QDir(desktop).entryList(QDir::Files), QStringList{QStringLiteral("Тяжемер3.desktop")});
    const QString path = desktop + QStringLiteral("/Тяжемер3.desktop");
    const QString entry = readFile(path);
    EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\n")));
    EXPECT_EQ(value(entry, QStringLiteral("Type")), QStringLiteral("Application"));
    EXPECT_EQ(value(entry, QStringLiteral("Name")), QStringLiteral("Тяжемер3"));
    EXPECT_EQ(value(entry, QStringLiteral("Comment")), QString::fromUtf8(kShortcutDescription));
    // The program's own executable, no arguments.
    EXPECT_EQ(value(entry, QStringLiteral("Exec")), quoteExecArgument(QCoreApplication::applicationFilePath()));
    // An absolute path, so the launcher starts the program from any working folder.
    EXPECT_TRUE(QFileInfo(QCoreApplication::applicationFilePath()).isAbsolute());
    // The launcher is made executable by its owner.
    EXPECT_TRUE(QFile::permissions(path) & QFile::ExeOwner);

    // Icon holds an absolute path to the written 32x32 picture in the home's icon folders.
    const QString icon = value(entry, QStringLiteral("Icon"));
    EXPECT_TRUE(icon.startsWith(home + QStringLiteral("/.local/share/icons/"))) << icon.toStdString();
    EXPECT_EQ(QImage(icon).size(), QSize(32, 32));
}

TEST_F(TemporaryHome, DesktopFolderFromTheUserDirsSettings)
{
    // user-dirs.dirs gives the desktop as "$HOME/Рабочий стол", with a space and Cyrillic letters.
    // The launcher must land there once $HOME is expanded.
    QDir().mkpath(home + QStringLiteral("/.config"));
    QFile dirs(home + QStringLiteral("/.config/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DESKTOP_DIR=\"$HOME/Рабочий стол\"\n");
    dirs.close();
    const QString russianDesktop = home + QStringLiteral("/Рабочий стол");
    QDir().mkpath(russianDesktop);

    runCommand("N1");
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    EXPECT_TRUE(QFile::exists(russianDesktop + QStringLiteral("/Тяжемер3.desktop")));
}

TEST_F(TemporaryHome, SecondLauncherReplacesTheFirst)
{
    // A stale launcher is there first; two runs must leave a single file with the new contents.
    QDir().mkpath(desktop);
    const QString path = desktop + QStringLiteral("/Тяжемер3.desktop");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stale contents\n");
    old.close();

    runCommand("N1");
    runCommand("N1");
    EXPECT_EQ(boxes.count(), 0);
    // Hidden entries are listed too, so a leftover hidden temporary file would show here.
    EXPECT_EQ(QDir(desktop).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Тяжемер3.desktop")});
    const QString entry = readFile(path);
    EXPECT_FALSE(entry.contains(QStringLiteral("stale")));
    EXPECT_EQ(value(entry, QStringLiteral("Name")), QStringLiteral("Тяжемер3"));
}

TEST_F(TemporaryHome, MenuLauncherGoesIntoTheApplicationsFolderMadeIfMissing)
{
    // Neither the applications folder nor its parents exist yet, so the command must make them.
    ASSERT_FALSE(QFileInfo::exists(applications));
    runCommand("N4");
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    const QString entry = readFile(applications + QStringLiteral("/Тяжемер 3.0.desktop"));
    EXPECT_EQ(value(entry, QStringLiteral("Name")), QStringLiteral("Тяжемер 3.0"));
    EXPECT_EQ(value(entry, QStringLiteral("Exec")), quoteExecArgument(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(value(entry, QStringLiteral("Comment")), QString::fromUtf8(kShortcutDescription));
    // The menu command makes no desktop folder.
    EXPECT_FALSE(QFileInfo::exists(desktop));
}

// A link, dangling link or pipe at a launcher's or the icon's path is replaced by the new
// file; whatever the link points to is never opened.
struct LinkCase {
    const char* what;
    const char* command;
    bool atIcon;  // the odd entry stands at the icon's path, else at the launcher's
    // Link points at an existing file, DanglingLink at a path with nothing there, and Pipe is a
    // named pipe made with mkfifo.
    enum { Link, DanglingLink, Pipe } kind;
};

TEST_F(TemporaryHome, AnEntryInTheWayIsReplacedNotWrittenThrough)
{
    // Each case starts from an empty home with the desktop folder in place. It puts the odd entry
    // at the launcher's or the icon's path, runs the command and checks that a regular file took
    // the entry's place. The links point at precious.txt in the home.
    const LinkCase cases[] = {
        {"a link at the desktop launcher", "N1", false, LinkCase::Link},
        {"a dangling link at the desktop launcher", "N1", false, LinkCase::DanglingLink},
        {"a pipe at the desktop launcher", "N1", false, LinkCase::Pipe},
        {"a link at the menu launcher", "N4", false, LinkCase::Link},
        {"a link at the icon", "N1", true, LinkCase::Link},
        {"a dangling link at the icon", "N4", true, LinkCase::DanglingLink},
    };
    for (const LinkCase& c : cases) {
        // Called again so the environment points into the temporary home. The home is then
        // emptied, so no earlier case's files remain.
        SetUp();
        QDir(home).removeRecursively();
        QDir().mkpath(desktop);
        const bool menu = QByteArray(c.command) == "N4";
        const QString launcher = menu ? applications + QStringLiteral("/Тяжемер 3.0.desktop")
                                      : desktop + QStringLiteral("/Тяжемер3.desktop");
        const QString place = c.atIcon ? iconPath() : launcher;
        QDir().mkpath(QFileInfo(place).path());
        const QString victim = home + QStringLiteral("/precious.txt");
        switch (c.kind) {
        case LinkCase::Link:
            writeFile(victim, "keep me\n");
            ::chmod(QFile::encodeName(victim).constData(), 0600);
            ASSERT_TRUE(QFile::link(victim, place)) << c.what;
            break;
        // A dangling link points at where precious.txt would be, so writing through it would
        // create that file.
        case LinkCase::DanglingLink: ASSERT_TRUE(QFile::link(victim, place)) << c.what; break;
        // A named pipe: a plain open for writing would wait for a reader, so the command must
        // replace it without opening it.
        case LinkCase::Pipe: ASSERT_EQ(::mkfifo(QFile::encodeName(place).constData(), 0600), 0) << c.what; break;
        }

        runCommand(c.command);
        EXPECT_EQ(boxes.count(), 0) << c.what << ": " << boxes.lastText().toStdString();

        if (c.kind == LinkCase::Link) {
            // The linked file keeps its contents and gains no execute bit.
            EXPECT_EQ(readFile(victim), QStringLiteral("keep me\n")) << c.what;
            EXPECT_EQ(QFile::permissions(victim) & (QFile::ExeOwner | QFile::ExeUser), QFile::Permissions()) << c.what;
        } else {
            EXPECT_FALSE(QFileInfo::exists(victim)) << c.what;
        }
        const QFileInfo written(place);
        EXPECT_FALSE(written.isSymLink()) << c.what;
        EXPECT_TRUE(written.isFile()) << c.what;
        const QString entry = readFile(launcher);
        // In every case the launcher names the icon's path, and the icon is a 32x32 picture.
        EXPECT_EQ(value(entry, QStringLiteral("Icon")), iconPath()) << c.what;
        EXPECT_EQ(QImage(iconPath()).size(), QSize(32, 32)) << c.what;
        EXPECT_TRUE(QFile::permissions(launcher) & QFile::ExeOwner) << c.what;
        // Nothing but the two files the command writes.
        EXPECT_EQ(QDir(QFileInfo(launcher).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{QFileInfo(launcher).fileName()}) << c.what;
        // The icon's folder likewise holds only tyazhemer.png.
        EXPECT_EQ(QDir(QFileInfo(iconPath()).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("tyazhemer.png")}) << c.what;
        // Restores the environment before the next case sets it up again.
        TearDown();
    }
}

// prepare receives the home path and changes files in it, or the environment, before the command
// runs.
struct FailureCase {
    const char* what;
    const char* command;
    std::function<void(const QString& home)> prepare;
};

TEST_F(TemporaryHome, FailuresAreReportedAndNothingIsWrittenElsewhere)
{
    // Each case leaves the home or the environment in a state the command must refuse. It must
    // report that with exactly one error box and leave the home as it was, with nothing made at
    // the root or in the working folder.
    const FailureCase cases[] = {
        {"no desktop folder", "N1", [](const QString&) {}},
        {"a folder in the launcher's place", "N1",
         [](const QString& h) { QDir().mkpath(h + QStringLiteral("/Desktop/Тяжемер3.desktop")); }},
        {"the applications folder is a file", "N4",
         [](const QString& h) {
             QDir().mkpath(h + QStringLiteral("/.local/share"));
             QFile f(h + QStringLiteral("/.local/share/applications"));
             (void)f.open(QIODevice::WriteOnly);
         }},
        {"no home", "N1", [](const QString&) { qputenv("HOME", ""); }},
        {"a relative home", "N4",
         [](const QString&) {
             // A relative HOME with XDG_DATA_HOME unset, so the data folder derived from it would
             // be relative too.
             qputenv("HOME", "relative-home");
             qunsetenv("XDG_DATA_HOME");
         }},
        {"desktop at the root", "N1", [](const QString& h) { writeUserDirs(h, "XDG_DESKTOP_DIR=\"/\""); }},
        // Folders that lead to the root by dots or by a link are the root.
        {"a desktop folder that is a link to the root", "N1",
         [](const QString& h) {
             // The link is made at $HOME/top, and user-dirs.dirs then names it as the desktop.
             QFile::link(QStringLiteral("/"), h + QStringLiteral("/top"));
             writeUserDirs(h, "XDG_DESKTOP_DIR=\"$HOME/top\"");
         }},
        {"a data folder that climbs to the root", "N4",
         [](const QString& h) { qputenv("XDG_DATA_HOME", QFile::encodeName(climbToRoot(h))); }},
        {"a data folder that is a link to the root", "N1",
         [](const QString& h) {
             QDir().mkpath(h + QStringLiteral("/Desktop"));
             QFile::link(QStringLiteral("/"), h + QStringLiteral("/top"));
             qputenv("XDG_DATA_HOME", QFile::encodeName(h + QStringLiteral("/top")));
         }},
        {"a data folder at the root", "N4", [](const QString&) { qputenv("XDG_DATA_HOME", "/"); }},
        // Its ".." is taken after the link: written out, it would be the home.
        {"a data folder that climbs to the root through a link", "N4",
         [](const QString& h) {
             // section(u'/', 1, 1) is the first folder of the home's path. For a home at
             // "/tmp/abc/home" it is "tmp", so top links to "/tmp" and "top/.." leads to "/".
             QFile::link(QStringLiteral("/") + h.section(u'/', 1, 1), h + QStringLiteral("/top"));
             qputenv("XDG_DATA_HOME", QFile::encodeName(h + QStringLiteral("/top/..")));
         }},
        {"a home that is a link to the root", "N4",
         [](const QString& h) {
             QFile::link(QStringLiteral("/"), h + QStringLiteral("/top"));
             qputenv("HOME", QFile::encodeName(h + QStringLiteral("/top")));
             qunsetenv("XDG_DATA_HOME");
         }},
        {"relative data folder", "N4", [](const QString&) { qputenv("XDG_DATA_HOME", "relative-data"); }},
        {"a folder in the menu launcher's place", "N4",
         [](const QString& h) { QDir().mkpath(h + QStringLiteral("/.local/share/applications/Тяжемер 3.0.desktop")); }},
        {"a read-only desktop folder", "N1",
         [](const QString& h) {
             QDir().mkpath(h + QStringLiteral("/Desktop"));
             ::chmod(QFile::encodeName(h + QStringLiteral("/Desktop")).constData(), 0555);
         }},
        {"a desktop folder that takes no files", "N1",
         [](const QString& h) { writeUserDirs(h, "XDG_DESKTOP_DIR=\"/proc/self\""); }},
        {"a read-only data folder", "N4",
         [](const QString& h) {
             QDir().mkpath(h + QStringLiteral("/.local/share"));
             ::chmod(QFile::encodeName(h + QStringLiteral("/.local/share")).constData(), 0555);
         }},
        {"a file in the icon folder's place", "N1",
         [](const QString& h) {
             QDir().mkpath(h + QStringLiteral("/Desktop"));
             QDir().mkpath(h + QStringLiteral("/.local/share/icons/hicolor"));
             QFile f(h + QStringLiteral("/.local/share/icons/hicolor/32x32"));
             (void)f.open(QIODevice::WriteOnly);
         }},
        {"a folder in the icon's place", "N1",
         [](const QString& h) {
             QDir().mkpath(h + QStringLiteral("/Desktop"));
             QDir().mkpath(h + QStringLiteral("/.local/share/icons/hicolor/32x32/apps/tyazhemer.png"));
         }},
    };
    // Permissions do not hold the superuser back.
    const bool permissionsHold = ::geteuid() != 0;
    for (const FailureCase& c : cases) {
        SetUp();
        QDir(home).removeRecursively();
        QDir().mkpath(home);
        c.prepare(home);
        // A read-only folder does not stop the superuser, so those cases cannot fail there and are
        // skipped. TearDown runs first, as at the end of every case.
        if (!permissionsHold && QByteArray(c.what).contains("read-only")) {
            TearDown();
            continue;
        }
        // Taken after prepare, so the snapshot holds what prepare made, and the command must add
        // or remove nothing.
        const QStringList entriesBefore = snapshot(home);
        const int before = boxes.count();
        // Made just before the command, so it sees only what happens at the root while the command
        // runs. names() is read once the command is done.
        const RootWatch root;
        ASSERT_TRUE(root.watching());
        runCommand(c.command);
        // Exactly one more box, not two boxes for the same failure.
        ASSERT_EQ(boxes.count(), before + 1) << c.what;
        // A failed command leaves nothing behind: no icon, no folder, no half-written file.
        EXPECT_EQ(snapshot(home), entriesBefore) << c.what;
        const BoxRequest& box = boxes.boxes.back();
        EXPECT_EQ(box.icon, BoxIcon::Error) << c.what;
        EXPECT_FALSE(box.text.isEmpty()) << c.what;
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/Тяжемер3.desktop"))) << c.what;
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/Тяжемер 3.0.desktop"))) << c.what;
        // Relative names are checked against the working folder, where a relative home or data
        // folder would have put them.
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("relative-home"))) << c.what;
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("relative-data"))) << c.what;
        // Nothing made at the root, not even for a moment.
        EXPECT_EQ(root.names(), QStringList()) << c.what;
        // Let the temporary home be removed.
        QDirIterator folders(home, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        // Every folder gets mode 0755 back. This lets the read-only folders set by prepare have
        // their contents removed by the next case or by the fixture.
        while (folders.hasNext())
            ::chmod(QFile::encodeName(folders.next()).constData(), 0755);
        TearDown();
    }
}

struct KeptCase {
    const char* what;
    const char* command;
    bool launcherFixed;  // the launcher cannot be replaced, else the icon cannot
};

// A file that cannot be replaced (as another user's launcher in a shared desktop folder)
// fails the command when its turn comes; what was put in place before it is taken back.
TEST_F(TemporaryHome, AFailedCommandLeavesTheFilesItWouldHaveReplaced)
{
    // An old launcher and an old icon are written, and one of them is made immutable. The command
    // must then fail with an error box and leave both old files and the home listing as they were.
    // If the flag cannot be set, the whole test is skipped, not just the case.
    const KeptCase cases[] = {
        {"the desktop launcher cannot be replaced", "N1", true},
        {"the menu launcher cannot be replaced", "N4", true},
        {"the icon cannot be replaced", "N1", false},
    };
    for (const KeptCase& c : cases) {
        SetUp();
        QDir(home).removeRecursively();
        QDir().mkpath(desktop);
        const QString launcher = QByteArray(c.command) == "N4" ? applications + QStringLiteral("/Тяжемер 3.0.desktop")
                                                                : desktop + QStringLiteral("/Тяжемер3.desktop");
        writeFile(iconPath(), "old icon\n");
        writeFile(launcher, "old launcher\n");
        const QString fixed = c.launcherFixed ? launcher : iconPath();
        if (!setImmutable(fixed, true))
            GTEST_SKIP() << "the file system or the rights do not let a file be made unreplaceable";
        const QStringList entriesBefore = snapshot(home);
        const int before = boxes.count();
        runCommand(c.command);
        // The flag is cleared straight after the command, before any ASSERT could end the test, so
        // the file can still be removed afterwards.
        ASSERT_TRUE(setImmutable(fixed, false)) << c.what;

        ASSERT_EQ(boxes.count(), before + 1) << c.what;
        EXPECT_EQ(boxes.boxes.back().icon, BoxIcon::Error) << c.what;
        // When the launcher is the fixed file, the icon may have been replaced before the failure;
        // its old contents show it was put back.
        EXPECT_EQ(readFile(iconPath()), QStringLiteral("old icon\n")) << c.what;
        EXPECT_EQ(readFile(launcher), QStringLiteral("old launcher\n")) << c.what;
        EXPECT_EQ(snapshot(home), entriesBefore) << c.what;
        TearDown();
    }
}

TEST_F(TemporaryHome, WriteFailureMessageNamesTheFile)
{
    // A folder at the launcher's path makes writing the launcher fail.
    QDir().mkpath(desktop + QStringLiteral("/Тяжемер3.desktop"));
    runCommand("N1");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.lastText().contains(QStringLiteral("Тяжемер3.desktop"))) << boxes.lastText().toStdString();
    // The message begins with the fixed prefix and includes the file name.
    EXPECT_TRUE(boxes.lastText().startsWith(QStringLiteral("Не удалось записать ярлык")));
}

struct ExecCase {
    const char* path;
    const char* exec;  // as written in the file
};

TEST(DesktopEntry, ExecLineQuotesAndEscapesThePath)
{
    // Only the Exec line is checked. A plain path is written as it is, and a space puts the path
    // in double quotes. "%" is doubled, as in the unquoted 100%% case. Inside the quotes, ", $ and
    // ` each get a backslash, and every backslash is then doubled by the file's string escaping:
    // a"b becomes a\\"b, and one backslash in the path becomes four. A line break is written as
    // the two characters \n.
    const ExecCase cases[] = {
        {"/opt/tyz/tyazhemer", "/opt/tyz/tyazhemer"},
        {"/home/u/Мои программы/tyazhemer", "\"/home/u/Мои программы/tyazhemer\""},
        {"/home/u/a\"b/$x`y", "\"/home/u/a\\\\\"b/\\\\$x\\\\`y\""},
        {"/home/u/100%/tyazhemer", "/home/u/100%%/tyazhemer"},
        {"/home/u/back\\slash", "\"/home/u/back\\\\\\\\slash\""},
        {"/home/u/line\nbreak", "\"/home/u/line\\nbreak\""},
    };
    for (const ExecCase& c : cases) {
        const QString entry = desktopEntryText(QStringLiteral("N"), QString::fromUtf8(c.path), QStringLiteral("d"),
                                               QString(), QString());
        const QStringList lines = entry.split(u'\n');
        // No value can start a line of its own: eight lines and the final line break.
        EXPECT_EQ(lines.size(), 9) << c.path;
        EXPECT_TRUE(lines.back().isEmpty());
        // The Exec line must appear whole, as a single line of the entry.
        EXPECT_TRUE(lines.contains(QStringLiteral("Exec=") + QString::fromUtf8(c.exec))) << entry.toStdString();
    }
}
