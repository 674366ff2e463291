// The controls' reactions to real user input and to writes from code.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QImage>
#include <QTimer>
#include <QTest>

#include "TestSupport.h"
#include "numbers/Exceptions.h"
#include "pages/common/Boxes.h"
#include "pages/common/CalculationPage.h"
#include "platform/ControlOps.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "shell/PageCatalogues.h"
#include "shell/TyzMainFrm.h"

using namespace tyz;
using namespace testing_support;

namespace {

// A bare window with a list, a radio group and a button, each recording its events.
struct Fixture : ::testing::Test {
    // The controls are children of this window, so they are destroyed with the fixture.
    QWidget window;
    ComboBox* list = new ComboBox(&window);
    RadioGroup* group = new RadioGroup(&window);
    Button* button = new Button(&window);
    // Each handler appends a tag with the index it sees, so tests compare both the order and the
    // values, for example click:2 then change:2.
    QStringList events;

    void SetUp() override
    {
        window.resize(400, 300);
        list->setGeometry(10, 10, 120, 21);
        // Four items: index 0 is the prompt, and items 1 to 3 read 10, 12 and 14.
        for (const char* item : {"Не выбрано", "10", "12", "14"})
            list->addListItem(QString::fromUtf8(item));
        // A text that matches no item, so the list starts with nothing selected.
        list->writeText(QStringLiteral("Нет выбора"));
        list->onClick = [this] { events << QStringLiteral("click:%1").arg(list->selectedIndex()); };
        list->onChange = [this] { events << QStringLiteral("change:%1").arg(list->selectedIndex()); };
        group->setGeometry(10, 50, 300, 105);
        group->setItems({QStringLiteral("Массу по длине"), QStringLiteral("Длину по массе")});
        group->setItemIndex(0);
        group->onClick = [this] { events << QStringLiteral("mode:%1").arg(group->itemIndex()); };
        button->setGeometry(10, 200, 75, 25);
        button->setText(QStringLiteral("&Расчет"));
        button->onClick = [this] { events << QStringLiteral("button"); };
        window.show();
        window.activateWindow();
        // Waits until the window is exposed so mouse clicks land on drawn widgets.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

TEST_F(Fixture, APickFromTheDropDownRaisesClickThenChange)
{
    // Item 2 reads 12. The pick raises click before change, and both see the new index.
    pickItem(list, 2);
    EXPECT_EQ(events, QStringList({"click:2", "change:2"}));
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_EQ(list->text(), QStringLiteral("12"));
}

TEST_F(Fixture, ArrowKeysOnTheClosedListPickToo)
{
    pickItem(list, 1);
    events.clear();
    list->setFocus();
    // Down moves from item 1 to item 2 without opening the drop-down, with the same two events as
    // a mouse pick.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(events, QStringList({"click:2", "change:2"}));
    EXPECT_EQ(list->text(), QStringLiteral("12"));
}

TEST_F(Fixture, APickOfTheChosenItemRaisesClickThenChangeAgain)
{
    pickItem(list, 2);
    events.clear();
    // By the mouse.
    pickItem(list, 2);
    EXPECT_EQ(events, QStringList({"click:2", "change:2"}));
    // By the keyboard: the drop-down opens on the chosen row, Return picks it.
    events.clear();
    list->setFocus();
    // Alt+Down opens the drop-down.
    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }));
    ASSERT_EQ(view->currentIndex().row(), 2);
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); }));
    EXPECT_EQ(events, QStringList({"click:2", "change:2"}));
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_EQ(list->text(), QStringLiteral("12"));
}

TEST_F(Fixture, AnArrowKeyThatLandsOnNoOtherItemIsNoPick)
{
    list->setFocus();
    // Down on the last item (3) and Up on the first (0) have nowhere to go, so no event fires and
    // the selection and text stay.
    for (const auto& [item, key] : {std::pair{3, Qt::Key_Down}, std::pair{0, Qt::Key_Up}}) {
        pickItem(list, item);
        events.clear();
        QTest::keyClick(list, key);
        EXPECT_TRUE(events.isEmpty()) << item;
        EXPECT_EQ(list->selectedIndex(), item);
        EXPECT_EQ(list->text(), list->itemText(item));
    }
}

