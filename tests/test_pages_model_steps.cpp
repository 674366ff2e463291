// What a declaration alone can make a page do: the steps of its clear and of a list's
// change, and a table kept in grams. Each test builds a small page of its own.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "TestSupport.h"
#include "pages/common/CalculationPage.h"
#include "pages/common/PageDeclCheck.h"
#include "platform/ControlOps.h"

using namespace testing_support;
using namespace tyz;

namespace {

// The second value is what mode 0 multiplies the quantity by (A at quantity 1 gives 2). The third
// is what mode 1 multiplies by; here each third value is the inverse of the second.
constexpr SizeRow kRows[] = {
    {"A", 2.0L, 0.5L},
    {"B", 4.0L, 0.25L},
};

// Both groups share one row table, so either first-list item fills the second list with A and B.
constexpr SizeGroup kGroups[] = {
    {"G1", kRows},
    {"G2", kRows},
};

// Keep and Other have no role on the page; they exist only as targets for clear steps. Notice
// starts hidden.
std::vector<ControlDecl> singleListControls()
{
    return {
        {.kind = ControlKind::RadioGroup, .name = "Mode", .left = 16, .top = 16, .width = 300, .height = 80,
         .items = {"Массу по количеству", "Количество по массе"}},
        {.kind = ControlKind::ComboBox, .name = "List", .left = 16, .top = 120, .width = 100, .text = "Не выбрано"},
        {.kind = ControlKind::Edit, .name = "Quantity", .left = 130, .top = 120, .width = 80, .text = "1"},
        {.kind = ControlKind::Edit, .name = "Result", .left = 16, .top = 160, .width = 120},
        {.kind = ControlKind::Label, .name = "Notice", .left = 16, .top = 200, .text = "Расчет невозможен", .visible = false},
        {.kind = ControlKind::CheckBox, .name = "Keep", .left = 16, .top = 220, .width = 120},
        {.kind = ControlKind::Button, .name = "Other", .left = 16, .top = 250, .width = 75, .text = "Другое"},
        {.kind = ControlKind::Button, .name = "Calculate", .left = 100, .top = 300, .width = 75, .text = "&Расчет"},
        {.kind = ControlKind::Button, .name = "Clear", .left = 200, .top = 300, .width = 75, .text = "&Очистить"},
    };
}

// A page of those controls in their roles, with the two-row table; a test adds its own steps.
PageDecl singleListPage(const char* name, SizeTable table = kRows)
{
    // withRoles assigns the named controls their roles. The table defaults to the two rows.
    return withRoles({.modeSelector = "Mode",
                      .list = "List",
                      .quantityInput = "Quantity",
                      .resultField = "Result",
                      .calculateButton = "Calculate",
                      .clearButton = "Clear"},
                     PageDecl{.name = name,
                              .statusText = "Текущий расчет: проба",
                              .controls = singleListControls(),
                              .table = table});
}

class ModelSteps : public ::testing::Test {
protected:
    // The fixture takes ownership and replaces any earlier page. Showing and activating the page
    // lets simulated clicks and typing reach it.
    void show(CalculationPage* page)
    {
        m_page.reset(page);
        m_page->resize(400, 400);
        m_page->show();
        m_page->activateWindow();
    }
    // requiredControl throws std::logic_error on a missing name or a wrong kind, so a typo in a
    // test fails loudly instead of returning null.
    template <class T = QWidget>
    T* c(const char* name) const
    {
        return m_page->requiredControl<T>(name);
    }
    QString text(const char* name) const { return ReadControlText(c(name)); }

