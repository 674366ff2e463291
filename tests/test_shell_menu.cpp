// The main menu: its tree, stay on top, exit, the about box, the start and advertising
// pages and the home page; and what start-up leaves behind.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/Controls.h"
#include "platform/Links.h"
#include "platform/StatusBar.h"
#include "shell/AboutFrm.h"
#include "shell/AnimationFrame.h"
#include "shell/Banner.h"
#include "shell/Settings.h"
#include "shell/StatusLine.h"
#include "shell/TyzMainFrm.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tyz;
using testing_support::UrlRecorder;

namespace {

QAction* action(TForm5* form, const char* name)
{
    auto* a = form->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(a, nullptr) << name;
    return a;
}

StatusPanel* panel0(TForm5* form) { return form->statusLine()->panel(0); }

void waitForSwitch(TForm5* form)
{
    ASSERT_TRUE(QTest::qWaitFor([form] { return !form->pageFrame()->isSwitching(); }, 5000));
}


}  // namespace

struct MenuCase {
    const char* menu;
    std::vector<std::tuple<const char*, const char*, const char*>> items;  // name, caption, hint
};

TEST(MainMenu, TreeCaptionsAndHints)
{
    const MenuCase menus[] = {
        {"N15",
         {{"N1", "Ярлык на рабочий стол", "Установка иконки программы на рабочий стол"},
          {"N4", "Ярлык в стартовое меню", "Сделать ссылку в стартовом меню..."},
          {"N5", "Установить приоритет", "Установить приоритет программы относительно других окон..."},
          {"N7", "Снять приоритет", "Снятие установки приоритета перед другими окнами..."},
          {"N3", "", ""},
          {"N16", "Выход", "Выход из программы..."}}},
        {"N2",
         {{"N6", "О программе", "О программе..."},
          {"N8", "Реклама в программе", ""},
          {"N9", "Начальная страница программы", ""},
          {"Norvane1", "Norvane", ""}}},
    };
    auto form = testing_support::makeMainWindow();
    const QList<QAction*> top = form->menuBar()->actions();
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0]->text(), QStringLiteral("Действия"));
    EXPECT_EQ(top[1]->text(), QStringLiteral("?"));
    for (int m = 0; m < 2; ++m) {
        QMenu* menu = top[m]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), QString::fromLatin1(menus[m].menu));
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), int(menus[m].items.size()));
        for (int i = 0; i < items.size(); ++i) {
            const auto& [name, caption, hint] = menus[m].items[i];
            EXPECT_EQ(items[i]->objectName(), QString::fromLatin1(name));
            EXPECT_EQ(items[i]->isSeparator(), QByteArray(name) == "N3") << name;
            EXPECT_EQ(items[i]->text(), QString::fromUtf8(caption)) << name;
            EXPECT_EQ(items[i]->statusTip(), QString::fromUtf8(hint)) << name;
            EXPECT_TRUE(items[i]->shortcut().isEmpty()) << name;
        }
    }
}

