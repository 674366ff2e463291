// The main menu: its tree, stay on top, exit, the about box, the start and advertising
// pages and the home page; its keyboard access; and what start-up leaves behind.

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
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tyz;
using testing_support::UrlRecorder;

namespace {

// Finds a QAction anywhere under the form. If it is absent, it records a failure without stopping
// the test and returns null.
QAction* action(TForm5* form, const char* name)
{
    auto* a = form->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(a, nullptr) << name;
    return a;
}

// The status line's first panel, which shows menu hints and the current calculation's text.
StatusPanel* panel0(TForm5* form) { return form->statusLine()->panel(0); }

void waitForSwitch(TForm5* form)
{
    // Waits up to 5 seconds for an animated page switch to end. A failed wait ends only this
    // helper, not the calling test.
    ASSERT_TRUE(QTest::qWaitFor([form] { return !form->pageFrame()->isSwitching(); }, 5000));
}

// The menu titles that the bar draws highlighted, by their menus' names.
QStringList drawnHighlighted(QMenuBar* bar)
{
    const QImage image = bar->grab().toImage();
    // Only pixels whose colour equals the palette's Highlight colour exactly are counted as
    // marked.
    const QRgb highlight = bar->palette().color(QPalette::Highlight).rgb();
    QStringList titles;
    for (QAction* title : bar->actions()) {
        const QRect place = bar->actionGeometry(title);
        int marked = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                marked += image.pixel(x, y) == highlight;
        // A title counts as highlighted when more than a third of its pixels are marked. For a 40
        // by 20 title, 800 / 3 is 266 in integer division, so 267 marked pixels are needed.
        if (marked > place.width() * place.height() / 3)
            titles.append(title->menu()->objectName());
    }
    return titles;
}


}  // namespace

// One drop-down menu's object name and its items in order.
struct MenuCase {
    const char* menu;
    // The separator N3 has an empty caption and an empty hint.
    std::vector<std::tuple<const char*, const char*, const char*>> items;  // name, caption, hint
};

TEST(MainMenu, TreeCaptionsAndHints)
{
    // The order here must be the order of each menu's actions.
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
        // The count is checked before indexing, so a missing item stops the test instead of
        // reading past the end.
        ASSERT_EQ(items.size(), int(menus[m].items.size()));
        for (int i = 0; i < items.size(); ++i) {
            const auto& [name, caption, hint] = menus[m].items[i];
            EXPECT_EQ(items[i]->objectName(), QString::fromLatin1(name));
            // Only N3 is a separator.
            EXPECT_EQ(items[i]->isSeparator(), QByteArray(name) == "N3") << name;
            EXPECT_EQ(items[i]->text(), QString::fromUtf8(caption)) << name;
            EXPECT_EQ(items[i]->statusTip(), QString::fromUtf8(hint)) << name;
            // No item has a keyboard shortcut.
            EXPECT_TRUE(items[i]->shortcut().isEmpty()) << name;
        }
    }
}

