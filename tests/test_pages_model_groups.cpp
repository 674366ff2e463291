// The two-level model's optional parts: groups that follow another choice on the page, and a
// value of its own that a first-list item shows in a label.

#include <gtest/gtest.h>

#include <memory>

#include "TestSupport.h"
#include "pages/common/CalculationPage.h"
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

}  // namespace
