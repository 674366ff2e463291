// Random user input over every page of the main window that has controls: clicks, key
// presses, list picks by mouse and by keyboard, in an order drawn from a fixed seed, with
// hostile quantities, mode switches and clears. Whatever happens, a box may only carry one of
// the program's own messages, no exception may escape, no drop-down stays open, and a
// calculation that shows no box never leaves "NAN", "INF" or an empty result behind. Work that
// an action leaves queued (posted events, a button's timer) runs before its result is judged.
// Pages are found from the main window, so pages added later are covered without a change
// here; every catalogue page must be among them. Set TYZ_RANDOM_SEED to try other orders.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <random>
#include <set>
#include <string>

#include "PageTestSupport.h"
#include "pages/common/CalculationPage.h"
#include "numbers/NumberText.h"
#include "platform/ControlOps.h"
#include "platform/Controls.h"
#include "shell/AnimationFrame.h"
#include "shell/DeferredPage.h"
#include "shell/PageCatalogues.h"
#include "shell/TyzMainFrm.h"

using namespace testing_support;
using namespace tyz;

namespace {

// Walks each page of the main window's page frame that has usable controls and drives it through
// kActionsPerPage random actions chosen by RandomInput::act. Every action is followed by settle,
// which drains queued work, and then by checks on new boxes, on the texts the page shows and on
// the calculation result. Each page gets its own generator seeded from the run seed and the page's
// name, plus a random decimal separator. A timer closes any modal dialog, and a failure stops only
// the current page. At the end, the set of walked pages is compared with the catalogue names.
constexpr int kActionsPerPage = 100;

// Every text a box of the program may show.
const QList<QRegularExpression>& allowedBoxTexts()
{
    // Built once, on first call, by an immediately invoked lambda. The anchored patterns must
    // match a whole box text; DotMatchesEverythingOption lets the quoted value in the first
    // pattern span line breaks.
    static const QList<QRegularExpression> patterns = [] {
        QList<QRegularExpression> list;
        for (const char* pattern : {
                 R"(^'.*' is not a valid floating point value\.$)",
                 R"(^Floating point overflow\.$)",
                 R"(^Floating point division by zero\.$)",
                 R"(^Invalid floating point operation\.$)",
                 R"(^Нет данных для расчета\.$)",
                 R"(^У Вас не сделан выбор!$)",
             })
            list.append(QRegularExpression(QString::fromUtf8(pattern),
                                           QRegularExpression::DotMatchesEverythingOption));
        return list;
    }();
    return patterns;
}

// True as soon as any allowed pattern matches; an empty or unknown text matches none and counts as
// a foreign box.
bool isProgramMessage(const QString& text)
{
    for (const QRegularExpression& pattern : allowedBoxTexts())
        if (pattern.match(text).hasMatch())
            return true;
    return false;
}

// Mixes empty and non-numeric texts, both decimal separators, signs, spaces, huge and tiny
// exponents and two texts thousands of characters long. The two long texts exceed enterText's
// 40-character limit and so arrive as a single key event.
QStringList hostileQuantities()
{
    QStringList texts = {
        QString(), QStringLiteral("abc"), QStringLiteral("1e4932"), QStringLiteral("-1e4932"),
        QStringLiteral("1e-4950"), QStringLiteral("-0"), QStringLiteral(","), QStringLiteral("1,5"),
        QStringLiteral("1.5"), QStringLiteral("."), QStringLiteral("-."), QStringLiteral("1E"),
        QStringLiteral(" 3 "), QStringLiteral("+7"), QStringLiteral("0"), QStringLiteral("1"),
        QStringLiteral("2.5"), QStringLiteral("-1"), QStringLiteral("1e4931"), QStringLiteral("1e-4931"),
        QStringLiteral("1e308"), QStringLiteral("1e-300"), QStringLiteral("1E4999"), QStringLiteral("1e-4999"),
        QStringLiteral("99999999999999999999999"), QStringLiteral("Не выбрано"), QStringLiteral("- 5"),
        QString(5000, u'9'), QStringLiteral("0.") + QString(4999, u'0') + u'1',
    };
    return texts;
}

// The controls of one page that an action may use, gathered once per page by controlsOf before its
// actions start.
struct Controls {
    QList<QAbstractButton*> buttons;  // push buttons, radio items, check boxes
    QList<QLineEdit*> edits;
    QList<QComboBox*> lists;
    QList<Label*> labels;             // labels that react to a click
    // The caller skips a page when this is true. Otherwise at least one branch of act has a
    // control to use, so its retry loop ends.
    bool empty() const { return buttons.isEmpty() && edits.isEmpty() && lists.isEmpty() && labels.isEmpty(); }
};

// Visibility is judged relative to the page, so a control counts even while the page itself is not
// on screen.
bool usable(QWidget* w, QWidget* page) { return w->isVisibleTo(page) && w->isEnabled(); }

Controls controlsOf(QWidget* page)
{
    Controls c;
    for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
        if (usable(b, page))
            c.buttons.append(b);
    // A combo box's own line edit is left out; it is reached through its combo box in lists
    // instead.
    for (QLineEdit* e : page->findChildren<QLineEdit*>())
        if (usable(e, page) && !qobject_cast<QComboBox*>(e->parentWidget()))
            c.edits.append(e);
    for (QComboBox* l : page->findChildren<QComboBox*>())
        if (usable(l, page))
            c.lists.append(l);
    // Only labels with an onClick handler are kept, because a click on any other label does
    // nothing.
    for (Label* l : page->findChildren<Label*>())
        if (usable(l, page) && l->onClick)
            c.labels.append(l);
    return c;
}

// Every text a page shows, by control.
QHash<QWidget*, QString> textsOf(QWidget* page)
{
    // Both before and after an action, the test snapshots these, so any changed text can be found
    // by comparing the two maps per widget.
    QHash<QWidget*, QString> texts;
    for (QWidget* w : page->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QLabel*>(w))
            texts.insert(w, ReadControlText(w));
    return texts;
}

// Lets the work an action left queued run: posted events, and a button's pending click or
// other timer. True when nothing is left waiting and no drop-down is open.
bool settle(QWidget* page)
{
    // Idle means no popup is active, no button is held down and no button has a registered timer,
    // such as one for a delayed or repeated click.
    const auto idle = [page] {
        if (QApplication::activePopupWidget())
            return false;
        for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
            if (b->isDown() || !QAbstractEventDispatcher::instance()->registeredTimers(b).isEmpty())
                return false;
        return true;
    };
    // Posted events are delivered first, so a timer that they start is already registered when
    // idle is first polled.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // Polls idle for up to one second; the final processEvents handles whatever the last wait
    // iteration queued.
    const bool settled = QTest::qWaitFor(idle, 1000);
    QCoreApplication::processEvents();
    return settled;
}

// The names of the catalogue pages.
std::set<std::string> cataloguePages()
{
    // The same name may appear in more than one catalogue; the set keeps it once.
    std::set<std::string> names;
    for (const auto& catalogue : pageCatalogues())
        for (const PageEntry& entry : catalogue)
            names.insert(entry.name());
    return names;
}

// m_page must be set to the current page before act runs, because the calculation branch reads it.
class RandomInput : public PageTest {
protected:
    // Focuses and activates the field's window first, so key events land there as a user's would.
    void enterText(QWidget* field, const QString& text)
    {
        field->window()->activateWindow();
        field->setFocus(Qt::OtherFocusReason);
        QWidget* target = field;
        // For a combo box, the keys go to its embedded line edit; selectAll then makes the new
        // text replace the old instead of being appended.
        if (auto* list = qobject_cast<QComboBox*>(field))
            target = list->lineEdit();
        if (auto* line = qobject_cast<QLineEdit*>(target))
            line->selectAll();
        // An empty quantity is entered by deleting the selected text, e.g. "2.5" becomes "".
        if (text.isEmpty()) {
            QTest::keyClick(target, Qt::Key_Delete);
        } else if (text.size() > 40) {
            // A long text arrives in one key event, as an input method commits it.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
            QApplication::sendEvent(target, &press);
        } else {
            // Texts of 40 characters or fewer are typed key by key through the shared typeText
            // helper.
            typeText(field, text);
        }
    }

