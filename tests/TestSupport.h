#pragma once
// Test helpers: a recorder that answers every message box, real user input for the
// program's controls, and the main window with a fixed decimal separator.

#include <QList>
#include <QString>
#include <QStringList>
#include <ostream>
#include <memory>

#include "NumberTestSupport.h"
#include "platform/Links.h"
#include "platform/MessageBoxes.h"

#include <QUrl>

class QWidget;
class TForm5;

namespace tyz {
class ComboBox;
class RadioGroup;
class Button;
}  // namespace tyz

namespace testing_support {

// The cases of the tests write their texts as UTF-8 string literals.
inline QString u8(const char* text) { return QString::fromUtf8(text); }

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

// Records every address handed to the desktop instead of opening it.
class UrlRecorder {
public:
    UrlRecorder()
    {
        m_previous = tyz::setUrlOpenHook([this](const QUrl& url) { urls.append(url); });
    }
    ~UrlRecorder() { tyz::setUrlOpenHook(std::move(m_previous)); }
    QList<QUrl> urls;

private:
    tyz::UrlOpenHook m_previous;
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

// Readable failure messages for Qt strings.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '{' << l.join(QStringLiteral("|")).toStdString() << '}'; }
QT_END_NAMESPACE

namespace testing_support {

// Drives one page of the main window through real user input, by control names.
class PageDriver {
public:
    PageDriver(TForm5* form, const char* pageName);  // shows the page
    // The page that holds the controls (a catalogue page's built page).
    QWidget* page() const { return m_page; }
    QWidget* control(const char* name) const;

    void pick(const char* list, int index);          // drop-down pick
    void pickText(const char* list, const char* itemText);  // drop-down pick of the item with this text
    void type(const char* field, const QString& text);  // replaces the field's text by typing
    void mode(const char* group, int index);         // clicks a radio item
    void press(const char* button);                  // mouse click
    void moveMouseOverPage();                        // a move over the page's free surface

    QString text(const char* name) const;            // ReadControlText
    int selected(const char* list) const;            // ReadSelectedIndex
    QStringList items(const char* list) const;
    QString status() const;                          // status panel 0

private:
    TForm5* m_form;
    QWidget* m_page;
};

}  // namespace testing_support
