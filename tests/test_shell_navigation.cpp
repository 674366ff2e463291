// The navigator: its tabs, groups and items letter for letter, item clicks, the sliding
// page switch, and moving items by dragging them.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/Controls.h"
#include "platform/StatusBar.h"
#include "platform/WrappedText.h"
#include "shell/AnimationFrame.h"
#include "shell/ButtonBar.h"
#include "shell/NavigatorLayout.h"
#include "shell/PageCatalogues.h"
#include "shell/TyzMainFrm.h"

#include <QApplication>
#include <cmath>
#include <QPainter>
#include <QImage>
#include <QFontMetricsF>
#include <QFontInfo>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTextLayout>

using namespace tyz;

namespace {

// Panel 0 of the status line holds the text that item clicks are expected to empty, so the tests
// write into it first and then check that it was cleared.
StatusPanel* panel0(TForm5* form) { return form->statusLine()->panel(0); }

// Looks a list up by its object name, for example number 10 gives "abcButtonList10". A missing
// list records a failure and returns null, because gtest's ASSERT macros only work in functions
// that return void.
ButtonList* list(TForm5* form, int number)
{
    auto* l = form->findChild<ButtonList*>(QStringLiteral("abcButtonList%1").arg(number));
    EXPECT_NE(l, nullptr) << number;
    return l;
}

ButtonBar* barOf(ButtonList* l)
{
    // The bar is taken to be the list's direct parent; qobject_cast yields null if the parent is
    // not a ButtonBar.
    return qobject_cast<ButtonBar*>(l->parentWidget());
}

// Makes the list's group open and its tab current, without animation.
void reveal(TForm5* form, ButtonList* l)
{
    // Selects the tab whose page contains the bar, so the list can be on screen before its group
    // is opened; otherwise clicks would land on a hidden widget.
    ButtonBar* bar = barOf(l);
    QTabWidget* tabs = form->navigator();
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(bar))
            tabs->setCurrentIndex(i);
    // Passing false skips the opening animation; processEvents then lets the new layout settle, so
    // itemRect coordinates match what a click will hit.
    bar->setOpenGroup(bar->groupOf(l), false);
    QCoreApplication::processEvents();
}

void clickItem(ButtonList* l, int index)
{
    // The click goes to the centre of the item's rectangle in the list's own coordinates, so it
    // lands inside that item whatever its height.
    QTest::mouseClick(l, Qt::LeftButton, Qt::NoModifier, l->itemRect(index).center());
}

void waitForSwitch(TForm5* form)
{
    // Polls until the page frame reports no running switch, for at most 5000 ms. The ASSERT only
    // leaves this helper, so the calling test carries on after a timeout but keeps the failure.
    ASSERT_TRUE(QTest::qWaitFor([form] { return !form->pageFrame()->isSwitching(); }, 5000));
}

QString shownPage(TForm5* form)
{
    QWidget* active = form->pageFrame()->activePage();
    // An empty string stands for "no active page", which keeps the comparisons in the tests
    // simple.
    return active ? active->objectName() : QString();
}

}  // namespace

// ---------------------------------------------------------------- layout

struct ListCase {
    int list;
    std::vector<std::pair<const char*, int>> items;  // caption, page number
};

