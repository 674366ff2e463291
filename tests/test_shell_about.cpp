// The about box: its lines, its drifting text, its keys and its link.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/Controls.h"
#include "platform/Links.h"
#include "shell/AboutFrm.h"
#include "shell/RotatedLabel.h"
#include "shell/ScrollText.h"
#include "shell/Settings.h"
#include "shell/TyzMainFrm.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace tyz;

// Each of the 39 entries must match exactly, including trailing spaces, the empty entries and the
// entry that is a single space. The literals are read with QString::fromUtf8, so this file has to
// stay UTF-8.
TEST(AboutBox, ScrollingLinesLetterForLetter)
{
    const char* const expected[] = {
        "Данная программа осуществляет расчёт массы ",
        "металлоизделий по заданной длине или ",
        "расчёт длины по массе. ",
        "",
        "Для расчёта искомых величин ",
        "используются следующие ГОСТы:",
        "",
        "ГОСТы черных металлов:",
        "ГОСТ 5781-82, ГОСТ 8239-89, ",
        "ГОСТ 26020-83, ГОСТ 19425-74,",
        "ГОСТ 8568-77, ГОСТ 103-76, ",
        "ГОСТ 2591-88, ГОСТ 2590-88, ",
        "ГОСТ 8240-89, ГОСТ 19425-74, ",
        "ГОСТ 5267.1-90, ГОСТ 3262-75, ",
        "ГОСТ 8696-74, ГОСТ 10704-91, ",
        "ГОСТ 8509-86, ГОСТ 19771-93, ",
        "ГОСТ 8732-78, ГОСТ 7524, ",
        "ГОСТ 2879-88, ГОСТ 4121-76,",
        "ГОСТ 24182-80, ГОСТ 2590-88 ",
        "ТУ 14-3-1247-83, ГОСТ 6009-74.",
        " ",
        "ГОСТы цветных металлов:",
        "ГОСТ 493-79, ГОСТ 5017-74",
        "(СТ СЭВ 376-76), ГОСТ 1018-77, ",
        "ГОСТ 4442-72, ГОСТ 2208-91, ",
        "ГОСТ 1173-93, ГОСТ 931-90,",
        "ГОСТ 495-92, ГОСТ 15834-77,",
        "ГОСТ 5222-72, ГОСТ 22666-77,",
        "ГОСТ 5221-77, ГОСТ 5221-77,",
        "ГОСТ 5307-77, ГОСТ 1066-90, ",
        "ГОСТ 12920-67, ГОСТ 5529-75, ",
        "ГОСТ 5220-78, ГОСТ 13073-77",
        "(СТ СЭВ 4821-84), ГОСТ 2060-90,  ",
        "ГОСТ 1535-91, ГОСТ 1761-92.",
        "",
        "Расчетные массовые данные",
        "силовых электрических кабелей:",
        "- медные жилы кабеля",
        "- аллюминевые жилы кабеля",
    };
    TAboutBox box;
    const QStringList lines = box.scrollText()->lines();
    // The count is asserted first so that the index loop below never reads past the end of a
    // shorter list.
    ASSERT_EQ(lines.size(), 39);
    for (int i = 0; i < 39; ++i)
        EXPECT_EQ(lines[i], QString::fromUtf8(expected[i])) << "line " << i + 1;
}

