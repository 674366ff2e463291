// The two-level model's optional parts: groups that follow another choice on the page, a
// value of its own that a first-list item shows in a label, and the answer to calculating
// with the first list at its placeholder.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestSupport.h"
#include "pages/common/Boxes.h"
#include "pages/common/CalculationPage.h"
#include "pages/common/PageDeclCheck.h"
#include "platform/ControlOps.h"

using namespace testing_support;
using namespace tyz;

namespace {

constexpr SizeRow kSmallWalls[] = {{"1.0", 2.5L, 0.4L}, {"2.0", 4.0L, 0.25L}};
constexpr SizeRow kLargeWalls[] = {{"3.0", 10.0L, 0.1L}};
constexpr SizeRow kOtherWalls[] = {{"7.0", 70.0L, 0.01L}};

// The first group has a value, the second none.
constexpr SizeGroup kGroups[] = {{"10", kSmallWalls, "12,5"}, {"20", kLargeWalls}};
constexpr SizeGroup kOtherGroups[] = {{"30", kOtherWalls, "33,0"}};

PageDecl groupsDecl(const char* valueNone)
{
    return PageDecl{
        .name = "abcPageTest",
        .statusText = "",
        .controls = {
            {.kind = ControlKind::RadioGroup, .name = "Mode", .left = 0, .top = 0, .width = 200, .height = 60,
             .items = {"a", "b"}},
            {.kind = ControlKind::ComboBox, .name = "First", .left = 0, .top = 70, .width = 90, .text = "Не выбрано"},
            {.kind = ControlKind::ComboBox, .name = "Second", .left = 100, .top = 70, .width = 90, .text = "Не выбрано"},
            {.kind = ControlKind::Label, .name = "Value", .left = 0, .top = 100, .text = "0"},
            {.kind = ControlKind::Edit, .name = "Quantity", .left = 0, .top = 120, .width = 60, .text = "1"},
            {.kind = ControlKind::Edit, .name = "Result", .left = 0, .top = 150, .width = 90},
            {.kind = ControlKind::Button, .name = "Calculate", .left = 0, .top = 180, .width = 75, .text = "c"},
        },
        .modeSelector = "Mode",
        .sizeList = "First",
        .secondList = "Second",
        .quantityInput = "Quantity",
        .resultField = "Result",
        .calculateButton = "Calculate",
        .groups = kGroups,
        .groupValueLabel = "Value",
        .groupValueNone = valueNone,
    };
}

// A page whose groups follow a switch of its own, as a kind selector would.
class SwitchingPage : public CalculationPage {
public:
    using CalculationPage::CalculationPage;
    bool other = false;

protected:
    TwoLevelTable currentGroups() const override { return other ? TwoLevelTable(kOtherGroups) : decl().groups; }
};

struct Fixture {
    explicit Fixture(const PageDecl& decl) : page(std::make_unique<SwitchingPage>(decl, nullptr))
    {
        page->resize(300, 250);
        page->show();
        page->activateWindow();
    }
    ComboBox* list(const char* name) const { return page->control<ComboBox>(name); }
    QString text(const char* name) const { return ReadControlText(page->control(name)); }
    void calculate() const { clickWidget(page->control("Calculate")); }