TEST(Navigator, EveryItemCaptionAndLinkAsLaidOut)
{
    // Each row gives a list number and, in order, its captions and the number of the page each
    // item links to; the rows need not follow the list numbers.
    const ListCase cases[] = {
        {1, {{"Двутавры стальные горячекатанные", 4},
             {"Двутавры стальные горячекатанные с паралельными гранями полок", 5},
             {"Двутавры дополнительной серии (Д)", 1},
             {"Балки двутавровые стальные специальные", 2},
             {"СТО АСЧМ 20-93", 3}}},
        {2, {{"Ромбочное рифление", 9}, {"Чечевичное рифление", 29}}},
        {4, {{"Железнодорожный", 32}, {"Крановые", 33}}},
        {5, {{"Водогазопроводные", 34}, {"Стальные бесшовные", 35}, {"Электросварные со спиральным швом", 36},
             {"Электросварные прямошовные", 37}, {"Чугунные", 38}}},
        {6, {{"Равнополочные", 18}, {"Неравнополочные", 22}, {"Гнутый равнополочный", 23}}},
        {7, {{"С уклоном внутренних граней полок", 13}, {"С паралельными гранями полок", 15},
             {"Специальные для автомобилестроения", 16}, {"Специальные для вогоностроения", 17}}},
        {8, {{"Арматура", 11}}},
        {10, {{"Шары", 6}}},
        {14, {{"Гвозди строительные", 28}}},
        {15, {{"Жесть в листах", 27}}},
        {11, {{"Трубы стальные квадратные", 42}}},
        {23, {{"Гайка стальная с крупным шагом резьбы", 49}}},
        {17, {{"Круг (ГОСТ 2590-88)", 24}}},
        {13, {{"Круглый", 31}, {"Квадратный", 30}}},
        {3, {{"Квадрат обыкновенный", 25}, {"Квадрат калиброванный", 26}}},
        {12, {{"Полоса", 8}}},
        {9, {{"Лента стальная горячекатанная ", 39}}},
        {18, {{"Шестигранник", 7}}},
        {16, {{"Круг медный", 45}, {"Круг латунный", 46}}},
        {19, {{"Проволока латунная", 40}, {"Проволока константановая", 47},
              {"Проволока из сплавов (в ассортименте)", 48}, {"Проволока из оловянно- цинковой бронзы", 52},
              {"Проволока из кремнемарганцевой бронзы", 53}, {"Проволока из берилливой бронзы", 54},
              {"Термоэлектродная проволока из меди и сплава копель", 55}, {"Проволока нейзильберовая", 56}}},
        {20, {{"Квадрат латунный", 43}}},
        {21, {{"Листы и полосы медные", 44}}},
        {24, {{"Гайка из латуни с крупным шагом резьбы", 50}}},
        {22, {{"Алюминиевый силовой кабель", 58}, {"Медный силовой кабель", 57}}},
    };
    auto form = testing_support::makeMainWindow();
    QSet<QString> linked;
    for (const ListCase& c : cases) {
        ButtonList* l = list(form.get(), c.list);
        ASSERT_NE(l, nullptr);
        // The count is asserted before the items are indexed, so a short list fails here instead
        // of reading past its end.
        ASSERT_EQ(l->count(), int(c.items.size())) << c.list;
        for (int i = 0; i < l->count(); ++i) {
            EXPECT_EQ(l->item(i).caption, QString::fromUtf8(c.items[i].first)) << c.list << "/" << i;
            const QString page = QStringLiteral("abcPage%1").arg(c.items[i].second);
            EXPECT_EQ(l->item(i).link, page);
            // Each link must name a page that the frame actually holds, not only a string that
            // looks right.
            EXPECT_NE(form->pageFrame()->page(page), nullptr) << page.toStdString();
            linked.insert(page);
        }
    }
    // Every catalogue page is reached by exactly one item; start and advertising pages by none.
    EXPECT_EQ(linked.size(), 50);
    EXPECT_FALSE(linked.contains(QStringLiteral("abcPage10")));
    EXPECT_FALSE(linked.contains(QStringLiteral("abcPage41")));
    // 50 linked pages plus the start page (abcPage10) and the advertising page (abcPage41) give
    // the 52 pages of the frame.
    EXPECT_EQ(form->pageFrame()->pages().size(), 52);
}

// The navigator's layout and the catalogues are written apart: a page added to one only
// would be unreachable, or an item would show nothing.
TEST(Navigator, EveryItemNamesACataloguePageAndEveryCataloguePageHasOneItem)
{
    QTabWidget tabs;
    // Builds the navigator into a free-standing tab widget, with no main window, so only the
    // layout's own data is compared with the catalogues.
    buildNavigator(&tabs, {});
    QMap<QString, int> items;  // page name: items naming it
    for (ButtonList* l : tabs.findChildren<ButtonList*>())
        for (const ButtonListItem& item : l->items())
            ++items[item.link];
    ASSERT_FALSE(items.isEmpty());

    QSet<QString> catalogued;
    for (const auto& catalogue : pageCatalogues())
        for (const PageEntry& entry : catalogue)
            catalogued.insert(QString::fromUtf8(entry.name()));
    // Checks in one direction: every catalogued page has exactly one item; value() gives 0 for a
    // page no item names.
    for (const QString& page : catalogued)
        EXPECT_EQ(items.value(page), 1) << "items that show the catalogue page " << page.toStdString();
    // Checks in the other direction: every link names a page that some catalogue defines.
    for (const QString& page : items.keys())
        EXPECT_TRUE(catalogued.contains(page)) << "an item names " << page.toStdString() << ", which no catalogue has";
}

// One bar per tab: its object name, tab caption, group captions in order, the index of the group
// open at start and that group button's object name.
struct BarCase {
    const char* bar;
    const char* tab;
    std::vector<const char*> groups;
    int open;
    const char* openButton;
};