    void clickButton(QAbstractButton* button)
    {
        form->activateWindow();
        // Radio items and check boxes are clicked at x = 6 and half their height, e.g. (6, 10) for
        // a 20-pixel-high box; other buttons go through clickWidget.
        if (qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button))
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
        else
            clickWidget(button);
    }

    // One random action on the page; returns what it did, for the failure messages.
    QString act(std::mt19937& random, const Controls& c, QAbstractButton** pressed)
    {
        // Picks a uniform-ish element: for a list of 3 and a draw of 7, 7 % 3 = 1 picks the second
        // element.
        const auto pick = [&random](auto& list) { return list[int(random() % std::uint32_t(list.size()))]; };
        *pressed = nullptr;
        // A branch that finds nothing to act on breaks out of the switch, and the loop draws
        // again.
        for (;;) {
            // Of the 13 outcomes, typing and button clicks get 3 each, a full calculation and a
            // list pick 2 each, and a label click, a key press and a keyboard-driven list 1 each.
            switch (random() % 13) {
            case 10:
            case 11:
                // A whole calculation as a user makes one: a size, a quantity, calculate.
                if (auto* page = qobject_cast<CalculationPage*>(m_page)) {
                    const PageDecl& decl = page->decl();
                    auto* first = page->control<ComboBox>(decl.sizeList);
                    auto* second = page->control<ComboBox>(decl.secondList);
                    QWidget* quantity = page->control(decl.quantityInput);
                    auto* calculate = page->control<QAbstractButton>(decl.calculateButton);
                    // A full calculation needs a size list with at least two items, a quantity
                    // field and an enabled, visible calculate button; otherwise another action is
                    // drawn.
                    if (!first || !quantity || !calculate || first->count() < 2 || !usable(calculate, page))
                        break;
                    // Chooses among items 1 to count - 1, never item 0: with 5 items, 1 + r % 4
                    // gives 1 to 4.
                    const int item = 1 + int(random() % std::uint32_t(first->count() - 1));
                    pickItem(first, item);
                    QString text = QStringLiteral("calculate with item %1").arg(item);
                    if (second && second->count() > 1) {
                        const int secondItem = 1 + int(random() % std::uint32_t(second->count() - 1));
                        pickItem(second, secondItem);
                        text += QStringLiteral("/%1").arg(secondItem);
                    }
                    // The quantity comes from the same hostile list as free typing, so a
                    // calculation may be run on invalid text.
                    const QString typed = pick(m_quantities);
                    enterText(quantity, typed);
                    clickButton(calculate);
                    *pressed = calculate;
                    return text + QStringLiteral(" and \"%1\"").arg(typed.left(30));
                }
                break;
            case 0:
            case 1:
            case 2:
                if (!c.edits.isEmpty() || !c.lists.isEmpty()) {
                    // Edits and lists form one index range. With 2 edits and 3 lists, which = 3
                    // selects lists[1].
                    const int fields = int(c.edits.size() + c.lists.size());
                    const int which = int(random() % std::uint32_t(fields));
                    QWidget* field = which < c.edits.size() ? static_cast<QWidget*>(c.edits[which])
                                                            : c.lists[which - c.edits.size()];
                    const QString text = pick(m_quantities);
                    enterText(field, text);
                    return QStringLiteral("type \"%1\" into %2").arg(text.left(30), field->objectName());
                }
                break;
            case 3:
            case 4:
                if (!c.lists.isEmpty()) {
                    auto* list = pick(c.lists);
                    // Only the program's own ComboBox can be picked with pickItem; a plain
                    // QComboBox or an empty list makes the loop draw again.
                    if (auto* own = qobject_cast<ComboBox*>(list); own && list->count() > 0) {
                        const int index = int(random() % std::uint32_t(list->count()));
                        pickItem(own, index);
                        return QStringLiteral("pick item %1 of %2").arg(index).arg(list->objectName());
                    }
                }
                break;
            case 5:
            case 6:
            case 7:
                if (!c.buttons.isEmpty()) {
                    QAbstractButton* button = pick(c.buttons);
                    clickButton(button);
                    *pressed = button;
                    return QStringLiteral("click %1 \"%2\"").arg(button->objectName(), button->text());
                }
                break;
            case 8:
                if (!c.labels.isEmpty()) {
                    Label* label = pick(c.labels);
                    clickWidget(label);
                    return QStringLiteral("click label %1").arg(label->objectName());
                }
                break;
            case 9: {
                static const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Return, Qt::Key_Escape,
                                               Qt::Key_Space, Qt::Key_Tab, Qt::Key_Home, Qt::Key_End};
                // Lists, edits and buttons are all key targets; labels are not.
                QList<QWidget*> targets;
                for (QWidget* w : c.lists)
                    targets.append(w);
                for (QWidget* w : c.edits)
                    targets.append(w);
                for (QWidget* w : c.buttons)
                    targets.append(w);
                if (targets.isEmpty())
                    break;
                QWidget* target = pick(targets);
                // Space and Return can trigger a focused button, so these keys record it as
                // pressed, which lets the result checks treat them as a calculate click.
                const Qt::Key key = keys[random() % std::size(keys)];
                target->window()->activateWindow();
                target->setFocus(Qt::OtherFocusReason);
                QTest::keyClick(target, key);
                if (key == Qt::Key_Space || key == Qt::Key_Return)
                    *pressed = qobject_cast<QAbstractButton*>(target);
                // The key is logged as its hexadecimal Qt key code.
                return QStringLiteral("key %1 on %2").arg(int(key), 0, 16).arg(target->objectName());
            }
            case 12:
                // A list opened from the keyboard: Alt+Down, a few arrow keys in the drop-down,
                // then Return, Enter or Escape.
                if (!c.lists.isEmpty()) {
                    QComboBox* list = pick(c.lists);
                    list->window()->activateWindow();
                    list->setFocus(Qt::OtherFocusReason);
                    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
                    QString keys = QStringLiteral("Alt+Down");
                    QAbstractItemView* view = list->view();
                    // Arrow keys and a closer are sent only once the drop-down view becomes
                    // visible within a second; otherwise only Alt+Down is logged.
                    if (list->count() > 0 && QTest::qWaitFor([view] { return view->isVisible(); }, 1000)) {
                        // From zero to three moves, each down with probability two in three.
                        for (int moves = int(random() % 4); moves > 0; --moves) {
                            const bool down = random() % 3 != 0;
                            QTest::keyClick(view, down ? Qt::Key_Down : Qt::Key_Up);
                            keys += down ? QStringLiteral(", Down") : QStringLiteral(", Up");
                        }
                        static const std::pair<Qt::Key, const char*> closers[] = {
                            {Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"}, {Qt::Key_Escape, "Escape"}};
                        // Return and Enter accept the current row, and Escape dismisses the
                        // drop-down; settle later fails if it remains open.
                        const auto& [closer, closerName] = closers[random() % std::size(closers)];
                        QTest::keyClick(view, closer);
                        keys += QStringLiteral(", ") + QLatin1String(closerName);
                    }
                    return QStringLiteral("%1 on %2").arg(keys, list->objectName());
                }
                break;
            }
        }
    }

    // Each test object gets its own copy of the hostile list, and pick reads from it.
    QStringList m_quantities = hostileQuantities();
    // The page under test, set per page by the test before any call to act.
    QWidget* m_page = nullptr;
};

std::uint32_t seedFromEnvironment()
{
    bool ok = false;
    const uint seed = qEnvironmentVariable("TYZ_RANDOM_SEED").toUInt(&ok);
    // A value that does not parse as an unsigned number falls back to the fixed default, so runs
    // repeat unless the variable is set.
    return ok ? seed : 20261214u;
}

TEST_F(RandomInput, EveryPageWithControlsSurvivesHostileInput)
{
    const std::uint32_t seed = seedFromEnvironment();
    UrlRecorder urls;
    // A page that opens a dialog of its own gets it closed again at once.
    QTimer closer;
    // Polled every 5 ms, so a modal dialog a page opens is closed without blocking the action that
    // opened it.
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start(5);

    const auto started = std::chrono::steady_clock::now();
    std::set<std::string> pagesWalked;
    int numbersShown = 0;
    // Pages come from the frame itself, not from the catalogues; the final comparison checks that
    // the two agree.
    for (QWidget* framePage : form->pageFrame()->pages()) {
        // Completing the switch and sizing the page to the frame makes layout and visibility match
        // what a user would see before controls are collected.
        form->ShowPage(framePage);
        form->pageFrame()->finishSwitch();
        framePage->setGeometry(form->pageFrame()->rect());
        // A catalogue page's controls lie on the page it builds when it is first shown.
        QWidget* page = DeferredPage::controlsOf(framePage);
        const Controls controls = controlsOf(page);
        if (controls.empty())
            continue;
        pagesWalked.insert(page->objectName().toStdString());
        m_page = page;

        // Each page draws from its own sequence, so a new page leaves the others' as they were.
        std::mt19937 random(seed ^ std::uint32_t(qHash(page->objectName())));
        // Half of the seeds run a page with a comma separator, half with a point, so quantities
        // like "1,5" and "1.5" meet both.
        setLocaleDecimalSeparator(random() % 2 ? QChar(u',') : QChar(u'.'));
        const auto* calculation = qobject_cast<CalculationPage*>(page);
        // Null for pages that are not calculation pages, which turns off the calculate-specific
        // checks below.
        QWidget* calculateButton = calculation ? calculation->control(calculation->decl().calculateButton) : nullptr;
        QWidget* resultField = calculation ? calculation->control(calculation->decl().resultField) : nullptr;

        QStringList log;
        for (int step = 0; step < kActionsPerPage; ++step) {
            // Built only on failure; it names the page, seed, separator and the last actions so
            // the run can be repeated.
            const auto where = [&] {
                return QStringLiteral("%1, seed %2, separator '%3', after:\n  %4")
                    .arg(page->objectName())
                    .arg(seed)
                    .arg(LocaleDecimalSeparator())
                    .arg(log.join(QStringLiteral("\n  ")))
                    .toStdString();
            };
            // The snapshot and box count taken here are compared after settle to see what this one
            // action changed.
            const QHash<QWidget*, QString> before = textsOf(page);
            const int boxesBefore = boxes.count();
            static const int answers[] = {AnswerOk, AnswerYes, AnswerCancel};
            // Each step answers its boxes with OK, Yes or Cancel at random, so both the accepting
            // and the declining paths get exercised.
            boxes.answer = answers[random() % 3];
            QAbstractButton* pressed = nullptr;
            // An exception from act ends this page with a failure, but the remaining pages still
            // run.
            try {
                log.append(act(random, controls, &pressed));
            } catch (const std::exception& e) {
                ADD_FAILURE() << "exception escaped: " << e.what() << " on " << where();
                break;
            } catch (...) {
                ADD_FAILURE() << "exception escaped on " << where();
                break;
            }
            // Only the last 12 actions are kept for the failure message.
            if (log.size() > 12)
                log.removeFirst();
            // When the page does not settle in time, the message tells an open drop-down apart
            // from a pending button; a popup is closed so it cannot leak into the next page.
            if (!settle(page)) {
                const QWidget* popup = QApplication::activePopupWidget();
                ADD_FAILURE() << (popup ? "a drop-down stayed open" : "a button's click stayed pending") << " on "
                              << where();
                if (auto* open = QApplication::activePopupWidget())
                    open->close();
                break;
            }
            // With TYZ_RANDOM_TRACE set, each action is printed with up to 40 characters of the
            // result field.
            if (qEnvironmentVariableIsSet("TYZ_RANDOM_TRACE"))
                std::printf("%s: %s -> %s\n", qPrintable(page->objectName()), qPrintable(log.back()),
                            resultField ? qPrintable(ReadControlText(resultField).left(40)) : "");

            bool failed = false;
            // Only the boxes this step raised are checked against the program's messages.
            for (int b = boxesBefore; b < boxes.count(); ++b) {
                if (!isProgramMessage(boxes.boxes[b].text)) {
                    ADD_FAILURE() << "box \"" << boxes.boxes[b].text.toStdString() << "\" on " << where();
                    failed = true;
                }
            }
            // The text checks run only when no box appeared, because a box explains a calculation
            // that produced no value.
            if (boxes.count() == boxesBefore) {
                const QHash<QWidget*, QString> after = textsOf(page);
                for (auto it = after.begin(); it != after.end(); ++it) {
                    const QString& text = it.value();
                    // Only texts changed by this action are judged, so a NAN that was already on
                    // screen is not reported again.
                    if (text != before.value(it.key()) &&
                        (text == u"NAN" || text == u"INF" || text == u"-INF")) {
                        ADD_FAILURE() << it.key()->objectName().toStdString() << " shows " << text.toStdString()
                                      << " on " << where();
                        failed = true;
                    }
                }
                if (pressed && pressed == calculateButton && resultField) {
                    bool isNumber = false;
                    after.value(resultField).toDouble(&isNumber);
                    numbersShown += isNumber || after.value(resultField).contains(u',');
                }
                // A calculate press without a box must not clear a result that was there before;
                // an empty field that stays empty is allowed.
                if (pressed && pressed == calculateButton && resultField && !before.value(resultField).isEmpty() &&
                    after.value(resultField).isEmpty()) {
                    ADD_FAILURE() << "the calculation emptied " << resultField->objectName().toStdString() << " on "
                                  << where();
                    failed = true;
                }
            }
            // After the first failed step, the rest of this page's actions are skipped.
            if (failed)
                break;
        }
    }
    // The summary line gives the run's scale and duration whether or not it failed.
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%d pages, %d actions each, %d boxes, %d numbers calculated, %.1f s\n", int(pagesWalked.size()),
                kActionsPerPage, boxes.count(), numbersShown, seconds);
    // Every catalogue page, and no other page has controls.
    EXPECT_EQ(pagesWalked, cataloguePages());
    // Also pins the number of pages with controls, so a page that loses its controls or a missing
    // catalogue entry shows as a failed count.
    EXPECT_EQ(pagesWalked.size(), 50u);
}

}  // namespace
