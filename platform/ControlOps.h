#pragma once
// The operations that handlers call on controls, whatever their kind.

#include <QString>

class QWidget;
class QDialog;

namespace tyz {

class ComboBox;
class Button;
class CheckBox;

// A control's text: an edit's or list's shown text, a label's, button's or group's caption.
QString ReadControlText(const QWidget* control);
// Writes the text only when it differs; a list then shows it with no item selected.
void WriteControlText(QWidget* control, const QString& text);

// -1 when no item is selected, and for no list at all.
int ReadSelectedIndex(const ComboBox* list);
void WriteSelectedIndex(ComboBox* list, int index);
void ClearListItems(ComboBox* list);
void AddListItem(ComboBox* list, const QString& text);

void WriteControlEnabled(QWidget* control, bool enabled);
void WriteControlVisible(QWidget* control, bool visible);
bool ReadCheckBoxChecked(const CheckBox* box);
void WriteCheckBoxChecked(CheckBox* box, bool checked);

// Runs the button's click handler at once, as if the user had clicked it, also while it is
// disabled; exceptions pass to the caller.
void ClickControl(Button* button);

// Shows the dialog modally and returns its result; raises EInvalidOperation for a dialog
// that is already visible.
int ShowFormModal(QDialog* form);
void CloseForm(QWidget* form);

}  // namespace tyz
