#include "platform/Controls.h"

#include <QAbstractItemView>
#include <QItemDelegate>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace tyz {

// ---------------------------------------------------------------- Label

Label::Label(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void Label::fitToText()
{
    // The layout gives a caption a line of its font, which may be taller than the installed
    // font's own line: fitting to the text alone would make the label shorter and move its
    // text up whenever the caption is rewritten.
    const QSize hint = sizeHint();
    resize(hint.width(), std::max(height(), hint.height()));
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
        dispatch(onClick);
}

// ---------------------------------------------------------------- Edit

Edit::Edit(QWidget* parent) : QLineEdit(parent) {}

void Edit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // The field is entered when the focus moves to it within the window (a click, Tab, a
    // shortcut, a move from code), not when the window itself gets the focus back after it
    // was reactivated or a box, popup or menu closed.
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason: return;
    default: break;
    }
    if (onEnter)
        dispatch(onEnter);
}

// ---------------------------------------------------------------- Button

Button::Button(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick)
            dispatch(onClick);
    });
}

void Button::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
        // At once: a deferred click would let a mouse click that follows run first.
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void Button::clickControl()
{
    if (onClick)
        onClick();
}

// ---------------------------------------------------------------- SpeedButton, Bevel

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QToolButton::clicked, this, [this] {
        if (onClick)
            dispatch(onClick);
    });
}

Bevel::Bevel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setFocusPolicy(Qt::NoFocus);
}

// ---------------------------------------------------------------- CheckBox, GroupBox

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {}

namespace {
// The frame of a group box or radio group: an etched rectangle whose top edge runs through the
// middle of the caption line, the caption standing on it from the left. The layout places the
// children for this frame; a style that draws the caption above the frame would cross them.
void paintGroupFrame(QGroupBox* box)
{
    QPainter painter(box);
    const QFontMetrics metrics = box->fontMetrics();
    const int top = metrics.height() / 2;
    qDrawShadeRect(&painter, QRect(0, top, box->width(), box->height() - top), box->palette(), true, 1, 0);
    const QString title = box->title();
    if (title.isEmpty())
        return;
    const QRect caption(8, 0, metrics.horizontalAdvance(title) + 4, metrics.height());
    painter.fillRect(caption, box->palette().window());
    box->style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, box->palette(),
                               box->isEnabled(), title, QPalette::WindowText);
}
}  // namespace

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent) {}

void GroupBox::paintEvent(QPaintEvent*) { paintGroupFrame(this); }

// ---------------------------------------------------------------- RadioGroup

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent) {}

void RadioGroup::setItems(const QStringList& items)
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    for (const QString& text : items) {
        auto* button = new QRadioButton(text, this);
        const int index = int(m_buttons.size());
        button->setObjectName(objectName() + QStringLiteral("_item") + QString::number(index));
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked && !m_settingFromCode && onClick)
                dispatch(onClick);
        });
        button->installEventFilter(this);
        m_buttons.append(button);
    }
    arrangeItems();
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        int step = 0;
        switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right: step = 1; break;
        case Qt::Key_Up:
        case Qt::Key_Left: step = -1; break;
        default: break;
        }
        const int from = int(m_buttons.indexOf(qobject_cast<QRadioButton*>(watched)));
        const int n = int(m_buttons.size());
        if (step != 0 && from >= 0 && n > 1 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // As in a desktop radio group: the focus moves round the group, and the item it
            // lands on is chosen as by a click.
            QRadioButton* to = m_buttons[(from + step + n) % n];
            to->setFocus(Qt::TabFocusReason);
            to->click();
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

int RadioGroup::itemIndex() const
{
    for (int i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i]->isChecked())
            return i;
    return -1;
}

void RadioGroup::setItemIndex(int index)
{
    m_settingFromCode = true;
    if (index >= 0 && index < m_buttons.size()) {
        m_buttons[index]->setChecked(true);
    } else {
        for (QRadioButton* b : m_buttons) {
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
    }
    m_settingFromCode = false;
}

void RadioGroup::paintEvent(QPaintEvent*) { paintGroupFrame(this); }

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    arrangeItems();
}

void RadioGroup::arrangeItems()
{
    // One column; the items share the room inside the frame evenly. The contents area of a
    // group box starts right at the frame's top line, so the items keep a few pixels below
    // it, clear of the line and its shade.
    const int n = int(m_buttons.size());
    if (n == 0)
        return;
    constexpr int kClearOfTopLine = 3;
    const QRect area = contentsRect().adjusted(0, kClearOfTopLine, 0, 0);
    const int itemHeight = area.height() / n;
    const int top = area.top() + (area.height() % n) / 2;
    for (int i = 0; i < n; ++i)
        m_buttons[i]->setGeometry(area.left() + 6, top + i * itemHeight, area.width() - 8, itemHeight);
}

