/*
 * Implements the navigator's widgets: scrolling item lists, the group buttons and the bar that
 * stacks them, and a tab widget whose tabs fit their captions. The bar puts the buttons of groups
 * up to the open one at its top and the rest at its bottom, with the open group's list filling the
 * gap; switching groups interpolates those tops over m_steps timer ticks. A drag a list starts is
 * run by the bar, which grabs the mouse, tracks the accepting list under the cursor, scrolls it
 * near its edges and on release moves the item with takeItem and insertItem. Captions needing both
 * wrap and font-height options are laid out with QTextLayout on whole-pixel line steps.
 */
#include "shell/Navigator.h"

#include "platform/StretchedPainting.h"
#include "platform/Dispatcher.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <limits>
#include <utility>

namespace tyz {

namespace {
constexpr int kTopMargin = 4;
constexpr int kItemSpacing = 2;
constexpr int kHorizontalPadding = 6;
constexpr int kVerticalPadding = 3;
constexpr int kArrowWidth = 16;
constexpr int kArrowHeight = 14;
// Pixels per arrow click and per auto-scroll tick during a drag.
constexpr int kScrollStep = 12;
// Band at a list's top and bottom in which a resting drag scrolls it.
constexpr int kAutoScrollEdge = 12;
// Milliseconds per animation tick; with the default 8 steps a group switch takes about 120 ms.
constexpr int kGroupAnimationMs = 15;

const QColor kGradientStart(128, 0, 0);  // maroon
const QColor kGradientEnd(56, 0, 0);
}  // namespace

// ================================================================ ButtonList

ButtonList::ButtonList(QWidget* parent) : QWidget(parent)
{
    // Tracking feeds hot-item updates without a button down; the opaque attribute matches the
    // gradient covering the whole widget.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette pal = palette();
    // White is the caption colour whenever no valid look colour applies.
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
}

QToolButton* ButtonList::makeArrow(Qt::ArrowType type, int direction)
{
    auto* arrow = new QToolButton(this);
    arrow->setArrowType(type);
    arrow->setAutoRaise(true);
    // A held arrow keeps firing clicked, scrolling kScrollStep pixels each time.
    arrow->setAutoRepeat(true);
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->resize(kArrowWidth, kArrowHeight);
    arrow->hide();
    connect(arrow, &QToolButton::clicked, this, [this, direction] { scrollBy(direction * kScrollStep); });
    return arrow;
}

void ButtonList::setOptions(Options options)
{
    // Wrapping and measuring depend on options, so rectangles are rebuilt.
    m_options = options;
    relayout();
}

void ButtonList::setLook(const ButtonListLook& look)
{
    // Colours and underlines need only a repaint.
    m_look = look;
    update();
}

QStringList ButtonList::captions() const
{
    QStringList result;
    for (const ButtonListItem& item : m_items)
        result << item.caption;
    return result;
}

void ButtonList::addItem(const QString& caption, const QString& link) { insertItem(count(), {caption, link}); }

void ButtonList::insertItem(int index, const ButtonListItem& item)
{
    // Negative indexes prepend and large ones append.
    index = std::clamp(index, 0, count());
    m_items.insert(index, item);
    // Keeps the selection on the same item; -1 never shifts since the clamped index is not
    // negative.
    if (m_selected >= index)
        ++m_selected;
    m_hot = -1;
    relayout();
}

ButtonListItem ButtonList::takeItem(int index)
{
    // The removed index clears selected and pressed if they pointed at it; indexes after it move
    // down one.
    ButtonListItem item = m_items.takeAt(index);
    if (m_selected == index)
        m_selected = -1;
    else if (m_selected > index)
        --m_selected;
    if (m_pressed == index)
        m_pressed = -1;
    else if (m_pressed > index)
        --m_pressed;
    m_hot = -1;
    relayout();
    return item;
}

void ButtonList::relayout()
{
    // Measuring the captions is the costly part of building the navigator: a list that is
    // not shown measures them when it is shown or asked for an item's place.
    m_layoutDirty = true;
    if (isVisible())
        ensureLayout();
}

void ButtonList::ensureLayout() const
{
    // Lets const geometry queries rebuild the stale rectangles.
    if (m_layoutDirty)
        const_cast<ButtonList*>(this)->layoutItems();
}

void ButtonList::layoutItems()
{
    // Cleared before maxScroll() is reached below, which would otherwise call back into this
    // layout.
    m_layoutDirty = false;
    m_rects.clear();
    const int textWidth = std::max(1, width() - 2 * kHorizontalPadding);
    const QFont f = font();
    // Items stack from kTopMargin; each height is the caption height plus both vertical paddings,
    // and the content height includes one trailing spacing.
    int y = kTopMargin;
    for (const ButtonListItem& item : m_items) {
        const int h = captionHeight(f, textWidth, item.caption) + 2 * kVerticalPadding;
        m_rects.append(QRect(0, y, width(), h));
        y += h + kItemSpacing;
    }
    m_contentHeight = y;
    // A shorter content may leave the offset past the new limit.
    m_scroll = std::clamp(m_scroll, 0, maxScroll());
    updateArrows();
    update();
}

int ButtonList::maxScroll() const
{
    ensureLayout();
    // Content 52 high in a list 40 high allows 12 pixels of scroll; a fitting list allows 0.
    return std::max(0, m_contentHeight - height());
}

void ButtonList::scrollBy(int pixels)
{
    const int next = std::clamp(m_scroll + pixels, 0, maxScroll());
    if (next == m_scroll)
        return;
    m_scroll = next;
    updateArrows();
    update();
}

void ButtonList::updateArrows()
{
    // The scroll arrows are made when the items first overflow the list.
    const bool up = m_scroll > 0;
    const bool down = m_scroll < maxScroll();
    // No arrows are made until the content overflows; after that they persist and only toggle
    // visibility.
    if (!m_up && !up && !down)
        return;
    if (!m_up) {
        m_up = makeArrow(Qt::UpArrow, -1);
        m_down = makeArrow(Qt::DownArrow, 1);
    }
    m_up->move(width() - kArrowWidth - 2, 2);
    m_down->move(width() - kArrowWidth - 2, height() - kArrowHeight - 2);
    m_up->setVisible(up);
    m_down->setVisible(down);
}

QRect ButtonList::itemRect(int index) const
{
    ensureLayout();
    // Rectangles are stored unscrolled; invalid indexes give an empty rectangle.
    if (index < 0 || index >= m_rects.size())
        return {};
    return m_rects[index].translated(0, -m_scroll);
}

int ButtonList::indexAt(const QPoint& pos) const
{
    ensureLayout();
    // Points outside the widget never hit an item, even one scrolled past the edge.
    if (!rect().contains(pos))
        return -1;
    for (int i = 0; i < m_rects.size(); ++i)
        if (itemRect(i).contains(pos))
            return i;
    return -1;
}

int ButtonList::dropIndexAt(const QPoint& pos) const
{
    ensureLayout();
    // The gap is chosen by item centres: above item i's centre means before it, past every centre
    // means the end.
    for (int i = 0; i < m_rects.size(); ++i)
        if (pos.y() < itemRect(i).center().y())
            return i;
    return count();
}

void ButtonList::setDropMark(int index)
{
    if (index == m_dropMark)
        return;
    m_dropMark = index;
    update();
}

void ButtonList::setHot(int index)
{
    if (index == m_hot)
        return;
    m_hot = index;
    update();
}

ButtonBar* ButtonList::bar() const
{
    // The nearest ButtonBar among all ancestors; nullptr disables dragging.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* b = qobject_cast<ButtonBar*>(w))
            return b;
    return nullptr;
}

void ButtonList::paintEvent(QPaintEvent*)
{
    ensureLayout();
    QPainter p(this);
    QLinearGradient back(0, 0, 0, height());
    back.setColorAt(0.0, kGradientStart);
    back.setColorAt(1.0, kGradientEnd);
    p.fillRect(rect(), back);

    for (int i = 0; i < m_items.size(); ++i) {
        const QRect r = itemRect(i);
        // Off-screen items are skipped.
        if (r.bottom() < 0 || r.top() > height())
            continue;
        QColor color = palette().color(QPalette::WindowText);
        bool underline = false;
        // Selected takes precedence over hot, and an invalid look colour leaves the default text.
        if (i == m_selected && m_look.selected.isValid()) {
            color = m_look.selected;
            underline = m_look.selectedUnderline;
        } else if (i == m_hot && m_look.hot.isValid()) {
            color = m_look.hot;
            underline = m_look.hotUnderline;
        }
        QFont f = font();
        f.setUnderline(underline);
        p.setFont(f);
        p.setPen(color);
        drawCaption(p, r.adjusted(kHorizontalPadding, kVerticalPadding, -kHorizontalPadding, -kVerticalPadding),
                    m_items[i].caption);
    }

    // The bar sits in the gap before the marked item, after the last one at count(), or near the
    // top when the list is empty.
    if (m_dropMark >= 0) {
        int y;
        if (m_dropMark < m_rects.size())
            y = itemRect(m_dropMark).top() - kItemSpacing / 2 - 1;
        else if (!m_rects.isEmpty())
            y = itemRect(count() - 1).bottom() + kItemSpacing / 2;
        else
            y = kTopMargin - 2;
        p.fillRect(QRect(2, std::max(0, y), width() - 4, 2), Qt::white);
    }
}

namespace {

// Lays the text out in lines of the given width, one under another on whole pixels with no
// leading between them. Drawing stops after the line that fills the box, as drawn text does.
// Returns the height of the lines laid out and the widest line's width.
std::pair<qreal, qreal> layOutAtFontHeight(QTextLayout& layout, Qt::LayoutDirection direction, int width,
                                           qreal stopAt)
{
    // Word wrap in the given direction; caching keeps the lines so the later draw reuses them.
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    qreal height = 0;
    qreal widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A negative width is laid out as 0.
        line.setLineWidth(std::max(0, width));
        // Each line starts on the whole pixel after the previous line's ascent plus descent, with
        // no leading: ascent 11.6 and descent 3.2 put line two at ceil(14.8)=15 and line three at
        // ceil(29.8)=30.
        height = std::ceil(height);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        widest = std::max(widest, line.naturalTextWidth());
        // The line that reaches stopAt is kept and the rest dropped; measuring passes infinity so
        // every line counts.
        if (height >= stopAt)
            break;
    }
    layout.endLayout();
    return {height, widest};
}

// The text as drawn text reads it: a line break breaks the line; a carriage return and a tab
// are blanks.
QString asDrawn(const QString& text)
{
    // Replacements are one for one, so character positions match the caption.
    QString result = text;
    for (QChar& c : result) {
        if (c == u'\n')
            c = QChar::LineSeparator;
        else if (c == u'\r' || c == u'\t')
            c = u' ';
    }
    return result;
}

}  // namespace

