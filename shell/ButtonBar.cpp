/*
 * ButtonBar stacks one button per group. Buttons up to and including the open group's sit at the
 * top, the rest sit at the bottom, and the open group's list fills the gap between. Opening a
 * group moves every button from its place in the m_from layout to its place in the m_to layout
 * over m_steps ticks. The bar also runs the drag of an item from one ButtonList to another.
 * beginDrag grabs the mouse and pushes a cursor. Moves update the drop target, its mark and the
 * auto-scrolling. A left release moves the item. finishDrag undoes the grab and the cursor, and
 * every drag ends there.
 */
#include "shell/ButtonBar.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <algorithm>

namespace tyz {

namespace {
// This is the band in pixels at a target list's top and bottom edges where a resting drag scrolls
// the list.
constexpr int kAutoScrollEdge = 12;
// This is the tick interval in milliseconds of the group animation.
constexpr int kGroupAnimationMs = 15;
}  // namespace

// ================================================================ ButtonBarButton

ButtonBarButton::ButtonBarButton(ButtonBar* bar) : QAbstractButton(bar), m_bar(bar)
{
    setFocusPolicy(Qt::StrongFocus);
}

// The width is only a hint: place() gives each button the bar's full width.
QSize ButtonBarButton::sizeHint() const { return QSize(80, m_bar->buttonHeight()); }

void ButtonBarButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = text();
    if (isDown())
        option.state |= QStyle::State_Sunken;
    else
        option.state |= QStyle::State_Raised;
    // The focus state is removed when the bar says not to show focus.
    if (!m_bar->showFocus())
        option.state &= ~QStyle::State_HasFocus;
    p.drawControl(QStyle::CE_PushButton, option);
}

// ================================================================ ButtonBar

ButtonBar::ButtonBar(QWidget* parent) : QWidget(parent), m_animation(new QTimer(this)), m_autoScroll(new QTimer(this))
{
    m_animation->setInterval(kGroupAnimationMs);
    connect(m_animation, &QTimer::timeout, this, &ButtonBar::animationStep);
    m_autoScroll->setInterval(kAutoScrollMs);
    connect(m_autoScroll, &QTimer::timeout, this, &ButtonBar::autoScroll);
}

// A font height of 13 gives buttons 20 pixels high.
int ButtonBar::buttonHeight() const { return fontMetrics().height() + 7; }

void ButtonBar::addGroup(const QString& buttonName, const QString& caption, ButtonList* list)
{
    auto* button = new ButtonBarButton(this);
    button->setObjectName(buttonName);
    button->setText(caption);
    // The bar becomes the list's parent, as it is the button's.
    list->setParent(this);
    const int index = int(m_groups.size());
    m_groups.append({button, list});
    // The index is the group's position at the time it is added.
    connect(button, &QAbstractButton::clicked, this, [this, index] { setOpenGroup(index); });
    place(1.0);
}

int ButtonBar::groupOf(const QWidget* w) const
{
    for (; w && w != this; w = w->parentWidget())
        for (int i = 0; i < m_groups.size(); ++i)
            if (m_groups[i].button == w || m_groups[i].list == w)
                return i;
    // The result is -1 for null, for the bar itself and for any widget outside every group.
    return -1;
}

bool ButtonBar::isAnimating() const { return m_animation->isActive(); }

void ButtonBar::setOpenGroup(int index, bool animated)
{
    if (index < 0 || index >= m_groups.size())
        return;
    // m_to is the group open, or being opened, so clicking its button again does nothing.
    if (index == m_to)
        return;
    // A running animation first jumps to its end, so the new one starts from a settled layout.
    finishAnimation();
    m_from = m_to;
    m_to = index;
    // When the bar is hidden or no animation is asked for, the layout is placed at once.
    if (!animated || !isVisible()) {
        place(1.0);
        return;
    }
    m_step = 0;
    m_animation->start();
}

void ButtonBar::finishAnimation()
{
    if (!m_animation->isActive())
        return;
    m_animation->stop();
    m_from = m_to;
    place(1.0);
}

void ButtonBar::animationStep()
{
    ++m_step;
    if (m_step >= m_steps) {
        m_animation->stop();
        m_from = m_to;
        place(1.0);
        return;
    }
    place(qreal(m_step) / m_steps);
}

int ButtonBar::buttonTop(int index, int open) const
{
    const int bh = buttonHeight();
    const int n = int(m_groups.size());
    // With 4 groups, a button height of 20, a bar height of 200 and group 1 open, the tops are 0,
    // 20, 160 and 180, and group 1's list fills rows 40 to 160.
    return index <= open ? index * bh : height() - (n - index) * bh;
}

void ButtonBar::place(qreal progress)
{
    const int n = int(m_groups.size());
    const int bh = buttonHeight();
    QList<int> tops;
    for (int i = 0; i < n; ++i) {
        const int from = buttonTop(i, m_from);
        const int to = buttonTop(i, m_to);
        // Group 2 moving from 160 to 40 at progress 0.5 gets 160 + round(-60) = 100.
        tops.append(from + qRound((to - from) * progress));
    }
    for (int i = 0; i < n; ++i) {
        m_groups[i].button->setGeometry(0, tops[i], width(), bh);
        const int top = tops[i] + bh;
        const int bottom = i + 1 < n ? tops[i + 1] : height();
        ButtonList* list = m_groups[i].list;
        // A list squeezed to no height is hidden, as is every list whose button touches the next
        // button.
        if (bottom - top > 0) {
            list->setGeometry(0, top, width(), bottom - top);
            list->show();
        } else {
            list->hide();
        }
    }
}

void ButtonBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Button positions depend on the height, so a running animation is ended and everything is
    // placed again.
    finishAnimation();
    place(1.0);
}

// ---------------------------------------------------------------- dragging

void ButtonBar::beginDrag(ButtonList* source, int index)
{
    m_dragSource = source;
    m_dragIndex = index;
    m_dropTarget = nullptr;
    m_dropIndex = -1;
    // The grab sends moves and the release to the bar even when they happen over the lists.
    grabMouse();
    // The cursor tells whether a drop here would be taken.
    QGuiApplication::setOverrideCursor(Qt::ForbiddenCursor);
}

ButtonBar::~ButtonBar()
{
    // This pops the cursor that beginDrag pushed, which would otherwise outlive the bar.
    if (isDragging())
        QGuiApplication::restoreOverrideCursor();
}

void ButtonBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!isDragging()) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    if (!(event->buttons() & Qt::LeftButton)) {
        // The release went elsewhere: the drag ends without a drop.
        finishDrag();
        return;
    }
    dragMoveTo(event->globalPosition().toPoint());
}

void ButtonBar::changeEvent(QEvent* event)
{
    // Another window taking over ends a drag without a drop.
    if (event->type() == QEvent::ActivationChange && isDragging() && !isActiveWindow())
        finishDrag();
    QWidget::changeEvent(event);
}

void ButtonBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (isDragging() && event->button() == Qt::LeftButton)
        dropAt(event->globalPosition().toPoint());
    else
        QWidget::mouseReleaseEvent(event);
}

void ButtonBar::clearDropTarget()
{
    if (m_dropTarget)
        m_dropTarget->setDropMark(-1);
    m_dropTarget = nullptr;
    m_dropIndex = -1;
    m_scrollDirection = 0;
    m_autoScroll->stop();
}

void ButtonBar::dragMoveTo(const QPoint& global)
{
    m_lastGlobal = global;
    // childAt gives the deepest child. groupOf then walks up from it to the group's button or
    // list.
    QWidget* under = childAt(mapFromGlobal(global));
    const int group = groupOf(under);
    ButtonList* target = nullptr;
    if (group >= 0 && under == m_groups[group].button) {
        // Dragging over a group's button opens the group.
        setOpenGroup(group);
    } else if (group >= 0 && (m_groups[group].list->options() & ButtonList::AcceptItems)) {
        target = m_groups[group].list;
    }

    // Leaving a target clears its drop mark and stops its auto-scrolling.
    if (target != m_dropTarget)
        clearDropTarget();
    QGuiApplication::changeOverrideCursor(target ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
    if (!target)
        return;
    m_dropTarget = target;
    const QPoint local = target->mapFromGlobal(global);
    m_dropIndex = target->dropIndexAt(local);
    target->setDropMark(m_dropIndex);

    // Near the top or bottom edge the list scrolls while the drag rests there.
    m_scrollDirection = local.y() < kAutoScrollEdge ? -1 : local.y() >= target->height() - kAutoScrollEdge ? 1 : 0;
    if (m_scrollDirection != 0 && !m_autoScroll->isActive())
        m_autoScroll->start();
    else if (m_scrollDirection == 0)
        m_autoScroll->stop();
}

void ButtonBar::autoScroll()
{
    if (!m_dropTarget || m_scrollDirection == 0) {
        m_autoScroll->stop();
        return;
    }
    m_dropTarget->scrollBy(m_scrollDirection * ButtonList::kScrollStep);
    // After a scroll the same cursor point lies over another item, so the index is worked out
    // again from the last global position.
    m_dropIndex = m_dropTarget->dropIndexAt(m_dropTarget->mapFromGlobal(m_lastGlobal));
    m_dropTarget->setDropMark(m_dropIndex);
}

void ButtonBar::dropAt(const QPoint& global)
{
    // A last move makes the target and index match the release point. They are copied next because
    // finishDrag clears them.
    dragMoveTo(global);
    ButtonList* source = m_dragSource;
    ButtonList* target = m_dropTarget;
    const int from = m_dragIndex;
    int to = m_dropIndex;
    finishDrag();
    if (!source || !target || from < 0 || from >= source->count() || to < 0)
        return;
    // An item is moved, never copied.
    if (target == source) {
        // Taking the item out first moves the later items up by one. Item 1 dropped at index 4
        // goes in at 3, and a drop at index 1 or 2 leaves the list as it was.
        if (to > from)
            --to;
        if (to == from)
            return;
        const ButtonListItem item = source->takeItem(from);
        source->insertItem(to, item);
    } else {
        const ButtonListItem item = source->takeItem(from);
        target->insertItem(to, item);
    }
}

void ButtonBar::finishDrag()
{
    clearDropTarget();
    // Releasing the grab and restoring the cursor undo what beginDrag did.
    releaseMouse();
    QGuiApplication::restoreOverrideCursor();
    if (m_dragSource)
        m_dragSource->endDrag();
    m_dragSource = nullptr;
    m_dragIndex = -1;
}
}  // namespace tyz
