/*
 * Builds a BoxRequest for each of the program's three kinds of box and passes it to showBox,
 * returning the answer where the caller needs one. The error box takes its title from the
 * executable's name. The no-data warning uses fixed texts, stays on top and is owned by a widget
 * registered beforehand through setNoDataOwner. MessageDialog turns a dialog type and a bit set of
 * buttons into a title, an icon, a button list and the default, escape and close answers.
 */
#include "pages/common/Boxes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

namespace tyz {

QString applicationTitleFor(const QString& executablePath)
{
    // For "/usr/bin/REPORT.tool.exe" the file name is cut to "REPORT" and becomes "Report"; a
    // one-character name is returned unchanged.
    QString name = QFileInfo(executablePath).fileName();
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name;
}

QString ApplicationTitle()
{
    return applicationTitleFor(QCoreApplication::applicationFilePath());
}

QString errorBoxText(const QString& message)
{
    // Compares UTF-16 codes: letters, digits and most punctuation sort after '.', so "Bad value"
    // gains a full stop, while "Done.", "(x)" and "Wait -" stay as they are. Empty text stays
    // empty.
    if (!message.isEmpty() && message.back() > QChar(u'.'))
        return message + u'.';
    return message;
}

void ErrorBox(const QString& message)
{
    BoxRequest request;
    request.title = ApplicationTitle();
    request.text = errorBoxText(message);
    request.icon = BoxIcon::Error;
    request.buttons = {{QStringLiteral("OK"), AnswerOk}};
    request.defaultAnswer = AnswerOk;
    request.escapeAnswer = AnswerOk;
    request.closeAnswer = AnswerOk;
    showBox(request);
}

namespace {
QPointer<QWidget>& noDataOwner()
{
    // QPointer resets itself to null when the owner widget is destroyed, so a later box gets no
    // owner instead of a dangling one.
    static QPointer<QWidget> owner;
    return owner;
}
}  // namespace

void setNoDataOwner(QWidget* owner) { noDataOwner() = owner; }

int NoDataMessage()
{
    BoxRequest request;
    request.title = QString::fromUtf8(kNoDataTitle);
    request.text = QString::fromUtf8(kNoDataText);
    request.icon = BoxIcon::Warning;
    request.buttons = {{QStringLiteral("OK"), AnswerOk}};
    request.defaultAnswer = AnswerOk;
    request.escapeAnswer = AnswerOk;
    request.closeAnswer = AnswerOk;
    // Null unless setNoDataOwner was called before this box is shown.
    request.owner = noDataOwner();
    request.topMost = true;
    return showBox(request);
}

int MessageDialog(const QString& text, DialogType type, unsigned buttons)
{
    // The table's order fixes the order in which the buttons appear; the Help button answers
    // AnswerNone.
    static const struct {
        unsigned flag;
        const char* text;
        int answer;
    } kButtons[] = {
        {ButtonYes, "&Yes", AnswerYes},         {ButtonNo, "&No", AnswerNo},
        {ButtonOk, "OK", AnswerOk},             {ButtonCancel, "Cancel", AnswerCancel},
        {ButtonAbort, "&Abort", AnswerAbort},   {ButtonRetry, "&Retry", AnswerRetry},
        {ButtonIgnore, "&Ignore", AnswerIgnore}, {ButtonAll, "&All", AnswerAll},
        {ButtonNoToAll, "N&o to All", AnswerNoToAll}, {ButtonYesToAll, "Yes to &All", AnswerYesToAll},
        {ButtonHelp, "&Help", AnswerNone},
    };
    BoxRequest request;
    switch (type) {
    case DialogType::Warning: request.title = QStringLiteral("Warning"); request.icon = BoxIcon::Warning; break;
    case DialogType::Error: request.title = QStringLiteral("Error"); request.icon = BoxIcon::Error; break;
    case DialogType::Information: request.title = QStringLiteral("Information"); request.icon = BoxIcon::Information; break;
    case DialogType::Confirmation: request.title = QStringLiteral("Confirm"); request.icon = BoxIcon::Question; break;
    case DialogType::Custom: request.title = ApplicationTitle(); break;
    }
    request.text = text;
    for (const auto& b : kButtons)
        if (buttons & b.flag)
            request.buttons.append({QString::fromLatin1(b.text), b.answer});

    // The default answer prefers OK, then Yes, then Retry; escape prefers Cancel, then No, then
    // OK. Yes|No|Cancel therefore gives default Yes and escape Cancel. Closing the window always
    // answers Cancel, even when no Cancel button is shown.
    request.defaultAnswer = (buttons & ButtonOk) ? AnswerOk
                          : (buttons & ButtonYes) ? AnswerYes
                          : (buttons & ButtonRetry) ? AnswerRetry : AnswerNone;
    request.escapeAnswer = (buttons & ButtonCancel) ? AnswerCancel
                         : (buttons & ButtonNo) ? AnswerNo
                         : (buttons & ButtonOk) ? AnswerOk : AnswerNone;
    request.closeAnswer = AnswerCancel;
    request.centreButtons = true;
    return showBox(request);
}

}  // namespace tyz