TEST_F(Fixture, TypedTextRaisesChangeOnlyAndLeavesNoSelection)
{
    pickItem(list, 1);
    events.clear();
    // Every typed character raises only change with index -1. Typed text selects no item, even
    // though "12" equals item 2's text.
    setEditText(list, QStringLiteral("12"));
    ASSERT_FALSE(events.isEmpty());
    for (const QString& e : events)
        EXPECT_EQ(e, QStringLiteral("change:-1"));
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(list->text(), QStringLiteral("12"));
    // Enter and the loss of focus do not select the item that matches the text.
    QTest::keyClick(list, Qt::Key_Return);
    // Moving the focus to the button is the loss of focus.
    button->setFocus();
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(list->count(), 4);
    EXPECT_EQ(list->text(), QStringLiteral("12"));
}

TEST_F(Fixture, TypingNeverCompletes)
{
    // Completion would grow "1" into the item "10"; the text must stay exactly "1".
    setEditText(list, QStringLiteral("1"));
    EXPECT_EQ(list->text(), QStringLiteral("1"));
}

TEST_F(Fixture, TheWheelDoesNotChangeTheItem)
{
    pickItem(list, 1);
    events.clear();
    // One wheel notch downward (delta -120) over the closed list.
    QWheelEvent wheel(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &wheel);
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(Fixture, WritesFromCodeFollowTheListRules)
{
    pickItem(list, 2);
    events.clear();
    // The same text keeps the selection.
    WriteControlText(list, QStringLiteral("12"));
    EXPECT_EQ(list->selectedIndex(), 2);
    // Another text drops it, even when it equals an item's text.
    WriteControlText(list, QStringLiteral("14"));
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(list->text(), QStringLiteral("14"));
    // Selecting by index shows the item's text.
    WriteSelectedIndex(list, 0);
    EXPECT_EQ(list->selectedIndex(), 0);
    EXPECT_EQ(list->text(), QStringLiteral("Не выбрано"));
    // Past the last item: nothing selected, empty text.
    WriteSelectedIndex(list, 9);
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(list->text(), QString());
    // Removing the items keeps the text; adding selects nothing.
    WriteControlText(list, QStringLiteral("Нет выбора"));
    ClearListItems(list);
    EXPECT_EQ(list->text(), QStringLiteral("Нет выбора"));
    EXPECT_EQ(list->selectedIndex(), -1);
    AddListItem(list, QStringLiteral("Нет выбора"));
    AddListItem(list, QStringLiteral("3"));
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(list->text(), QStringLiteral("Нет выбора"));
    // None of these writes from code raised a handler.
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(Fixture, APickSurvivesAWriteIntoTheSameListDuringItsHandlers)
{
    int seenDuringChange = -2;
    // Outside a pick, this write of the prompt text would drop the selection. Inside the pick's
    // change handler, the picked index 3 still stands.
    list->onChange = [this, &seenDuringChange] {
        WriteControlText(list, QStringLiteral("Не выбрано"));
        seenDuringChange = list->selectedIndex();
    };
    pickItem(list, 3);
    EXPECT_EQ(seenDuringChange, 3);
    EXPECT_EQ(list->selectedIndex(), 3);
    EXPECT_EQ(list->text(), QStringLiteral("14"));
    // Outside a pick the same write drops the selection.
    WriteControlText(list, QStringLiteral("Не выбрано"));
    EXPECT_EQ(list->selectedIndex(), -1);
}

TEST_F(Fixture, ATextTooLongForItsFieldIsReadFromItsStart)
{
    // Much longer than the 60-pixel edit, so a cursor left at the end would show only the tail of
    // the text.
    const QString longText = QStringLiteral("1,23456789012346E17 килограммов стали");
    Edit* edit = new Edit(&window);
    edit->setGeometry(150, 10, 60, 21);
    edit->show();
    WriteControlText(edit, longText);
    EXPECT_EQ(edit->cursorPosition(), 0);

    WriteControlText(list, longText);
    EXPECT_EQ(list->lineEdit()->cursorPosition(), 0);
    // The long text becomes item 4, after the fixture's four items.
    AddListItem(list, longText);
    WriteSelectedIndex(list, 0);
    EXPECT_EQ(list->lineEdit()->cursorPosition(), 0);

    // A pick by mouse or arrow key shows the item from its start, the whole text selected.
    for (int way = 0; way < 2; ++way) {
        // Each pass starts from item 3 and moves one step down, by mouse or by the Down key, onto
        // item 4, the long text.
        WriteSelectedIndex(list, 3);
        if (way == 0) {
            pickItem(list, 4);
        } else {
            list->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return list->hasFocus(); }));
            QTest::keyClick(list, Qt::Key_Down);
        }
        ASSERT_EQ(list->selectedIndex(), 4) << way;
        EXPECT_EQ(list->lineEdit()->cursorPosition(), 0) << way;
        EXPECT_EQ(list->lineEdit()->selectedText(), longText) << way;
    }
    // Typing then replaces the picked text.
    typeText(list, QStringLiteral("7"));
    EXPECT_EQ(list->text(), QStringLiteral("7"));
    EXPECT_EQ(list->selectedIndex(), -1);
}

