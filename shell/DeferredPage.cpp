#include "shell/DeferredPage.h"

#include <QApplication>
#include <QMouseEvent>

namespace tyz {

DeferredPage::DeferredPage(const QString& name, PageFactory create, QWidget* parent)
    : Page(parent), m_create(create)
{
    setObjectName(name);
}

Page* DeferredPage::content()
{
    if (!m_content && m_create) {
        m_content = m_create(this);
        m_content->setGeometry(rect());
        m_content->show();
    }
    return m_content;
}

QWidget* DeferredPage::controlsOf(QWidget* page)
{
    if (auto* deferred = qobject_cast<DeferredPage*>(page))
        return deferred->m_content;
    return page;
}

void DeferredPage::showEvent(QShowEvent* event)
{
    content();
    Page::showEvent(event);
}

void DeferredPage::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    if (m_content)
        m_content->setGeometry(rect());
}

void DeferredPage::mouseMoveEvent(QMouseEvent* event)
{
    if (m_content) {
        // The built page lies over the whole surface: what reaches this page has passed it.
        Page::mouseMoveEvent(event);
        return;
    }
    // A page never shown answers the mouse as its built page does.
    content();
    if (!m_content)
        return Page::mouseMoveEvent(event);
    QMouseEvent move(event->type(), event->position(), event->scenePosition(), event->globalPosition(),
                     event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
    QApplication::sendEvent(m_content, &move);
    // Whatever the built page left has gone on to the frame and the window already.
    event->accept();
}

}  // namespace tyz