// ---------------------------------------------------------------- ComboBox

namespace {
// The drop-down's rows are as tall as the list's edit line holds text: the list's height less
// its frame and margins (8 pixels), so a 21-pixel list has 13-pixel rows and a 22-pixel list
// 14-pixel rows, whatever the font's own line height.
class ListRowDelegate : public QItemDelegate {
public:
    explicit ListRowDelegate(QComboBox* list) : QItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QItemDelegate::sizeHint(option, index);
        size.setHeight(std::max(size.height(), m_list->height() - 8));
        return size;
    }

private:
    QComboBox* m_list;
};
}  // namespace

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setItemDelegate(new ListRowDelegate(this));
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(8);
    // Qt would match typed text against the items on Enter or focus loss and select one;
    // typed text must leave the list without a selection, so cut those connections.
    QObject::disconnect(lineEdit(), &QLineEdit::returnPressed, nullptr, nullptr);
    QObject::disconnect(lineEdit(), &QLineEdit::editingFinished, nullptr, nullptr);
    connect(this, qOverload<int>(&QComboBox::activated), this, &ComboBox::userPicked);
    connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::userTyped);
    // Installed after the drop-down's own filter, so it sees the keys first.
    view()->installEventFilter(this);
}

QString ComboBox::text() const { return lineEdit()->text(); }

QStringList ComboBox::items() const
{
    QStringList result;
    for (int i = 0; i < count(); ++i)
        result << itemText(i);
    return result;
}

void ComboBox::showSelection(int index)
{
    const QSignalBlocker blocker(this);
    setCurrentIndex(index);
    setEditText(itemText(index));
    lineEdit()->home(false);
    m_selected = index;
}

void ComboBox::showTextOnly(const QString& text)
{
    const QSignalBlocker blocker(this);
    setCurrentIndex(-1);
    setEditText(text);
    lineEdit()->home(false);
    m_selected = -1;
}

void ComboBox::writeText(const QString& text)
{
    if (m_pickDepth > 0)
        return;  // a pick from this list is being handled: the pick stands
    if (text == this->text())
        return;
    showTextOnly(text);
}

void ComboBox::writeSelectedIndex(int index)
{
    if (index == m_selected)
        return;
    if (index >= 0 && index < count())
        showSelection(index);
    else
        showTextOnly(QString());
}

void ComboBox::clearItems()
{
    const QString shown = text();
    {
        const QSignalBlocker blocker(this);
        QComboBox::clear();
    }
    showTextOnly(shown);
}

void ComboBox::addListItem(const QString& text)
{
    const QString shown = this->text();
    const int selected = m_selected;
    {
        const QSignalBlocker blocker(this);
        QComboBox::addItem(text);
    }
    // Qt selects the first item added to an empty list; the list's own selection holds.
    if (selected >= 0)
        showSelection(selected);
    else
        showTextOnly(shown);
}

void ComboBox::userPicked(int index)
{
    // A pick of the item already chosen is a pick like any other: the page's handlers run
    // again (a page may have changed what they reset since). Qt raises no activation for a
    // key that moves to no other item.
    if (index < 0 || index >= count())
        return;
    m_selected = index;
    setEditText(itemText(index));
    ++m_pickDepth;
    dispatch([this] {
        if (onClick)
            onClick();
        if (onChange)
            onChange();
    });
    --m_pickDepth;
    if (index < count()) {
        showSelection(index);
        // A picked item's text stands selected, read from its start, so that typing replaces it.
        if (hasFocus())
            lineEdit()->setSelection(lineEdit()->text().size(), -lineEdit()->text().size());
    }
}

void ComboBox::userTyped(const QString& text)
{
    if (m_selected != -1 || currentIndex() != -1) {
        const int cursor = lineEdit()->cursorPosition();
        showTextOnly(text);
        lineEdit()->setCursorPosition(cursor);
    }
    m_selected = -1;
    if (onChange)
        dispatch(onChange);
}

void ComboBox::showPopup()
{
    QComboBox::showPopup();
    if (m_selected < 0) {
        view()->selectionModel()->clear();
        view()->update();
    }
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // Qt's drop-down swallows Return and Enter while no row is marked and stays open; a
    // desktop drop-down closes and picks nothing. The key is claimed from the shortcut
    // handling first, so that its press comes here while the drop-down is still open.
    if (watched == view() && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && !view()->currentIndex().isValid()) {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                hidePopup();
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void ComboBox::wheelEvent(QWheelEvent* event)
{
    // The wheel never changes a closed list's item.
    event->ignore();
}

// ---------------------------------------------------------------- Page

Page::Page(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAutoFillBackground(false);
}

void Page::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (childAt(event->position().toPoint()) == nullptr && onMouseMove)
        dispatch(onMouseMove);
}

}  // namespace tyz