TEST(Navigator, TabsGroupsAndOpenGroupsAtStart)
{
    // At start the first bar has its last group (index 11) open, and every other bar has its first
    // group open.
    const BarCase cases[] = {
        {"abcButtonBar1", "Металлоизделия",
         {"Балка", "Лист", "Рельсы", "Труба", "Уголок", "Швеллер", "Арматура", "Шары", "Гвозди", "Жесть",
          "Профильные трубы", "Гайка"},
         11, "abcButtonPage23"},
        {"abcButtonBar2", "Металлопрокат", {"Круг", "Пруток", "Квадрат", "Полоса", "Лента стальная", "Шестигранник"}, 0,
         "abcButtonPage17"},
        {"abcButtonBar3", "Цветной металлопрокат", {"Круг", "Проволока", "Квадрат", "Полоса", "Гайка"}, 0,
         "abcButtonPage16"},
        {"abcButtonBar4", "Силовые кабели", {"Силовые кабели"}, 0, "abcButtonPage22"},
    };
    auto form = testing_support::makeMainWindow();
    QTabWidget* tabs = form->navigator();
    EXPECT_EQ(tabs->objectName(), QStringLiteral("PageControl1"));
    EXPECT_EQ(tabs->tabPosition(), QTabWidget::West);
    EXPECT_EQ(tabs->currentIndex(), 0);
    ASSERT_EQ(tabs->count(), 4);
    for (int t = 0; t < 4; ++t) {
        const BarCase& c = cases[t];
        EXPECT_EQ(tabs->tabText(t), QString::fromUtf8(c.tab));
        EXPECT_EQ(tabs->widget(t)->objectName(), QStringLiteral("TabSheet%1").arg(t + 1));
        auto* bar = tabs->widget(t)->findChild<ButtonBar*>(QString::fromLatin1(c.bar));
        ASSERT_NE(bar, nullptr) << c.bar;
        ASSERT_EQ(bar->groupCount(), int(c.groups.size()));
        for (int g = 0; g < bar->groupCount(); ++g)
            EXPECT_EQ(bar->groupButton(g)->text(), QString::fromUtf8(c.groups[g]));
        EXPECT_EQ(bar->openGroup(), c.open);
        EXPECT_EQ(bar->groupButton(c.open)->objectName(), QString::fromLatin1(c.openButton));
    }
    // The start page is shown before any click.
    EXPECT_EQ(shownPage(form.get()), QStringLiteral("abcPage10"));
}

TEST(Navigator, ClickingAGroupButtonOpensThatGroupOnly)
{
    auto form = testing_support::makeMainWindow();
    auto* bar = form->findChild<ButtonBar*>(QStringLiteral("abcButtonBar1"));
    // A real mouse click on group 0 opens it at once but animates the change, so isAnimating is
    // true right after the click.
    QTest::mouseClick(bar->groupButton(0), Qt::LeftButton);
    EXPECT_EQ(bar->openGroup(), 0);
    EXPECT_TRUE(bar->isAnimating());
    ASSERT_TRUE(QTest::qWaitFor([bar] { return !bar->isAnimating(); }, 5000));
    // After the animation only the opened group's list is visible; every other list is hidden.
    for (int g = 0; g < bar->groupCount(); ++g)
        EXPECT_EQ(bar->groupList(g)->isVisible(), g == 0) << g;
    // The open list fills the room between its button and the next one.
    EXPECT_EQ(bar->groupList(0)->geometry().top(), bar->groupButton(0)->geometry().bottom() + 1);
    // A QRect's bottom() is top + height - 1, hence the +1: the list begins on the row just below
    // its button and ends on the row just above the next button.
    EXPECT_EQ(bar->groupList(0)->geometry().bottom() + 1, bar->groupButton(1)->geometry().top());
}

// ---------------------------------------------------------------- item clicks and switching

TEST(Navigator, ItemClickSlidesItsPageInAndEmptiesTheStatusText)
{
    auto form = testing_support::makeMainWindow();
    ButtonList* balls = list(form.get(), 10);
    reveal(form.get(), balls);
    // The status text is set first so that emptying it by the click can be seen.
    WriteStatusPanelText(panel0(form.get()), QStringLiteral("Текущий расчет: что-то"));

    clickItem(balls, 0);
    AnimationFrame* frame = form->pageFrame();
    QWidget* page = frame->page(QStringLiteral("abcPage6"));
    EXPECT_TRUE(frame->isSwitching());
    EXPECT_EQ(frame->incomingPage(), page);
    // The status text is emptied at the moment of the click, not at the end of the switch.
    EXPECT_EQ(panel0(form.get())->text(), QString());
    // The new page starts a page height above its place and has made its first fifth.
    EXPECT_EQ(page->y(), -frame->height() + frame->height() / 5);
    EXPECT_TRUE(page->isVisible());
    // During the switch the outgoing start page is already hidden while the incoming one is
    // visible.
    EXPECT_FALSE(frame->page(QStringLiteral("abcPage10"))->isVisible());

    waitForSwitch(form.get());
    EXPECT_EQ(shownPage(form.get()), QStringLiteral("abcPage6"));
    // Once the switch ends, the page fills the whole frame.
    EXPECT_EQ(page->geometry(), frame->rect());
}

TEST(Navigator, ClickOnTheShownPagesItemOnlyEmptiesTheStatusText)
{
    auto form = testing_support::makeMainWindow();
    // Shows abcPage6 first so that the click below names the page already on screen.
    form->ShowPage(QStringLiteral("abcPage6"));
    waitForSwitch(form.get());
    ButtonList* balls = list(form.get(), 10);
    reveal(form.get(), balls);
    WriteStatusPanelText(panel0(form.get()), QStringLiteral("Текущий расчет: Шары"));

    clickItem(balls, 0);
    EXPECT_FALSE(form->pageFrame()->isSwitching());
    EXPECT_EQ(shownPage(form.get()), QStringLiteral("abcPage6"));
    EXPECT_EQ(panel0(form.get())->text(), QString());
}

