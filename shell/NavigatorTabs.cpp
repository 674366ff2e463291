#include "shell/NavigatorTabs.h"

#include "platform/StretchedPainting.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>

namespace tyz {

NavigatorTabBar::NavigatorTabBar(QWidget* parent) : QTabBar(parent)
{
    setElideMode(Qt::ElideNone);
    setUsesScrollButtons(false);
    setExpanding(false);
}

QSize NavigatorTabBar::tabSizeHint(int index) const
{
    // The tab widget asks again for every tab each time a tab is added; a caption's size
    // stays what it was until the font or the style changes.
    const QString text = tabText(index);
    if (auto it = m_sizes.constFind(text); it != m_sizes.cend())
        return *it;
    QSize size = QTabBar::tabSizeHint(index);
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
    const bool vertical = shape() == QTabBar::RoundedWest || shape() == QTabBar::TriangularWest;
    // The chosen tab last, so that it lies over its neighbours.
    QList<int> order;
    for (int i = 0; i < count(); ++i)
        if (i != currentIndex())
            order << i;
    if (currentIndex() >= 0)
        order << currentIndex();

    QPainter p(this);
    // The tabs are as tall as their captions are long: their shapes are drawn stretched.
    for (int i : order) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        if (!vertical) {
            style()->drawControl(QStyle::CE_TabBarTabShape, &option, &p, this);
            continue;
        }
        paintStretched(p, option.rect, Stretch::Vertically, [&](QPainter& sample, const QRect& r) {
            QStyleOptionTab small = option;
            small.rect = r;
            style()->drawControl(QStyle::CE_TabBarTabShape, &small, &sample, this);
        });
    }
    for (int i : order) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        QRect r = option.rect;
        if (option.state & QStyle::State_Selected)
            r.translate(vertical ? -1 : 0, vertical ? 0 : -1);
        p.save();
        p.setPen(palette().color(isTabEnabled(i) ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        if (vertical) {
            // Read from bottom to top.
            p.translate(r.left(), r.bottom() + 1);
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
    setTabBar(new NavigatorTabBar(this));
}

void NavigatorTabs::paintEvent(QPaintEvent*)
{
    // The pane's frame as the tab widget draws it, stretched: it runs the control's height.
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    option.rect = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &option, this);
    QPainter p(this);
    paintStretched(p, option.rect, Stretch::Both, [&](QPainter& sample, const QRect& r) {
        QStyleOptionTabWidgetFrame small = option;
        small.rect = r;
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &small, &sample, this);
    });
}

}  // namespace tyz