    std::unique_ptr<SwitchingPage> page;
};

TEST(TwoLevelModel, GroupValueFollowsTheFirstList)
{
    const PageDecl decl = groupsDecl("0");
    Fixture f(decl);
    pickItem(f.list("First"), 1);
    EXPECT_EQ(f.text("Value"), QStringLiteral("12,5"));
    // An item without a value leaves the label as it is.
    pickItem(f.list("First"), 2);
    EXPECT_EQ(f.text("Value"), QStringLiteral("12,5"));
    pickItem(f.list("First"), 1);
    pickItem(f.list("First"), 0);
    EXPECT_EQ(f.text("Value"), QStringLiteral("0"));
    // Typed text selects nothing: the label keeps its value.
    pickItem(f.list("First"), 1);
    typeText(f.list("First"), QStringLiteral("x"));
    EXPECT_EQ(f.text("Value"), QStringLiteral("12,5"));
}

TEST(TwoLevelModel, GroupValueWithoutPlaceholderText)
{
    const PageDecl decl = groupsDecl(nullptr);
    Fixture f(decl);
    pickItem(f.list("First"), 1);
    pickItem(f.list("First"), 0);
    EXPECT_EQ(f.text("Value"), QStringLiteral("12,5"));
}

TEST(TwoLevelModel, CurrentGroupsDriveFillAndCalculate)
{
    const PageDecl decl = groupsDecl("0");
    Fixture f(decl);
    EXPECT_EQ(f.list("First")->items(), QStringList({"Не выбрано", "10", "20"}));
    pickItem(f.list("First"), 2);
    pickItem(f.list("Second"), 1);
    f.calculate();
    EXPECT_EQ(f.text("Result"), QStringLiteral("10"));

    // The page's own switch: the same positions now mean the other groups.
    f.page->other = true;
    pickItem(f.list("First"), 1);
    EXPECT_EQ(f.list("Second")->items(), QStringList({"Нет выбора", "7.0"}));
    EXPECT_EQ(f.text("Value"), QStringLiteral("33,0"));
    pickItem(f.list("Second"), 1);
    f.calculate();
    EXPECT_EQ(f.text("Result"), QStringLiteral("70"));
    // A position beyond the current groups computes nothing.
    pickItem(f.list("First"), 2);
    EXPECT_EQ(f.list("Second")->items(), QStringList({"Нет выбора", "7.0"}));
    f.calculate();
    EXPECT_EQ(f.text("Result"), QStringLiteral("70"));
}

// The first list's placeholder, with a second size picked and an earlier result shown:
// what calculating leaves in the result and the second list, and which boxes it shows, in
// either mode.
struct PlaceholderCase {
    const char* what;
    PlaceholderAnswer answer;
    const char* result;  // what the result field shows afterwards
    const char* second;  // what the second list shows afterwards
    int secondIndex;
    bool box;  // the warning box, shown once the result is written
};

TEST(TwoLevelModel, TheFirstPlaceholderGetsItsDeclaredAnswer)
{
    const PlaceholderCase cases[] = {
        {"nothing declared", {}, "old", "2.0", 2, false},
        {"the no-selection text",
         {.steps = {{ClearAction::SelectFirstItem, "Second"}}, .reply = PlaceholderReply::NoSelection},
         "пусто", "Нет выбора", 0, false},
        {"the no-selection text and the box",
         {.steps = {{ClearAction::WriteText, "Second", "Не выбрано"}}, .reply = PlaceholderReply::NoSelectionAndBox},
         "пусто", "Не выбрано", -1, true},
        {"the box without steps", {.reply = PlaceholderReply::NoSelectionAndBox}, "пусто", "2.0", 2, true},
        // The steps run first: the reply has the last word.
        {"steps alone", {.steps = {{ClearAction::WriteText, "Result", "шаг"}}}, "шаг", "2.0", 2, false},
        {"steps, then the reply",
         {.steps = {{ClearAction::WriteText, "Result", "шаг"}}, .reply = PlaceholderReply::NoSelection}, "пусто",
         "2.0", 2, false},
    };
    for (const PlaceholderCase& c : cases) {
        for (int mode = 0; mode < 2; ++mode) {
            SCOPED_TRACE(std::string(c.what) + ", mode " + std::to_string(mode));
            PageDecl decl = groupsDecl("0");
            // Distinct from the second list's text, which the first placeholder does not write.
            decl.noSelectionText = "пусто";
            // The second list keeps its pick when the first goes back to its placeholder.
            decl.fillPrelude = FillPrelude::None;
            decl.firstPlaceholderAnswer = c.answer;
            ASSERT_EQ(declarationFaults(decl), QStringList());
            Fixture f(decl);
            chooseRadioItem(f.page->control<RadioGroup>("Mode"), mode);
            pickItem(f.list("First"), 1);
            pickItem(f.list("Second"), 2);
            WriteControlText(f.page->control("Result"), QStringLiteral("old"));
            pickItem(f.list("First"), 0);
            ASSERT_EQ(ReadSelectedIndex(f.list("Second")), 2);

            QStringList resultsWhenBoxShown;
            const BoxHook previous = setBoxHook([&](const BoxRequest& box) {
                EXPECT_EQ(box.text, QString::fromUtf8(kNoDataText));
                EXPECT_EQ(box.icon, BoxIcon::Warning);
                resultsWhenBoxShown << f.text("Result");
                return int(AnswerOk);
            });
            f.calculate();
            setBoxHook(previous);

            EXPECT_EQ(f.text("Result"), QString::fromUtf8(c.result));
            EXPECT_EQ(f.text("Second"), QString::fromUtf8(c.second));
            EXPECT_EQ(ReadSelectedIndex(f.list("Second")), c.secondIndex);
            EXPECT_EQ(resultsWhenBoxShown, c.box ? QStringList{QString::fromUtf8(c.result)} : QStringList());
        }
    }
}

TEST(TwoLevelModel, APlaceholderStepThatNamesNoControlIsAFault)
{
    PageDecl decl = groupsDecl("0");
    decl.firstPlaceholderAnswer = {.steps = {{ClearAction::SelectFirstItem, "Scond"},
                                             {ClearAction::SelectFirstItem, "Quantity"}}};
    EXPECT_EQ(declarationFaults(decl),
              QStringList({"abcPageTest: the first placeholder step's control Scond is not a declared control",
                           "abcPageTest: the first placeholder step's control Quantity: edit, expected list"}));
}

}  // namespace
