/*
 * Implements a list of captioned items painted over a vertical gradient, with item rectangles
 * measured lazily: relayout() marks them stale after a change to items, options or width, and they
 * are rebuilt at once only while the list is visible, otherwise on the next show or geometry
 * query. A left press marks an item pressed and selected; a release over it hands onClickItem to
 * dispatch, while moving past the start-drag distance passes the press to the ButtonBar found
 * among the ancestors, which later calls endDrag(). The scroll offset is reclamped after every
 * layout, resize or scroll, and the two arrow buttons are created once the content first
 * overflows.
 */
#include "shell/ButtonList.h"

#include "platform/Dispatcher.h"
#include "platform/WrappedText.h"
#include "shell/ButtonBar.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace tyz {

namespace {
// Layout metrics in pixels: items start kTopMargin below the top, sit kItemSpacing apart, and each
// caption is inset by the paddings inside its rectangle.
constexpr int kTopMargin = 4;
constexpr int kItemSpacing = 2;
constexpr int kHorizontalPadding = 6;
constexpr int kVerticalPadding = 3;
// Size of each scroll arrow; updateArrows() pins both 2 pixels in from the right edge, one at the
// top and one at the bottom.
constexpr int kArrowWidth = 16;
constexpr int kArrowHeight = 14;

const QColor kGradientStart(128, 0, 0);  // maroon
const QColor kGradientEnd(56, 0, 0);
}  // namespace

ButtonList::ButtonList(QWidget* parent) : QWidget(parent)
{
    // Tracking lets moves without a held button update the hot item; the opaque attribute matches
    // paintEvent filling the whole widget with the gradient before drawing.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette pal = palette();
    // White text is the caption colour whenever no valid look colour applies.
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
}

QToolButton* ButtonList::makeArrow(Qt::ArrowType type, int direction)
{
    auto* arrow = new QToolButton(this);
    arrow->setArrowType(type);
    arrow->setAutoRaise(true);
    // Auto-repeat keeps a held arrow firing clicked, each click scrolling kScrollStep pixels in
    // direction (-1 up, 1 down).
    arrow->setAutoRepeat(true);
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->resize(kArrowWidth, kArrowHeight);
    // Hidden until updateArrows() finds room to scroll in its direction.
    arrow->hide();
    connect(arrow, &QToolButton::clicked, this, [this, direction] { scrollBy(direction * kScrollStep); });
    return arrow;
}

void ButtonList::setOptions(Options options)
{
    // Options change how captions wrap and measure, so the rectangles must be rebuilt.
    m_options = options;
    relayout();
}

void ButtonList::setLook(const ButtonListLook& look)
{
    // The look only changes colours and underlines, so a repaint suffices.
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
    // Clamped, so a negative index prepends and one past the end appends: with 3 items, index 7
    // inserts at 3.
    index = std::clamp(index, 0, count());
    m_items.insert(index, item);
    // The selection keeps naming the same item when the insertion lands at or before it; -1 stays
    // -1 because the clamped index is never negative.
    if (m_selected >= index)
        ++m_selected;
    // The item under the mouse may have moved, so the hot mark is dropped until the next move.
    m_hot = -1;
    relayout();
}

ButtonListItem ButtonList::takeItem(int index)
{
    // takeAt needs a valid index.
    ButtonListItem item = m_items.takeAt(index);
    // Selected and pressed indexes follow their items: the removed one becomes -1, later ones move
    // down one, so selected 4 becomes 3 when item 2 is taken.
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
    // The cast lets const queries such as itemRect() and maxScroll() rebuild the cached rectangles
    // on demand.
    if (m_layoutDirty)
        const_cast<ButtonList*>(this)->layoutItems();
}

void ButtonList::layoutItems()
{
    // Cleared first so that maxScroll(), reached below through ensureLayout(), does not start
    // another layout.
    m_layoutDirty = false;
    m_rects.clear();
    // At least 1, so a list not yet sized still measures with a positive wrap width.
    const int textWidth = std::max(1, width() - 2 * kHorizontalPadding);
    const QFont f = font();
    // Each rectangle spans the full width and y advances by its height plus spacing: two captions
    // 16 high give rectangles 22 high at y=4 and y=28, and a content height of 52, trailing
    // spacing included.
    int y = kTopMargin;
    for (const ButtonListItem& item : m_items) {
        const int h = captionHeight(f, textWidth, item.caption) + 2 * kVerticalPadding;
        m_rects.append(QRect(0, y, width(), h));
        y += h + kItemSpacing;
    }
    m_contentHeight = y;
    // The content may have shrunk, so the offset is pulled back into 0..maxScroll().
    m_scroll = std::clamp(m_scroll, 0, maxScroll());
    updateArrows();
    update();
}

int ButtonList::maxScroll() const
{
    ensureLayout();
    // Zero while the content fits; content 52 in a list 40 high gives 12.
    return std::max(0, m_contentHeight - height());
}

