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

// Writes the program's icon into the user's icon folder and the launcher file that shows
// it, each replacing whatever stands at its path (a link is replaced, never followed);
// raises tyz::Exception when either cannot be written, and then leaves neither behind.
void CreateShortcut(const QString& target, const QString& linkFile, const QString& description,
                    const QString& arguments);

// The whole command: finds the folder, installs the icon, writes the launcher to the
// program's executable. Returns the file written; raises tyz::Exception on any failure.
QString createProgramShortcut(ShortcutPlace place);

}  // namespace tyz