qreal wrappedHeightAtFontHeight(const QFont& font, int width, const QString& text)
{
    // Measures every line in the application's layout direction; captionHeight rounds the result
    // up.
    QTextLayout layout(asDrawn(text), font);
    return layOutAtFontHeight(layout, QGuiApplication::layoutDirection(), width,
                              std::numeric_limits<qreal>::infinity())
        .first;
}

void drawWrappedAtFontHeight(QPainter& painter, const QRect& box, const QString& text)
{
    // Laid out for the painter's device so metrics match the surface, and stopped at the box
    // height.
    QTextLayout layout(asDrawn(text), painter.font(), painter.device());
    const auto [height, width] = layOutAtFontHeight(layout, painter.layoutDirection(), box.width(), box.height());
    // Centred vertically; cut to the box only where it overflows.
    const qreal top = (box.height() - height) / 2;
    // A box 40 high with text 30 high gives top 5 and no clip; text 50 high gives top -5, which
    // overflows and turns clipping on.
    const bool clip = !QRectF(box).contains(QRectF(box.x(), box.y() + top, width, height));
    if (clip) {
        // Saving first limits the clip to this caption.
        painter.save();
        painter.setClipRect(box, Qt::IntersectClip);
    }
    layout.draw(&painter, QPointF(box.x(), box.y() + top));
    if (clip)
        painter.restore();
}

