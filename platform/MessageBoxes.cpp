#include "platform/MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace tyz {

namespace {
BoxHook& hookSlot()
{
    static BoxHook hook;
    return hook;
}

QMessageBox::Icon toQtIcon(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Information: return QMessageBox::Information;
    case BoxIcon::Warning: return QMessageBox::Warning;
    case BoxIcon::Error: return QMessageBox::Critical;
    case BoxIcon::Question: return QMessageBox::Question;
    case BoxIcon::None: break;
    }
    return QMessageBox::NoIcon;
}
}  // namespace

BoxHook setBoxHook(BoxHook hook)
{
    BoxHook previous = std::move(hookSlot());
    hookSlot() = std::move(hook);
    return previous;
}

int showBox(const BoxRequest& request)
{
    if (hookSlot())
        return hookSlot()(request);

    QMessageBox box(request.owner);
    box.setTextFormat(Qt::PlainText);  // messages may carry user input: never rich text
    box.setWindowTitle(request.title);
    box.setText(request.text);
    box.setIcon(toQtIcon(request.icon));
    box.setWindowModality(Qt::ApplicationModal);  // first: setting the modality resets the window flags
    // A box of no window of its own would open behind a window kept above the others and
    // block it unseen: it stays on top as well then.
    const QWidget* active = QApplication::activeWindow();
    const bool aboveActive = !request.owner && active && active->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (request.topMost || aboveActive)
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);

    QList<QPair<QAbstractButton*, int>> map;
    for (const BoxButton& b : request.buttons) {
        QPushButton* button = box.addButton(b.text, QMessageBox::ActionRole);
        map.append({button, b.answer});
        if (b.answer == request.defaultAnswer)
            box.setDefaultButton(button);
        if (b.answer == request.escapeAnswer)
            box.setEscapeButton(button);
    }
    if (request.escapeAnswer == AnswerNone) {
        // Escape presses nothing; QMessageBox would otherwise pick a button itself.
        box.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
    }

    if (request.centreButtons)
        if (auto* row = box.findChild<QDialogButtonBox*>())
            row->setCenterButtons(true);

    execModal(box);
    QAbstractButton* clicked = box.clickedButton();
    for (const auto& [button, answer] : map)
        if (button == clicked)
            return answer;
    return request.closeAnswer;
}

int execModal(QDialog& dialog)
{
    const QPointer<QWidget> window = QApplication::activeWindow();
    const QPointer<QWidget> focus = window ? window->focusWidget() : nullptr;
    const int result = dialog.exec();
    // The window system need not hand the activation back to the window the dialog came
    // from, and without it the next key press would go nowhere.
    if (window && window->isVisible()) {
        if (focus && focus->window() == window && focus->isVisible() && focus->isEnabled())
            focus->setFocus(Qt::ActiveWindowFocusReason);
        window->activateWindow();
    }
    return result;
}

}  // namespace tyz