TEST(Navigator, AnItemWithoutAPageOnlyEmptiesTheStatusText)
{
    auto form = testing_support::makeMainWindow();
    ButtonList* rebar = list(form.get(), 8);
    reveal(form.get(), rebar);
    // Two items are added after the existing item 0: one with an empty link and one whose link
    // names a list, not a page; the loop clicks items 1 and 2 for that reason.
    rebar->addItem(QStringLiteral("Без ссылки"), QString());
    rebar->addItem(QStringLiteral("Чужая ссылка"), QStringLiteral("abcButtonList1"));
    for (int index : {1, 2}) {
        // The text is written again on each pass so that each click's emptying is checked on its
        // own.
        WriteStatusPanelText(panel0(form.get()), QStringLiteral("x"));
        clickItem(rebar, index);
        EXPECT_FALSE(form->pageFrame()->isSwitching()) << index;
        EXPECT_EQ(shownPage(form.get()), QStringLiteral("abcPage10")) << index;
        EXPECT_EQ(panel0(form.get())->text(), QString()) << index;
    }
}

TEST(Navigator, SecondSwitchDuringARunningSwitchIsIgnored)
{
    auto form = testing_support::makeMainWindow();
    ButtonList* beams = list(form.get(), 1);
    reveal(form.get(), beams);
    clickItem(beams, 0);  // abcPage4
    WriteStatusPanelText(panel0(form.get()), QStringLiteral("x"));
    clickItem(beams, 1);  // abcPage5: ignored, but the status text is emptied
    EXPECT_EQ(panel0(form.get())->text(), QString());
    // Called while the first switch is still running.
    form->ShowPage(QStringLiteral("abcPage41"));  // the menu's way: ignored as well
    // The frame still brings in the first clicked page; neither later request replaced it.
    EXPECT_EQ(form->pageFrame()->incomingPage(), form->pageFrame()->page(QStringLiteral("abcPage4")));
    waitForSwitch(form.get());
    EXPECT_EQ(shownPage(form.get()), QStringLiteral("abcPage4"));
    EXPECT_FALSE(form->pageFrame()->page(QStringLiteral("abcPage5"))->isVisible());
}

TEST(Navigator, PagesKeepTheirContentsAcrossSwitches)
{
    auto form = testing_support::makeMainWindow();
    QWidget* beamPage = form->pageFrame()->page(QStringLiteral("abcPage4"));
    // ShowPage also takes the page widget itself, not only its name.
    form->ShowPage(beamPage);
    waitForSwitch(form.get());
    const QList<Edit*> edits = beamPage->findChildren<Edit*>();
    ASSERT_FALSE(edits.isEmpty());
    Edit* edit = edits.front();
    // The value uses a decimal comma; the test only needs the edit to keep whatever text it ended
    // up with.
    testing_support::setEditText(edit, QStringLiteral("12,5"));
    const QString typed = edit->text();
    auto* size = beamPage->findChild<ComboBox*>();
    ASSERT_NE(size, nullptr);
    // More than two entries are needed so that index 2 exists and differs from the first entries.
    ASSERT_GT(size->count(), 2);
    testing_support::pickItem(size, 2);
    const QString sizeText = size->text();

    // Switching away and back checks that pages are hidden and shown again, not rebuilt, since the
    // same widget pointers still hold the typed values.
    form->ShowPage(QStringLiteral("abcPage23"));
    waitForSwitch(form.get());
    form->ShowPage(beamPage);
    waitForSwitch(form.get());
    EXPECT_EQ(edit->text(), typed);
    EXPECT_EQ(size->text(), sizeText);
    EXPECT_EQ(size->selectedIndex(), 2);
}

TEST(Navigator, FocusFollowsTheSwitchIntoTheNewPage)
{
    auto form = testing_support::makeMainWindow();
    AnimationFrame* frame = form->pageFrame();
    QWidget* from = frame->page(QStringLiteral("abcPage4"));
    QWidget* to = frame->page(QStringLiteral("abcPage23"));
    form->ShowPage(from);
    waitForSwitch(form.get());
    // The window must be active for setFocus to move the application's focus widget.
    form->activateWindow();
    QWidget* first = firstTabStop(from);
    ASSERT_NE(first, nullptr);
    first->setFocus();
    ASSERT_TRUE(from->isAncestorOf(QApplication::focusWidget()));

    form->ShowPage(to);
    // Focus leaves the old page as soon as the switch starts, before it has finished.
    EXPECT_FALSE(from->isAncestorOf(QApplication::focusWidget()));
    waitForSwitch(form.get());
    QWidget* expected = firstTabStop(to);
    ASSERT_NE(expected, nullptr);
    QWidget* focus = QApplication::focusWidget();
    // Focus may land on the first tab stop itself, on a child of it, or on its focus proxy; each
    // counts as focus in the new page.
    EXPECT_TRUE(focus == expected || expected->isAncestorOf(focus) || focus == expected->focusProxy());
}