void ButtonList::scrollBy(int pixels)
{
    // A step that changes nothing, such as scrolling up at the top, skips the arrow update and
    // repaint.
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
    // Before any overflow no arrows exist and none are made; once made they are kept and only
    // shown or hidden.
    if (!m_up && !up && !down)
        return;
    if (!m_up) {
        m_up = makeArrow(Qt::UpArrow, -1);
        m_down = makeArrow(Qt::DownArrow, 1);
    }
    // Repositioned on each call so the arrows follow width and height changes.
    m_up->move(width() - kArrowWidth - 2, 2);
    m_down->move(width() - kArrowWidth - 2, height() - kArrowHeight - 2);
    m_up->setVisible(up);
    m_down->setVisible(down);
}

QRect ButtonList::itemRect(int index) const
{
    ensureLayout();
    // Out-of-range indexes give an empty rectangle; stored rectangles are unscrolled, so the
    // offset is subtracted to reach widget coordinates.
    if (index < 0 || index >= m_rects.size())
        return {};
    return m_rects[index].translated(0, -m_scroll);
}

int ButtonList::indexAt(const QPoint& pos) const
{
    ensureLayout();
    // Parts of items scrolled outside the widget hit nothing.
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
    // Only y matters: a point above item i's centre drops before it, one below drops after, and
    // past every centre the gap is count(); an empty list always gives 0.
    for (int i = 0; i < m_rects.size(); ++i)
        if (pos.y() < itemRect(i).center().y())
            return i;
    return count();
}

void ButtonList::setDropMark(int index)
{
    // Repaints only when the mark moves, since drags call this on every mouse move.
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
    // Searches every ancestor, not just the parent; with no ButtonBar above it returns nullptr and
    // drags never start.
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
        // Items wholly above or below the visible area are skipped.
        if (r.bottom() < 0 || r.top() > height())
            continue;
        QColor color = palette().color(QPalette::WindowText);
        bool underline = false;
        // Selected wins over hot; each look colour applies only when valid, otherwise the item
        // keeps the palette colour without underline.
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

    // A 2-pixel white bar in the gap before item m_dropMark, below the last item when the mark
    // equals count(), or near the top of an empty list; the max keeps it from starting above the
    // widget.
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
int ButtonList::captionHeight(const QFont& font, int width, const QString& caption) const
{
    // testFlags needs both flags for the font-height layout; otherwise font metrics measure inside
    // a 100000-pixel-tall box, so only the width limits the text.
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
    // Single line unless WordWrap is set.
    return (m_options & WordWrap) ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine);
}

void ButtonList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Only a left press on an item counts; the item is selected at once and the point kept to
    // measure the drag distance.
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
    // While the left button stays down after a press, moves only serve dragging and leave the hot
    // item alone.
    if (m_pressed >= 0 && (event->buttons() & Qt::LeftButton)) {
        // A drag needs AllowDrag, a Manhattan distance of at least the platform start-drag
        // distance, and an enclosing bar, which then holds the mouse for the rest of it.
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
    // Without KeepSelected the selection lasts only while the button is down.
    m_dragging = false;
    m_pressed = -1;
    if (!(m_options & KeepSelected))
        m_selected = -1;
    update();
}

void ButtonList::mouseReleaseEvent(QMouseEvent* event)
{
    // A release during a drag belongs to the bar, and one with no pressed item has nothing to
    // click.
    if (event->button() != Qt::LeftButton || m_pressed < 0 || m_dragging)
        return;
    const int pressed = m_pressed;
    m_pressed = -1;
    bool clicked = true;
    if (m_options & KeepSelected) {
        // The click counts only when the button comes up over the item it went down on.
        clicked = indexAt(event->position().toPoint()) == pressed;
    } else {
        // The selection lasts only while the button is down.
        m_selected = -1;
    }
    update();
    if (clicked && onClickItem) {
        // The item is copied into the callback, so later changes to the list do not alter what it
        // receives; value() yields an empty item for a missing index.
        const ButtonListItem item = m_items.value(pressed);
        dispatch([this, item] { onClickItem(this, item); });
    }
}

void ButtonList::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Completes any layout deferred while the list was hidden.
    ensureLayout();
}

void ButtonList::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    setHot(-1);
}

void ButtonList::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    // Wheel up scrolls toward the top by 24 pixels, down by 24 toward the bottom.
    if (delta != 0)
        scrollBy(delta > 0 ? -kScrollStep * 2 : kScrollStep * 2);
    // Accepted even when nothing scrolls, so the wheel never reaches the parent.
    event->accept();
}

void ButtonList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Rectangles carry the width, so a width change, or a stale or empty layout, needs a full
    // relayout.
    if (m_layoutDirty || m_rects.isEmpty() || m_rects.front().width() != width())
        relayout();
    else {
        // A height-only change keeps the rectangles but moves the scroll limit and the bottom
        // arrow.
        m_scroll = std::clamp(m_scroll, 0, maxScroll());
        updateArrows();
    }
}

}  // namespace tyz