TEST(MainMenu, DropDownMenusUseTheWindowsFont)
{
    auto form = testing_support::makeMainWindow();
    const QFont windowFont = form->font();
    ASSERT_EQ(windowFont.family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(form->menuBar()->font(), windowFont);
    for (const char* name : {"N15", "N2"}) {
        auto* menu = form->findChild<QMenu*>(QString::fromLatin1(name));
        ASSERT_NE(menu, nullptr) << name;
        EXPECT_EQ(menu->font(), windowFont) << name;
        EXPECT_EQ(QFontInfo(menu->font()).pixelSize(), QFontInfo(windowFont).pixelSize()) << name;
    }
}

TEST(MainMenu, HighlightedItemsHintGoesToTheStatusLine)
{
    auto form = testing_support::makeMainWindow();
    auto* menu = form->findChild<QMenu*>(QStringLiteral("N15"));
    menu->popup(form->mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
    menu->setActiveAction(action(form.get(), "N16"));
    EXPECT_EQ(panel0(form.get())->text(), QStringLiteral("Выход из программы..."));
    // Onto the separator line.
    const QPoint separator = menu->actionGeometry(action(form.get(), "N3")).center();
    QMouseEvent move(QEvent::MouseMove, QPointF(separator), QPointF(menu->mapToGlobal(separator)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(menu, &move);
    EXPECT_EQ(panel0(form.get())->text(), QString());
    // Onto the greyed "Снять приоритет": its hint shows too.
    ASSERT_FALSE(action(form.get(), "N7")->isEnabled());
    const QPoint greyed = menu->actionGeometry(action(form.get(), "N7")).center();
    QMouseEvent overGreyed(QEvent::MouseMove, QPointF(greyed), QPointF(menu->mapToGlobal(greyed)), Qt::NoButton,
                           Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(menu, &overGreyed);
    EXPECT_EQ(panel0(form.get())->text(), QStringLiteral("Снятие установки приоритета перед другими окнами..."));
    menu->setActiveAction(action(form.get(), "N5"));
    menu->hide();
    EXPECT_EQ(panel0(form.get())->text(), QString());
}

TEST(MainMenu, StartUpState)
{
    auto form = testing_support::makeMainWindow();
    EXPECT_TRUE(action(form.get(), "N5")->isEnabled());
    EXPECT_FALSE(action(form.get(), "N7")->isEnabled());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(form->banner()->animate());
    EXPECT_EQ(form->banner()->objectName(), QStringLiteral("RxGIFAnimator1"));
    ASSERT_NE(form->aboutBox(), nullptr);
    EXPECT_FALSE(form->aboutBox()->isVisible());
    EXPECT_EQ(form->centralWidget()->size(), QSize(592, 457));
    EXPECT_EQ(panel0(form.get())->text(), QString());
}

TEST(MainMenu, StayOnTopTogglesAndKeepsEverything)
{
    auto form = testing_support::makeMainWindow();
    form->ShowPage(QStringLiteral("abcPage4"));
    waitForSwitch(form.get());
    QWidget* page = form->pageFrame()->page(QStringLiteral("abcPage4"));
    auto* edit = page->findChild<Edit*>();
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("42"));
    const QPoint place = form->pos();
    const QSize size = form->size();

    QAction* n5 = action(form.get(), "N5");
    QAction* n7 = action(form.get(), "N7");
    n5->trigger();
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(n5->isEnabled());
    EXPECT_TRUE(n7->isEnabled());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->pos(), place);
    EXPECT_EQ(form->size(), size);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form->pageFrame()->activePage(), page);
    EXPECT_EQ(edit->text(), QStringLiteral("42"));

    n7->trigger();
    EXPECT_FALSE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(n5->isEnabled());
    EXPECT_FALSE(n7->isEnabled());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->pos(), place);
    EXPECT_EQ(form->pageFrame()->activePage(), page);
    EXPECT_EQ(edit->text(), QStringLiteral("42"));
}

TEST(MainMenu, ExitClosesTheWindowAndStopsTheBanner)
{
    auto form = testing_support::makeMainWindow();
    action(form.get(), "N16")->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->banner()->animate());
}

TEST(MainMenu, StartAndAdvertisingPagesLeaveTheStatusTextAlone)
{
    auto form = testing_support::makeMainWindow();
    AnimationFrame* frame = form->pageFrame();
    WriteStatusPanelText(panel0(form.get()), QStringLiteral("Текущий расчет: Шары"));

    action(form.get(), "N9")->trigger();  // the start page is shown already: nothing happens
    EXPECT_FALSE(frame->isSwitching());

    action(form.get(), "N8")->trigger();
    EXPECT_EQ(frame->incomingPage(), frame->page(QStringLiteral("abcPage41")));
    waitForSwitch(form.get());
    EXPECT_EQ(frame->activePage()->objectName(), QStringLiteral("abcPage41"));

    action(form.get(), "N9")->trigger();
    EXPECT_EQ(frame->incomingPage(), frame->page(QStringLiteral("abcPage10")));
    waitForSwitch(form.get());
    EXPECT_EQ(frame->activePage()->objectName(), QStringLiteral("abcPage10"));
    EXPECT_EQ(panel0(form.get())->text(), QStringLiteral("Текущий расчет: Шары"));
}

TEST(MainMenu, HomePageCommandOpensTheHomePageWithoutChangingThePage)
{
    UrlRecorder urls;
    auto form = testing_support::makeMainWindow();
    form->ShowPage(QStringLiteral("abcPage6"));
    waitForSwitch(form.get());
    action(form.get(), "Norvane1")->trigger();
    ASSERT_EQ(urls.urls.size(), 1);
    EXPECT_EQ(urls.urls[0], QUrl(QString::fromUtf8(kHomePageUrl)));
    EXPECT_EQ(urls.urls[0].scheme(), QStringLiteral("http"));
    EXPECT_EQ(urls.urls[0].path(), QStringLiteral("/~tyazhemer"));
    EXPECT_FALSE(form->pageFrame()->isSwitching());
    EXPECT_EQ(form->pageFrame()->activePage()->objectName(), QStringLiteral("abcPage6"));
}

TEST(MainMenu, AboutCommandShowsTheBoxModallyUntilOk)
{
    auto form = testing_support::makeMainWindow();
    TAboutBox* box = form->aboutBox();
    bool sawIt = false;
    bool modal = false;
    QTimer::singleShot(0, box, [&] {
        sawIt = box->isVisible();
        modal = QApplication::activeModalWidget() == box;
        QTest::mouseClick(box->okButton(), Qt::LeftButton);
    });
    action(form.get(), "N6")->trigger();
    EXPECT_TRUE(sawIt);
    EXPECT_TRUE(modal);
    EXPECT_FALSE(box->isVisible());
}