TEST_F(Fixture, TheDropDownRowsHaveTheListsItemHeight)
{
    // A 21-pixel list has 13-pixel rows, a 22-pixel list 14-pixel rows.
    list->setFont(pixelFont("Tahoma", 11));
    for (const auto& [listHeight, rowHeight] : {std::pair{21, 13}, std::pair{22, 14}}) {
        list->setGeometry(10, 10, 120, listHeight);
        list->showPopup();
        QAbstractItemView* view = list->view();
        ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }));
        // Every row of the popup must have the height expected for this list height.
        for (int i = 0; i < list->count(); ++i)
            EXPECT_EQ(view->visualRect(view->model()->index(i, 0)).height(), rowHeight) << listHeight << ' ' << i;
        // Picks land on the row under the mouse.
        pickItem(list, 2);
        EXPECT_EQ(list->selectedIndex(), 2);
        EXPECT_EQ(list->text(), QStringLiteral("12"));
        // Back to item 0 so the next pass starts from the same state.
        WriteSelectedIndex(list, 0);
    }
}

TEST_F(Fixture, TheDropDownMarksOnlyTheSelectedItem)
{
    // Nothing selected ("Нет выбора" shown): no row is marked; Down then Enter picks item 0.
    list->showPopup();
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }));
    EXPECT_FALSE(view->currentIndex().isValid());
    // With no row marked, Down marks row 0 and Return picks it, raising click:0 then change:0.
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); }));
    EXPECT_EQ(list->selectedIndex(), 0);
    EXPECT_EQ(events, QStringList({"click:0", "change:0"}));
    // A selected item is the marked row.
    pickItem(list, 2);
    list->showPopup();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }));
    EXPECT_EQ(view->currentIndex().row(), 2);
    // Closes the popup before the test ends.
    list->hidePopup();
}

TEST_F(Fixture, ReturnInADropDownWithNoRowMarkedClosesItWithNothingPicked)
{
    QAbstractItemView* view = list->view();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        // Typed text: no item is selected.
        list->setFocus();
        // The cursor goes to the end so "55" is appended to the shown text. The result matches no
        // item, so nothing is selected.
        list->lineEdit()->end(false);
        typeText(list, QStringLiteral("55"));
        const QString typed = list->text();
        events.clear();
        QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); })) << key;
        EXPECT_FALSE(view->currentIndex().isValid()) << key;
        // Return or Enter with no marked row must close the popup, raise no event, and keep the
        // typed text.
        QTest::keyClick(view, key);
        EXPECT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); }, 1000)) << key;
        EXPECT_TRUE(events.isEmpty()) << key;
        EXPECT_EQ(list->selectedIndex(), -1) << key;
        EXPECT_EQ(list->text(), typed) << key;
        // Closes the popup if it is still open, so the next key starts on a closed list.
        list->hidePopup();
    }
}

// A null list reads as -1, the same as a list with nothing selected.
TEST(ControlOps, NoListHasNothingSelected) { EXPECT_EQ(ReadSelectedIndex(nullptr), -1); }

TEST_F(Fixture, TheModeSelectorRaisesClickOnlyForTheOtherItem)
{
    // Item 0 is already chosen, so clicking it raises nothing.
    chooseRadioItem(group, 0);
    EXPECT_TRUE(events.isEmpty());
    chooseRadioItem(group, 1);
    EXPECT_EQ(events, QStringList({"mode:1"}));
    group->setItemIndex(0);  // from code: no event
    EXPECT_EQ(events, QStringList({"mode:1"}));
}