int ButtonList::captionHeight(const QFont& font, int width, const QString& caption) const
{
    // Both flags together select the font-height layout; otherwise the text fits a
    // 100000-pixel-tall box so only width limits it.
    if (m_options.testFlags(WordWrap | FontHeightLines))
        return int(std::ceil(wrappedHeightAtFontHeight(font, width, caption)));
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), captionLines(), caption).height();
}

void ButtonList::drawCaption(QPainter& painter, const QRect& box, const QString& caption) const
{
    if (m_options.testFlags(WordWrap | FontHeightLines))
        drawWrappedAtFontHeight(painter, box, caption);
    else
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | captionLines(), caption);
}

int ButtonList::captionLines() const
{
    // Wraps only with WordWrap.
    return (m_options & WordWrap) ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine);
}

void ButtonList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Only left presses on an item select it and record the point for the drag distance.
    const int index = indexAt(event->position().toPoint());
    if (index < 0)
        return;
    m_pressed = index;
    m_pressPos = event->position().toPoint();
    m_selected = index;
    update();
}

void ButtonList::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // With the left button held after a press, moves only serve dragging.
    if (m_pressed >= 0 && (event->buttons() & Qt::LeftButton)) {
        // Starting needs AllowDrag, the platform start-drag distance and an enclosing bar.
        if (!m_dragging && (m_options & AllowDrag)
            && (pos - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
            if (ButtonBar* b = bar()) {
                m_dragging = true;
                setHot(-1);
                b->beginDrag(this, m_pressed);
            }
        }
        return;
    }
    setHot(indexAt(pos));
}

