#pragma once
// The controls of the program's windows: thin subclasses of the standard Qt widgets that
// behave as the program's pages expect (list selection rules, click semantics, events
// raised only by real user input). Each carries its layout name as its objectName, and
// each event handler is a plain function run through the dispatcher.

#include <QCheckBox>
#include <QFrame>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QToolButton>
#include <QWidget>

#include "platform/Dispatcher.h"

namespace tyz {

// A label. Its caption is its text.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    Handler onClick;
    // Sizes the label to a new caption: the width follows the text, the height the label
    // was placed with stays (it grows only for a text taller than that).
    void fitToText();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A single-line edit.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent = nullptr);
    Handler onEnter;  // the focus moves into the field (not a mere return of the window's focus)

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// A push button. onClick runs when the user clicks it; clickControl() runs it at once,
// also while the button is disabled, and lets exceptions pass to the caller.
class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget* parent = nullptr);
    Handler onClick;
    void clickControl();

protected:
    // A focused button is pressed by Enter as well as by the space bar, as desktop users
    // expect of a push button outside a dialog too: Enter clicks it at once, the space bar
    // on its release.
    void keyPressEvent(QKeyEvent* event) override;
};

// A small flat button that never takes the focus (the Tab key skips it). onClick runs
// when the user clicks it.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent = nullptr);
    Handler onClick;
};

// A sunken rectangular frame drawn around a group of controls; it takes no input.
class Bevel : public QFrame {
    Q_OBJECT
public:
    explicit Bevel(QWidget* parent = nullptr);
};

// A check box.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);
};

// A group box; its children are placed in its own coordinates. Its frame runs through the
// middle of its caption line, so children placed just under the caption stay inside it.
class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit GroupBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A radio group: a group box with its items as radio buttons, spread over its height.
// onClick runs when the user chooses the item that is not chosen (by the mouse, the space
// bar, or an arrow key, which moves to the next item round the group and chooses it);
// choosing the chosen item, or setting the index from code, raises nothing.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr);
    void setItems(const QStringList& items);
    int count() const { return int(m_buttons.size()); }
    QRadioButton* item(int index) const { return m_buttons.value(index); }
    int itemIndex() const;
    void setItemIndex(int index);
    Handler onClick;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;  // framed as a group box
    bool eventFilter(QObject* watched, QEvent* event) override;  // arrow keys choose the next item

private:
    void arrangeItems();
    QList<QRadioButton*> m_buttons;
    bool m_settingFromCode = false;
};

// An editable drop-down list with the selection rules of the program's size lists:
// - a pick from the drop-down or an arrow key selects, shows the text, raises click then change,
//   also for the item already chosen; an arrow key that reaches no other item picks nothing;
// - typed text raises change only and leaves no selection;
// - writes from code raise nothing; writing a text different from the shown one drops the
//   selection, except while the handlers of a pick from this very list run: the pick stands.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    QString text() const;
    void writeText(const QString& text);
    int selectedIndex() const { return m_selected; }
    void writeSelectedIndex(int index);
    void clearItems();
    void addListItem(const QString& text);
    QStringList items() const;

    Handler onClick;
    Handler onChange;

    // With no item selected the drop-down opens with no row marked; Return or Enter there
    // closes it with nothing picked.
    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;  // keys in the open drop-down

private:
    void userPicked(int index);
    void userTyped(const QString& text);
    void showSelection(int index);
    void showTextOnly(const QString& text);

    int m_selected = -1;
    int m_pickDepth = 0;
};

// A page of the page frame. onMouseMove runs for mouse moves over the page's own surface,
// not over its controls.
class Page : public QWidget {
    Q_OBJECT
public:
    explicit Page(QWidget* parent = nullptr);
    Handler onMouseMove;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace tyz