TEST(MainMenu, DropDownMenusUseTheWindowsFont)
{
    auto form = testing_support::makeMainWindow();
    const QFont windowFont = form->font();
    ASSERT_EQ(windowFont.family(), QStringLiteral("Tahoma"));
    // Font equality compares the requested attributes. The pixelSize check through QFontInfo
    // compares the size that was actually matched.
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
    // Setting the active action is enough to put its status tip into panel 0.
    menu->setActiveAction(action(form.get(), "N16"));
    EXPECT_EQ(panel0(form.get())->text(), QStringLiteral("Выход из программы..."));
    // Onto the separator line.
    const QPoint separator = menu->actionGeometry(action(form.get(), "N3")).center();
    // A hand-built move sent straight to the menu, so no real pointer is needed.
    QMouseEvent move(QEvent::MouseMove, QPointF(separator), QPointF(menu->mapToGlobal(separator)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(menu, &move);
    // The separator has no hint, so the panel empties.
    EXPECT_EQ(panel0(form.get())->text(), QString());
    // Onto the greyed "Снять приоритет": its hint shows too.
    ASSERT_FALSE(action(form.get(), "N7")->isEnabled());
    const QPoint greyed = menu->actionGeometry(action(form.get(), "N7")).center();
    QMouseEvent overGreyed(QEvent::MouseMove, QPointF(greyed), QPointF(menu->mapToGlobal(greyed)), Qt::NoButton,
                           Qt::NoButton, Qt::NoModifier);
    // A disabled item still puts its hint in the panel.
    QApplication::sendEvent(menu, &overGreyed);
    EXPECT_EQ(panel0(form.get())->text(), QStringLiteral("Снятие установки приоритета перед другими окнами..."));
    menu->setActiveAction(action(form.get(), "N5"));
    menu->hide();
    // Hiding the menu clears the panel, even after N5 was made active.
    EXPECT_EQ(panel0(form.get())->text(), QString());
}

TEST(MainMenu, StartUpState)
{
    auto form = testing_support::makeMainWindow();
    // On start-up the window is not on top: N5 is offered and N7 is greyed.
    EXPECT_TRUE(action(form.get(), "N5")->isEnabled());
    EXPECT_FALSE(action(form.get(), "N7")->isEnabled());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(form->banner()->animate());
    EXPECT_EQ(form->banner()->objectName(), QStringLiteral("RxGIFAnimator1"));
    ASSERT_NE(form->aboutBox(), nullptr);
    EXPECT_FALSE(form->aboutBox()->isVisible());
    // The client area is 592 by 457.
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
    // A page switch and typed text give state that toggling the on-top flag must keep. Qt hides a
    // widget whose window flags change, so visibility, place and size are checked too.
    edit->setText(QStringLiteral("42"));
    const QPoint place = form->pos();
    const QSize size = form->size();

    QAction* n5 = action(form.get(), "N5");
    QAction* n7 = action(form.get(), "N7");
    // N5 sets the on-top flag and swaps which of N5 and N7 is enabled.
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

    // N7 clears the flag and swaps the two back.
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
    // N16 hides the window and stops the banner's animation.
    action(form.get(), "N16")->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->banner()->animate());
}

TEST(MainMenu, StartAndAdvertisingPagesLeaveTheStatusTextAlone)
{
    auto form = testing_support::makeMainWindow();
    AnimationFrame* frame = form->pageFrame();
    WriteStatusPanelText(panel0(form.get()), QStringLiteral("Текущий расчет: Шары"));

    // N9 while the start page shows starts no switch.
    action(form.get(), "N9")->trigger();  // the start page is shown already: nothing happens
    EXPECT_FALSE(frame->isSwitching());

    action(form.get(), "N8")->trigger();
    // incomingPage is set as soon as the action fires, before the animation ends.
    EXPECT_EQ(frame->incomingPage(), frame->page(QStringLiteral("abcPage41")));
    waitForSwitch(form.get());
    EXPECT_EQ(frame->activePage()->objectName(), QStringLiteral("abcPage41"));

    action(form.get(), "N9")->trigger();
    EXPECT_EQ(frame->incomingPage(), frame->page(QStringLiteral("abcPage10")));
    waitForSwitch(form.get());
    EXPECT_EQ(frame->activePage()->objectName(), QStringLiteral("abcPage10"));
    // The status text set above survives both switches.
    EXPECT_EQ(panel0(form.get())->text(), QStringLiteral("Текущий расчет: Шары"));
}

TEST(MainMenu, HomePageCommandOpensTheHomePageWithoutChangingThePage)
{
    // Made before the form, so it catches every URL the form opens while it lives.
    UrlRecorder urls;
    auto form = testing_support::makeMainWindow();
    form->ShowPage(QStringLiteral("abcPage6"));
    waitForSwitch(form.get());
    action(form.get(), "Norvane1")->trigger();
    ASSERT_EQ(urls.urls.size(), 1);
    EXPECT_EQ(urls.urls[0], QUrl(QString::fromUtf8(kHomePageUrl)));
    // The home page address is http with the path /~tyazhemer.
    EXPECT_EQ(urls.urls[0].scheme(), QStringLiteral("http"));
    EXPECT_EQ(urls.urls[0].path(), QStringLiteral("/~tyazhemer"));
    // Opening the home page starts no page switch.
    EXPECT_FALSE(form->pageFrame()->isSwitching());
    EXPECT_EQ(form->pageFrame()->activePage()->objectName(), QStringLiteral("abcPage6"));
}

TEST(MainMenu, AboutCommandShowsTheBoxModallyUntilOk)
{
    auto form = testing_support::makeMainWindow();
    TAboutBox* box = form->aboutBox();
    bool sawIt = false;
    bool modal = false;
    // The timer runs inside the modal loop that N6 starts. There the box must be visible and be
    // the active modal widget, and the OK click ends the loop.
    QTimer::singleShot(0, box, [&] {
        sawIt = box->isVisible();
        modal = QApplication::activeModalWidget() == box;
        QTest::mouseClick(box->okButton(), Qt::LeftButton);
    });
    action(form.get(), "N6")->trigger();
    EXPECT_TRUE(sawIt);
    EXPECT_TRUE(modal);
    // trigger returns only after the box has closed.
    EXPECT_FALSE(box->isVisible());
}

// The menu bar's keyboard: what it shows after each real key press or click.
enum class MenuInput { Alt, F10, Left, Right, Return, Down, Escape, ClickElsewhere, ClickFirstTitle };

// One real input and what the bar must show after it.
struct MenuStep {
    MenuInput input;
    const char* highlighted;  // the menu whose title is drawn highlighted, "" for none
    const char* open;         // the menu shown open, "" for none
};

// A named sequence of steps, run on a fresh window.
struct MenuKeysCase {
    const char* what;
    std::vector<MenuStep> steps;
};

TEST(MainMenu, TheKeyboardHighlightsTheTitleItWorks)
{
    using enum MenuInput;
    // "" means no title highlighted or no menu open. Escape with a menu open closes only the menu
    // and keeps its title highlighted. A second Escape, Alt, a second F10 or a click elsewhere
    // leaves the bar.
    const MenuKeysCase cases[] = {
        {"Alt, the arrows, Return, Escape twice",
         {{Alt, "N15", ""},
          {Right, "N2", ""},
          {Left, "N15", ""},
          {Return, "N15", "N15"},
          {Escape, "N15", ""},
          {Down, "N15", "N15"},
          {Right, "N2", "N2"},
          {Escape, "N2", ""},
          {Escape, "", ""}}},
        {"F10 as Alt, then Alt leaves", {{F10, "N15", ""}, {Right, "N2", ""}, {Alt, "", ""}}},
        {"Alt twice", {{Alt, "N15", ""}, {Alt, "", ""}}},
        {"F10 twice", {{F10, "N15", ""}, {F10, "", ""}}},
        {"a click elsewhere leaves", {{F10, "N15", ""}, {ClickElsewhere, "", ""}}},
        {"a click elsewhere after a menu was closed",
         {{Alt, "N15", ""}, {Down, "N15", "N15"}, {Escape, "N15", ""}, {ClickElsewhere, "", ""}}},
        {"a click elsewhere while a menu is open", {{F10, "N15", ""}, {Return, "N15", "N15"}, {ClickElsewhere, "", ""}}},
        {"a menu opened by the mouse", {{ClickFirstTitle, "N15", "N15"}, {Escape, "N15", ""}, {Escape, "", ""}}},
    };
    for (const MenuKeysCase& c : cases) {
        // Each case gets a new main window, so no bar state carries over from the case before.
        auto form = testing_support::makeMainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        testing_support::PageDriver page(form.get(), "abcPage4");
        auto* edit = page.page()->findChild<Edit*>();
        ASSERT_NE(edit, nullptr);
        // The focus is put in an edit, so that leaving the bar can be checked to give it back.
        QTest::mouseClick(edit, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), edit) << c.what;
        QMenuBar* bar = form->menuBar();
        // Input goes to the QWindow, so it passes through Qt's own menu-bar key handling as real
        // presses do.
        QWindow* window = form->windowHandle();
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const MenuStep& step = c.steps[i];
            switch (step.input) {
            case Alt:
                // Alt is pressed and released with no other key between, which is what marks the
                // first title.
                QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
                QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
                break;
            case F10: QTest::keyClick(window, Qt::Key_F10); break;
            case Left: QTest::keyClick(window, Qt::Key_Left); break;
            case Right: QTest::keyClick(window, Qt::Key_Right); break;
            case Return: QTest::keyClick(window, Qt::Key_Return); break;
            case Down: QTest::keyClick(window, Qt::Key_Down); break;
            case Escape: QTest::keyClick(window, Qt::Key_Escape); break;
            case ClickElsewhere: {
                QWidget* status = form->statusLine();
                // Clicks the centre of the status line, mapped into the form's coordinates.
                QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                                  status->mapTo(form.get(), status->rect().center()));
                break;
            }
            case ClickFirstTitle:
                QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                                  bar->mapTo(form.get(), bar->actionGeometry(bar->actions().first()).center()));
                break;
            }
            // Lets the bar repaint and any popup show before the bar is grabbed.
            QApplication::processEvents();
            const std::string where = std::string(c.what) + ", step " + std::to_string(i + 1);
            const QString highlighted = QString::fromLatin1(step.highlighted);
            EXPECT_EQ(drawnHighlighted(bar), highlighted.isEmpty() ? QStringList() : QStringList{highlighted}) << where;
            // The open menu is the active popup, and its object name is N15 or N2.
            QWidget* popup = QApplication::activePopupWidget();
            EXPECT_EQ(popup ? popup->objectName() : QString(), QString::fromLatin1(step.open)) << where;
            // Out of the menu bar, the keyboard is back where it was.
            if (highlighted.isEmpty())
                EXPECT_EQ(QApplication::focusWidget(), edit) << where;
        }
    }
}