void ButtonList::endDrag()
{
    // Called by the bar when a drag ends, with or without a drop.
    m_dragging = false;
    m_pressed = -1;
    if (!(m_options & KeepSelected))
        m_selected = -1;
    update();
}

void ButtonList::mouseReleaseEvent(QMouseEvent* event)
{
    // Releases during a drag go to the bar, and those without a press click nothing.
    if (event->button() != Qt::LeftButton || m_pressed < 0 || m_dragging)
        return;
    const int pressed = m_pressed;
    m_pressed = -1;
    bool clicked = true;
    if (m_options & KeepSelected) {
        // The click counts only when the button comes up over the item it went down on.
        clicked = indexAt(event->position().toPoint()) == pressed;
    } else {
        // Without KeepSelected the mark is cleared on release.
        m_selected = -1;
    }
    update();
    if (clicked && onClickItem) {
        // The item is copied for the callback; value() gives an empty item for a missing index.
        const ButtonListItem item = m_items.value(pressed);
        dispatch([this, item] { onClickItem(this, item); });
    }
}

void ButtonList::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ensureLayout();
}

void ButtonList::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    setHot(-1);
}

void ButtonList::wheelEvent(QWheelEvent* event)
{
    // One notch scrolls 24 pixels, upward for a positive delta; the event is accepted regardless.
    const int delta = event->angleDelta().y();
    if (delta != 0)
        scrollBy(delta > 0 ? -kScrollStep * 2 : kScrollStep * 2);
    event->accept();
}

void ButtonList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A width change needs new rectangles; a height change only reclamps the offset and moves the
    // arrows.
    if (m_layoutDirty || m_rects.isEmpty() || m_rects.front().width() != width())
        relayout();
    else {
        m_scroll = std::clamp(m_scroll, 0, maxScroll());
        updateArrows();
    }
}

// ================================================================ ButtonBarButton

ButtonBarButton::ButtonBarButton(ButtonBar* bar) : QAbstractButton(bar), m_bar(bar)
{
    // Buttons take focus by tab and by click.
    setFocusPolicy(Qt::StrongFocus);
}

// The 80-pixel width is only a hint; place() gives each button the bar's full width.
QSize ButtonBarButton::sizeHint() const { return QSize(80, m_bar->buttonHeight()); }

void ButtonBarButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = text();
    // Sunken while pressed, raised otherwise.
    if (isDown())
        option.state |= QStyle::State_Sunken;
    else
        option.state |= QStyle::State_Raised;
    // The focus frame is drawn only when the bar allows it, though the button may still hold
    // focus.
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

