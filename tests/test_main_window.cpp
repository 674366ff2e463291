// The main window's frame, the status line with its clock and hints.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include "TestSupport.h"
#include "platform/Controls.h"
#include "platform/StatusBar.h"
#include "shell/AnimationFrame.h"
#include "shell/PageCatalogues.h"
#include "shell/StatusLine.h"
#include "pages/seamless/ToleranceDialog.h"
#include "shell/AboutFrm.h"
#include "shell/TyzMainFrm.h"

using namespace testing_support;
using namespace tyz;

namespace {

TEST(MainWindow, FrameAsLaidOut)
{
    auto form = makeMainWindow();
    EXPECT_EQ(form->objectName(), QStringLiteral("Form5"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Тяжемер 3.0  "));
    EXPECT_EQ(form->centralWidget()->size(), QSize(592, 457));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());  // the user cannot resize it
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(form->font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(form->font().pixelSize(), 11);

    const struct {
        const char* name;
        QRect geometry;
    } controls[] = {
        {"PageControl1", {8, 8, 201, 425}},
        {"abcAnimationFrame1", {216, 8, 369, 377}},
        {"RxGIFAnimator1", {216, 392, 369, 41}},
        {"StatusBar1", {0, 438, 592, 19}},
    };
    for (const auto& c : controls) {
        QWidget* w = form->findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->geometry(), c.geometry) << c.name;
    }
}

TEST(MainWindow, HoldsEveryPageWithTheStartPageShown)
{
    auto form = makeMainWindow();
    EXPECT_EQ(form->pageFrame()->pages().size(), 52);
    // In the order of their numbers.
    int index = 0;
    for (const auto& [number, create] : framePages()) {
        const QString name = QStringLiteral("abcPage%1").arg(number);
        QWidget* page = form->findChild<QWidget*>(name);
        ASSERT_NE(page, nullptr) << number;
        EXPECT_EQ(page->parentWidget(), form->pageFrame()) << number;
        EXPECT_EQ(form->pageFrame()->pages().value(index++), page) << number;
    }
    for (int unused : {12, 14, 19, 20, 21, 51})
        EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("abcPage%1").arg(unused)), nullptr);
    EXPECT_EQ(form->pageFrame()->activePage()->objectName(), QStringLiteral("abcPage10"));
    EXPECT_TRUE(form->findChild<QWidget*>(QStringLiteral("abcPage10"))->isVisible());
    EXPECT_FALSE(form->findChild<QWidget*>(QStringLiteral("abcPage4"))->isVisible());
}

TEST(MainWindow, StatusLineStartsEmptyAndTheClockTicksEverySecond)
{
    auto form = makeMainWindow();
    StatusBar* bar = form->statusLine();
    ASSERT_EQ(bar->panelCount(), 2);
    EXPECT_EQ(bar->panel(0)->text(), QString());
    EXPECT_EQ(bar->panel(1)->text(), QString());
    // Each panel's widget is two pixels narrower than its design width, so a widget of 449 here
    // stands for the design width 451, and 138 stands for 140.
    EXPECT_EQ(bar->panel(0)->width() + 2, 451);
    EXPECT_EQ(bar->panel(1)->width() + 2, 140);
    EXPECT_TRUE(bar->panel(0)->findChild<QLabel*>()->alignment().testFlag(Qt::AlignLeft));
    EXPECT_TRUE(bar->panel(1)->findChild<QLabel*>()->alignment().testFlag(Qt::AlignHCenter));

    // Timer1 drives the clock, and calling its Timer1Timer slot directly runs one tick without
    // waiting the 1000 ms interval.
    auto* timer = form->findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    form->Timer1Timer();
    EXPECT_TRUE(bar->panel(1)->text().startsWith(QStringLiteral("Текущее время: ")));
    // mid(15) drops the 15-character prefix "Текущее время: ". left() trims a fresh formatting of
    // the current time to the panel's length, so only as many characters as the panel holds are
    // compared.
    EXPECT_EQ(bar->panel(1)->text().mid(15), FormatClockTime(QTime::currentTime()).left(bar->panel(1)->text().size() - 15));
}

