#include "platform/ControlOps.h"

#include "platform/Controls.h"
#include "platform/MessageBoxes.h"
#include "numbers/Exceptions.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace tyz {

QString ReadControlText(const QWidget* control)
{
    if (auto* list = qobject_cast<const ComboBox*>(control))
        return list->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    return control ? control->windowTitle() : QString();
}

void WriteControlText(QWidget* control, const QString& text)
{
    if (auto* list = qobject_cast<ComboBox*>(control)) {
        list->writeText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        if (edit->text() != text) {
            edit->setText(text);
            edit->home(false);  // a text too long for the field is read from its start
        }
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        if (label->text() != text) {
            label->setText(text);
            if (auto* own = qobject_cast<Label*>(control))
                own->fitToText();  // labels size themselves to their caption
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        if (button->text() != text)
            button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        if (group->title() != text)
            group->setTitle(text);
    } else if (control && control->windowTitle() != text) {
        control->setWindowTitle(text);
    }
}

int ReadSelectedIndex(const ComboBox* list) { return list ? list->selectedIndex() : -1; }
void WriteSelectedIndex(ComboBox* list, int index) { list->writeSelectedIndex(index); }
void ClearListItems(ComboBox* list) { list->clearItems(); }
void AddListItem(ComboBox* list, const QString& text) { list->addListItem(text); }

void WriteControlEnabled(QWidget* control, bool enabled)
{
    if (control->isEnabled() == enabled)
        return;
    if (!enabled) {
        // Qt hands the focus of a control it disables on to the next control in the tab
        // order, as if the user had pressed Tab, and that control would count as entered
        // (an edit that empties itself on entry would lose its text). Disabling only takes
        // the focus away: no other control is entered until the user moves there.
        QWidget* focused = control->window()->focusWidget();
        if (focused && (focused == control || control->isAncestorOf(focused)))
            focused->clearFocus();
    }
    control->setEnabled(enabled);
}

void WriteControlVisible(QWidget* control, bool visible) { control->setVisible(visible); }

bool ReadCheckBoxChecked(const CheckBox* box) { return box->isChecked(); }
void WriteCheckBoxChecked(CheckBox* box, bool checked) { box->setChecked(checked); }

void ClickControl(Button* button) { button->clickControl(); }

int ShowFormModal(QDialog* form)
{
    if (form->isVisible() || !form->isEnabled())
        throw EInvalidOperation(QStringLiteral("Cannot make a visible window modal"));
    return execModal(*form);
}

void CloseForm(QWidget* form) { form->close(); }

}  // namespace tyz
