#pragma once
// Word-wrapped text whose lines follow one another at the font's height, with no leading:
// the way the classic face sets its lines, whatever the face standing in for it gives as
// leading.

#include <QtGlobal>

class QFont;
class QPainter;
class QRect;
class QString;

namespace tyz {

// The text's height at a width, and the text drawn in a box (in the painter's font)
// left-aligned and centred vertically. Both come out as QPainter::drawText gives wrapped
// text in a font whose leading is 0.
qreal wrappedHeightAtFontHeight(const QFont& font, int width, const QString& text);
void drawWrappedAtFontHeight(QPainter& painter, const QRect& box, const QString& text);

}  // namespace tyz