TEST(Navigator, FocusOutsideThePageStaysWhereItIs)
{
    auto form = testing_support::makeMainWindow();
    auto* bar = form->findChild<ButtonBar*>(QStringLiteral("abcButtonBar1"));
    // Focus is put on a group button, which lies outside every page.
    bar->groupButton(0)->setFocus();
    form->ShowPage(QStringLiteral("abcPage4"));
    waitForSwitch(form.get());
    EXPECT_EQ(QApplication::focusWidget(), bar->groupButton(0));
}

TEST(Navigator, ClosingTheWindowDuringASwitchIsSafe)
{
    auto form = testing_support::makeMainWindow();
    // The QPointer becomes null when the frame is destroyed along with the form, which lets the
    // test check its destruction.
    QPointer<AnimationFrame> frame = form->pageFrame();
    form->ShowPage(QStringLiteral("abcPage4"));
    ASSERT_TRUE(frame->isSwitching());
    form->close();
    form.reset();
    EXPECT_TRUE(frame.isNull());
    // Waits past the animation time, so a timer that outlived the frame would fire on freed
    // objects during this wait.
    QTest::qWait(AnimationFrame::kAnimationTimeMs + 100);  // the switch's timer must be gone with it
}

// ---------------------------------------------------------------- click rules

struct ClickRuleCase {
    // One row per list: whether it keeps its selection mark, and the page its item 0 links to.
    int list;
    bool keepSelected;
    const char* page;  // of item 0
};

TEST(Navigator, KeepSelectedDecidesWhereTheReleaseMustBe)
{
    const ClickRuleCase cases[] = {
        {1, true, "abcPage4"},
        {2, false, "abcPage9"},
        {13, true, "abcPage31"},
        {4, false, "abcPage32"},
    };
    // A fresh window for each row keeps the earlier rows' clicks and switches from affecting the
    // next.
    for (const ClickRuleCase& c : cases) {
        auto form = testing_support::makeMainWindow();
        ButtonList* l = list(form.get(), c.list);
        reveal(form.get(), l);
        // Down at the bottom of item 0, up at the top of item 1: not far enough for a drag.
        const QPoint down(20, l->itemRect(0).bottom() - 1);
        const QPoint up(20, l->itemRect(1).top() + 1);
        QTest::mousePress(l, Qt::LeftButton, Qt::NoModifier, down);
        EXPECT_EQ(l->selectedIndex(), 0);
        QTest::mouseRelease(l, Qt::LeftButton, Qt::NoModifier, up);
        // In a keep-selected list a release over another item is not a click; in the other lists
        // the release clicks the pressed item 0 wherever it happens.
        if (c.keepSelected) {
            EXPECT_FALSE(form->pageFrame()->isSwitching()) << c.list;
            EXPECT_EQ(l->selectedIndex(), 0) << c.list;  // the mark stays
        } else {
            EXPECT_EQ(form->pageFrame()->incomingPage(), form->pageFrame()->page(QString::fromLatin1(c.page)))
                << c.list;
            EXPECT_EQ(l->selectedIndex(), -1) << c.list;  // the mark goes after the click
        }
        // Returns at once when no switch was started.
        waitForSwitch(form.get());
        // A click on the item itself counts either way.
        clickItem(l, 1);
        // A press and release on the same item switches to its page in both kinds of list.
        EXPECT_EQ(form->pageFrame()->incomingPage(), form->pageFrame()->page(l->item(1).link)) << c.list;
        // A keep-selected list marks the clicked item; the other kind drops its mark.
        EXPECT_EQ(l->selectedIndex(), c.keepSelected ? 1 : -1);
    }
}

TEST(Navigator, OnlyTheLeftButtonClicksAnItem)
{
    auto form = testing_support::makeMainWindow();
    ButtonList* l = list(form.get(), 10);
    reveal(form.get(), l);
    WriteStatusPanelText(panel0(form.get()), QStringLiteral("x"));
    // A right click must neither switch pages nor clear the status text.
    QTest::mouseClick(l, Qt::RightButton, Qt::NoModifier, l->itemRect(0).center());
    EXPECT_FALSE(form->pageFrame()->isSwitching());
    EXPECT_EQ(panel0(form.get())->text(), QStringLiteral("x"));
}

