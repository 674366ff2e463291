#pragma once
// Launchers for the program: one on the user's desktop, one in the user's applications
// menu. Each is a freedesktop desktop entry that starts the program's own executable with
// no arguments and shows the program's icon, which is installed beside them.

#include <QString>

namespace tyz {

enum class ShortcutPlace { Desktop, ApplicationsMenu };

// The launcher's file name in its folder.
QString shortcutFileName(ShortcutPlace place);

// The folder the launcher goes into, as the desktop reports it (may be empty).
QString shortcutFolderPath(ShortcutPlace place);

// The text of a desktop entry that runs target with the arguments.
QString desktopEntryText(const QString& name, const QString& target, const QString& description,
                         const QString& arguments, const QString& iconPath);

// Quotes one word of a launcher's command line as the desktop entry format asks.
QString quoteExecArgument(const QString& argument);

// The whole command: finds the folder, installs the icon and writes the launcher to the
// program's executable, each replacing whatever stands at its path (a link is replaced,
// never followed). Returns the file written; raises tyz::Exception on any failure, and then
// leaves every file and folder as it found them.
QString createProgramShortcut(ShortcutPlace place);

}  // namespace tyz
