#include "platform/WrappedText.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>
#include <cmath>
#include <limits>
#include <utility>

namespace tyz {

namespace {

// Lays the text out in lines of the given width, one under another on whole pixels with no
// leading between them. Drawing stops after the line that fills the box, as drawn text does.
// Returns the height of the lines laid out and the widest line's width.
std::pair<qreal, qreal> layOutAtFontHeight(QTextLayout& layout, Qt::LayoutDirection direction, int width,
                                           qreal stopAt)
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    qreal height = 0;
    qreal widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(0, width));
        height = std::ceil(height);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        widest = std::max(widest, line.naturalTextWidth());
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
    QTextLayout layout(asDrawn(text), font);
    return layOutAtFontHeight(layout, QGuiApplication::layoutDirection(), width,
                              std::numeric_limits<qreal>::infinity())
        .first;
}

void drawWrappedAtFontHeight(QPainter& painter, const QRect& box, const QString& text)
{
    QTextLayout layout(asDrawn(text), painter.font(), painter.device());
    const auto [height, width] = layOutAtFontHeight(layout, painter.layoutDirection(), box.width(), box.height());
    // Centred vertically; cut to the box only where it overflows.
    const qreal top = (box.height() - height) / 2;
    const bool clip = !QRectF(box).contains(QRectF(box.x(), box.y() + top, width, height));
    if (clip) {
        painter.save();
        painter.setClipRect(box, Qt::IntersectClip);
    }
    layout.draw(&painter, QPointF(box.x(), box.y() + top));
    if (clip)
        painter.restore();
}

}  // namespace tyz