TEST(AboutBox, Layout)
{
    TAboutBox box;
    EXPECT_EQ(box.objectName(), QStringLiteral("AboutBox"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("О программе"));
    EXPECT_EQ(box.size(), QSize(363, 430));
    EXPECT_TRUE(box.isModal());
    // The box must have no minimize or maximize button, but it must keep its close button.
    EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(box.windowFlags() & Qt::WindowCloseButtonHint);
    // The title is found by object name, so renaming the label breaks this lookup even if the
    // label still shows the same text.
    auto* title = box.findChild<RotatedLabel*>(QStringLiteral("abcRotLabel1"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Тяжемер 3.0"));
    EXPECT_EQ(title->angle(), 90);
    EXPECT_EQ(box.okButton()->text(), QStringLiteral("OK"));
    EXPECT_TRUE(box.okButton()->isDefault());
    EXPECT_EQ(box.homeLink()->text(), QStringLiteral("Интернет-страница программы"));
    EXPECT_EQ(box.homeLink()->toolTip(), QStringLiteral("Интернет-страница программы"));
    // The link points at kHomePageUrl, the same constant that the link test and the main menu's
    // home page test use.
    EXPECT_EQ(box.homeLink()->url(), QString::fromUtf8(kHomePageUrl));
    // The scroll text is 297 by 345 and sits 8 pixels in from the top-left, so its height is 345
    // wherever this test passes.
    EXPECT_EQ(box.scrollText()->geometry(), QRect(8, 8, 297, 345));
}

// Only the about box's title is bold: where Tahoma comes from the system's font packages,
// its bold face is added when the box is made, and the title is drawn in that face, not in
// the regular one made heavier.
TEST(AboutBox, TitleIsDrawnInTheBoldFace)
{
    // Unlike the other tests here, this box is the one the main window owns, not one made on its
    // own.
    auto form = testing_support::makeMainWindow();
    TAboutBox* box = form->aboutBox();
    auto* title = box->findChild<RotatedLabel*>(QStringLiteral("abcRotLabel1"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->font().bold());
    // QFontInfo reports the family that was actually matched, which can differ from the family
    // that was asked for.
    const QString family = QFontInfo(title->font()).family();
    // The test is skipped only when the matched family lists no Bold style and the bold file is
    // absent. Even then, the font must still ask for bold, as checked above.
    if (!QFontDatabase::styles(family).contains(QStringLiteral("Bold"))
        && !QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf")))
        GTEST_SKIP() << family.toStdString() << " has no bold face here";
    EXPECT_EQ(QFontInfo(title->font()).styleName(), QStringLiteral("Bold"));
}

TEST(AboutBox, TextStartsFromTheBottomOnEveryShowingAndDriftsOnePixelAStep)
{
    TAboutBox box;
    ScrollText* text = box.scrollText();
    // The drift timer is looked up as a child of the scroll text, so it must be parented there.
    // The first QTimer child found is the one taken.
    auto* timer = text->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    // 50 ms a step at one pixel a step gives 20 pixels a second.
    EXPECT_EQ(timer->interval(), 50);

    box.show();
    EXPECT_TRUE(text->isActive());
    EXPECT_TRUE(timer->isActive());
    // Showing the box puts the text just below the bottom edge. With a height of 345, one step
    // gives 344 and 100 steps give 245.
    EXPECT_EQ(text->offset(), text->height());
    // Steps are driven by hand and no event loop runs between them, so the timer adds no steps of
    // its own and the counts stay exact.
    text->step();
    EXPECT_EQ(text->offset(), text->height() - 1);
    for (int i = 0; i < 99; ++i)
        text->step();
    EXPECT_EQ(text->offset(), text->height() - 100);
    box.hide();

    box.show();
    // The offset goes back to the height on a new showing, although the text was left at height -
    // 100 when hidden.
    EXPECT_EQ(text->offset(), text->height());
    box.hide();
}

TEST(AboutBox, TextComesInAgainAtTheBottomOnceGoneAtTheTop)
{
    TAboutBox box;
    box.show();
    ScrollText* text = box.scrollText();
    // blockHeight is the height of the whole text, at least one widget height and at least 39 font
    // lines.
    const int block = text->blockHeight();
    EXPECT_GE(block, text->height());
    EXPECT_GE(block, 39 * text->fontMetrics().height());
    // From the bottom edge until the block's bottom has passed the top edge.
    const int steps = text->height() + block;
    // For example, with a height of 345 and a block of 900, 1245 steps take the offset from 345 to
    // -900.
    for (int i = 0; i < steps; ++i)
        text->step();
    // At -block the block's bottom lies exactly on the top edge and is not yet wrapped. Only the
    // next step wraps it.
    EXPECT_EQ(text->offset(), -block);
    text->step();
    EXPECT_EQ(text->offset(), text->height());
}

TEST(AboutBox, HoldingTheMouseStopsTheDriftAndTheTextFollows)
{
    TAboutBox box;
    box.show();
    ScrollText* text = box.scrollText();
    // Right after show this is the height.
    const int start = text->offset();
    QTest::mousePress(text, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    text->step();
    // While the left button is held, a step leaves the offset alone.
    EXPECT_EQ(text->offset(), start);
    QTest::mouseMove(text, QPoint(100, 90));
    // Dragging up 10 pixels, from y 100 to y 90, moves the text up 10. The offset follows the
    // mouse's vertical movement.
    EXPECT_EQ(text->offset(), start - 10);
    QTest::mouseRelease(text, Qt::LeftButton, Qt::NoModifier, QPoint(100, 90));
    text->step();
    // After release the drift resumes from where the drag left the text: start - 10 - 1.
    EXPECT_EQ(text->offset(), start - 11);
}

TEST(AboutBox, EscapeDoesNothingEnterAndTheCloseBoxClose)
{
    TAboutBox box;
    box.show();
    box.activateWindow();
    QTest::keyClick(&box, Qt::Key_Escape);
    // Escape must not close the box.
    EXPECT_TRUE(box.isVisible());

    QTest::keyClick(&box, Qt::Key_Return);
    // Return reaches the default OK button, which accepts the box.
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);

    box.show();
    // close() returns true when nothing refuses the close.
    EXPECT_TRUE(box.close());  // the close box
    EXPECT_FALSE(box.isVisible());

    box.show();
    QTest::mouseClick(box.okButton(), Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
}

TEST(AboutBox, LinkOpensTheHomePage)
{
    QList<QUrl> urls;
    // The hook records every URL that would have been opened, so no browser starts.
    const UrlOpenHook previous = setUrlOpenHook([&](const QUrl& url) { urls.append(url); });
    TAboutBox box;
    box.show();
    QTest::mouseClick(box.homeLink(), Qt::LeftButton);
    // The old hook is put back before the asserts, because a failing ASSERT returns from the test
    // and would otherwise leave the recorder installed.
    setUrlOpenHook(previous);
    ASSERT_EQ(urls.size(), 1);
    EXPECT_EQ(urls[0], QUrl(QString::fromUtf8(kHomePageUrl)));
}

// Closed with Enter, the box hands the main window back its activation and the field that had
// the focus its focus.
TEST(AboutBox, ClosingGivesTheMainWindowAndItsFocusBack)
{
    testing_support::BoxRecorder boxes;
    auto form = testing_support::makeMainWindow();
    testing_support::PageDriver page(form.get(), "abcPage8");
    auto* field = page.page()->findChild<Edit*>();
    ASSERT_NE(field, nullptr);
    // QApplication::focusWidget reports focus only in the active window, so the window must be
    // active before the focus is set and checked.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    field->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), field);

    TAboutBox* box = form->aboutBox();
    bool shown = false;
    // Triggering N6 shows the box modally and does not return until the box closes. So the look
    // and the Return press run from a zero-delay timer inside the box's own event loop.
    QTimer::singleShot(0, box, [&] {
        shown = box->isVisible();
        QTest::keyClick(box, Qt::Key_Return);
    });
    form->findChild<QAction*>(QStringLiteral("N6"))->trigger();
    ASSERT_TRUE(shown);
    // The window system hands activation back later, so the test waits up to a second for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }, 1000));
    EXPECT_EQ(QApplication::focusWidget(), field);
}

// The link is red, blue while the mouse is over it. Closed with Enter while the mouse is over
// the link and shown again with the mouse elsewhere, the box shows the link red.
TEST(AboutBox, TheLinkIsRedOnEveryShowingUnlessTheMouseIsOverIt)
{
    testing_support::BoxRecorder boxes;
    auto form = testing_support::makeMainWindow();
    TAboutBox* box = form->aboutBox();
    HotLink* link = box->homeLink();
    // The link shows its hover state through the WindowText colour of its palette.
    const auto colour = [link] { return link->palette().color(QPalette::WindowText); };
    // Mouse moves as the window system delivers them to the box's window.
    const auto moveOverBox = [box](QWidget* over, QPoint at) {
        // Moves are sent to the box's QWindow at points mapped into the box, so Qt derives enter
        // and leave itself, as it does for real pointer moves.
        QTest::mouseMove(box->windowHandle(), over->mapTo(box, at));
    };
    const auto overLink = [link] { return link->rect().center(); };
    // Opens the box through N6. Inside the modal loop it waits for exposure, runs the body and
    // closes with Return. It returns whether the box was exposed, and the body runs either way.
    const auto openAndRun = [&](const std::function<void()>& body) {
        bool ran = false;
        QTimer::singleShot(0, box, [&] {
            ran = QTest::qWaitForWindowExposed(box);
            body();
            QTest::keyClick(box, Qt::Key_Return);
        });
        form->findChild<QAction*>(QStringLiteral("N6"))->trigger();
        return ran;
    };

    QColor beforeHover, hovered, away, hoveredAgain;
    EXPECT_TRUE(openAndRun([&] {
        beforeHover = colour();
        moveOverBox(link, overLink());
        hovered = colour();
        moveOverBox(box->scrollText(), QPoint(5, 5));
        away = colour();
        moveOverBox(link, overLink());
        hoveredAgain = colour();
    }));  // closed with Enter, the mouse over the link
    EXPECT_EQ(beforeHover, QColor(Qt::red));
    EXPECT_EQ(hovered, QColor(Qt::blue));
    EXPECT_EQ(away, QColor(Qt::red));
    EXPECT_EQ(hoveredAgain, QColor(Qt::blue));

    // The window system hands the pointer to the main window, as it does when a modal box
    // under it hides; the box hears of no leave.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), form->mapToGlobal(QPointF(5, 5)));
    // Sent to the main window's QWindow, so Qt takes the pointer as having moved there.
    QApplication::sendEvent(form->windowHandle(), &enter);

    QColor reopened, hoveredOnReopening;
    EXPECT_TRUE(openAndRun([&] {
        reopened = colour();
        // The pointer goes over the text first, so that the move onto the link is a fresh enter.
        moveOverBox(box->scrollText(), QPoint(5, 5));
        moveOverBox(link, overLink());
        hoveredOnReopening = colour();
    }));
    EXPECT_EQ(reopened, QColor(Qt::red));
    EXPECT_EQ(hoveredOnReopening, QColor(Qt::blue));
}
