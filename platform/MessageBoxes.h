#pragma once
// One seam for every message box the program shows. Tests install a hook that sees the
// request and answers it, so no modal loop runs; without a hook the real box appears.

#include <QList>
#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace tyz {

enum class BoxIcon { None, Information, Warning, Error, Question };

// Answers, numbered as the program's callers expect them.
enum BoxAnswer : int {
    AnswerNone = 0,
    AnswerOk = 1,
    AnswerCancel = 2,
    AnswerAbort = 3,
    AnswerRetry = 4,
    AnswerIgnore = 5,
    AnswerYes = 6,
    AnswerNo = 7,
    AnswerAll = 8,
    AnswerNoToAll = 9,
    AnswerYesToAll = 10,
};

struct BoxButton {
    QString text;
    int answer;
};

struct BoxRequest {
    QString title;
    QString text;
    BoxIcon icon = BoxIcon::None;
    QList<BoxButton> buttons;
    int defaultAnswer = AnswerOk;   // the button that Enter presses
    int escapeAnswer = AnswerNone;  // the button that Escape presses; AnswerNone: Escape does nothing
    int closeAnswer = AnswerCancel; // what closing the box by its close box answers
    QWidget* owner = nullptr;
    bool topMost = false;
    // A dialog of the program's own: its buttons stand centred in a row. Otherwise the box is
    // the desktop's, and its buttons stand where the style puts them.
    bool centreButtons = false;
};

using BoxHook = std::function<int(const BoxRequest&)>;

// Installs a hook (an empty one restores the real boxes); returns the previous hook.
BoxHook setBoxHook(BoxHook hook);

// Shows the box (or asks the hook) and returns the answer.
int showBox(const BoxRequest& request);

// Runs the dialog modally and returns its result. When it closes, the window that was active
// before is active again and the control that had the focus there has it again, as the
// window's focus coming back (an edit does not count as entered).
int execModal(QDialog& dialog);

}  // namespace tyz