TEST_F(Fixture, ArrowKeysInTheModeSelectorChooseTheNextItemRoundTheGroup)
{
    group->item(0)->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return group->item(0)->hasFocus(); }));
    // Keys go to whichever radio item has the focus, because the focus moves with the choice.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(group->itemIndex(), 1);
    EXPECT_TRUE(group->item(1)->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // round to the first
    EXPECT_EQ(group->itemIndex(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(group->itemIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(group->itemIndex(), 0);
    // Right from item 0 chooses item 1 and raises the fifth event.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(events, QStringList({"mode:1", "mode:0", "mode:1", "mode:0", "mode:1"}));
    // The space bar on the chosen item raises nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(events.size(), 5);
}

TEST_F(Fixture, ClickControlRunsTheHandlerEvenWhenDisabled)
{
    // A user click on the enabled button runs its handler once.
    clickWidget(button);
    EXPECT_EQ(events, QStringList({"button"}));
    button->setEnabled(false);
    // A user click on the disabled button does nothing, but ClickControl from code runs the
    // handler anyway.
    clickWidget(button);
    EXPECT_EQ(events, QStringList({"button"}));
    ClickControl(button);
    EXPECT_EQ(events, QStringList({"button", "button"}));
}

TEST_F(Fixture, DisablingTheFocusedControlEntersNoOther)
{
    // An edit next in the tab order after the button, counting its entries.
    auto* edit = new Edit(&window);
    edit->setGeometry(100, 200, 75, 21);
    edit->show();
    // The edit follows the button in the tab order, so it is where focus would go if disabling the
    // button handed it on.
    QWidget::setTabOrder(button, edit);
    int entries = 0;
    edit->onEnter = [&entries] { ++entries; };
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    clickWidget(button);
    ASSERT_TRUE(button->hasFocus());

    // Disabling from code leaves no widget focused instead of passing the focus on, so the edit's
    // entry count stays 0.
    WriteControlEnabled(button, false);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(entries, 0);

    // The user moving into it still enters it.
    clickWidget(edit);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(entries, 1);
}

TEST_F(Fixture, EnterOrSpaceOnTheFocusedButtonPressesIt)
{
    button->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->hasFocus(); }));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        events.clear();
        QTest::keyClick(button, key);
        // Waits until the handler has run before checking the events.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !events.isEmpty(); })) << key;
        EXPECT_EQ(events, QStringList({"button"})) << key;
    }
    // Enter on another control does not reach the button.
    events.clear();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    // Gives any queued click time to arrive before checking that none reached the button.
    QTest::qWait(200);
    EXPECT_TRUE(events.filter(QStringLiteral("button")).isEmpty());
}

TEST_F(Fixture, ReturnClicksAtOnceAndSpaceOnItsRelease)
{
    // Another button, clicked by the mouse right after the key: the key's click comes first.
    auto* other = new Button(&window);
    other->setGeometry(100, 200, 75, 25);
    other->onClick = [this] { events << QStringLiteral("other"); };
    other->show();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        events.clear();
        button->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return button->hasFocus(); }));
        QTest::keyClick(button, key);
        // The mouse click on the other button comes right after the key. Return and Enter must
        // already have clicked, so "button" comes before "other".
        clickWidget(other);
        QTest::qWait(150);
        EXPECT_EQ(events, QStringList({"button", "other"})) << key;
    }
    events.clear();
    button->setFocus();
    // Space clicks only on release: no event after the press, one click after the release.
    QTest::keyPress(button, Qt::Key_Space);
    EXPECT_TRUE(events.isEmpty());
    QTest::keyRelease(button, Qt::Key_Space);
    EXPECT_EQ(events, QStringList({"button"}));
}

TEST_F(Fixture, AnEscapingExceptionReachesTheErrorBoxAndNeverTheEventLoop)
{
    BoxRecorder boxes;
    // Routes exceptions that escape a handler to the error box, which the recorder catches.
    setErrorReporter([](const QString& message) { ErrorBox(message); });
    button->onClick = [] { throw EConvertError(QStringLiteral("'abc' is not a valid floating point value")); };
    clickWidget(button);
    ASSERT_EQ(boxes.count(), 1);
    // The box adds a full stop to the exception's message.
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("'abc' is not a valid floating point value."));
    EXPECT_EQ(boxes.boxes[0].title, ApplicationTitle());
    EXPECT_EQ(boxes.boxes[0].icon, BoxIcon::Error);
    ASSERT_EQ(boxes.boxes[0].buttons.size(), 1);
    EXPECT_EQ(boxes.boxes[0].buttons[0].text, QStringLiteral("OK"));

    // SilentAbort shows no box, so the count stays at 1.
    button->onClick = [] { SilentAbort(); };
    clickWidget(button);
    EXPECT_EQ(boxes.count(), 1);

    // A standard exception also reaches the box, as its what() text plus a full stop.
    button->onClick = [] { throw std::runtime_error("boom"); };
    clickWidget(button);
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("boom."));
}

