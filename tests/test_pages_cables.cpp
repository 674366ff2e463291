// Copper and aluminium power cable pages, end to end through real input on the main window.

#include <gtest/gtest.h>

#include "PageTestSupport.h"
#include "TestSupport.h"
#include "shell/TyzMainFrm.h"

using namespace testing_support;

namespace {

// An empty subclass of PageTest, so these tests run as their own suite on top of it.
class CablePages : public PageTest {};

// The roles of one cable page (it has no unit labels), its list's caption, and how many
// layouts its list offers.
struct CablePage : PageRoleNames {
    // sizeCaption is the label naming the list, which must keep its text through mode switches.
    // layouts is how many items the list holds, all real layouts, since these lists have no
    // placeholder.
    const char* sizeCaption;
    int layouts;
};

// Roles in PageRoleNames order. The second and fourth caption slots are null because the page has
// no unit labels, so each caption text carries its own unit.
const CablePage kCopper = {
    {"abcPage57", "Текущий расчет: Медный силовой кабель", "RadioGroup56", "ComboBox76", nullptr, "Edit117", "Edit118",
     "Button112", "Button111", {"Label348", nullptr, "Label349", nullptr}},
    "Label347",
    32};
const CablePage kAluminium = {
    {"abcPage58", "Текущий расчет: Алюминиевый силовой кабель", "RadioGroup57", "ComboBox77", nullptr, "Edit119",
     "Edit120", "Button114", "Button113", {"Label351", nullptr, "Label352", nullptr}},
    "Label350",
    30};

// Caption texts per mode, with nulls in the same slots as the missing unit labels: mode 0 takes
// metres and gives kilograms, and mode 1 does the reverse.
constexpr std::array<const char*, 4> kByLength = {"Длина, м.", nullptr, "Масса, кг.", nullptr};
constexpr std::array<const char*, 4> kByMass = {"Масса, кг.", nullptr, "Длина, м.", nullptr};

// ------------------------------------------------------------------ layout

TEST_F(CablePages, CopperLayout)
{
    // Unlike the beam pages, the result edit starts at "0" rather than empty, and the list prompt
    // "Выбор" is shown text only.
    PageDriver p(form.get(), "abcPage57");
    expectLayout(p.page(), {
        {"Label347", "QLabel", 72, 152, -1, "Сечение :"},
        {"Label348", "QLabel", 72, 187, -1, "Длина, м."},
        {"RadioGroup56", "QGroupBox", 24, 16, 321, 113, "Условия расчета"},
        {"ComboBox76", "QComboBox", 176, 148, 129, 21, "Выбор"},
        {"Edit117", "QLineEdit", 176, 184, 129, 22, "1"},
        {"GroupBox56", "QGroupBox", 24, 216, 321, 105, "Итоги расчета"},
        {"Label349", "QLabel", 136, 32, -1, "Масса, кг.", "GroupBox56"},
        {"Edit118", "QLineEdit", 104, 56, 121, 21, "0", "GroupBox56"},
        {"Button111", "QPushButton", 176, 336, 75, 25, "Очистить"},
        {"Button112", "QPushButton", 264, 336, 75, 25, "Расчет"},
    });
}

TEST_F(CablePages, AluminiumLayout)
{
    PageDriver p(form.get(), "abcPage58");
    expectLayout(p.page(), {
        {"Label350", "QLabel", 72, 152, -1, "Сечение :"},
        {"Label351", "QLabel", 72, 187, -1, "Длина, м."},
        {"RadioGroup57", "QGroupBox", 24, 16, 321, 113, "Условия расчета"},
        {"ComboBox77", "QComboBox", 176, 148, 129, 21, "Выбор"},
        {"Edit119", "QLineEdit", 176, 184, 129, 22, "1"},
        {"GroupBox57", "QGroupBox", 24, 216, 321, 105, "Итоги расчета"},
        {"Label352", "QLabel", 40, 56, -1, "Масса, кг.", "GroupBox57"},
        {"Edit120", "QLineEdit", 112, 53, 121, 21, "0", "GroupBox57"},
        {"Button113", "QPushButton", 184, 336, 75, 25, "Очистить"},
        {"Button114", "QPushButton", 272, 336, 75, 25, "Расчет"},
    });
}

TEST_F(CablePages, ModeItemsListsAndTabOrder)
{
    // Both pages must share the same mode items, a list with no selection and no placeholder, and
    // a focus chain in which clear comes before calculate.
    for (const CablePage& c : {kCopper, kAluminium}) {
        SCOPED_TRACE(c.page);
        PageDriver p(form.get(), c.page);
        expectFreshRadioGroup(p.page(), c.mode, {"Расчет массы кабеля по длине", "Расчет длины кабеля по массе"});
        EXPECT_EQ(p.items(c.list).size(), c.layouts);
        EXPECT_EQ(p.selected(c.list), -1);
        // No placeholder item: the prompt is only shown text.
        EXPECT_FALSE(p.items(c.list).contains(QStringLiteral("Выбор")));
        // The letter between the numbers is the Cyrillic kha, with a blank either side.
        for (const QString& item : p.items(c.list)) {
            EXPECT_TRUE(item.contains(QStringLiteral(" \u0445 "))) << item.toStdString();
            EXPECT_FALSE(item.contains(u'x')) << item.toStdString();
        }
        const QStringList order = {c.mode, c.list, c.quantity, c.result, c.clear, c.calculate};
        EXPECT_EQ(tabOrder(p.page(), order), order);
    }
}

TEST_F(CablePages, ListTextsFollowTheTables)
{
    PageDriver copper(form.get(), "abcPage57");
    // Copper items 0 to 19 are plain "cores х section" texts ending at "4 х 95"; from item 20 on
    // they take the "+" form. On aluminium the "+" form starts at item 22.
    const QStringList cu = copper.items("ComboBox76");
    ASSERT_EQ(cu.size(), 32);
    EXPECT_EQ(cu.mid(0, 5), QStringList({"2 х 1,5", "2 х 2,5", "2 х 4", "2 х 6", "3 х 1,5"}));
    EXPECT_EQ(cu[19], QStringLiteral("4 х 95"));
    EXPECT_EQ(cu[20], QStringLiteral("3 х 4 + 2,5"));
    EXPECT_EQ(cu.mid(28), QStringList({"3 х 95 + 50", "3 х 120 + 70", "3 х 150 + 70", "3 х 185 + 95"}));

    PageDriver aluminium(form.get(), "abcPage58");
    const QStringList al = aluminium.items("ComboBox77");
    ASSERT_EQ(al.size(), 30);
    EXPECT_EQ(al.mid(0, 4), QStringList({"2 х 2,5", "2 х 2,4", "2 х 6", "2 х 10"}));
    EXPECT_EQ(al[21], QStringLiteral("4 х 185"));
    EXPECT_EQ(al[22], QStringLiteral("3 х 4 + 2,5"));
    EXPECT_EQ(al.last(), QStringLiteral("3 х 70 + 25"));
}

// ------------------------------------------------------------------ calculations

// Rows across both tables: one metre shows the coefficient, one kilogram its reciprocal.
TEST_F(CablePages, CoefficientsAcrossTheTables)
{
    // Cases are {mode, item, quantity, result}. Results show at most five significant digits: item
    // 19 is 4.118 kg per metre, and 1/4.118 = 0.242836 shows as 0.24284.
    PageDriver copper(form.get(), "abcPage57");
    runSingleListCases(copper, kCopper.singleList(), {
        {0, 0, "1", "0.067"},   {0, 7, "1", "0.259"},   {1, 7, "1", "3.861"},
        {0, 19, "1", "4.118"},  {1, 19, "1", "0.24284"}, {0, 20, "1", "0.259"},
        {1, 20, "1", "3.861"},  {0, 27, "1", "2.66"},   {1, 27, "1", "0.37594"},
        {0, 30, "1", "5.632"},  {1, 30, "1", "0.17756"}, {0, 31, "1", "5.73"},
    });
    PageDriver aluminium(form.get(), "abcPage58");
    runSingleListCases(aluminium, kAluminium.singleList(), {
        {0, 0, "1", "0.075"},   {1, 0, "1", "13.333"},  {0, 1, "1", "0.097"},
        {0, 6, "1", "0.147"},   {0, 10, "1", "0.147"},  {0, 21, "1", "3.105"},
        {1, 21, "1", "0.32206"}, {0, 22, "1", "0.14"},   {1, 22, "1", "7.1429"},
        {0, 29, "1", "1.176"},
    });
    EXPECT_EQ(boxes.count(), 0);
}

// The worked examples, written with the point, under either decimal separator: with the
// comma the quantity is typed and the result read with the comma.
TEST_F(CablePages, WorkedExamplesUnderEitherSeparator)
{
    // The same five-digit rounding applies. 1000 kg of item 0 is 1000/0.067 = 14925.37, shown as
    // 14925. 100000 m of item 31 is 573000, shown in exponent form as 5.73E5. 1E307 kg gives
    // 1.4925E308, still within a double.
    underEitherSeparator([&] {
        PageDriver copper(form.get(), "abcPage57");
        runSingleListCases(copper, kCopper.singleList(), {
            {0, 0, "1", "0.067"},
            {1, 0, "1", "14.925"},
            {1, 0, "1000", "14925"},
            {0, 31, "100000", "5.73E5"},
            {1, 31, "1000", "174.52"},
            {0, 0, "-2", "-0.134"},
            {1, 0, "1E307", "1.4925E308"},
            {0, 0, "0", "0"},
            {0, 0, "0.5", "0.0335"},
        }, CaseTexts::WithPoint);
        PageDriver aluminium(form.get(), "abcPage58");
        runSingleListCases(aluminium, kAluminium.singleList(), {
            {0, 1, "10", "0.97"},
            {1, 29, "1", "0.85034"},
        }, CaseTexts::WithPoint);
    });
    EXPECT_EQ(boxes.count(), 0);
}

// A product or quotient a little beyond the largest double rounds to it when stored, as the
// store does; only one that rounds to infinity overflows.
TEST_F(CablePages, ResultsThatRoundToTheLargestDouble)
{
    // 2.683...E309 m times 0.067 lands just above the largest double (about 1.7977E308), and so
    // does 1.2044...E307 kg divided by 0.067. Each shows as 1.7977E308, and the negative product
    // as -1.7977E308.
    PageDriver copper(form.get(), "abcPage57");
    runSingleListCases(copper, kCopper.singleList(), {
        {0, 0, "2.6831240818840533330228025E309", "1.7977E308"},
        {1, 0, "1.2044544003577515411510566E307", "1.7977E308"},
        {0, 0, "-2.6831240818840533330228025E309", "-1.7977E308"},
    });
    EXPECT_EQ(boxes.count(), 0);
}

// Layouts with equal coefficients give equal results.
TEST_F(CablePages, EqualCoefficientsGiveEqualResults)
{
    // Copper items 7 and 20 both weigh 0.259 kg per metre, so 3 kg gives 3/0.259 = 11.583 for
    // each. Aluminium items 6 and 10 share 0.147, giving 3/0.147 = 20.408.
    PageDriver copper(form.get(), "abcPage57");
    runSingleListCases(copper, kCopper.singleList(), {{1, 7, "3", "11.583"}, {1, 20, "3", "11.583"}});
    PageDriver aluminium(form.get(), "abcPage58");
    runSingleListCases(aluminium, kAluminium.singleList(), {{1, 6, "3", "20.408"}, {1, 10, "3", "20.408"}});
}

// ------------------------------------------------------------------ no layout, errors

TEST_F(CablePages, NoLayoutWritesZeroWithoutReadingTheQuantity)
{
    // The result is set to "x" before each calculate, so a "0" can only come from the press. The
    // quantity "abc" would fail if it were parsed, and boxes must stay at zero.
    for (const CablePage& c : {kCopper, kAluminium}) {
        SCOPED_TRACE(c.page);
        PageDriver p(form.get(), c.page);
        for (int mode : {0, 1}) {
            p.mode(c.mode, mode);
            // A fresh or cleared page.
            p.type(c.quantity, QStringLiteral("abc"));
            p.type(c.result, QStringLiteral("x"));
            p.press(c.calculate);
            EXPECT_EQ(p.text(c.result), QStringLiteral("0"));
            // A layout typed into the list selects nothing.
            p.pick(c.list, 2);
            p.type(c.list, QStringLiteral("2 х 6"));
            EXPECT_EQ(p.selected(c.list), -1);
            p.type(c.result, QStringLiteral("x"));
            p.press(c.calculate);
            EXPECT_EQ(p.text(c.result), QStringLiteral("0"));
        }
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(CablePages, FailuresKeepTheResult)
{
    // Cases are {separator, mode, quantity, message}. "1E400" cannot be held in a double and gives
    // the overflow message, unlike the large finite inputs above. The other texts do not parse
    // under the separator in force.
    const std::initializer_list<QuantityErrorCase> cases = {
        {'.', 0, "1E400", "Floating point overflow."},
        {',', 0, "1E400", "Floating point overflow."},
        {'.', 1, "1E400", "Floating point overflow."},
        {'.', 0, "-1E400", "Floating point overflow."},
        {'.', 0, "", "'' is not a valid floating point value."},
        {',', 1, "", "'' is not a valid floating point value."},
        {'.', 0, "abc", "'abc' is not a valid floating point value."},
        {',', 1, "abc", "'abc' is not a valid floating point value."},
        {'.', 0, "1,5", "'1,5' is not a valid floating point value."},
        {',', 1, "1.5", "'1.5' is not a valid floating point value."},
        {'.', 0, "2 м", "'2 м' is not a valid floating point value."},
    };
    for (const CablePage& c : {kCopper, kAluminium}) {
        // Each case starts from a shown result: item 0 with the default quantity 1, which is 0.067
        // on copper and 0.075 on aluminium.
        runQuantityErrorCases(c, [&c](PageDriver& p) {
            p.pick(c.list, 0);
            p.press(c.calculate);
            ASSERT_NE(p.text(c.result), QStringLiteral("0"));
        }, cases);
    }
}

// ------------------------------------------------------------------ mode, clear, status

TEST_F(CablePages, ModeSwitchAndClear)
{
    for (const CablePage& c : {kCopper, kAluminium}) {
        SCOPED_TRACE(c.page);
        PageDriver p(form.get(), c.page);
        expectCaptions(p, c.captionLabels, kByLength);

        // Item 3 times 7 gives a non-zero result, so the clearing done by the switch is visible.
        p.pick(c.list, 3);
        p.type(c.quantity, QStringLiteral("7"));
        p.press(c.calculate);
        ASSERT_NE(p.text(c.result), QStringLiteral("0"));

        // The mode clears the page, then swaps the captions.
        p.mode(c.mode, 1);
        expectCaptions(p, c.captionLabels, kByMass);
        EXPECT_EQ(p.text(c.list), QStringLiteral("Выбор"));
        EXPECT_EQ(p.selected(c.list), -1);
        EXPECT_EQ(p.text(c.quantity), QStringLiteral("1"));
        EXPECT_EQ(p.text(c.result), QStringLiteral("0"));
        p.press(c.calculate);
        EXPECT_EQ(p.text(c.result), QStringLiteral("0"));

        // The clear keeps the mode and the captions.
        p.pick(c.list, 3);
        p.type(c.quantity, QStringLiteral("7"));
        p.press(c.calculate);
        ASSERT_NE(p.text(c.result), QStringLiteral("0"));
        p.press(c.clear);
        expectCaptions(p, c.captionLabels, kByMass);
        EXPECT_EQ(checkedRadioItem(p.page(), c.mode), 1);
        EXPECT_EQ(p.text(c.list), QStringLiteral("Выбор"));
        EXPECT_EQ(p.selected(c.list), -1);
        EXPECT_EQ(p.text(c.quantity), QStringLiteral("1"));
        EXPECT_EQ(p.text(c.result), QStringLiteral("0"));

        p.mode(c.mode, 0);
        expectCaptions(p, c.captionLabels, kByLength);
        // The list's own caption fills no caption role and keeps its text through both switches.
        EXPECT_EQ(p.text(c.sizeCaption), QStringLiteral("Сечение :"));

        // Picking a layout computes nothing until calculate.
        p.pick(c.list, 1);
        EXPECT_EQ(p.text(c.result), QStringLiteral("0"));

        p.moveMouseOverPage();
        EXPECT_EQ(p.status(), u8(c.status));
    }
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
