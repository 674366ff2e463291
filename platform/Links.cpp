#include "platform/Links.h"

#include <QDesktopServices>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace tyz {

namespace {
UrlOpenHook& hookSlot()
{
    static UrlOpenHook hook;
    return hook;
}
}  // namespace

UrlOpenHook setUrlOpenHook(UrlOpenHook hook)
{
    UrlOpenHook previous = std::move(hookSlot());
    hookSlot() = std::move(hook);
    return previous;
}

void openUrl(const QUrl& url)
{
    if (hookSlot()) {
        hookSlot()(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

QUrl mailToUrl(const QString& address, const QString& subject)
{
    QByteArray encoded = "mailto:" + QUrl::toPercentEncoding(address, "@");
    if (!subject.isEmpty())
        encoded += "?SUBJECT=" + QUrl::toPercentEncoding(subject);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

// ---------------------------------------------------------------- HotLink

HotLink::HotLink(QWidget* parent) : Label(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    applyColor(m_normal);
}

void HotLink::setColors(const QColor& normal, const QColor& hover)
{
    m_normal = normal;
    m_hover = hover;
    applyColor(m_hovered ? m_hover : m_normal);
}

void HotLink::applyColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

QUrl HotLink::target() const { return QUrl(m_url); }

void HotLink::clickControl()
{
    if (onClick)
        onClick();
    openUrl(target());
}

bool HotLink::event(QEvent* event)
{
    // The window system does not always tell a window that the pointer came in (a window
    // shown under it, the pointer left behind by a closed box); any move over the label
    // shows that it is under the mouse.
    if (event->type() == QEvent::HoverMove && !m_hovered
        && rect().contains(static_cast<QHoverEvent*>(event)->position().toPoint()))
        beginHover();
    return Label::event(event);
}

void HotLink::enterEvent(QEnterEvent* event)
{
    Label::enterEvent(event);
    beginHover();
}

void HotLink::leaveEvent(QEvent* event)
{
    Label::leaveEvent(event);
    endHover();
}

void HotLink::hideEvent(QHideEvent* event)
{
    // A window hidden under the pointer hears of no leave: the hover ends here, or the label
    // would show the hover colour when its window is shown again with the mouse elsewhere.
    endHover();
    Label::hideEvent(event);
}

void HotLink::beginHover()
{
    if (m_hovered)
        return;
    m_hovered = true;
    applyColor(m_hover);
    if (m_toolTipColor.isValid()) {
        m_savedToolTipPalette = QToolTip::palette();
        QPalette p = m_savedToolTipPalette;
        p.setColor(QPalette::ToolTipBase, m_toolTipColor);
        QToolTip::setPalette(p);
    }
}

void HotLink::endHover()
{
    if (!m_hovered)
        return;
    m_hovered = false;
    applyColor(m_normal);
    if (m_toolTipColor.isValid())
        QToolTip::setPalette(m_savedToolTipPalette);
}

void HotLink::mouseReleaseEvent(QMouseEvent* event)
{
    // Not Label's release: the click runs the label's own handler, then opens the address.
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        dispatch([this] { clickControl(); });
}

// ---------------------------------------------------------------- MailLink

MailLink::MailLink(QWidget* parent) : HotLink(parent) {}

QUrl MailLink::target() const { return mailToUrl(m_address, m_subject); }

void ClickControl(HotLink* link) { link->clickControl(); }

}  // namespace tyz
