#include "shell/AnimationFrame.h"

namespace tyz {

AnimationFrame::AnimationFrame(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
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

void AnimationFrame::showPage(QWidget* page)
{
    if (!page || page == m_active || !m_pages.contains(page))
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

}  // namespace tyz
