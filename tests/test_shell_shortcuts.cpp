// The launchers on the desktop and in the applications menu, written into a temporary
// home (never the real desktop).

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/Exceptions.h"
#include "shell/Settings.h"
#include "shell/Shortcuts.h"
#include "shell/TyzMainFrm.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace tyz;

namespace {

// A temporary home: HOME and the XDG variables point into it while the test runs.
class TemporaryHome : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const char* name : kVariables) {
            m_saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            qunsetenv(name);
        }
        home = m_dir.path() + QStringLiteral("/home");
        QDir().mkpath(home);
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
        desktop = home + QStringLiteral("/Desktop");
        applications = home + QStringLiteral("/.local/share/applications");
    }
    void TearDown() override
    {
        for (const Saved& s : m_saved) {
            if (s.wasSet)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }

    QString readFile(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    }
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
        auto form = testing_support::makeMainWindow();
        form->findChild<QAction*>(QString::fromLatin1(name))->trigger();
    }

    QString home, desktop, applications;
    testing_support::BoxRecorder boxes;

private:
    static constexpr const char* kVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DESKTOP_DIR"};
    struct Saved {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    QTemporaryDir m_dir;
    QList<Saved> m_saved;
};

}  // namespace

TEST_F(TemporaryHome, DesktopLauncherStartsTheProgramItself)
{
    QDir().mkpath(desktop);
    runCommand("N1");
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();

    EXPECT_EQ(QDir(desktop).entryList(QDir::Files), QStringList{QStringLiteral("Тяжемер3.desktop")});
    const QString path = desktop + QStringLiteral("/Тяжемер3.desktop");
    const QString entry = readFile(path);
    EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\n")));
    EXPECT_EQ(value(entry, QStringLiteral("Type")), QStringLiteral("Application"));
    EXPECT_EQ(value(entry, QStringLiteral("Name")), QStringLiteral("Тяжемер3"));
    EXPECT_EQ(value(entry, QStringLiteral("Comment")), QString::fromUtf8(kShortcutDescription));
    // The program's own executable, no arguments.
    EXPECT_EQ(value(entry, QStringLiteral("Exec")), quoteExecArgument(QCoreApplication::applicationFilePath()));
    EXPECT_TRUE(QFileInfo(QCoreApplication::applicationFilePath()).isAbsolute());
    EXPECT_TRUE(QFile::permissions(path) & QFile::ExeOwner);

    const QString icon = value(entry, QStringLiteral("Icon"));
    EXPECT_TRUE(icon.startsWith(home + QStringLiteral("/.local/share/icons/"))) << icon.toStdString();
    EXPECT_EQ(QImage(icon).size(), QSize(32, 32));
}

TEST_F(TemporaryHome, DesktopFolderFromTheUserDirsSettings)
{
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
    QDir().mkpath(desktop);
    const QString path = desktop + QStringLiteral("/Тяжемер3.desktop");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stale contents\n");
    old.close();

    runCommand("N1");
    runCommand("N1");
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(QDir(desktop).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Тяжемер3.desktop")});
    const QString entry = readFile(path);
    EXPECT_FALSE(entry.contains(QStringLiteral("stale")));
    EXPECT_EQ(value(entry, QStringLiteral("Name")), QStringLiteral("Тяжемер3"));
}

TEST_F(TemporaryHome, MenuLauncherGoesIntoTheApplicationsFolderMadeIfMissing)
{
    ASSERT_FALSE(QFileInfo::exists(applications));
    runCommand("N4");
    EXPECT_EQ(boxes.count(), 0) << boxes.lastText().toStdString();
    const QString entry = readFile(applications + QStringLiteral("/Тяжемер 3.0.desktop"));
    EXPECT_EQ(value(entry, QStringLiteral("Name")), QStringLiteral("Тяжемер 3.0"));
    EXPECT_EQ(value(entry, QStringLiteral("Exec")), quoteExecArgument(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(value(entry, QStringLiteral("Comment")), QString::fromUtf8(kShortcutDescription));
    EXPECT_FALSE(QFileInfo::exists(desktop));
}

struct FailureCase {
    const char* what;
    const char* command;
    std::function<void(const QString& home)> prepare;
};

TEST_F(TemporaryHome, FailuresAreReportedAndNothingIsWrittenElsewhere)
{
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
             qputenv("HOME", "relative-home");
             qunsetenv("XDG_DATA_HOME");
         }},
        {"desktop at the root", "N1",
         [](const QString& h) {
             QDir().mkpath(h + QStringLiteral("/.config"));
             QFile dirs(h + QStringLiteral("/.config/user-dirs.dirs"));
             (void)dirs.open(QIODevice::WriteOnly);
             dirs.write("XDG_DESKTOP_DIR=\"/\"\n");
         }},
        {"relative data folder", "N4", [](const QString&) { qputenv("XDG_DATA_HOME", "relative-data"); }},
    };
    for (const FailureCase& c : cases) {
        SetUp();
        QDir(home).removeRecursively();
        QDir().mkpath(home);
        c.prepare(home);
        const int before = boxes.count();
        runCommand(c.command);
        ASSERT_EQ(boxes.count(), before + 1) << c.what;
        const BoxRequest& box = boxes.boxes.back();
        EXPECT_EQ(box.icon, BoxIcon::Error) << c.what;
        EXPECT_FALSE(box.text.isEmpty()) << c.what;
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/Тяжемер3.desktop"))) << c.what;
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/Тяжемер 3.0.desktop"))) << c.what;
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("relative-home"))) << c.what;
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("relative-data"))) << c.what;
        TearDown();
    }
}

TEST_F(TemporaryHome, WriteFailureMessageNamesTheFile)
{
    QDir().mkpath(desktop + QStringLiteral("/Тяжемер3.desktop"));
    runCommand("N1");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.lastText().contains(QStringLiteral("Тяжемер3.desktop"))) << boxes.lastText().toStdString();
    EXPECT_TRUE(boxes.lastText().startsWith(QStringLiteral("Не удалось записать ярлык")));
}

struct ExecCase {
    const char* path;
    const char* exec;  // as written in the file
};

TEST(DesktopEntry, ExecLineQuotesAndEscapesThePath)
{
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
        EXPECT_TRUE(lines.contains(QStringLiteral("Exec=") + QString::fromUtf8(c.exec))) << entry.toStdString();
    }
}
