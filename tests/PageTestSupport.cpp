/*
 * Gives page tests a fresh main window and helpers that drive a page through PageDriver. The
 * helpers choose a mode, pick list items, type a quantity and press calculate, then compare the
 * result, the message boxes, the layout, the radio groups, the tab order, the captions and the
 * status text with expected values. Message boxes are counted through boxes to check that exactly
 * one appeared. Cases run under an explicit decimal separator where the text depends on it.
 */
#include "PageTestSupport.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <string>

#include "platform/ControlOps.h"
#include "shell/TyzMainFrm.h"

namespace testing_support {

PageTest::PageTest() = default;
PageTest::~PageTest() = default;

// SetUp gives each test its own window, so page state does not carry over between tests.
void PageTest::SetUp() { form = makeMainWindow(); }

// Each case sets its separator and opens the page in the given mode. showResult first puts a valid
// result on screen. Then the bad quantity must raise exactly one box with the expected message and
// leave that result unchanged. A failed ASSERT_EQ ends the remaining cases.
void PageTest::runQuantityErrorCases(const PageRoleNames& page, const std::function<void(PageDriver&)>& showResult,
                                     std::initializer_list<QuantityErrorCase> cases)
{
    for (const QuantityErrorCase& c : cases) {
        SCOPED_TRACE(std::string(page.page) + " mode " + std::to_string(c.mode) + " q=" + c.quantity);
        // The separator is restored at the end of each iteration, when the scope object is
        // destroyed.
        SeparatorScope separator(QChar::fromLatin1(c.separator));
        PageDriver p(form.get(), page.page);
        p.mode(page.mode, c.mode);
        showResult(p);
        const QString before = p.text(page.result);
        const int count = boxes.count();
        p.type(page.quantity, u8(c.quantity));
        p.press(page.calculate);
        ASSERT_EQ(boxes.count(), count + 1);
        EXPECT_EQ(boxes.lastText(), u8(c.message));
        EXPECT_EQ(p.text(page.result), before);
    }
}

// The message is built from the typed text. For example, "abc" must give "'abc' is not a valid
// floating point value." with an error icon.
void PageTest::expectBadQuantitiesKeepTheResult(PageDriver& p, const SingleListControls& controls,
                                                std::initializer_list<const char*> texts)
{
    const QString shown = p.text(controls.result);
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const int before = boxes.count();
        p.type(controls.quantity, u8(text));
        p.press(controls.calculate);
        ASSERT_EQ(boxes.count(), before + 1);
        EXPECT_EQ(boxes.lastText(), QStringLiteral("'%1' is not a valid floating point value.").arg(u8(text)));
        EXPECT_EQ(boxes.boxes.back().icon, tyz::BoxIcon::Error);
        EXPECT_EQ(p.text(controls.result), shown);
    }
}

// ------------------------------------------------------------------ layout

ControlExpectation::ControlExpectation(const char* name, const char* qtClass, int left, int top, int width,
                                       const char* text, const char* parent)
    : ControlExpectation(name, qtClass, left, top, width, -1, text, parent)
{
}

// A negative width or height skips that check in expectLayout. The shorter constructor passes -1
// for the height.
ControlExpectation::ControlExpectation(const char* name, const char* qtClass, int left, int top, int width,
                                       int height, const char* text, const char* parent)
    : name(name), qtClass(qtClass), left(left), top(top), width(width), height(height), text(text), parent(parent)
{
}

void expectLayout(QWidget* page, std::initializer_list<ControlExpectation> controls)
{
    expectLayout(page, LayoutChecks{}, controls);
}

// A missing control stops the check through ASSERT_NE. A null parent means the page itself is the
// expected parent. Parent and writable-edit checks run only when LayoutChecks asks for them.
void expectLayout(QWidget* page, LayoutChecks checks, std::initializer_list<ControlExpectation> controls)
{
    for (const auto& c : controls) {
        QWidget* w = page->findChild<QWidget*>(u8(c.name));
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_TRUE(w->inherits(c.qtClass)) << c.name;
        EXPECT_EQ(w->x(), c.left) << c.name;
        EXPECT_EQ(w->y(), c.top) << c.name;
        if (c.width >= 0)
            EXPECT_EQ(w->width(), c.width) << c.name;
        if (c.height >= 0)
            EXPECT_EQ(w->height(), c.height) << c.name;
        EXPECT_EQ(tyz::ReadControlText(w), u8(c.text)) << c.name;
        if (checks.parents)
            EXPECT_EQ(w->parentWidget(), c.parent ? page->findChild<QWidget*>(u8(c.parent)) : page) << c.name;
        if (auto* edit = qobject_cast<QLineEdit*>(w); edit && checks.writableEdits)
            EXPECT_FALSE(edit->isReadOnly()) << c.name;
    }
}

// ------------------------------------------------------------------ radio items and tab order

