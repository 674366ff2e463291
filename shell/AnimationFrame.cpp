#include "shell/AnimationFrame.h"

#include <QApplication>
#include <QTimer>

namespace tyz {

AnimationFrame::AnimationFrame(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    m_timer = new QTimer(this);
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(kAnimationTimeMs / kAnimationSteps);
    connect(m_timer, &QTimer::timeout, this, &AnimationFrame::step);
}

void AnimationFrame::addPage(QWidget* page)
{
    page->setParent(this);
    page->setGeometry(rect());
    page->setVisible(m_active == nullptr);
    if (!m_active)
        m_active = page;
    m_pages.append(page);
}

QWidget* AnimationFrame::page(const QString& name) const
{
    for (QWidget* p : m_pages)
        if (p->objectName() == name)
            return p;
    return nullptr;
}

void AnimationFrame::setActivePageNow(QWidget* page)
{
    if (!page || !m_pages.contains(page))
        return;
    finishSwitch();
    if (page == m_active)
        return;
    QWidget* previous = m_active;
    m_active = page;
    page->setGeometry(rect());
    page->show();
    page->raise();
    if (previous)
        previous->hide();
    emit pageShown(page);
}

void AnimationFrame::showPage(QWidget* page)
{
    if (isSwitching() || !page || page == m_active || !m_pages.contains(page))
        return;

    QWidget* previous = m_active;
    QWidget* focus = QApplication::focusWidget();
    m_focusWasInside = previous && focus && previous->isAncestorOf(focus);
    if (m_focusWasInside) {
        // The focus leaves the old page's controls first; where it cannot, no switch.
        previous->setFocus(Qt::OtherFocusReason);
        QWidget* now = QApplication::focusWidget();
        if (now && now != previous && previous->isAncestorOf(now))
            return;
        // Keep the focus on the frame while nothing focusable is shown, so that hiding
        // the old page does not hand it to some unrelated control of the window.
        setFocus(Qt::OtherFocusReason);
    }

    if (previous)
        previous->hide();

    m_incoming = page;
    const int h = height();
    page->setGeometry(0, -h, width(), h);
    page->show();
    page->raise();
    m_step = 0;
    step();  // the first step at once, the others every AnimationTime / AnimationSteps
    m_timer->start();
}

void AnimationFrame::step()
{
    if (!m_incoming) {
        m_timer->stop();
        return;
    }
    if (m_step >= kAnimationSteps) {
        complete();
        return;
    }
    ++m_step;
    const int h = height();
    m_incoming->move(0, -h + h * m_step / kAnimationSteps);
}

void AnimationFrame::finishSwitch()
{
    if (isSwitching())
        complete();
}

void AnimationFrame::complete()
{
    m_timer->stop();
    QWidget* page = m_incoming;
    m_incoming = nullptr;
    if (!page)
        return;
    page->setGeometry(rect());
    // The page left keeps its controls and their contents; it is only hidden.
    m_active = page;
    if (m_focusWasInside) {
        if (QWidget* first = firstTabStop(page))
            first->setFocus(Qt::TabFocusReason);
        else
            page->setFocus(Qt::OtherFocusReason);
    }
    m_focusWasInside = false;
    emit pageShown(page);
}

void AnimationFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (QWidget* p : m_pages)
        if (p != m_incoming)
            p->setGeometry(rect());
}

QWidget* firstTabStop(QWidget* container)
{
    for (QWidget* w = container->nextInFocusChain(); w && w != container; w = w->nextInFocusChain()) {
        if (!container->isAncestorOf(w))
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(container))
            return w;
    }
    return nullptr;
}

}  // namespace tyz