TEST(GroupFrames, TheFrameRunsThroughTheCaptionLineAboveWhatStandsUnderIt)
{
    // As on the tape page: a caption placed 16 pixels down in the result group.
    QWidget window;
    window.setFont(pixelFont("Tahoma", 11));
    GroupBox* box = new GroupBox(&window);
    box->setTitle(QStringLiteral("Итоги расчета"));
    box->setGeometry(10, 10, 313, 73);
    RadioGroup* group = new RadioGroup(&window);
    group->setTitle(QStringLiteral("Условия расчета"));
    group->setGeometry(10, 100, 313, 73);
    group->setItems({QStringLiteral("Расчет массы по длине"), QStringLiteral("Расчет длины по массе")});
    Label* caption = new Label(box);
    caption->setText(QStringLiteral("Масса, в килограммах"));
    caption->setGeometry(88, 16, 113, 13);
    window.resize(340, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (QGroupBox* frame : {static_cast<QGroupBox*>(box), static_cast<QGroupBox*>(group)}) {
        const QImage image = frame->grab().toImage();
        // The pixel in the frame's middle is taken as the background colour.
        const QRgb background = image.pixel(frame->width() / 2, frame->height() / 2);
        // The top edge, looked for right of the caption and of the child.
        const int x = frame->width() - 20;
        int top = 0;
        // Scans down from the top until the colour changes; that row is the frame line.
        while (top < image.height() && image.pixel(x, top) == background)
            ++top;
        // The frame line lies at most half a font height plus one pixel down, and above the
        // caption at y = 16.
        EXPECT_LE(top, frame->fontMetrics().height() / 2 + 1) << frame->title().toStdString();
        EXPECT_LT(top, caption->y()) << frame->title().toStdString();
        // The caption stands on the edge, from the left.
        bool captionDrawn = false;
        // Some pixel above the frame line at x from 10 to 39 differs from the background, which
        // shows the title is drawn across the edge.
        for (int y = 0; y < top && !captionDrawn; ++y)
            for (int cx = 10; cx < 40 && !captionDrawn; ++cx)
                captionDrawn = image.pixel(cx, y) != background;
        EXPECT_TRUE(captionDrawn) << frame->title().toStdString();
    }
}

TEST(MessageBoxes, TheSeamSeesTheWarningAndTheDialog)
{
    BoxRecorder boxes;
    // The no-data warning reaches the hook with its text, a warning icon, the kept-on-top flag and
    // a title.
    NoDataMessage();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Нет данных для расчета."));
    EXPECT_EQ(boxes.boxes[0].icon, BoxIcon::Warning);
    EXPECT_TRUE(boxes.boxes[0].topMost);
    EXPECT_FALSE(boxes.boxes[0].title.isEmpty());

    // The recorder now answers Yes, and MessageDialog returns that answer.
    boxes.answer = AnswerYes;
    EXPECT_EQ(MessageDialog(QStringLiteral("<b>x</b>"), DialogType::Error, ButtonYes), AnswerYes);
    const BoxRequest& dialog = boxes.boxes[1];
    EXPECT_EQ(dialog.title, QStringLiteral("Error"));
    EXPECT_EQ(dialog.icon, BoxIcon::Error);
    EXPECT_EQ(dialog.text, QStringLiteral("<b>x</b>"));
    ASSERT_EQ(dialog.buttons.size(), 1);
    EXPECT_EQ(dialog.buttons[0].text, QStringLiteral("&Yes"));
    EXPECT_EQ(dialog.defaultAnswer, AnswerYes);
    // Escape maps to no answer, while closing the window counts as Cancel.
    EXPECT_EQ(dialog.escapeAnswer, AnswerNone);
    EXPECT_EQ(dialog.closeAnswer, AnswerCancel);
}

TEST(MessageBoxes, TheRealBoxShowsPlainTextAndAnswers)
{
    // No hook: the real modal box appears; a timer answers it.
    QTimer::singleShot(50, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                // The real box shows its text as plain text, so the markup appears literally, with
                // the full stop added.
                EXPECT_EQ(box->textFormat(), Qt::PlainText);
                EXPECT_EQ(box->text(), QStringLiteral("<i>1</i>."));
                if (!box->buttons().isEmpty())
                    box->buttons().first()->click();
            }
    });
    ErrorBox(QStringLiteral("<i>1</i>"));
}

