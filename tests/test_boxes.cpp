// The program's message boxes: the texts of the error box (its title and the full stop it
// adds to a message), and what the real boxes leave behind when they close.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "pages/common/Boxes.h"
#include "platform/Controls.h"

using namespace tyz;

namespace {

TEST(ErrorBoxText, AddsAFullStopOnlyAfterCharactersThatSortAfterIt)
{
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
        {"Ends with a stop.", "Ends with a stop."},
        {"Ends with a blank ", "Ends with a blank "},
        {"Ends with a digit 5", "Ends with a digit 5."},
        {"Ends with a comma,", "Ends with a comma,"},
        {"Ends with a slash/", "Ends with a slash/."},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorBoxText(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown)) << c.message;
}

TEST(ApplicationTitle, CutsAtTheFirstStopAndLowersTheRest)
{
    EXPECT_EQ(applicationTitleFor(QStringLiteral("C:/x/CALC.EXE")), QStringLiteral("Calc"));
    EXPECT_EQ(applicationTitleFor(QStringLiteral("/usr/bin/tyazhemer")), QStringLiteral("tyazhemer"));
    EXPECT_EQ(applicationTitleFor(QStringLiteral("/opt/My.Prog.bin")), QStringLiteral("My"));
    EXPECT_EQ(applicationTitleFor(QStringLiteral("/opt/TyazheMer")), QStringLiteral("Tyazhemer"));
}

// Answers the real box that shows next with its first button, after look has seen it.
void answerTheNextBox(bool& seen, const std::function<void(QMessageBox*)>& look = {})
{
    QTimer::singleShot(50, [&seen, look] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                seen = true;
                if (look)
                    look(box);
                box->buttons().first()->click();
            }
    });
}

// The message dialog is the program's own: its buttons stand centred in a row. The error and
// no-data boxes are the desktop's: their buttons stand where its style puts them.
TEST(RealBoxes, TheMessageDialogCentresItsButtonsTheSystemBoxesFollowTheStyle)
{
    const struct {
        const char* what;
        std::function<void()> show;
        bool programsOwn;
    } cases[] = {
        {"message dialog, one button", [] { MessageDialog(QStringLiteral("У Вас не сделан выбор!"), DialogType::Error, ButtonYes); }, true},
        {"message dialog, three buttons",
         [] { MessageDialog(QStringLiteral("?"), DialogType::Confirmation, ButtonYes | ButtonNo | ButtonCancel); }, true},
        {"error box", [] { ErrorBox(QStringLiteral("'x' is not a valid floating point value")); }, false},
        {"no-data box", [] { NoDataMessage(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool seen = false;
        bool centred = false;
        bool styleCentres = false;
        answerTheNextBox(seen, [&](QMessageBox* box) {
            styleCentres = box->style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, box);
            QRect row;
            for (QAbstractButton* button : box->buttons())
                row |= QRect(button->mapTo(box, QPoint(0, 0)), button->size());
            const int left = row.left();
            const int right = box->width() - 1 - row.right();
            centred = std::abs(left - right) <= 2;
        });
        c.show();
        ASSERT_TRUE(seen);
        EXPECT_EQ(centred, c.programsOwn || styleCentres);
    }
}

// When a box closes, the window that was active is active again and the field that had the
// focus has it again, without counting as entered.
TEST(RealBoxes, GiveTheWindowAndItsFocusBack)
{
    const struct {
        const char* what;
        std::function<void()> show;
    } cases[] = {
        {"error box", [] { ErrorBox(QStringLiteral("'x' is not a valid floating point value")); }},
        {"no-data box", [] { NoDataMessage(); }},
        {"message dialog", [] { MessageDialog(QStringLiteral("У Вас не сделан выбор!"), DialogType::Error, ButtonYes); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(300, 100);
        new Edit(&window);  // first in the tab order
        auto* second = new Edit(&window);
        second->move(0, 40);
        int entered = 0;
        second->onEnter = [&] { ++entered; };
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        second->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), second);
        entered = 0;

        bool seen = false;
        answerTheNextBox(seen);
        c.show();
        ASSERT_TRUE(seen);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 1000));
        EXPECT_EQ(QApplication::focusWidget(), second);
        EXPECT_EQ(entered, 0);
    }
}

}  // namespace