namespace {

// A missing group gives an empty list, so radioItems returns no texts and checkedRadioItem returns
// -1.
QList<QRadioButton*> radioButtons(QWidget* page, const char* group)
{
    auto* box = page->findChild<QGroupBox*>(u8(group));
    return box ? box->findChildren<QRadioButton*>() : QList<QRadioButton*>();
}

}  // namespace

QStringList radioItems(QWidget* page, const char* group)
{
    QStringList texts;
    for (QRadioButton* b : radioButtons(page, group))
        texts << b->text();
    return texts;
}

int checkedRadioItem(QWidget* page, const char* group)
{
    const QList<QRadioButton*> buttons = radioButtons(page, group);
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return i;
    return -1;
}

// A fresh group has exactly the given items and its first one checked.
void expectFreshRadioGroup(QWidget* page, const char* group, const QStringList& items)
{
    ASSERT_NE(page->findChild<QGroupBox*>(u8(group)), nullptr) << group;
    EXPECT_EQ(radioItems(page, group), items) << group;
    EXPECT_EQ(checkedRadioItem(page, group), 0) << group;
}

QStringList tabOrder(QWidget* page, const QStringList& names)
{
    // The page precedes its controls in the chain, so start there; the chain comes round
    // to the page again after the rest of the window.
    QStringList order;
    QWidget* w = page->nextInFocusChain();
    // The step cap ends a chain that never returns to the page. The order follows the chain, not
    // names, and a name is listed once.
    for (int steps = 0; w && w != page && steps < 100000; ++steps, w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && names.contains(w->objectName()) && !order.contains(w->objectName()))
            order << w->objectName();
    return order;
}

// ------------------------------------------------------------------ texts and calculations

void expectCaptions(const PageDriver& p, const CaptionLabels& labels, const std::array<const char*, 4>& texts)
{
    // Null entries in labels are skipped, so a page with fewer than four captions passes nullptr
    // for the rest.
    for (int i = 0; i < 4; ++i) {
        if (labels[i])
            EXPECT_EQ(p.text(labels[i]), u8(texts[i])) << labels[i];
    }
}

void expectStatusOnMouseMove(TForm5* form, const char* page, const char* status)
{
    PageDriver p(form, page);
    p.moveMouseOverPage();
    EXPECT_EQ(p.status(), u8(status)) << page;
}

namespace {

// With WithPoint, every point becomes the current separator: "1.5" reads "1,5" under a comma and
// stays "1.5" under a point.
QString caseText(const char* text, CaseTexts texts)
{
    QString result = u8(text);
    if (texts == CaseTexts::WithPoint)
        result.replace(u'.', tyz::LocaleDecimalSeparator());
    return result;
}

}  // namespace

// All cases share one page. Each sets mode, item and quantity again, so the earlier case's choices
// do not matter.
void runSingleListCases(PageDriver& p, const SingleListControls& controls, std::initializer_list<SingleListCase> cases,
                        CaseTexts texts)
{
    for (const SingleListCase& c : cases) {
        p.mode(controls.mode, c.mode);
        p.pick(controls.list, c.item);
        p.type(controls.quantity, caseText(c.quantity, texts));
        p.press(controls.calculate);
        EXPECT_EQ(p.text(controls.result), caseText(c.result, texts))
            << "mode " << c.mode << " item " << c.item << " q=" << c.quantity;
    }
}

void runTwoLevelCases(PageDriver& p, const TwoLevelControls& controls, std::initializer_list<TwoLevelCase> cases,
                      CaseTexts texts)
{
    for (const TwoLevelCase& c : cases) {
        p.mode(controls.mode, c.mode);
        p.pickText(controls.first, c.first);
        p.pickText(controls.second, c.second);
        p.type(controls.quantity, caseText(c.quantity, texts));
        p.press(controls.calculate);
        EXPECT_EQ(p.text(controls.result), caseText(c.result, texts))
            << c.mode << " " << c.first << " x " << c.second << " q=" << c.quantity;
    }
}

void runFormulaCases(PageDriver& p, const FormulaControls& controls, std::initializer_list<FormulaCase> cases)
{
    for (const FormulaCase& c : cases) {
        p.mode(controls.mode, c.mode);
        // A grade is picked only when the page has a grade list and the case gives a grade of zero
        // or more.
        if (controls.grades && c.grade >= 0)
            p.pick(controls.grades, c.grade);
        // A size that is one of the list's items is picked. Any other size is typed into the
        // list's edit field instead.
        if (p.items(controls.list).contains(u8(c.size)))
            p.pickText(controls.list, c.size);
        else
            p.type(controls.list, u8(c.size));
        p.type(controls.quantity, u8(c.quantity));
        p.press(controls.calculate);
        const auto where = [&] {
            return "mode " + std::to_string(c.mode) + " grade " + std::to_string(c.grade) + " size '" + c.size +
                   "' q=" + c.quantity;
        };
        EXPECT_EQ(p.text(controls.result), u8(c.result)) << where();
        // The area is compared only when the page has an area field and the case gives an expected
        // text.
        if (controls.area && c.area)
            EXPECT_EQ(p.text(controls.area), u8(c.area)) << where();
    }
}

}  // namespace testing_support