// Font height plus 7 pixels, used for every button by buttonTop and place.
int ButtonBar::buttonHeight() const { return fontMetrics().height() + 7; }

void ButtonBar::addGroup(const QString& buttonName, const QString& caption, ButtonList* list)
{
    auto* button = new ButtonBarButton(this);
    button->setObjectName(buttonName);
    button->setText(caption);
    // The bar becomes the list's parent.
    list->setParent(this);
    const int index = int(m_groups.size());
    m_groups.append({button, list});
    // The index is captured by value, so each button always opens its own group.
    connect(button, &QAbstractButton::clicked, this, [this, index] { setOpenGroup(index); });
    // Lays out at once with the current open group.
    place(1.0);
}

int ButtonBar::groupOf(const QWidget* w) const
{
    // Walks up from the widget, so a list's child such as a scroll arrow maps to that list's
    // group; null, the bar itself or an unrelated widget give -1.
    for (; w && w != this; w = w->parentWidget())
        for (int i = 0; i < m_groups.size(); ++i)
            if (m_groups[i].button == w || m_groups[i].list == w)
                return i;
    return -1;
}

bool ButtonBar::isAnimating() const { return m_animation->isActive(); }

void ButtonBar::setOpenGroup(int index, bool animated)
{
    // Out-of-range and already-open indexes are ignored.
    if (index < 0 || index >= m_groups.size())
        return;
    if (index == m_to)
        return;
    // A running animation jumps to its end first, so the new one starts from a settled layout.
    finishAnimation();
    m_from = m_to;
    m_to = index;
    // A hidden bar cannot show the motion, so it places at once.
    if (!animated || !isVisible()) {
        place(1.0);
        return;
    }
    m_step = 0;
    m_animation->start();
}

void ButtonBar::finishAnimation()
{
    // Snaps to the target when running; otherwise does nothing.
    if (!m_animation->isActive())
        return;
    m_animation->stop();
    m_from = m_to;
    place(1.0);
}

void ButtonBar::animationStep()
{
    ++m_step;
    // The last tick settles m_from onto m_to: with 8 steps ticks one to seven place at 1/8 to 7/8
    // and the eighth places at 1.0.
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
    // Buttons up to the open one stack from the top, the rest against the bottom: 4 groups, height
    // 200, button height 20 and open 1 give tops 0, 20, 160 and 180.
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
        // Each top moves linearly between its places for the old and new open group.
        tops.append(from + qRound((to - from) * progress));
    }
    for (int i = 0; i < n; ++i) {
        m_groups[i].button->setGeometry(0, tops[i], width(), bh);
        const int top = tops[i] + bh;
        // A list fills the gap between its button's bottom and the next button's top, the last
        // list running to the bar's bottom; settled, only the open group's gap can be positive,
        // while during animation two lists share it.
        const int bottom = i + 1 < n ? tops[i + 1] : height();
        ButtonList* list = m_groups[i].list;
        // Lists with no room are hidden, so their layout waits until they are shown again.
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
    // A resize ends any animation so the new size is placed settled.
    finishAnimation();
    place(1.0);
}

// ---------------------------------------------------------------- dragging

void ButtonBar::beginDrag(ButtonList* source, int index)
{
    // QPointer fields become null if a list is destroyed mid-drag, which dropAt and finishDrag
    // check.
    m_dragSource = source;
    m_dragIndex = index;
    m_dropTarget = nullptr;
    m_dropIndex = -1;
    // All mouse events go to the bar until finishDrag releases them, so moves and the release
    // arrive here even over the lists.
    grabMouse();
    // The cursor tells whether a drop here would be taken.
    QGuiApplication::setOverrideCursor(Qt::ForbiddenCursor);
}

ButtonBar::~ButtonBar()
{
    // Pops the cursor pushed in beginDrag when the bar goes away mid-drag.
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
    // Tracking uses global points because the grab makes event positions relative to the bar.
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
    // A left release drops; anything else takes the default path.
    if (isDragging() && event->button() == Qt::LeftButton)
        dropAt(event->globalPosition().toPoint());
    else
        QWidget::mouseReleaseEvent(event);
}

