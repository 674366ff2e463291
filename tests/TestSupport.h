#pragma once
// Test helpers: a recorder that answers every message box, real user input for the
// program's controls, and the main window with a fixed decimal separator.

#include <QList>
#include <QString>
#include <memory>

#include "platform/MessageBoxes.h"

class QWidget;
class TForm5;

namespace tyz {
class ComboBox;
class RadioGroup;
class Button;
}  // namespace tyz

namespace testing_support {

// Records every box the program shows and answers it at once (OK unless told otherwise).
class BoxRecorder {
public:
    BoxRecorder();
    ~BoxRecorder();
    QList<tyz::BoxRequest> boxes;
    int answer = tyz::AnswerOk;
    int count() const { return int(boxes.size()); }
    QString lastText() const { return boxes.isEmpty() ? QString() : boxes.back().text; }

private:
    tyz::BoxHook m_previous;
};

// Sets the decimal separator for the test's lifetime.
class SeparatorScope {
public:
    explicit SeparatorScope(QChar separator);
    ~SeparatorScope();

private:
    QChar m_previous;
};

// Real user input.
void clickWidget(QWidget* widget);
void pickItem(tyz::ComboBox* list, int index);          // mouse click in the open drop-down
void typeText(QWidget* widget, const QString& text);     // one key event per character
void chooseRadioItem(tyz::RadioGroup* group, int index); // mouse click on the item
void setEditText(QWidget* edit, const QString& text);    // select all, then type

// The main window, shown, with a page made current.
std::unique_ptr<TForm5> makeMainWindow();

}  // namespace testing_support