TEST(MessageBoxes, TheErrorBoxShowsAboveAWindowKeptOnTop)
{
    // Runs twice, with the window kept on top and without. The error box must carry the on-top
    // flag exactly when the window does.
    for (const bool onTop : {true, false}) {
        QWidget window;
        window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        window.resize(200, 100);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        bool seen = false;
        // The timer fires while ErrorBox's modal box is open, checks the box and answers it.
        QTimer::singleShot(50, [&seen, onTop] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    seen = true;
                    EXPECT_EQ(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
                    box->buttons().first()->click();
                }
        });
        ErrorBox(QStringLiteral("'ab' is not a valid floating point value"));
        EXPECT_TRUE(seen);
    }
}

TEST(MessageBoxes, TheRealWarningBoxStaysAboveOtherWindows)
{
    bool seen = false;
    // Fires while the warning box is open, checks its text, on-top flag and modality, then answers
    // it.
    QTimer::singleShot(50, [&seen] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                seen = true;
                EXPECT_EQ(box->text(), QStringLiteral("Нет данных для расчета."));
                EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
                EXPECT_TRUE(box->isModal());
                box->buttons().first()->click();
            }
    });
    NoDataMessage();
    EXPECT_TRUE(seen);
}

// ------------------------------------------------------------------ labels

// A label placed at the layout's height takes the width of each new text and keeps its height.
TEST(Labels, ARewrittenTextFitsTheWidthAndKeepsTheHeight)
{
    QWidget window;
    window.setFont(pixelFont("Tahoma", 8));  // lines lower than the layout's height
    auto* label = new Label(&window);
    label->setText(QStringLiteral("Длина:"));
    ASSERT_LT(label->sizeHint().height(), 13);
    // The label is 13 pixels high, taller than a line of the 8-pixel font.
    label->setGeometry(10, 10, label->sizeHint().width(), 13);
    window.show();
    for (const char* text : {"килограммы", "м", "Квадрат повышенной точности", "Длина:"}) {
        // Each rewrite must set the width to the new text's size hint and keep the height at 13
        // and the position at (10,10).
        WriteControlText(label, QString::fromUtf8(text));
        EXPECT_EQ(label->width(), label->sizeHint().width()) << text;
        EXPECT_EQ(label->height(), 13) << text;
        EXPECT_EQ(label->pos(), QPoint(10, 10)) << text;
    }
}

// Every label of every page stands as tall after a mode switch, and after switching back, as
// the page showed it first.
TEST(Labels, EveryPageKeepsItsLabelHeightsThroughModeSwitches)
{
    // Answers any box a page might show during the walk.
    BoxRecorder boxes;
    auto form = makeMainWindow();
    int walked = 0;
    // Walks every page of every catalogue and shows each one through a driver.
    for (const auto& catalogue : pageCatalogues()) {
        for (const PageEntry& entry : catalogue) {
            SCOPED_TRACE(entry.name());
            PageDriver p(form.get(), entry.name());
            auto* page = qobject_cast<CalculationPage*>(p.page());
            ASSERT_NE(page, nullptr);
            // Pages without a mode selector are skipped and not counted.
            const char* selector = page->decl().modeSelector;
            if (!selector)
                continue;
            // Records each label as name=height in findChildren order, so the lists compare label
            // by label.
            const auto heights = [&] {
                QStringList result;
                for (const Label* label : page->findChildren<Label*>())
                    result << label->objectName() + u'=' + QString::number(label->height());
                return result;
            };
            const QStringList atStart = heights();
            // Clicks mode 1 and then mode 0, comparing the heights after each switch with those at
            // the start.
            p.mode(selector, 1);
            EXPECT_EQ(heights(), atStart) << "after the switch";
            p.mode(selector, 0);
            EXPECT_EQ(heights(), atStart) << "after switching back";
            ++walked;
        }
    }
    EXPECT_EQ(walked, 49);  // every page but the one without modes
}

}  // namespace
