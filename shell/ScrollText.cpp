/*
 * Runs a drifting block of lines: a timer owned by the control calls step every kStepMs, and step
 * lowers m_offset by one pixel. paintEvent draws each line from m_offset downwards. Pressing the
 * left button sets m_held, which makes step do nothing. Mouse moves then add the pointer's
 * vertical travel to the offset, and release lets the drift resume. Both the timer and dragging
 * pass the offset through wrap, so the block re-enters from the opposite edge.
 */
#include "shell/ScrollText.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace tyz {

ScrollText::ScrollText(QWidget* parent) : QWidget(parent), m_timer(new QTimer(this))
{
    m_timer->setInterval(kStepMs);
    connect(m_timer, &QTimer::timeout, this, &ScrollText::step);
}

void ScrollText::setLines(const QStringList& lines)
{
    m_lines = lines;
    update();
}

int ScrollText::blockHeight() const
{
    // With 3 lines of 16 pixels in a 100-pixel control the block counts as 100, not 48, so wrap
    // waits until the offset drops below -100 before restarting.
    const int stacked = int(m_lines.size()) * fontMetrics().height();
    return std::max(stacked, height());
}

void ScrollText::setActive(bool active)
{
    m_active = active;
    if (active) {
        // Resetting m_held also drops a drag left over from before.
        m_offset = height();
        m_held = false;
        m_timer->start();
    } else {
        m_timer->stop();
    }
    update();
}

void ScrollText::step()
{
    if (!m_active || m_held)
        return;
    --m_offset;
    wrap();
    update();
}

void ScrollText::wrap()
{
    const int block = blockHeight();
    // Gone at the top: in again at the bottom; and the other way round while dragged.
    if (m_offset + block < 0)
        m_offset = height();
    else if (m_offset > height())
        m_offset = -block;
}

void ScrollText::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const int lineHeight = fontMetrics().height();
    int y = m_offset;
    for (const QString& line : m_lines) {
        // Lines wholly above or below the control are skipped, but y still advances past them.
        if (y + lineHeight > 0 && y < height())
            p.drawText(QRect(0, y, width(), lineHeight), Qt::AlignHCenter | Qt::AlignTop, line);
        y += lineHeight;
    }
}

void ScrollText::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_held = true;
    m_lastY = int(event->position().y());
}

void ScrollText::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_held)
        return;
    const int y = int(event->position().y());
    m_offset += y - m_lastY;
    m_lastY = y;
    wrap();
    update();
}

void ScrollText::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_held = false;
}

}  // namespace tyz