    SeparatorScope separator{u'.'};
    BoxRecorder boxes;
    std::unique_ptr<CalculationPage> m_page;
};

TEST_F(ModelSteps, ClearRunsEveryKindOfStepInItsOrder)
{
    static const PageDecl decl = [] {
        PageDecl d = singleListPage("testPage1");
        // PressButton sits mid-list. The steps around it, EnableControl before and DisableControl
        // after, show through the callback whether the list runs in order.
        d.clear = {{ClearAction::EnableControl, "Calculate"},
                   {ClearAction::WriteText, "List", "Не выбрано"},
                   {ClearAction::WriteText, "Quantity", "1"},
                   {ClearAction::WriteText, "Result", ""},
                   {ClearAction::HideControl, "Notice"},
                   {ClearAction::UncheckBox, "Keep"},
                   {ClearAction::PressButton, "Other"},
                   {ClearAction::ShowControl, "Other"},
                   {ClearAction::DisableControl, "Other"}};
        return d;
    }();
    show(new CalculationPage(decl, nullptr));

    // What the pressed button finds tells the order: the steps before it have run, the
    // ones after it not yet.
    int pressed = 0;
    bool calculateEnabledWhenPressed = false;
    bool otherEnabledWhenPressed = false;
    c<Button>("Other")->onClick = [&] {
        ++pressed;
        calculateEnabledWhenPressed = c("Calculate")->isEnabled();
        otherEnabledWhenPressed = c("Other")->isEnabled();
    };

    // Every control is first moved away from what the clear writes, so each check below sees a
    // real change.
    WriteControlEnabled(c("Calculate"), false);
    WriteControlVisible(c("Notice"), true);
    WriteControlVisible(c("Other"), false);
    WriteCheckBoxChecked(c<CheckBox>("Keep"), true);
    // Index 2 is B, because index 0 is the placeholder.
    pickItem(c<ComboBox>("List"), 2);
    setEditText(c("Quantity"), u8("5"));
    WriteControlText(c("Result"), u8("20"));

    clickWidget(c("Clear"));
    EXPECT_TRUE(c("Calculate")->isEnabled());
    EXPECT_EQ(text("List"), u8("Не выбрано"));
    // WriteText on a list sets its text but leaves no selection.
    EXPECT_EQ(ReadSelectedIndex(c<ComboBox>("List")), -1);
    EXPECT_EQ(text("Quantity"), u8("1"));
    EXPECT_EQ(text("Result"), QString());
    EXPECT_TRUE(c("Notice")->isHidden());
    EXPECT_FALSE(ReadCheckBoxChecked(c<CheckBox>("Keep")));
    EXPECT_EQ(pressed, 1);
    // Calculate was already enabled at the press, so the earlier step had run. Other was still
    // enabled, so the later DisableControl had not.
    EXPECT_TRUE(calculateEnabledWhenPressed);
    EXPECT_TRUE(otherEnabledWhenPressed);
    EXPECT_FALSE(c("Other")->isHidden());
    EXPECT_FALSE(c("Other")->isEnabled());

    // The mode switch runs the same clear.
    WriteControlEnabled(c("Calculate"), false);
    WriteControlVisible(c("Notice"), true);
    chooseRadioItem(c<RadioGroup>("Mode"), 1);
    EXPECT_TRUE(c("Calculate")->isEnabled());
    EXPECT_TRUE(c("Notice")->isHidden());
    EXPECT_EQ(pressed, 2);
}

TEST_F(ModelSteps, AListChangeRunsItsStepsOnAPickAndOnTypingOnly)
{
    static const PageDecl decl = [] {
        PageDecl d = singleListPage("testPage2");
        d.clear = {{ClearAction::WriteText, "List", "Не выбрано"}};
        d.listChanges = {{"List", {{ClearAction::WriteText, "Quantity", "1"}, {ClearAction::WriteText, "Result", ""}}}};
        return d;
    }();
    show(new CalculationPage(decl, nullptr));

    setEditText(c("Quantity"), u8("3"));
    ASSERT_EQ(text("Quantity"), u8("3"));
    WriteControlText(c("Result"), u8("old"));
    // Index 1 is A. The change steps reset the quantity and the result.
    pickItem(c<ComboBox>("List"), 1);
    EXPECT_EQ(text("Quantity"), u8("1"));
    EXPECT_EQ(text("Result"), QString());
    // The pick stands: the steps do not touch the list.
    EXPECT_EQ(ReadSelectedIndex(c<ComboBox>("List")), 1);
    clickWidget(c("Calculate"));
    // A at quantity 1 is 2 × 1.
    EXPECT_EQ(text("Result"), u8("2"));

    setEditText(c("Quantity"), u8("5"));
    // Typing into the list counts as the user's change too.
    setEditText(c("List"), u8("x"));
    EXPECT_EQ(text("Quantity"), u8("1"));
    EXPECT_EQ(text("Result"), QString());

    // A write from code is no change of the user's: nothing runs.
    setEditText(c("Quantity"), u8("7"));
    // Only the quantity would show a run of the steps, and it keeps 7.
    WriteControlText(c("List"), u8("B"));
    EXPECT_EQ(text("Quantity"), u8("7"));
}

TEST_F(ModelSteps, AFirstListsChangeStepsRunBeforeTheFill)
{
    static const PageDecl decl{
        .name = "testPage3",
        .statusText = "Текущий расчет: проба",
        .controls =
            {
                {.kind = ControlKind::ComboBox, .name = "First", .left = 16, .top = 16, .width = 100, .text = "Не выбрано"},
                {.kind = ControlKind::ComboBox, .name = "Second", .left = 130, .top = 16, .width = 100, .text = "Не выбрано"},
                {.kind = ControlKind::Edit, .name = "Quantity", .left = 16, .top = 60, .width = 80, .text = "1"},
                {.kind = ControlKind::Edit, .name = "Result", .left = 130, .top = 60, .width = 100},
                {.kind = ControlKind::Button, .name = "Calculate", .left = 16, .top = 100, .width = 75, .text = "&Расчет"},
            },
        .sizeList = "First",
        .secondList = "Second",
        .quantityInput = "Quantity",
        .resultField = "Result",
        .calculateButton = "Calculate",
        // Written before the fill, so the fill's own reset of the second list wins.
        .listChanges = {{"First", {{ClearAction::WriteText, "Second", "перед"}, {ClearAction::WriteText, "Quantity", "1"}}}},
        .placeholderItem = "Не выбрано",
        .groups = kGroups,
        .fillPrelude = FillPrelude::SelectFirstItem,
    };
    show(new CalculationPage(decl, nullptr));

    // The fill puts its own placeholder first, followed by the picked group's rows.
    pickItem(c<ComboBox>("First"), 1);
    EXPECT_EQ(c<ComboBox>("Second")->items(), QStringList({"Нет выбора", "A", "B"}));
    setEditText(c("Quantity"), u8("2"));
    pickItem(c<ComboBox>("First"), 2);
    EXPECT_EQ(text("Second"), u8("Нет выбора"));
    // The quantity is back at 1, so the change steps did run; the second list's text is the fill's
    // and not the step's.
    EXPECT_EQ(text("Quantity"), u8("1"));
    pickItem(c<ComboBox>("Second"), 2);
    clickWidget(c("Calculate"));
    // B at quantity 1 is 4 × 1.
    EXPECT_EQ(text("Result"), u8("4"));
}

TEST_F(ModelSteps, AClearCanEmptyAListWhichKeepsItsText)
{
    static const PageDecl decl = [] {
        PageDecl d = singleListPage("testPage5");
        d.clear = {{ClearAction::ClearItems, "List"}};
        return d;
    }();
    show(new CalculationPage(decl, nullptr));

    pickItem(c<ComboBox>("List"), 2);
    clickWidget(c("Clear"));
    EXPECT_EQ(c<ComboBox>("List")->items(), QStringList());
    // The emptied list keeps its last text, B, but with no items nothing can be selected, so
    // calculating gives the no-selection text.
    EXPECT_EQ(text("List"), u8("B"));
    EXPECT_EQ(ReadSelectedIndex(c<ComboBox>("List")), -1);
    clickWidget(c("Calculate"));
    EXPECT_EQ(text("Result"), u8("Нет выбора"));

    // Only a list can be emptied.
    PageDecl wrong = decl;
    wrong.clear = {{ClearAction::ClearItems, "Quantity"}};
    // declarationFaults rejects an edit as the target of a list-only step and names the page, the
    // step and the kinds involved.
    EXPECT_EQ(declarationFaults(wrong), QStringList({"testPage5: the clear step's control Quantity: edit, expected list"}));
}

TEST_F(ModelSteps, AGramsTableAnswersInKilograms)
{
    static constexpr SizeRow kNuts[] = {{"8,0", 2.116L, 0.4725L}};
    static const PageDecl decl = [] {
        PageDecl d = singleListPage("testPage4", kNuts);
        d.tableUnit = TableUnit::Grams;
        return d;
    }();
    show(new CalculationPage(decl, nullptr));

    // Index 1 is the table's only row.
    pickItem(c<ComboBox>("List"), 1);
    clickWidget(c("Calculate"));
    // Mode 0 at quantity 1: 2.116 g divided by 1000 is 0.002116 kg, and at quantity 1000 it is
    // 2.116 kg.
    EXPECT_EQ(text("Result"), u8("0.002116"));
    setEditText(c("Quantity"), u8("1000"));
    clickWidget(c("Calculate"));
    EXPECT_EQ(text("Result"), u8("2.116"));

    chooseRadioItem(c<RadioGroup>("Mode"), 1);
    setEditText(c("Quantity"), u8("1"));
    clickWidget(c("Calculate"));
    // Mode 1 at 1 kg: 0.4725 × 1000 gives 472.5 pieces, so the kilogram input is scaled back to
    // grams.
    EXPECT_EQ(text("Result"), u8("472.5"));
}

// A page whose own code looks up one control by name, of the kind it needs.
template <class T>
class LookupPage : public CalculationPage {
public:
    LookupPage(const PageDecl& decl, const char* name) : CalculationPage(decl, nullptr)
    {
        // The lookup runs inside the constructor, so a failure escapes construction as a
        // std::logic_error.
        requiredControl<T>(name)->setProperty("lookedUp", true);
    }
};

// The message a page's lookup of a control fails with; empty when it does not fail.
template <class T>
std::string lookupFailure(const PageDecl& decl, const char* name)
{
    try {
        // The page is built and destroyed within the try block; only std::logic_error is caught,
        // so any other exception still fails the test.
        LookupPage<T> page(decl, name);
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return {};
}

TEST_F(ModelSteps, AMisspeltControlNameInAPagesCodeFailsLoudly)
{
    static const PageDecl decl = singleListPage("testPage7");
    // A correct name and kind throw nothing; a misspelt name and a wrong kind each have their own
    // message form.
    EXPECT_EQ(lookupFailure<Button>(decl, "Calculate"), "");
    EXPECT_EQ(lookupFailure<Button>(decl, "Calculte"), "testPage7: no control \"Calculte\"");
    EXPECT_EQ(lookupFailure<ComboBox>(decl, "Quantity"), "testPage7: control \"Quantity\" is not a tyz::ComboBox");

    // The tolerant lookup still answers nothing for a control the page may lack.
    show(new CalculationPage(decl, nullptr));
    // The tolerant lookup returns nullptr instead of throwing, both for an unknown name and for a
    // control of another kind.
    EXPECT_EQ(m_page->control("Calculte"), nullptr);
    EXPECT_EQ(m_page->control<ComboBox>("Quantity"), nullptr);
    EXPECT_NE(m_page->control<Edit>("Quantity"), nullptr);
}

}  // namespace