TEST(Navigator, HotItemFollowsTheMouse)
{
    auto form = testing_support::makeMainWindow();
    ButtonList* l = list(form.get(), 1);
    reveal(form.get(), l);
    // A move with no button held, sent straight to the list, so only hot tracking reacts to it,
    // not clicking or dragging.
    QMouseEvent move(QEvent::MouseMove, QPointF(l->itemRect(2).center()), QPointF(l->mapToGlobal(l->itemRect(2).center())),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(l, &move);
    EXPECT_EQ(l->hotIndex(), 2);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(l, &leave);
    // Leaving the list clears the hot item.
    EXPECT_EQ(l->hotIndex(), -1);
}

// ---------------------------------------------------------------- dragging

namespace {

// A drag with the mouse: down on the source item, out of the drag distance, then moves and
// the release wherever the bar (which holds the mouse while dragging) is told.
class Drag {
public:
    // Presses at the item's centre, then moves down by startDragDistance + 2 so the drag threshold
    // is clearly passed and the bar starts dragging.
    Drag(ButtonList* source, int index) : m_source(source), m_bar(barOf(source))
    {
        const QPoint start = source->itemRect(index).center();
        QTest::mousePress(source, Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(source, start + QPoint(0, QApplication::startDragDistance() + 2));
    }
    bool started() const { return m_bar->isDragging(); }
    void moveTo(QWidget* over, QPoint local)
    {
        // While dragging the bar holds the mouse, so points given in another widget's coordinates
        // are mapped through global coordinates into the bar's.
        QTest::mouseMove(m_bar, m_bar->mapFromGlobal(over->mapToGlobal(local)));
    }
    void dropOn(QWidget* over, QPoint local)
    {
        moveTo(over, local);
        // The release is mapped the same way; moving there first makes the bar update its drop
        // target before the drop.
        QTest::mouseRelease(m_bar, Qt::LeftButton, Qt::NoModifier, m_bar->mapFromGlobal(over->mapToGlobal(local)));
    }

private:
    ButtonList* m_source;
    ButtonBar* m_bar;
};

// The point in the gap before the item (or after the last one for count()).
QPoint gapPoint(ButtonList* l, int gap)
{
    // Two pixels below an item's top counts as the gap before that item, as the drop-mark checks
    // expect.
    if (gap < l->count())
        return QPoint(20, l->itemRect(gap).top() + 2);
    // The gap after the last item is taken 4 pixels below that item's bottom.
    return QPoint(20, l->itemRect(l->count() - 1).bottom() + 4);
}

}  // namespace

TEST(Navigator, DraggingOverAGroupButtonOpensItAndTheDropMovesTheItemThere)
{
    auto form = testing_support::makeMainWindow();
    ButtonList* balls = list(form.get(), 10);
    ButtonList* beams = list(form.get(), 1);
    reveal(form.get(), balls);
    ButtonBar* bar = barOf(balls);

    Drag drag(balls, 0);
    ASSERT_TRUE(drag.started());
    // This is the first bar's first group button; hovering it during a drag opens group 0, as the
    // next check shows.
    QWidget* beamButton = form->findChild<QWidget*>(QStringLiteral("abcButtonPage1"));
    drag.moveTo(beamButton, beamButton->rect().center());
    EXPECT_EQ(bar->openGroup(), 0);
    ASSERT_TRUE(QTest::qWaitFor([bar] { return !bar->isAnimating(); }, 5000));
    // The target list must be visible before the drop point is computed from its item rectangles.
    ASSERT_TRUE(beams->isVisible());
    drag.moveTo(beams, gapPoint(beams, 1));
    EXPECT_EQ(beams->dropMark(), 1);
    drag.dropOn(beams, gapPoint(beams, 1));

    EXPECT_FALSE(bar->isDragging());
    // The item is moved, not copied: the one-item source list is left empty and the five-item
    // target grows to six.
    EXPECT_EQ(balls->count(), 0);
    ASSERT_EQ(beams->count(), 6);
    EXPECT_EQ(beams->item(1).caption, QStringLiteral("Шары"));
    EXPECT_EQ(beams->item(0).caption, QStringLiteral("Двутавры стальные горячекатанные"));
    // The drop mark is cleared once the drop is over.
    EXPECT_EQ(beams->dropMark(), -1);

    // The moved item works as before.
    WriteStatusPanelText(panel0(form.get()), QStringLiteral("x"));
    // Clicking the moved item still switches to its old page and clears the status text, so its
    // link moved with it.
    clickItem(beams, 1);
    EXPECT_EQ(form->pageFrame()->incomingPage(), form->pageFrame()->page(QStringLiteral("abcPage6")));
    EXPECT_EQ(panel0(form.get())->text(), QString());
}

struct ReorderCase {
    int list;
    int from;
    int gap;
    // pagesAfter gives the link page numbers read from top to bottom once the drop is done.
    std::vector<int> pagesAfter;  // the links' page numbers in the new order
};

TEST(Navigator, DraggingWithinAListReordersIt)
{
    // Gap g lies before original item g. For example, moving item 1 (page 35) to gap 3 puts it
    // just before page 37, giving 34, 36, 35, 37, 38. Gaps 2 and 3 both border item 2, so dropping
    // it into either gap changes nothing.
    const ReorderCase cases[] = {
        {5, 0, 5, {35, 36, 37, 38, 34}},  // first to the end
        {5, 4, 0, {38, 34, 35, 36, 37}},  // last to the top
        {5, 1, 3, {34, 36, 35, 37, 38}},  // one down
        {5, 2, 2, {34, 35, 36, 37, 38}},  // dropped where it was
        {5, 2, 3, {34, 35, 36, 37, 38}},  // just after itself: the same place
    };
    for (const ReorderCase& c : cases) {
        auto form = testing_support::makeMainWindow();
        ButtonList* pipes = list(form.get(), 5);
        reveal(form.get(), pipes);
        Drag drag(pipes, c.from);
        ASSERT_TRUE(drag.started());
        drag.dropOn(pipes, gapPoint(pipes, c.gap));
        std::vector<int> pages;
        for (const ButtonListItem& item : pipes->items())
            pages.push_back(item.link.mid(7).toInt());
        EXPECT_EQ(pages, c.pagesAfter) << c.from << "->" << c.gap;
    }
}

TEST(Navigator, ThePowerCableListRefusesDrops)
{
    auto form = testing_support::makeMainWindow();
    ButtonList* cables = list(form.get(), 22);
    reveal(form.get(), cables);
    const QStringList before = cables->captions();
    Drag drag(cables, 0);
    ASSERT_TRUE(drag.started());
    drag.moveTo(cables, gapPoint(cables, 2));
    EXPECT_EQ(cables->dropMark(), -1);
    // Over this list the bar has no drop target and the list shows no drop mark, so the drop has
    // nowhere to go.
    EXPECT_EQ(barOf(cables)->dropTarget(), nullptr);
    drag.dropOn(cables, gapPoint(cables, 2));
    EXPECT_EQ(cables->captions(), before);
    // The drag still ends on release even though nothing was dropped.
    EXPECT_FALSE(barOf(cables)->isDragging());
}

TEST(Navigator, ADropOutsideAnyListChangesNothing)
{
    auto form = testing_support::makeMainWindow();
    ButtonList* beams = list(form.get(), 1);
    reveal(form.get(), beams);
    const QList<ButtonListItem> before = beams->items();
    Drag drag(beams, 0);
    ASSERT_TRUE(drag.started());
    QWidget* frame = form->pageFrame();
    // The page frame is not a list, so this drop has no target.
    drag.dropOn(frame, frame->rect().center());
    EXPECT_EQ(beams->items(), before);
    // The release ended a drag, so it must not also count as a click on the source item.
    EXPECT_FALSE(form->pageFrame()->isSwitching());  // a drag is never a click
}

TEST(Navigator, DraggingNearTheBottomEdgeScrollsTheList)
{
    auto form = testing_support::makeMainWindow();
    ButtonList* wires = list(form.get(), 19);
    reveal(form.get(), wires);
    // Twenty extra items without links make the list taller than its widget, so it has room to
    // scroll.
    for (int i = 0; i < 20; ++i)
        wires->addItem(QStringLiteral("Запас %1").arg(i), QString());
    ASSERT_GT(wires->maxScroll(), 0);
    Drag drag(wires, 0);
    ASSERT_TRUE(drag.started());
    // Three pixels above the list's bottom edge is close enough to start the automatic scrolling.
    drag.moveTo(wires, QPoint(20, wires->height() - 3));
    // Scrolling runs over time while the mouse stays put, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([wires] { return wires->scrollOffset() > 0; }, 5000));
    drag.dropOn(wires, QPoint(20, wires->height() / 2));
    EXPECT_FALSE(barOf(wires)->isDragging());
}

// The classic face's lists set a wrapped caption's lines at the font's height; the first
// list, in the window's face, keeps the painter's line spacing. Either way a caption is
// drawn where its item's place says, and the lists of the navigator say which they are.
TEST(Navigator, ClassicListsSetWrappedLinesAtTheFontsHeight)
{
    auto form = testing_support::makeMainWindow();
    // The first list does not have the flag; lists 2, 19 and 22 do.
    EXPECT_FALSE(list(form.get(), 1)->options() & ButtonList::FontHeightLines);
    for (int number : {2, 19, 22})
        EXPECT_TRUE(list(form.get(), number)->options() & ButtonList::FontHeightLines) << number;

    const QString shortCaption = QStringLiteral("Балка");
    const QString longCaption = QStringLiteral("Двутавры стальные горячекатанные с паралельными гранями полок");
    for (bool classic : {true, false}) {
        ButtonList l;
        // Borrows the font of a classic list (2) or of the first list (1), so the measurements use
        // fonts the navigator really uses.
        l.setFont(list(form.get(), classic ? 2 : 1)->font());
        l.setOptions(classic ? ButtonList::WordWrap | ButtonList::FontHeightLines : ButtonList::Options(ButtonList::WordWrap));
        l.resize(160, 400);
        l.addItem(shortCaption, QString());
        l.addItem(longCaption, QString());
        const QFontMetrics fm(l.font());
        // The caption's lines at the list's text width (its width less the side margins).
        QTextLayout layout(longCaption, l.font());
        layout.beginLayout();
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++lines)
            line.setLineWidth(160 - 2 * 6);
        layout.endLayout();
        ASSERT_GE(lines, 3);
        const int step = classic ? fm.height() : fm.lineSpacing();
        // The short caption takes one line, so the long item's extra height is its lines after the
        // first times the line step: the font's height in classic lists, its lineSpacing
        // otherwise.
        EXPECT_EQ(l.itemRect(1).height() - l.itemRect(0).height(), (lines - 1) * step) << classic;
        // A line break in a caption breaks its line; an empty caption is one line high.
        l.addItem(QStringLiteral("Балка\nЛист"), QString());
        l.addItem(QString(), QString());
        // "Балка\nЛист" takes two lines, so it is exactly one step taller than the one-line item.
        EXPECT_EQ(l.itemRect(2).height() - l.itemRect(0).height(), step) << classic;
        EXPECT_EQ(l.itemRect(3).height(), l.itemRect(0).height()) << classic;
    }
}

// Text set at the font's height comes out exactly as the painter draws wrapped text in a font
// whose leading is 0: the same height, the same pixels, whether the box fits the text, has room
// to spare or cuts it off, for line breaks, carriage returns and tabs, underlined or not, on
// screens of any pixel ratio.
TEST(Navigator, TextAtTheFontsHeightDrawsAsThePainterDoesWithoutLeading)
{
    QFont font;
    bool found = false;
    // Tries each family and pixel size in turn and keeps the first font that resolves to the
    // requested family and has zero leading; if none does, the test is skipped.
    for (const char* family : {"DejaVu Sans", "Liberation Sans", "Tahoma"}) {
        for (int pixels : {13, 11, 12, 14}) {
            font = QFont(QString::fromLatin1(family));
            font.setPixelSize(pixels);
            if (QFontInfo(font).family() == QString::fromLatin1(family) && QFontMetricsF(font).leading() == 0) {
                found = true;
                break;
            }
        }
        if (found)
            break;
    }
    if (!found)
        GTEST_SKIP() << "no font here has no leading";

    const QStringList captions = {
        QStringLiteral("Балка"),
        QStringLiteral("Двутавры стальные горячекатанные с паралельными гранями полок"),
        QStringLiteral("Уголок\nравнополочный"),
        QStringLiteral("Лист\r\nрифлёный"),
        QStringLiteral("Круг\tстальной калиброванный"),
        QStringLiteral("Оченьдлинноесловобезпробелов кг"),
        QString(),
    };
    int checked = 0;
    for (qreal ratio : {1.0, 1.25})
        for (bool underline : {false, true})
            for (const QString& caption : captions)
                for (int width : {20, 61, 148}) {
                    QFont f = font;
                    f.setUnderline(underline);
                    // A box 100000 pixels high never clips, so its bounding height is the full
                    // wrapped height that the rounded-up computed height must match.
                    const int fits = QFontMetrics(f).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, caption).height();
                    ASSERT_EQ(int(std::ceil(wrappedHeightAtFontHeight(f, width, caption))), fits)
                        << caption.toStdString() << " " << width;
                    // Fitting, with room to spare, and too low by part of a line, a line or more.
                    for (int extra : {0, 1, 2, 5, -1, -4, -12, -fits / 2}) {
                        // The height is held at least 1 so that a negative extra never gives an
                        // empty or negative box.
                        const QRect box(3, 4, width, std::max(1, fits + extra));
                        // The image is scaled by the pixel ratio and then given that ratio, so
                        // both painters work in the same logical coordinates, with a margin around
                        // the box at (3, 4).
                        QImage drawn(QSize(width + 20, box.height() + 40) * ratio, QImage::Format_ARGB32_Premultiplied);
                        drawn.setDevicePixelRatio(ratio);
                        drawn.fill(Qt::white);
                        // The copy starts as the same white image; each painter then draws into
                        // its own.
                        QImage ours = drawn;
                        {
                            QPainter p(&drawn);
                            p.setFont(f);
                            p.setPen(Qt::black);
                            p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
                        }
                        {
                            QPainter p(&ours);
                            p.setFont(f);
                            p.setPen(Qt::black);
                            // Pen and font match the reference drawing, so any difference between
                            // the images comes from line placement alone.
                            drawWrappedAtFontHeight(p, box, caption);
                        }
                        ASSERT_EQ(ours, drawn) << caption.toStdString() << " width " << width << " extra " << extra
                                               << " ratio " << ratio << " underline " << underline;
                        ++checked;
                    }
                }
    // The loops draw 2 × 2 × 7 × 3 × 8 = 672 cases, so more than 500 checked shows that they all
    // ran.
    EXPECT_GT(checked, 500);
}
