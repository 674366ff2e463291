/*
 * Sets up the tolerance dialog window with a fixed size, Tahoma font and only a title and close
 * button, placed near the middle of the primary screen's free area when a primary screen exists.
 */
#include "pages/seamless/Error.h"

#include "platform/Fonts.h"

#include <QGuiApplication>
#include <QScreen>

TForm1::TForm1(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Отклонения"));
    setFont(tyz::pixelFont("Tahoma", 11));
    setFixedSize(kClientWidth, kClientHeight);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}
