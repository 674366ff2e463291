#pragma once
// The program's message boxes: the error box for exceptions that escape a handler, the
// warning box "no data", and the general message dialog.

#include <QString>

#include "platform/MessageBoxes.h"

class QWidget;

namespace tyz {

// The executable's file name, cut before its first "." and lower-cased after its first letter.
QString ApplicationTitle();
QString applicationTitleFor(const QString& executablePath);

// The text the error box shows for an exception's message: a full stop is added when the
// last character sorts after ".".
QString errorBoxText(const QString& message);

// Shows the error box for an exception's message.
void ErrorBox(const QString& message);

// The warning box of the main window.
inline const char* const kNoDataText = "Нет данных для расчета.";
inline const char* const kNoDataTitle = "Тяжемер 3.0";
void setNoDataOwner(QWidget* owner);
int NoDataMessage();

// The message dialog: dialog type and buttons as the program's callers name them.
enum class DialogType { Warning, Error, Information, Confirmation, Custom };
enum DialogButton : unsigned {
    ButtonYes = 1u << 0,
    ButtonNo = 1u << 1,
    ButtonOk = 1u << 2,
    ButtonCancel = 1u << 3,
    ButtonAbort = 1u << 4,
    ButtonRetry = 1u << 5,
    ButtonIgnore = 1u << 6,
    ButtonAll = 1u << 7,
    ButtonNoToAll = 1u << 8,
    ButtonYesToAll = 1u << 9,
    ButtonHelp = 1u << 10,
};
int MessageDialog(const QString& text, DialogType type, unsigned buttons);

}  // namespace tyz