void ButtonBar::clearDropTarget()
{
    // The old target may already be gone; the QPointer test skips it then.
    if (m_dropTarget)
        m_dropTarget->setDropMark(-1);
    m_dropTarget = nullptr;
    m_dropIndex = -1;
    // Every drop field is reset together, and auto-scroll stops with them.
    m_scrollDirection = 0;
    m_autoScroll->stop();
}

void ButtonBar::dragMoveTo(const QPoint& global)
{
    m_lastGlobal = global;
    // childAt gives the deepest child, which groupOf maps up to its group.
    QWidget* under = childAt(mapFromGlobal(global));
    const int group = groupOf(under);
    ButtonList* target = nullptr;
    if (group >= 0 && under == m_groups[group].button) {
        // Dragging over a group's button opens the group.
        setOpenGroup(group);
    } else if (group >= 0 && (m_groups[group].list->options() & ButtonList::AcceptItems)) {
        target = m_groups[group].list;
    }

    // Leaving or changing target clears the old mark and stops its scrolling before the new target
    // is set.
    if (target != m_dropTarget)
        clearDropTarget();
    // Replaces the cursor pushed in beginDrag instead of pushing another.
    QGuiApplication::changeOverrideCursor(target ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
    if (!target)
        return;
    m_dropTarget = target;
    const QPoint local = target->mapFromGlobal(global);
    m_dropIndex = target->dropIndexAt(local);
    target->setDropMark(m_dropIndex);

    // Near the top or bottom edge the list scrolls while the drag rests there.
    m_scrollDirection = local.y() < kAutoScrollEdge ? -1 : local.y() >= target->height() - kAutoScrollEdge ? 1 : 0;
    // A list 100 high scrolls up for local y below 12 and down from 88; the timer starts only
    // once, so repeated moves do not reset its period.
    if (m_scrollDirection != 0 && !m_autoScroll->isActive())
        m_autoScroll->start();
    else if (m_scrollDirection == 0)
        m_autoScroll->stop();
}

void ButtonBar::autoScroll()
{
    // Stops if the target vanished or the cursor left the edge band.
    if (!m_dropTarget || m_scrollDirection == 0) {
        m_autoScroll->stop();
        return;
    }
    // The items move under a cursor that did not, so the gap is recomputed at the last known
    // point.
    m_dropTarget->scrollBy(m_scrollDirection * kScrollStep);
    m_dropIndex = m_dropTarget->dropIndexAt(m_dropTarget->mapFromGlobal(m_lastGlobal));
    m_dropTarget->setDropMark(m_dropIndex);
}

void ButtonBar::dropAt(const QPoint& global)
{
    // The release point updates the target and gap before they are read.
    dragMoveTo(global);
    ButtonList* source = m_dragSource;
    ButtonList* target = m_dropTarget;
    const int from = m_dragIndex;
    int to = m_dropIndex;
    // finishDrag clears these fields, so they are copied first; it also releases the mouse and
    // ends the source's drag before the lists change.
    finishDrag();
    // Nothing moves when either list is gone, the source item no longer exists, or the release was
    // over no accepting list.
    if (!source || !target || from < 0 || from >= source->count() || to < 0)
        return;
    // An item is moved, never copied.
    if (target == source) {
        // Taking the item first shifts later gaps down one: item 1 dropped in gap 4 ends at index
        // 3, and gaps 1 and 2 leave it in place.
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
    // Clearing the target first removes its mark and stops auto-scroll before the mouse and cursor
    // are restored.
    clearDropTarget();
    releaseMouse();
    QGuiApplication::restoreOverrideCursor();
    if (m_dragSource)
        m_dragSource->endDrag();
    m_dragSource = nullptr;
    m_dragIndex = -1;
}

// ================================================================ NavigatorTabs

NavigatorTabBar::NavigatorTabBar(QWidget* parent) : QTabBar(parent)
{
    // No eliding, scroll buttons or stretching, so each tab keeps its full caption length.
    setElideMode(Qt::ElideNone);
    setUsesScrollButtons(false);
    setExpanding(false);
}

QSize NavigatorTabBar::tabSizeHint(int index) const
{
    // The tab widget asks again for every tab each time a tab is added; a caption's size
    // stays what it was until the font or the style changes.
    const QString text = tabText(index);
    // Sizes are keyed by caption text, so tabs with equal captions share one entry.
    if (auto it = m_sizes.constFind(text); it != m_sizes.cend())
        return *it;
    QSize size = QTabBar::tabSizeHint(index);
    // Length along the bar is the caption's advance plus 12, keeping the style's thickness across
    // it.
    const int length = fontMetrics().horizontalAdvance(tabText(index)) + 12;
    const bool vertical = shape() == QTabBar::RoundedWest || shape() == QTabBar::RoundedEast
                       || shape() == QTabBar::TriangularWest || shape() == QTabBar::TriangularEast;
    if (vertical)
        size.setHeight(length);
    else
        size.setWidth(length);
    m_sizes.insert(text, size);
    return size;
}

void NavigatorTabBar::changeEvent(QEvent* event)
{
    // Cached sizes depend on font and style, so either change empties the cache.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_sizes.clear();
    QTabBar::changeEvent(event);
}

bool NavigatorTabBar::event(QEvent* event)
{
    // Polishing gives the bar its style's settings: sizes worked out before do not hold.
    if (event->type() == QEvent::Polish)
        m_sizes.clear();
    return QTabBar::event(event);
}

void NavigatorTabBar::paintEvent(QPaintEvent*)
{
    // Only west-facing shapes take the stretched-shape and rotated-text path here.
    const bool vertical = shape() == QTabBar::RoundedWest || shape() == QTabBar::TriangularWest;
    // The chosen tab last, so that it lies over its neighbours.
    QList<int> order;
    for (int i = 0; i < count(); ++i)
        if (i != currentIndex())
            order << i;
    // The current tab is appended after all the others.
    if (currentIndex() >= 0)
        order << currentIndex();

    QPainter p(this);
    // The tabs are as tall as their captions are long: their shapes are drawn stretched.
    for (int i : order) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        if (!vertical) {
            // Horizontal tabs take the style's shape unchanged.
            style()->drawControl(QStyle::CE_TabBarTabShape, &option, &p, this);
            continue;
        }
        // The callback draws the style's tab shape into whatever painter and rectangle
        // paintStretched supplies.
        paintStretched(p, option.rect, Stretch::Vertically, [&](QPainter& sample, const QRect& r) {
            QStyleOptionTab small = option;
            small.rect = r;
            style()->drawControl(QStyle::CE_TabBarTabShape, &small, &sample, this);
        });
    }
    // Captions come in a second pass, so no tab shape covers a neighbour's text.
    for (int i : order) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        QRect r = option.rect;
        // The selected caption shifts one pixel outward: left on a vertical bar, up on a
        // horizontal one.
        if (option.state & QStyle::State_Selected)
            r.translate(vertical ? -1 : 0, vertical ? 0 : -1);
        p.save();
        // Disabled tabs take the disabled text colour.
        p.setPen(palette().color(isTabEnabled(i) ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        if (vertical) {
            // Read from bottom to top.
            p.translate(r.left(), r.bottom() + 1);
            // After the rotation the tab's height runs along x, so the caption is centred along
            // the tab.
            p.rotate(-90);
            p.drawText(QRect(0, 0, r.height(), r.width()), Qt::AlignCenter | Qt::TextSingleLine, tabText(i));
        } else {
            p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, tabText(i));
        }
        p.restore();
    }
}

NavigatorTabs::NavigatorTabs(QWidget* parent) : QTabWidget(parent)
{
    // Installs the caching bar before any tab is added.
    setTabBar(new NavigatorTabBar(this));
}

void NavigatorTabs::paintEvent(QPaintEvent*)
{
    // The pane's frame as the tab widget draws it, stretched: it runs the control's height.
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    // Only the pane's frame is drawn here; the tab bar paints itself.
    option.rect = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &option, this);
    QPainter p(this);
    paintStretched(p, option.rect, Stretch::Both, [&](QPainter& sample, const QRect& r) {
        QStyleOptionTabWidgetFrame small = option;
        small.rect = r;
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &small, &sample, this);
    });
}

}  // namespace tyz
