#include "shell/RotatedLabel.h"

#include <QPainter>

namespace tyz {

RotatedLabel::RotatedLabel(QWidget* parent) : QWidget(parent) {}

void RotatedLabel::setText(const QString& text)
{
    m_text = text;
    update();
}

void RotatedLabel::setAngle(int angle)
{
    m_angle = angle;
    update();
}

void RotatedLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    QRect box = rect();
    if (m_angle == 90) {
        p.translate(0, height());
        p.rotate(-90);
        box = QRect(0, 0, height(), width());
    }
    // Lowered emboss: the light falls from the top left, so the shadow lies on the upper
    // left edge of each stroke and the highlight on the lower right.
    const QPalette& pal = palette();
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    auto drawAt = [&](int dx, int dy, const QColor& color) {
        // Offsets are on the screen, whatever the rotation.
        const QPoint offset = m_angle == 90 ? QPoint(-dy, dx) : QPoint(dx, dy);
        p.setPen(color);
        p.drawText(box.translated(offset), flags, m_text);
    };
    drawAt(1, 1, pal.color(QPalette::Light));
    drawAt(-1, -1, pal.color(QPalette::Dark));
    drawAt(0, 0, pal.color(QPalette::Window));
}

}  // namespace tyz
