// How the main window's parts look beside one another.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/ProgramStyle.h"
#include "shell/TyzMainFrm.h"

#include <QApplication>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

TEST(Look, TheOpenMenusShowTheMenuBarsFont)
{
    auto form = testing_support::makeMainWindow();
    QMenuBar* bar = form->menuBar();
    const QFontInfo barFont(bar->font());
    for (const char* name : {"N15", "N2"}) {
        auto* menu = form->findChild<QMenu*>(QString::fromLatin1(name));
        ASSERT_NE(menu, nullptr) << name;
        form->activateWindow();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); })) << name;
        const QFontInfo menuFont(menu->font());
        EXPECT_EQ(menuFont.family(), barFont.family()) << name;
        EXPECT_EQ(menuFont.pixelSize(), barFont.pixelSize()) << name;
        EXPECT_EQ(QFontInfo(form->font()).pixelSize(), barFont.pixelSize());
        menu->hide();
    }
}

TEST(Look, TheKeyboardReachesTheMenuBar)
{
    auto form = testing_support::makeMainWindow();
    QMenuBar* bar = form->menuBar();
    auto* actions = form->findChild<QMenu*>(QStringLiteral("N15"));
    auto* help = form->findChild<QMenu*>(QStringLiteral("N2"));
    ASSERT_TRUE(actions && help);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    // F10 marks the first menu and Down opens it; Right moves on to the next; Escape twice
    // leaves the bar.
    QTest::keyClick(form.get(), Qt::Key_F10);
    EXPECT_EQ(bar->activeAction(), actions->menuAction());
    EXPECT_FALSE(actions->isVisible());
    QTest::keyClick(bar, Qt::Key_Down);
    ASSERT_TRUE(QTest::qWaitFor([actions] { return actions->isVisible(); }));
    QTest::keyClick(actions, Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([help] { return help->isVisible(); }));
    QTest::keyClick(help, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([help] { return !help->isVisible(); }));
    QTest::keyClick(bar, Qt::Key_Escape);
    EXPECT_EQ(bar->activeAction(), nullptr);

    // Alt pressed and released alone marks the first menu; Down opens it.
    form->activateWindow();
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
    QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(target, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(bar->activeAction(), actions->menuAction());
    QTest::keyClick(bar, Qt::Key_Down);
    ASSERT_TRUE(QTest::qWaitFor([actions] { return actions->isVisible(); }));
    actions->hide();
}

// The menu bar's overflow button reads its arrows only when they are drawn, and draws what the
// base style would have drawn; the other standard pictures are the base style's own.
TEST(Look, TheProgramStyleDrawsTheBaseStylesPictures)
{
    auto form = testing_support::makeMainWindow();
    auto* style = qobject_cast<tyz::ProgramStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(form->menuBar()->style(), style);
    QStyle* base = style->baseStyle();
    QStyle* program = style;
    // Drawn into a square of the side, on a screen of the pixel ratio.
    const auto drawn = [](const QIcon& icon, int side, qreal ratio = 1.0) {
        QImage image(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        icon.paint(&painter, QRect(0, 0, side, side));
        return image;
    };
    for (QStyle::StandardPixmap pixmap :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_MessageBoxWarning, QStyle::SP_TitleBarCloseButton}) {
        const QIcon ours = program->standardIcon(pixmap);
        const QIcon theirs = base->standardIcon(pixmap);
        EXPECT_FALSE(ours.isNull()) << pixmap;
        EXPECT_EQ(ours.availableSizes(), theirs.availableSizes()) << pixmap;
        for (int side : {8, 12, 16, 24, 32}) {
            EXPECT_EQ(ours.actualSize(QSize(side, side)), theirs.actualSize(QSize(side, side))) << pixmap;
            for (qreal ratio : {1.0, 1.25, 2.0}) {
                const QPixmap a = ours.pixmap(QSize(side, side), ratio);
                const QPixmap b = theirs.pixmap(QSize(side, side), ratio);
                EXPECT_EQ(a.devicePixelRatio(), b.devicePixelRatio()) << pixmap << " " << side << " " << ratio;
                EXPECT_EQ(a.toImage(), b.toImage()) << pixmap << " " << side << " " << ratio;
                EXPECT_EQ(drawn(ours, side, ratio), drawn(theirs, side, ratio)) << pixmap << " " << side << " " << ratio;
            }
        }
        // A copy of the icon draws the same.
        const QIcon copy = ours;
        EXPECT_EQ(drawn(copy, 16), drawn(theirs, 16)) << pixmap;
    }
    EXPECT_EQ(program->styleHint(QStyle::SH_MenuBar_AltKeyNavigation), 1);
}

}  // namespace
