// How the main window's parts look beside one another.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "shell/TyzMainFrm.h"

#include <QFontInfo>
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

}  // namespace