// The clock's text stays whole: in a locale whose long time is wider than the panel, the
// clock panel widens and the hint panel gives up the same room; elsewhere nothing changes.
TEST(MainWindow, TheClockPanelHoldsTheWholeTimeInAnyLocale)
{
    // The default locale is saved and restored because setDefault changes every later
    // default-constructed QLocale in the process. No ASSERT stands in between, so the restore
    // always runs.
    const QLocale before;
    struct Case {
        QLocale locale;
        bool widens;
    };
    // widens says whether the clock panel must grow past its design width of 140 in that locale or
    // keep it exactly.
    const Case cases[] = {
        {QLocale::c(), false},
        {QLocale(QLocale::Russian, QLocale::Russia), false},
        {QLocale(QLocale::English, QLocale::UnitedStates), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        // The window is built only after the default is set, so its panel widths follow that
        // locale.
        QLocale::setDefault(c.locale);
        auto form = makeMainWindow();
        StatusBar* bar = form->statusLine();
        // The two widget widths plus two pixels per panel always add up to 591, so whatever the
        // clock gains the hint panel loses. For example, a clock widget of 158 leaves the hint
        // widget 429.
        EXPECT_EQ(bar->panel(0)->width() + bar->panel(1)->width() + 4, 451 + 140);
        if (!c.widens)
            EXPECT_EQ(bar->panel(1)->width() + 2, 140);
        else
            EXPECT_GT(bar->panel(1)->width() + 2, 140);
        auto* label = bar->panel(1)->findChild<QLabel*>();
        // The times span the day and include midnight, so each twelve-hour marker is measured
        // where a locale uses one.
        for (const QTime& time : {QTime(23, 59, 59), QTime(12, 58, 58), QTime(0, 0, 0), QTime(20, 8, 8)}) {
            WriteStatusPanelText(bar->panel(1), QStringLiteral("Текущее время: ") + FormatClockTime(time));
            // The label's full text, measured in its own font, must fit the label's contents
            // width.
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                << label->text().toStdString();
        }
    }
    QLocale::setDefault(before);
}

// The rows where a group box draws the top and the bottom line of its frame, read from the
// picture of the group alone: the rows that differ from the window's background at a column
// near the right edge, clear of the caption.
std::pair<int, int> frameLines(RadioGroup* group)
{
    // Items are hidden before the grab so that only the frame and caption are in the picture. The
    // shown list restores each item's own visibility afterwards rather than showing all of them.
    QList<bool> shown;
    for (int i = 0; i < group->count(); ++i) {
        shown << group->item(i)->isVisible();
        group->item(i)->hide();
    }
    const QImage picture = group->grab().toImage();
    for (int i = 0; i < group->count(); ++i)
        group->item(i)->setVisible(shown[i]);
    // The background is read at row 0 of this column. top becomes the first differing row and
    // bottom the last one; both stay -1 when no row differs.
    const int x = picture.width() - 8;
    const QRgb background = picture.pixel(x, 0);
    int top = -1;
    int bottom = -1;
    // For example, if rows 6, 7, 90 and 91 differ from the background, the result is {6, 91}.
    for (int y = 0; y < picture.height(); ++y) {
        if (picture.pixel(x, y) != background) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    return {top, bottom};
}

// Every radio group of every page keeps its items clear of its frame's lines, and each item
// gets about the height its text needs.
TEST(MainWindow, RadioItemsKeepClearOfTheirGroupsFrame)
{
    auto form = makeMainWindow();
    int checked = 0;
    for (QWidget* page : form->pageFrame()->pages()) {
        // Shown, so that every group has its final size.
        form->ShowPage(page);
        form->pageFrame()->finishSwitch();
        for (RadioGroup* group : page->findChildren<RadioGroup*>()) {
            SCOPED_TRACE(group->objectName().toStdString());
            ++checked;
            const auto [topLine, bottomLine] = frameLines(group);
            // Requiring more than 0 rejects the -1 of a group where no frame line was found, as
            // well as a line at row 0.
            ASSERT_GT(topLine, 0);
            ASSERT_GT(bottomLine, topLine);
            for (int i = 0; i < group->count(); ++i) {
                const QRect item = group->item(i)->geometry();
                // Two rows: the line and its shade.
                EXPECT_GE(item.top(), topLine + 2) << "item " << i;
                // With a bottom line at row 91, an item may reach down to row 89 at most.
                EXPECT_LE(item.bottom(), bottomLine - 2) << "item " << i;
                // An item may be up to two pixels shorter than its size hint and still pass.
                EXPECT_GE(item.height(), group->item(i)->sizeHint().height() - 2) << "item " << i;
            }
        }
    }
    // The lower bound keeps the test from passing while checking nothing, for example if
    // findChildren found no groups on any page.
    EXPECT_GE(checked, 20);
}

TEST(ClockText, FollowsTheLocalesLongTimePattern)
{
    const QTime morning(9, 5, 7);
    const QTime evening(21, 5, 7);
    // 24 hours, no leading zero, ":" as separator.
    EXPECT_EQ(FormatClockTime(morning, QLocale(QLocale::Spanish, QLocale::Spain)), QStringLiteral("9:05:07"));
    EXPECT_EQ(FormatClockTime(evening, QLocale(QLocale::Spanish, QLocale::Spain)), QStringLiteral("21:05:07"));
    EXPECT_EQ(FormatClockTime(morning, QLocale(QLocale::Russian, QLocale::Russia)), QStringLiteral("09:05:07"));
    // The Finnish case uses "." between the parts instead of ":".
    EXPECT_EQ(FormatClockTime(morning, QLocale(QLocale::Finnish, QLocale::Finland)), QStringLiteral("9.05.07"));
    const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    // The am/pm markers are taken from the locale itself, so only their placement is tested.
    // Korean puts the marker before the time, and the US locale puts it after.
    EXPECT_EQ(FormatClockTime(evening, korean), korean.pmText() + QStringLiteral(" 9:05:07"));
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(FormatClockTime(morning, us), QStringLiteral("9:05:07 ") + us.amText());
    EXPECT_EQ(FormatClockTime(evening, us), QStringLiteral("9:05:07 ") + us.pmText());
    // Hour 0 shows as 12 with the morning marker in the twelve-hour form.
    EXPECT_EQ(FormatClockTime(QTime(0, 0, 1), us), QStringLiteral("12:00:01 ") + us.amText());
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(FormatClockTime(morning, german), QStringLiteral("09:05:07"));
}

// Writes happen only when the long hint changes, so text a page has written stays until a
// different hint arrives.
TEST(StatusHints, WritesOnlyChangedLongHints)
{
    auto form = makeMainWindow();
    StatusPanel* panel = form->statusLine()->panel(0);
    StatusHints* hints = form->statusHints();

    // Only the part after the bar reaches the panel.
    hints->applyHint(QStringLiteral("short|Длинная подсказка"));
    EXPECT_EQ(panel->text(), QStringLiteral("Длинная подсказка"));
    // A page writes its status text; an unchanged hint writes nothing over it.
    panel->writeText(QStringLiteral("Текущий расчет: X"));
    // This is the same long hint as before, given without the bar, and it counts as unchanged.
    hints->applyHint(QStringLiteral("Длинная подсказка"));
    EXPECT_EQ(panel->text(), QStringLiteral("Текущий расчет: X"));
    // A change to the empty hint empties the panel once.
    hints->applyHint(QString());
    EXPECT_EQ(panel->text(), QString());
    panel->writeText(QStringLiteral("Текущий расчет: X"));
    // A second empty hint is unchanged, so the page's text survives.
    hints->applyHint(QString());
    EXPECT_EQ(panel->text(), QStringLiteral("Текущий расчет: X"));
}

TEST(StatusHints, TheHintUnderTheMouseComesFromTheNearestHintedControl)
{
    QWidget outer;
    outer.setStatusTip(QStringLiteral("outer"));
    auto* inner = new QWidget(&outer);
    auto* innermost = new QLabel(inner);
    // inner has no tip yet, so the lookup passes over it and takes outer's.
    EXPECT_EQ(StatusHints::hintOf(innermost), QStringLiteral("outer"));
    inner->setStatusTip(QStringLiteral("inner"));
    EXPECT_EQ(StatusHints::hintOf(innermost), QStringLiteral("inner"));
    // A null widget yields an empty hint instead of failing.
    EXPECT_EQ(StatusHints::hintOf(nullptr), QString());
}

TEST(StatusHints, AMoveOntoAHintlessPageAfterAHintedControlEmptiesThePanelOnce)
{
    auto form = makeMainWindow();
    PageDriver p(form.get(), "abcPage4");
    StatusPanel* panel = form->statusLine()->panel(0);
    QWidget* edit = p.control("Edit7");
    edit->setStatusTip(QStringLiteral("Подсказка"));
    // QTest::mouseMove positions the cursor, and the explicit MouseMove event then delivers the
    // move to edit itself. The short waits let pending events run before the panel is read.
    QTest::mouseMove(edit, QPoint(3, 3));
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), edit->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(edit, &move);
    QTest::qWait(5);
    EXPECT_EQ(panel->text(), QStringLiteral("Подсказка"));
    // The move over the page writes its status text, then the idle check empties it once.
    p.moveMouseOverPage();
    QTest::qWait(5);
    EXPECT_EQ(panel->text(), QString());
    // The second move leaves the hint empty as before, so nothing overwrites the page's own status
    // text.
    p.moveMouseOverPage();
    QTest::qWait(5);
    EXPECT_EQ(panel->text(), QStringLiteral("Текущий расчет: Двутавры стальные горячекатанные"));
}

TEST(MainWindow, TheDialogsExistHiddenFromTheStart)
{
    auto form = makeMainWindow();
    // The about box and the tolerance dialog already exist on a freshly built window, before
    // anything opens them.
    ASSERT_NE(form->aboutBox(), nullptr);
    EXPECT_FALSE(form->aboutBox()->isVisible());
    TForm1* tolerance = form->toleranceDialog();
    ASSERT_NE(tolerance, nullptr);
    EXPECT_EQ(tolerance->objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(tolerance->windowTitle(), QStringLiteral("Отклонения"));
    // The tolerance dialog has a fixed 293 by 300 size and no maximise button.
    EXPECT_EQ(tolerance->size(), QSize(293, 300));
    EXPECT_FALSE(tolerance->isVisible());
    EXPECT_FALSE(tolerance->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST(MainWindow, ClosingEndsWithoutAQuestion)
{
    // BoxRecorder is made before the window, so it counts every message box shown during the test;
    // a count of 0 means closing asked nothing.
    BoxRecorder boxes;
    auto form = makeMainWindow();
    PageDriver p(form.get(), "abcPage4");
    // The page's state is changed first, so closing is tested with a page already in use.
    p.pick("ComboBox4", 1);
    p.press("Button9");
    // close() returns true only when the close event was accepted.
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
