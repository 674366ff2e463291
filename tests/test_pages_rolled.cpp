// The pages of the second tab end to end: strip, hexagon, round bar, ordinary and
// calibrated square, square and round rod, hot-rolled tape. Their tables, their layouts,
// the worked examples through the real controls, and their states.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QTest>
#include <QColor>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "PageTestSupport.h"
#include "TestSupport.h"
#include "pages/common/Boxes.h"
#include "pages/rolled/RolledPages.h"
#include "shell/TyzMainFrm.h"

using namespace testing_support;
using tyz::Extended;

namespace {

// Fixture for every test below. It supplies `form`, the main window the pages live in, and
// `boxes`, which records each message-box request; tests set `boxes.answer` to choose the reply
// the page receives.
class RolledPages : public PageTest {
protected:
    int boxesWithText(const char* text) const
    {
        int n = 0;
        for (const tyz::BoxRequest& box : boxes.boxes)
            n += box.text == u8(text);
        return n;
    }
};

// ------------------------------------------------------------------ tables

struct RowCheck {
    // One expected table row: the item text exactly as stored, including trailing blanks, commas
    // and asterisks, then the two exact Extended factors.
    const char* text;
    Extended perUnit;
    Extended perKilogram;
};

// Checks the table size, then compares only the listed rows. Positions are 1-based, as the item's
// index in the page's list, where index 0 is the placeholder. A size mismatch returns from this
// helper at once, so no row is ever read past the end.
void expectRows(tyz::SizeTable table, std::size_t count, std::initializer_list<std::pair<int, RowCheck>> rows)
{
    ASSERT_EQ(table.size(), count);
    for (const auto& [position, row] : rows) {
        // Tags each failure with the 1-based position, so a failing row can be found in the table
        // directly.
        SCOPED_TRACE(position);
        EXPECT_STREQ(table[position - 1].text, row.text);
        // The factors are compared exactly, not within a tolerance, so the rounded values must be
        // stored exactly as listed.
        EXPECT_EQ(table[position - 1].perUnit, row.perUnit);
        EXPECT_EQ(table[position - 1].perKilogram, row.perKilogram);
    }
}

// The strip table has two levels: 37 widths, each with a prefix of one common list of 24
// thicknesses. The counts array gives the length of each width's prefix.
TEST(RolledTables, StripRuleMeetsEveryCheckRow)
{
    const tyz::TwoLevelTable widths = tyz::stripSizeTable();
    ASSERT_EQ(widths.size(), 37u);
    const int counts[] = {5, 5, 9, 9, 11, 12, 13, 14, 14, 15, 15, 18, 19, 20, 20, 21, 22, 22, 21, 21,
                          24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24};
    const char* const widthTexts[] = {"12", "14", "16", "18", "20", "22", "25", "28", "30", "32", "36", "40", "45",
                                      "50", "55", "60", "63", "65", "70", "75", "80", "85", "90", "95", "100", "105",
                                      "110", "120", "125", "130", "140", "150", "160", "170", "180", "190", "200"};
    const char* const thicknesses[] = {"4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "14", "16", "18",
                                       "20", "22", "25", "28", "30", "32", "36", "40", "45", "50", "56", "60"};
    int sizes = 0;
    for (int p = 0; p < 37; ++p) {
        EXPECT_STREQ(widths[p].text, widthTexts[p]);
        // ASSERT rather than EXPECT, so the thickness loop below never indexes past a short row
        // list.
        ASSERT_EQ(int(widths[p].rows.size()), counts[p]) << widthTexts[p];
        // Every width's thicknesses start at "4" and follow the common order. For example, width
        // "12" has counts[0] = 5 entries: 4, 5, 6, 7, 8.
        for (int t = 0; t < counts[p]; ++t)
            EXPECT_STREQ(widths[p].rows[t].text, thicknesses[t]);
        sizes += counts[p];
    }
    // 714 is the sum of the 37 counts. It guards against a count array that matches each width but
    // is wrongly copied.
    EXPECT_EQ(sizes, 714);

    struct Check {
        int p, t;
        Extended perMetre, perKilogram;
    };
    // Each check is width position p, thickness position t (both 1-based), per-metre mass and
    // per-kilogram length. For example, {3, 5} is width "16" by thickness "8", giving 1.0 and 1.0.
    const Check checks[] = {
        {1, 1, 0.38L, 2.63158L},    {1, 5, 0.75L, 1.33333L},    {3, 1, 0.5L, 2.0L},         {3, 5, 1.0L, 1.0L},
        {5, 2, 0.79L, 1.26582L},    {6, 12, 3.11L, 0.32154L},   {7, 13, 3.93L, 0.25445L},   {8, 14, 4.84L, 0.20661L},
        {10, 1, 1.0L, 1.0L},        {11, 15, 7.07L, 0.14144L},  {12, 18, 10.05L, 0.0995L},  {13, 19, 12.72L, 0.07862L},
        {14, 10, 5.5L, 0.18182L},   {15, 20, 17.27L, 0.0579L},  {16, 21, 21.2L, 0.04717L},  {17, 22, 24.73L, 0.04044L},
        {18, 22, 25.51L, 0.0392L},  {19, 21, 24.73L, 0.04044L}, {20, 21, 26.49L, 0.03775L}, {21, 24, 37.68L, 0.02654L},
        {22, 3, 4.0L, 0.25L},       {25, 23, 43.96L, 0.02275L}, {29, 24, 58.88L, 0.01698L}, {31, 20, 43.96L, 0.02275L},
        {32, 24, 70.65L, 0.01415L}, {34, 1, 5.34L, 0.18727L},   {36, 17, 44.75L, 0.02235L}, {37, 1, 6.28L, 0.15924L},
        {37, 15, 39.25L, 0.02548L}, {37, 16, 43.96L, 0.02275L}, {37, 19, 56.52L, 0.01769L}, {37, 20, 62.8L, 0.01592L},
        {37, 23, 87.92L, 0.01137L}, {37, 24, 94.2L, 0.01062L},
        // 100 x 45: the section's 35.325 rounded half up.
        {25, 21, 35.33L, 0.0283L},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(std::to_string(c.p) + "/" + std::to_string(c.t));
        // Converts the 1-based positions to indices into the width list and its row list.
        const tyz::SizeRow& row = widths[c.p - 1].rows[c.t - 1];
        EXPECT_EQ(row.perUnit, c.perMetre);
        EXPECT_EQ(row.perKilogram, c.perKilogram);
    }
}

// 100 round diameters. The first item text "5 " ends in a blank, and the list matches items by
// exact text, so that blank must stay. Fractional sizes use a comma, as in "5,5".
TEST(RolledTables, RoundBarRuleAndItsExceptions)
{
    expectRows(tyz::roundBarSizeTable(), 100, {
        // Sample rows.
        {1, {"5 ", 0.154L, 6.49351L}},   {11, {"12", 0.888L, 1.12613L}}, {12, {"13", 1.04L, 0.96154L}},
        {17, {"18", 2.0L, 0.5L}},         {26, {"27", 4.5L, 0.22222L}},   {73, {"100", 61.65L, 0.01622L}},
        {100, {"270", 449.22L, 0.00223L}},
        // Stored exceptions, and rule rows beside them.
        {2, {"5,5", 0.186L, 5.37634L}},   {9, {"10", 0.616L, 1.62338L}},  {51, {"54", 17.65L, 0.05666L}},
        {80, {"135", 112.36L, 0.0089L}},  {99, {"260", 416.57L, 0.0024L}}, {57, {"63", 24.47L, 0.04087L}},
        {93, {"200", 246.62L, 0.00405L}}, {4, {"6,3", 0.245L, 4.08163L}}, {47, {"48", 14.2L, 0.07042L}},
        {48, {"50", 15.42L, 0.06485L}},   {94, {"210", 271.89L, 0.00368L}},
        // The other stored exceptions.
        {28, {"29", 5.18L, 0.19305L}},    {46, {"47", 13.61L, 0.07348L}}, {55, {"60", 22.19L, 0.04507L}},
        {68, {"87", 46.64L, 0.02144L}},   {70, {"92", 52.16L, 0.01917L}}, {72, {"97", 57.98L, 0.01725L}},
        {79, {"130", 104.2L, 0.0096L}},   {82, {"145", 129.6L, 0.00772L}}, {84, {"155", 148.05L, 0.00675L}},
        {86, {"165", 167.77L, 0.00596L}}, {88, {"175", 188.72L, 0.0053L}}, {90, {"185", 210.91L, 0.00474L}},
        {92, {"195", 234.32L, 0.00427L}},
    });
}

// The square rod has 65 sides and the round rod has 99 diameters. The round rod differs from the
// round bar in places: "54" is 17.97 here against 17.65 on the bar, and "270" is 449.23 against
// 449.22.
TEST(RolledTables, RodRules)
{
    expectRows(tyz::squareRodSizeTable(), 65, {
        {1, {"6", 0.283L, 3.53357L}},    {5, {"10", 0.785L, 1.27389L}}, {6, {"11", 0.95L, 1.05263L}},
        {7, {"12", 1.13L, 0.88496L}},    {25, {"30", 7.07L, 0.14144L}}, {48, {"93", 67.89L, 0.01473L}},
        {50, {"100", 78.5L, 0.01274L}},  {65, {"200", 314.0L, 0.00318L}}, {64, {"190", 283.39L, 0.00353L}},
        {63, {"180", 254.34L, 0.00393L}}, {26, {"32", 8.04L, 0.12438L}}, {51, {"105", 86.55L, 0.01155L}},
    });
    // Position 67 is "87", not "85", so from that point on the round rod's positions sit one below
    // the round bar's, whose "85" is position 67.
    expectRows(tyz::roundRodSizeTable(), 99, {
        {1, {"5", 0.154L, 6.49351L}},     {7, {"8", 0.394L, 2.53807L}},   {11, {"12", 0.887L, 1.1274L}},
        {51, {"54", 17.97L, 0.05565L}},   {72, {"100", 61.62L, 0.01623L}}, {99, {"270", 449.23L, 0.00223L}},
        {2, {"5,5", 0.186L, 5.37634L}},   {66, {"82", 41.43L, 0.02414L}}, {67, {"87", 46.64L, 0.02144L}},
    });
}

// The hexagon, ordinary square, calibrated square and tape tables come straight from each page's
// own structure. Asterisks in the square texts mark the sizes that the note calls increased
// precision.
TEST(RolledTables, LiteralTablesAsTyped)
{
    expectRows(tyz::hexagonBarPage().table, 41, {
        {1, {"8", 0.435L, 2.29885L}},   {3, {"10", 0.68L, 1.47059L}},  {14, {"21", 3.0L, 0.33333L}},
        {16, {"24", 3.92L, 0.2551L}},   {27, {"47", 14.95L, 0.06689L}}, {40, {"95", 61.36L, 0.0163L}},
        {41, {"100", 67.98L, 0.01471L}},
    });
    expectRows(tyz::ordinarySquarePage().table, 63, {
        {1, {"6", 0.28L, 3.53357L}},     {2, {"6,3*", 0.31L, 3.21543L}}, {6, {"10", 0.79L, 1.27389L}},
        {7, {"11", 0.95L, 1.05263L}},    {33, {"37*", 10.75L, 0.09302L}}, {34, {"38", 11.24L, 0.08897L}},
        {45, {"56*", 24.6L, 0.04065L}},  {55, {"93", 67.9L, 0.01473L}},  {63, {"130", 132.67L, 0.00754L}},
    });
    expectRows(tyz::calibratedSquarePage().table, 64, {
        {1, {"3", 0.071L, 14.085L}},     {2, {"3,2", 0.08L, 12.5L}},     {3, {"3,5", 0.096L, 10.417L}},
        {9, {"6,3", 0.311L, 3.21543L}},  {26, {"23*", 4.15L, 0.24096L}}, {39, {"36", 10.2L, 0.09804L}},
        {50, {"53", 22.1L, 0.04525L}},   {62, {"93*", 67.9L, 0.01473L}}, {64, {"100", 78.5L, 0.01274L}},
    });

    // The tape is two-level: 30 widths with 175 thickness rows in all. Its thickness texts always
    // carry a point, such as "1.2", whatever the decimal separator.
    const tyz::TwoLevelTable tape = tyz::hotRolledTapePage().groups;
    ASSERT_EQ(tape.size(), 30u);
    const char* const widths[] = {"20", "22", "25", "28", "30", "32", "36", "40", "45", "50",
                                  "60", "63", "65", "70", "75", "80", "85", "90", "100", "110",
                                  "120", "130", "150", "160", "170", "175", "190", "200", "215", "220"};
    int sizes = 0;
    for (int w = 0; w < 30; ++w) {
        EXPECT_STREQ(tape[w].text, widths[w]);
        sizes += int(tape[w].rows.size());
    }
    EXPECT_EQ(sizes, 175);
    // Width "20" (index 0) has 10 thicknesses from "1.2" to "3.5". Its combo box therefore holds
    // 11 items once the placeholder is added.
    expectRows(tape[0].rows, 10, {{1, {"1.2", 0.188L, 5.3191L}}, {2, {"1.4", 0.22L, 4.5454L}}, {10, {"3.5", 0.55L, 1.8181L}}});
    expectRows(tape[3].rows, 10, {{3, {"1.5", 0.327L, 3.0581L}}});
    expectRows(tape[4].rows, 9, {{1, {"1.4", 0.33L, 3.03L}}, {9, {"3.5", 0.824L, 1.2135L}}});
    expectRows(tape[13].rows, 5, {{1, {"2.0", 1.072L, 0.9328L}}});
    expectRows(tape[16].rows, 5, {{2, {"2.2", 1.486L, 0.673L}}, {5, {"3.5", 2.336L, 0.428L}}});
    expectRows(tape[17].rows, 3, {{1, {"2.5", 1.766L, 0.566L}}, {3, {"3.5", 2.473L, 0.4043L}}});
    // Width "150" (index 24) has only three thicknesses, starting at "2.5"; rows can start above
    // the thinnest thickness.
    expectRows(tape[24].rows, 3, {{1, {"2.5", 3.332L, 0.3L}}});
    expectRows(tape[27].rows, 6, {{1, {"2.5", 3.92L, 0.2551L}}, {6, {"5.0", 7.85L, 0.1273L}}});
    expectRows(tape[29].rows, 5, {{1, {"3.0", 5.181L, 0.193L}}, {4, {"4.5", 7.772L, 0.12886L}}, {5, {"5.0", 8.635L, 0.1158L}}});
}

// ------------------------------------------------------------------ layouts

const QStringList kLengthModes = {"Массу по длине", "Длину по массе"};

// Each layout entry gives the name, class, position and size, and the expected text. A trailing
// name marks a control that sits inside that group box, with coordinates relative to the group.
TEST_F(RolledPages, StripLayout)
{
    PageDriver p(form.get(), "abcPage8");
    expectLayout(p.page(), {
        {"RadioGroup9", "QGroupBox", 24, 16, 305, 105, "Рассчитать"},
        {"Label37", "QLabel", 24, 136, -1, -1, "Ширина полосы,мм"},
        {"Label38", "QLabel", 168, 136, -1, -1, "Толщина полосы,мм"},
        {"ComboBox8", "QComboBox", 24, 160, 97, 21, "Не выбрано"},
        {"ComboBox9", "QComboBox", 168, 160, 105, 21, "Не выбрано"},
        {"Label39", "QLabel", 24, 200, -1, -1, "Длина:"},
        {"Edit15", "QLineEdit", 72, 192, 49, 21, "1"},
        {"Label40", "QLabel", 136, 200, -1, -1, "метры"},
        {"GroupBox8", "QGroupBox", 24, 232, 313, 81, "Итоги расчета:"},
        {"Label41", "QLabel", 32, 40, -1, -1, "Масса", "GroupBox8"},
        {"Edit16", "QLineEdit", 80, 32, 121, 21, "", "GroupBox8"},
        {"Label42", "QLabel", 216, 40, -1, -1, "килограммы", "GroupBox8"},
        {"Button16", "QPushButton", 256, 336, 75, 25, "&Очистить"},
        {"Button17", "QPushButton", 160, 336, 75, 25, "&Расчет"},
    });
    // Checks that the mode group is fresh and carries the two length/mass captions shared by most
    // pages.
    expectFreshRadioGroup(p.page(), "RadioGroup9", kLengthModes);
    const QStringList widths = p.items("ComboBox8");
    // 38 items: the placeholder at index 0 plus the 37 widths. Item 17 is table position 17, "63".
    ASSERT_EQ(widths.size(), 38);
    EXPECT_EQ(widths[0], QStringLiteral("Не выбрано"));
    EXPECT_EQ(widths[1], QStringLiteral("12"));
    EXPECT_EQ(widths[17], QStringLiteral("63"));
    EXPECT_EQ(widths[37], QStringLiteral("200"));
    // The combo box shows the placeholder text with no current index (-1), which is a different
    // state from picking item 0.
    EXPECT_EQ(p.selected("ComboBox8"), -1);
    // The thickness list stays empty until a width is picked.
    EXPECT_EQ(p.items("ComboBox9"), QStringList());
    EXPECT_EQ(p.selected("ComboBox9"), -1);
    EXPECT_TRUE(p.control("Button17")->isEnabled());
    // tabOrder returns the order found on the page for these names; equality means focus moves
    // through them in this order.
    const QStringList order = {"RadioGroup9", "ComboBox8", "ComboBox9", "Edit15", "Edit16", "Button16", "Button17"};
    EXPECT_EQ(tabOrder(p.page(), order), order);
}

TEST_F(RolledPages, HexagonLayout)
{
    PageDriver p(form.get(), "abcPage7");
    expectLayout(p.page(), {
        {"RadioGroup8", "QGroupBox", 24, 16, 297, 105, "Рассчитать"},
        {"Label32", "QLabel", 24, 128, -1, -1, "Диаметр вписанной "},
        {"Label51", "QLabel", 32, 144, -1, -1, "окружности, мм."},
        {"ComboBox7", "QComboBox", 32, 160, 89, 21, "Не выбрано"},
        {"Label33", "QLabel", 160, 136, -1, -1, "Длина:"},
        {"Edit13", "QLineEdit", 160, 160, 73, 21, "1"},
        {"Label34", "QLabel", 248, 168, -1, -1, "метры"},
        {"GroupBox7", "QGroupBox", 24, 200, 305, 105, "Итоги расчета"},
        {"Label35", "QLabel", 32, 32, -1, -1, "Масса:", "GroupBox7"},
        {"Edit14", "QLineEdit", 32, 56, 121, 21, "", "GroupBox7"},
        {"Label36", "QLabel", 168, 64, -1, -1, "килограммы", "GroupBox7"},
        {"Button14", "QPushButton", 256, 328, 75, 25, "&Очистить"},
        {"Button15", "QPushButton", 168, 328, 75, 25, "&Расчет"},
    });
    expectFreshRadioGroup(p.page(), "RadioGroup8", kLengthModes);
    const QStringList items = p.items("ComboBox7");
    // 42 items: the placeholder plus the 41 hexagon sizes.
    ASSERT_EQ(items.size(), 42);
    EXPECT_EQ(items[0], QStringLiteral("Не выбрано"));
    EXPECT_EQ(items[1], QStringLiteral("8"));
    EXPECT_EQ(items[16], QStringLiteral("24"));
    EXPECT_EQ(items[41], QStringLiteral("100"));
    EXPECT_EQ(p.selected("ComboBox7"), -1);
    const QStringList order = {"RadioGroup8", "ComboBox7", nullptr, "Edit13", "Edit14", "Button14", "Button15"};
    EXPECT_EQ(tabOrder(p.page(), order), order);
}

TEST_F(RolledPages, RoundBarLayout)
{
    PageDriver p(form.get(), "abcPage24");
    expectLayout(p.page(), {
        {"RadioGroup24", "QGroupBox", 16, 16, 321, 105, "Расчитать"},
        {"Label124", "QLabel", 24, 128, -1, -1, "Диаметр D, мм"},
        {"ComboBox30", "QComboBox", 16, 152, 89, 21, "Не выбрано"},
        {"Label129", "QLabel", 184, 128, -1, -1, "Длина:"},
        {"Edit45", "QLineEdit", 176, 152, 65, 21, "1"},
        {"Label126", "QLabel", 248, 160, -1, -1, "п. м. круга"},
        {"GroupBox23", "QGroupBox", 32, 224, 321, 97, "Итоги расчета:"},
        {"Label127", "QLabel", 24, 32, -1, -1, "Масса:", "GroupBox23"},
        {"Edit46", "QLineEdit", 24, 56, 121, 21, "", "GroupBox23"},
        {"Label128", "QLabel", 160, 64, -1, -1, "килограммы", "GroupBox23"},
        {"Button47", "QPushButton", 152, 336, 75, 25, "&Расчет"},
        {"Button48", "QPushButton", 248, 336, 75, 25, "&Очистить"},
    });
    expectFreshRadioGroup(p.page(), "RadioGroup24", kLengthModes);
    const QStringList items = p.items("ComboBox30");
    // 101 items: the placeholder plus the 100 diameters. Each sampled index equals its table
    // position, for example 73 is "100".
    ASSERT_EQ(items.size(), 101);
    const std::pair<int, const char*> some[] = {{0, "Не выбрано"}, {1, "5 "}, {2, "5,5"}, {5, "6,5"}, {6, "7"},
                                                {47, "48"}, {48, "50"}, {66, "82"}, {67, "85"}, {73, "100"},
                                                {74, "105"}, {93, "200"}, {94, "210"}, {100, "270"}};
    for (const auto& [index, text] : some)
        EXPECT_EQ(items[index], u8(text)) << index;
    // On this page the list comes before the mode group in the tab order, unlike the other pages.
    const QStringList order = {"ComboBox30", "RadioGroup24", "Edit45", "Edit46", "Button47", "Button48"};
    EXPECT_EQ(tabOrder(p.page(), order), order);
}

// Data for one square page. The names follow the order in the trailing comment and are used as
// n[0] to n[13].
struct SquareLayout {
    const char* page;
    const char* names[16];  // mode, size caption, list, input caption, input, input unit, note heading, note,
                            // group, result caption, result, result unit, calculate, clear
    QStringList tabOrder;
    int itemCount;
    std::vector<std::pair<int, const char*>> someItems;
};

// The two square pages share one geometry and one set of captions. Only the control names, the tab
// order, the item count and the sampled items differ.
TEST_F(RolledPages, SquareLayouts)
{
    const SquareLayout pages[] = {
        {"abcPage25",
         {"RadioGroup25", "Label125", "ComboBox31", "Label130", "Edit47", "Label131", "Label134", "Label135",
          "GroupBox24", "Label132", "Edit48", "Label133", "Button49", "Button50"},
         {"RadioGroup25", "ComboBox31", "Edit47", "Edit48", "Button49", "Button50"},
         64, {{0, "Не выбрано"}, {1, "6"}, {2, "6,3*"}, {38, "42"}, {39, "45"}, {63, "130"}}},
        {"abcPage26",
         {"RadioGroup26", "Label147", "ComboBox34", "Label149", "Edit53", "Label148", "Label151", "Label150",
          "GroupBox27", "Label145", "Edit52", "Label146", "Button54", "Button55"},
         {"RadioGroup26", "Edit52", "Button54", "Button55", "ComboBox34", "Edit53"},
         65, {{0, "Не выбрано"}, {1, "3"}, {2, "3,2"}, {26, "23*"}, {62, "93*"}, {64, "100"}}},
    };
    for (const SquareLayout& s : pages) {
        SCOPED_TRACE(s.page);
        PageDriver p(form.get(), s.page);
        const auto n = s.names;
        // The general writable-edit check is turned off here; the explicit read-only checks below
        // cover the two edits of these pages.
        expectLayout(p.page(), LayoutChecks{.writableEdits = false}, {
            {n[0], "QGroupBox", 16, 16, 321, 105, "Расчитать"},
            {n[1], "QLabel", 16, 136, -1, -1, "Сторона квадрата , (мм)"},
            {n[2], "QComboBox", 16, 152, 129, 21, "Не выбрано"},
            {n[3], "QLabel", 200, 136, -1, -1, "Длина:"},
            {n[4], "QLineEdit", 200, 152, 65, 21, "1"},
            {n[5], "QLabel", 272, 160, -1, -1, "метры"},
            {n[6], "QLabel", 16, 192, -1, -1, "Примечание:"},
            {n[7], "QLabel", 88, 192, -1, -1, "Не сделан выбор"},
            {n[8], "QGroupBox", 32, 224, 321, 97, "Итоги расчета:"},
            {n[9], "QLabel", 24, 32, -1, -1, "Масса:", n[8]},
            {n[10], "QLineEdit", 24, 56, 121, 21, "", n[8]},
            {n[11], "QLabel", 160, 64, -1, -1, "килограммы", n[8]},
            {n[12], "QPushButton", 152, 336, 75, 25, "&Расчет"},
            {n[13], "QPushButton", 248, 336, 75, 25, "&Очистить"},
        });
        expectFreshRadioGroup(p.page(), n[0], kLengthModes);
        // The result is only written by the page; the quantity is the user's.
        EXPECT_TRUE(qobject_cast<QLineEdit*>(p.control(n[10]))->isReadOnly());
        EXPECT_FALSE(qobject_cast<QLineEdit*>(p.control(n[4]))->isReadOnly());
        // The note's heading is red and underlined.
        auto* heading = qobject_cast<QLabel*>(p.control(n[6]));
        EXPECT_EQ(heading->palette().color(QPalette::WindowText), QColor(Qt::red));
        EXPECT_TRUE(heading->font().underline());
        const QStringList items = p.items(n[2]);
        // The item counts are 64 (63 sides plus the placeholder) and 65 (64 plus the placeholder).
        ASSERT_EQ(items.size(), s.itemCount);
        for (const auto& [index, text] : s.someItems)
            EXPECT_EQ(items[index], u8(text)) << index;
        EXPECT_EQ(tabOrder(p.page(), s.tabOrder), s.tabOrder);
    }
}

// Data for one rod page. The fields hold what differs between the two rods: the control names, the
// size caption and a few lefts and widths. The rest of the layout is shared.
struct RodLayout {
    const char* page;
    const char* names[13];
    const char* sizeCaption;
    int captionLeft, listLeft, listWidth, inputWidth, unitLeft;
    int itemCount;
    std::vector<std::pair<int, const char*>> someItems;
};

TEST_F(RolledPages, RodLayouts)
{
    const RodLayout pages[] = {
        {"abcPage30",
         {"RadioGroup29", "Label164", "ComboBox38", "Label165", "Label166", "Edit58", "Label167", "GroupBox30",
          "Label168", "Edit59", "Label169", "Button59", "Button60"},
         "Сторона квадрата:", 24, 24, 105, 73, 256,
         66, {{0, "Не выбрано"}, {1, "6"}, {25, "30"}, {26, "32"}, {50, "100"}, {51, "105"}, {60, "150"}, {61, "160"}, {65, "200"}}},
        {"abcPage31",
         {"RadioGroup30", "Label170", "ComboBox39", "Label171", "Label172", "Edit60", "Label173", "GroupBox31",
          "Label174", "Edit61", "Label175", "Button61", "Button62"},
         "Диаметр круга:", 32, 32, 89, 65, 240,
         // No "85": "82" is followed by "87".
         100, {{0, "Не выбрано"}, {1, "5"}, {2, "5,5"}, {47, "48"}, {48, "50"}, {66, "82"}, {67, "87"}, {72, "100"},
               {73, "105"}, {93, "210"}, {99, "270"}}},
    };
    for (const RodLayout& r : pages) {
        SCOPED_TRACE(r.page);
        PageDriver p(form.get(), r.page);
        const auto n = r.names;
        expectLayout(p.page(), {
            {n[0], "QGroupBox", 16, 16, 321, 105, "Расчитать"},
            {n[1], "QLabel", r.captionLeft, 136, -1, -1, r.sizeCaption},
            {n[2], "QComboBox", r.listLeft, 160, r.listWidth, 21, "Не выбрано"},
            {n[3], "QLabel", 136, 168, -1, -1, "мм."},
            {n[4], "QLabel", 184, 136, -1, -1, "Длина:"},
            {n[5], "QLineEdit", 168, 160, r.inputWidth, 21, "1"},
            {n[6], "QLabel", r.unitLeft, 168, -1, -1, "метры"},
            {n[7], "QGroupBox", 16, 208, 321, 105, "Итоги расчета:"},
            {n[8], "QLabel", 16, 32, -1, -1, "Масса:", n[7]},
            {n[9], "QLineEdit", 16, 64, 121, 21, "", n[7]},
            {n[10], "QLabel", 152, 72, -1, -1, "килограммы", n[7]},
            {n[11], "QPushButton", 160, 336, 75, 25, "&Расчитать"},
            {n[12], "QPushButton", 248, 336, 75, 25, "&Очистить"},
        });
        expectFreshRadioGroup(p.page(), n[0], kLengthModes);
        const QStringList items = p.items(n[2]);
        ASSERT_EQ(items.size(), r.itemCount);
        for (const auto& [index, text] : r.someItems)
            EXPECT_EQ(items[index], u8(text)) << index;
        EXPECT_EQ(p.selected(n[2]), -1);
        // Both rods tab through the mode group, the list, the quantity, the result and then the
        // two buttons.
        const QStringList order = {n[0], n[2], n[5], n[9], n[11], n[12]};
        EXPECT_EQ(tabOrder(p.page(), order), order);
    }
}

// The tape page alone has a standard notice, a clickable example designation and a hidden blue
// notice for the locked state.
TEST_F(RolledPages, TapeLayout)
{
    PageDriver p(form.get(), "abcPage39");
    expectLayout(p.page(), {
        {"Label235", "QLabel", 24, 8, -1, -1, "Настоящий стандарт распространяется на стальную ленту "},
        {"Label236", "QLabel", 40, 24, -1, -1, "шириной от 20 до 220 мм, толщиной от 1,2 до 5,0 мм"},
        {"RadioGroup39", "QGroupBox", 16, 48, 321, 81, "Условия расчета"},
        {"Label237", "QLabel", 16, 136, -1, -1, "Ширина, мм."},
        {"ComboBox52", "QComboBox", 16, 152, 129, 21, "Не выбрано"},
        {"Label238", "QLabel", 192, 136, -1, -1, "при толщине, мм"},
        {"ComboBox53", "QComboBox", 192, 152, 145, 21, "Не выбрано"},
        {"Label243", "QLabel", 48, 176, -1, -1, "Пример обозначения:"},
        {"Label244", "QLabel", 160, 176, -1, -1, "Лента 3,5 х 50 БСт2пс"},
        {"Label242", "QLabel", 104, 192, -1, -1, "Длина, в метрах"},
        {"Edit77", "QLineEdit", 104, 208, 121, 21, "1"},
        {"GroupBox39", "QGroupBox", 16, 240, 321, 73, "Итоги расчета"},
        {"Label241", "QLabel", 88, 16, -1, -1, "Масса, в килограммах", "GroupBox39"},
        {"Edit76", "QLineEdit", 88, 32, 121, 21, "", "GroupBox39"},
        {"Label245", "QLabel", 48, 320, -1, -1, "Расчет невозможен. Отмена режима-\"Очистить\""},
        {"Button78", "QPushButton", 176, 336, 75, 25, "Расчитать"},
        {"Button5", "QPushButton", 256, 336, 75, 25, "Очистить"},
    });
    // The tape's mode captions are worded differently from kLengthModes.
    expectFreshRadioGroup(p.page(), "RadioGroup39", {"Расчет массы по длине", "Расчет длины по массе"});
    // 31 items: the placeholder plus the 30 tape widths. The thickness list starts empty.
    EXPECT_EQ(p.items("ComboBox52"),
              QStringList({"Не выбрано", "20", "22", "25", "28", "30", "32", "36", "40", "45", "50", "60",
                           "63", "65", "70", "75", "80", "85", "90", "100", "110", "120", "130", "150", "160",
                           "170", "175", "190", "200", "215", "220"}));
    EXPECT_EQ(p.items("ComboBox53"), QStringList());
    EXPECT_EQ(p.selected("ComboBox52"), -1);
    EXPECT_TRUE(p.control("Button78")->isEnabled());
    // The notice is shown only while the page is locked after the example is clicked; see
    // TapeExampleDesignationLocksUntilTheClear.
    EXPECT_TRUE(p.control("Label245")->isHidden());
    // The example reads in the Cyrillic letter "х".
    EXPECT_TRUE(p.text("Label244").contains(QChar(0x0445)));
    auto* example = qobject_cast<QLabel*>(p.control("Label244"));
    EXPECT_EQ(example->toolTip(), QStringLiteral("Расшифровать обозначения"));
    EXPECT_EQ(example->statusTip(), QStringLiteral("Расшифровать обозначения"));
    EXPECT_EQ(example->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(example->palette().color(QPalette::WindowText), QColor(Qt::red));
    auto* notice = qobject_cast<QLabel*>(p.control("Label245"));
    EXPECT_EQ(notice->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_TRUE(notice->font().underline());
    for (const char* note : {"Label235", "Label236"}) {
        auto* label = qobject_cast<QLabel*>(p.control(note));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::red)) << note;
        EXPECT_TRUE(label->font().underline()) << note;
    }
    // On this page the quantity edit comes last in the tab order, after both buttons.
    const QStringList order = {"RadioGroup39", "ComboBox52", "ComboBox53", "Edit76", "Button5", "Button78", "Edit77"};
    EXPECT_EQ(tabOrder(p.page(), order), order);
}

// ------------------------------------------------------------------ the pages' roles

// The roles, the captions by mode, and what the pages answer without a size.
struct PageRoles : PageRoleNames {
    // Indexed by mode (0 or 1). The four texts go to captionLabels in order: quantity caption,
    // quantity unit, result caption, result unit. For the strip this is Label39 "Длина:", Label40
    // "метры", Label41 "Масса:", Label42 "килограммы".
    std::array<std::array<const char*, 4>, 2> captions;  // by mode
    const char* freshResult;      // calculate on the fresh page
    const char* clearedResult;    // calculate right after the clear
    const char* clearedListText;  // the list's text after the clear
    // Either -1 (the placeholder text is shown without a current index) or 0 (the placeholder item
    // is selected). This decides whether a calculation after the clear reports anything.
    int clearedSelection;         // the list's selection after the clear
};

// Mode 0 computes mass from length.
constexpr std::array<const char*, 4> kLength = {"Длина:", "метры", "Масса:", "килограммы"};
// Mode 1 computes length from mass. It swaps the two caption pairs of kLength.
constexpr std::array<const char*, 4> kMass = {"Масса:", "килограммы", "Длина:", "метры"};

// The strip's entries name the same controls as kStripControls. The empty fresh and cleared
// results mean a calculation with no width writes nothing.
const PageRoles kStrip = {{"abcPage8", "Текущий расчет: Полоса", "RadioGroup9", "ComboBox8", "ComboBox9", "Edit15",
                          "Edit16", "Button17", "Button16", {"Label39", "Label40", "Label41", "Label42"}},
                          {kLength, kMass}, "", "", "Не выбрано", -1};
// The hexagon answers "Нет выбора" even on a fresh page, where no item has been picked.
const PageRoles kHexagon = {{"abcPage7", "Текущий расчет: Шестигранник", "RadioGroup8", "ComboBox7", nullptr, "Edit13",
                            "Edit14", "Button15", "Button14", {"Label33", "Label34", "Label35", "Label36"}},
                            {kLength, kMass}, "Нет выбора", "Нет выбора", "Нет выбора", -1};
// The round bar's length unit is "п. м. круга" rather than "метры", so it builds its own caption
// pair instead of using kLength and kMass.
const PageRoles kRoundBar = {{"abcPage24", "Текущий расчет: Круг", "RadioGroup24", "ComboBox30", nullptr, "Edit45",
                             "Edit46", "Button47", "Button48", {"Label129", "Label126", "Label127", "Label128"}},
                             {{{"Длина:", "п. м. круга", "Масса:", "килограммы"}, {"Масса:", "килограммы", "Длина:", "п. м. круга"}}},
                             "", "", "Не выбрано", -1};
const PageRoles kOrdinary = {{"abcPage25", "Текущий расчет: Квадрат обыкновенный", "RadioGroup25", "ComboBox31", nullptr,
                             "Edit47", "Edit48", "Button49", "Button50", {"Label130", "Label131", "Label132", "Label133"}},
                             {kLength, kMass}, "Не выбрано", "Не выбрано", "Не выбрано", -1};
const PageRoles kCalibrated = {{"abcPage26", "Текущий расчет: Квадрат калиброванный", "RadioGroup26", "ComboBox34",
                               nullptr, "Edit53", "Edit52", "Button54", "Button55",
                               {"Label149", "Label148", "Label145", "Label146"}}, {kLength, kMass},
                               "Не выбрано", "Не выбрано", "Не выбрано", -1};
// The clear selects the placeholder (selection 0) on both rods. So a calculation right after the
// clear reports "Не выбрано", while the fresh page, with no selection, writes nothing.
const PageRoles kSquareRod = {{"abcPage30", "Текущий расчет: Пруток квадратный", "RadioGroup29", "ComboBox38", nullptr,
                              "Edit58", "Edit59", "Button59", "Button60", {"Label166", "Label167", "Label168", "Label169"}},
                              {kLength, kMass}, "", "Не выбрано", "Не выбрано", 0};
const PageRoles kRoundRod = {{"abcPage31", "Текущий расчет: Пруток круглый", "RadioGroup30", "ComboBox39", nullptr,
                             "Edit60", "Edit61", "Button61", "Button62", {"Label172", "Label173", "Label174", "Label175"}},
                             {kLength, kMass}, "", "Не выбрано", "Не выбрано", 0};
// Each caption of the tape page carries its unit; the two labels swap their texts.
const PageRoles kTape = {{"abcPage39", "Текущий расчет: Лента стальная горячекатанная ГОСТ 6009-74", "RadioGroup39",
                         "ComboBox52", "ComboBox53", "Edit77", "Edit76", "Button78", "Button5",
                         {"Label242", "Label241", "Label242", "Label241"}},
                         {{{"Длина, в метрах", "Масса, в килограммах", "Длина, в метрах", "Масса, в килограммах"},
                           {"Масса, в килограммах", "Длина, в метрах", "Масса, в килограммах", "Длина, в метрах"}}},
                         "", "", "Не выбрано", -1};

// The eight pages that the cross-page state tests loop over.
const PageRoles* const kAllPages[] = {&kStrip, &kHexagon, &kRoundBar, &kOrdinary, &kCalibrated, &kSquareRod, &kRoundRod, &kTape};

// Picks the first size (and its first thickness) and shows its result for a quantity of 5.
void showFirstResult(PageDriver& p, const PageRoles& r)
{
    // Index 1 is the first real size, because index 0 is the placeholder. Pages with a second list
    // get its first real item too.
    p.pick(r.list, 1);
    if (r.second)
        p.pick(r.second, 1);
    p.type(r.quantity, QStringLiteral("5"));
    p.press(r.calculate);
    ASSERT_FALSE(p.text(r.result).isEmpty());
    // Requiring a leading digit rules out the placeholder and "no choice" texts, so the page
    // really calculated.
    ASSERT_TRUE(p.text(r.result).at(0).isDigit()) << p.text(r.result).toStdString();
}

// ------------------------------------------------------------------ worked examples

// One-list pages: the size by its item text.
struct ExampleCase {
    // One worked example on a page with a single list. The size is found by exact item text, so "5
    // " needs its blank.
    const PageRoles* page;
    int mode;
    const char* size;  // item text to pick
    const char* quantity;
    const char* result;
};

// The field order here is mode group, first list, second list, quantity, calculate button, result,
// with the result last. This differs from the order of PageRoles.
const TwoLevelControls kStripControls = {"RadioGroup9", "ComboBox8", "ComboBox9", "Edit15", "Button17", "Edit16"};
const TwoLevelControls kTapeControls = {"RadioGroup39", "ComboBox52", "ComboBox53", "Edit77", "Button78", "Edit76"};

// For each case: sets the mode, picks the size by text, types the quantity, presses calculate and
// compares the result text exactly. A new driver is made per case on the same window.
void runExamples(TForm5* form, std::initializer_list<ExampleCase> cases)
{
    for (const ExampleCase& c : cases) {
        const PageRoles& r = *c.page;
        PageDriver p(form, r.page);
        p.mode(r.mode, c.mode);
        p.pickText(r.list, c.size);
        p.type(r.quantity, u8(c.quantity));
        p.press(r.calculate);
        EXPECT_EQ(p.text(r.result), u8(c.result)) << r.page << " mode " << c.mode << " " << c.size << " q=" << c.quantity;
    }
}

TEST_F(RolledPages, WorkedExamplesWithAPoint)
{
    // The result is the stored factor times the quantity. For example, hexagon "10" gives 0.68 × 2
    // = 1.36, and hexagon "95" in mode 1 gives 0.0163 × 1000 = 16.3. A negative quantity passes
    // through, as in -246.62, and zero gives "0".
    runExamples(form.get(), {
        // Hexagon.
        {&kHexagon, 0, "10", "2", "1.36"},    {&kHexagon, 0, "21", "1", "3"},
        {&kHexagon, 0, "100", "0.5", "33.99"}, {&kHexagon, 1, "8", "1", "2.29885"},
        {&kHexagon, 1, "95", "1000", "16.3"},
        // Round bar.
        {&kRoundBar, 0, "5 ", "1", "0.154"},  {&kRoundBar, 0, "63", "2", "48.94"},
        {&kRoundBar, 1, "18", "1", "0.5"},    {&kRoundBar, 0, "54", "1", "17.65"},
        {&kRoundBar, 0, "200", "-1", "-246.62"}, {&kRoundBar, 1, "270", "1", "0.00223"},
        {&kRoundBar, 0, "10", "0", "0"},
        // Squares.
        {&kOrdinary, 0, "10", "2", "1.58"},   {&kOrdinary, 0, "37*", "3", "32.25"},
        {&kOrdinary, 0, "8", "2", "1"},       {&kOrdinary, 1, "6", "1", "3.53357"},
        {&kOrdinary, 1, "100", "1", "0.01274"},
        {&kCalibrated, 0, "32", "2", "16.08"}, {&kCalibrated, 0, "35*", "1", "9.62"},
        {&kCalibrated, 0, "3,2", "10", "0.8"}, {&kCalibrated, 0, "6,3", "2", "0.622"},
        {&kCalibrated, 1, "3", "1", "14.085"}, {&kCalibrated, 1, "100", "1", "0.01274"},
        // Rods.
        {&kSquareRod, 0, "180", "1", "254.34"}, {&kSquareRod, 0, "190", "1", "283.39"},
        {&kSquareRod, 0, "200", "1", "314"},    {&kSquareRod, 0, "200", "2.5", "785"},
        {&kSquareRod, 1, "6", "1", "3.53357"},  {&kSquareRod, 0, "30", "1", "7.07"},
        {&kRoundRod, 0, "5", "1", "0.154"},     {&kRoundRod, 0, "54", "1", "17.97"},
        {&kRoundRod, 0, "270", "1", "449.23"},  {&kRoundRod, 1, "8", "1", "2.53807"},
    });
    PageDriver strip(form.get(), "abcPage8");
    // Each case is mode, width, thickness, quantity, result. 12 × 8 in mode 1 with quantity 6
    // gives 1.33333 × 6 = 7.99998, not 8. 200 × 60 with quantity 0.001 gives 0.01062 × 0.001,
    // written as "1.062E-5".
    runTwoLevelCases(strip, kStripControls, {
        {0, "12", "4", "1", "0.38"}, {0, "12", "4", "2", "0.76"},
        {0, "12", "4", "3", "1.14"}, {1, "12", "4", "1", "2.63158"},
        {1, "12", "4", "10", "26.3158"}, {1, "12", "4", "2.5", "6.57895"},
        {0, "16", "4", "1", "0.5"}, {1, "16", "4", "1", "2"},
        {0, "16", "8", "1", "1"}, {1, "16", "8", "1", "1"},
        {0, "20", "5", "7", "5.53"}, {1, "12", "8", "6", "7.99998"},
        {0, "200", "60", "1.5", "141.3"}, {1, "200", "60", "1000", "10.62"},
        {1, "200", "60", "0.1", "0.001062"}, {1, "200", "60", "0.001", "1.062E-5"},
        {0, "100", "45", "1", "35.33"}, {0, "25", "20", "1", "3.93"},
        {0, "63", "50", "1", "24.73"}, {0, "70", "45", "1", "24.73"},
    });
    PageDriver tape(form.get(), "abcPage39");
    // Tape 50 × 3.5 with quantity 10 gives 13.74, so its per-metre factor is 1.374. 20 × 1.4 in
    // mode 1 shows the stored 4.5454 unchanged.
    runTwoLevelCases(tape, kTapeControls, {
        {0, "20", "1.4", "1", "0.22"}, {1, "20", "1.4", "1", "4.5454"},
        {0, "200", "5.0", "2", "15.7"}, {1, "220", "4.5", "1", "0.12886"},
        {0, "50", "3.5", "10", "13.74"},
    });
    // No case in this test raises a message box.
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(RolledPages, WorkedExamplesWithAComma)
{
    // The decimal separator is a comma for this scope. Both the typed quantities and the written
    // results use it, while the item texts stay as stored.
    SeparatorScope comma(u',');
    runExamples(form.get(), {
        {&kHexagon, 0, "100", "0,5", "33,99"}, {&kHexagon, 1, "95", "1000", "16,3"},
        {&kRoundBar, 0, "5 ", "1", "0,154"},  {&kRoundBar, 0, "200", "-1", "-246,62"},
        {&kOrdinary, 0, "10", "2", "1,58"},   {&kCalibrated, 1, "3", "1", "14,085"},
        {&kSquareRod, 0, "200", "2,5", "785"}, {&kSquareRod, 1, "6", "1", "3,53357"},
        {&kRoundRod, 0, "54", "1", "17,97"},
    });
    PageDriver strip(form.get(), "abcPage8");
    // The exponent form keeps its "E" under the comma as well: "1,062E-5". The whole result "1"
    // has no separator at all.
    runTwoLevelCases(strip, kStripControls, {
        {0, "12", "4", "1", "0,38"}, {1, "12", "4", "2,5", "6,57895"},
        {0, "200", "60", "1,5", "141,3"}, {1, "200", "60", "0,001", "1,062E-5"},
        {0, "16", "8", "1", "1"},
    });
    // The thicknesses keep their points; only the numbers follow the separator.
    PageDriver tape(form.get(), "abcPage39");
    runTwoLevelCases(tape, kTapeControls, {
        {0, "20", "1.4", "1", "0,22"}, {1, "220", "4.5", "1", "0,12886"},
        {0, "50", "3.5", "10", "13,74"},
    });
    // A comma quantity is valid under this separator, so again no box appears.
    EXPECT_EQ(boxes.count(), 0);
}

// ------------------------------------------------------------------ states across the pages

TEST_F(RolledPages, WithoutASizeInBothModes)
{
    // Each page and mode gets a new main window, so state left by an earlier iteration cannot
    // change what the fresh page answers.
    for (const PageRoles* r : kAllPages) {
        for (int mode : {0, 1}) {
            SCOPED_TRACE(std::string(r->page) + " mode " + std::to_string(mode));
            auto fresh = makeMainWindow();
            PageDriver p(fresh.get(), r->page);
            // Switching the mode resets the page the same way the clear does (see
            // ModeSwitchClearsAndSwapsCaptions). That is why mode 1 expects clearedResult rather
            // than freshResult.
            if (mode == 1)
                p.mode(r->mode, 1);
            // A quantity that is no number goes unnoticed while no size is chosen.
            p.type(r->quantity, QStringLiteral("abc"));
            p.press(r->calculate);
            // The page checks for a size before it reads the quantity, so "abc" gives a "no
            // choice" text or nothing, and never the error box that BadQuantity expects.
            EXPECT_EQ(p.text(r->result), mode == 0 ? u8(r->freshResult) : u8(r->clearedResult));

            // After a result and the clear.
            showFirstResult(p, *r);
            // After the clear the list shows its cleared text and selection, the quantity returns
            // to "1" and the result empties.
            p.press(r->clear);
            EXPECT_EQ(p.text(r->list), u8(r->clearedListText));
            EXPECT_EQ(p.selected(r->list), r->clearedSelection);
            EXPECT_EQ(p.text(r->quantity), QStringLiteral("1"));
            EXPECT_EQ(p.text(r->result), QString());
            p.press(r->calculate);
            EXPECT_EQ(p.text(r->result), u8(r->clearedResult));
        }
    }
    EXPECT_EQ(boxes.count(), 0);
}

// The result text one page writes when its placeholder item is picked.
struct PlaceholderCase {
    const PageRoles* page;
    const char* result;
};

TEST_F(RolledPages, PlaceholderPickedInBothModes)
{
    // The strip and the tape are left out here; their placeholder cases have dedicated tests
    // further down.
    const PlaceholderCase cases[] = {
        {&kHexagon, "Нет выбора"}, {&kRoundBar, "Не выбрано"}, {&kOrdinary, "Не выбрано"},
        {&kCalibrated, "Не выбрано"}, {&kSquareRod, "Не выбрано"}, {&kRoundRod, "Не выбрано"},
    };
    for (const PlaceholderCase& c : cases) {
        PageDriver p(form.get(), c.page->page);
        for (int mode : {0, 1}) {
            SCOPED_TRACE(std::string(c.page->page) + " mode " + std::to_string(mode));
            p.mode(c.page->mode, mode);
            showFirstResult(p, *c.page);
            // The placeholder is picked explicitly at index 0, after a real result has been shown.
            p.pick(c.page->list, 0);
            p.type(c.page->quantity, QStringLiteral("abc"));
            p.press(c.page->calculate);
            // The placeholder text replaces the earlier result, and the non-numeric quantity is
            // never reached.
            EXPECT_EQ(p.text(c.page->result), u8(c.result));
        }
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(RolledPages, ModeSwitchClearsAndSwapsCaptions)
{
    for (const PageRoles* r : kAllPages) {
        SCOPED_TRACE(r->page);
        PageDriver p(form.get(), r->page);
        // Mode 1 first and then 0, so each switch is a real change from the previous mode (the
        // page starts in mode 0). Each switch must clear the list, the quantity and the result,
        // and set the captions for the new mode.
        for (int mode : {1, 0}) {
            showFirstResult(p, *r);
            p.mode(r->mode, mode);
            expectCaptions(p, r->captionLabels, r->captions[mode]);
            EXPECT_EQ(p.text(r->list), u8(r->clearedListText));
            EXPECT_EQ(p.selected(r->list), r->clearedSelection);
            EXPECT_EQ(p.text(r->quantity), QStringLiteral("1"));
            EXPECT_EQ(p.text(r->result), QString());
        }
        // Clicking the mode already chosen changes nothing.
        showFirstResult(p, *r);
        const QString shown = p.text(r->result);
        // Mode 0 is already the current mode here, so the click must not reset anything.
        p.mode(r->mode, 0);
        EXPECT_EQ(p.text(r->result), shown);
    }
}

TEST_F(RolledPages, BadQuantityShowsTheErrorAndKeepsTheResult)
{
    for (const PageRoles* r : kAllPages) {
        SCOPED_TRACE(r->page);
        PageDriver p(form.get(), r->page);
        showFirstResult(p, *r);
        // Each input must raise the error and leave the shown result. "1,5" counts as bad because
        // the separator here is a point, and "2 м" has trailing text.
        expectBadQuantitiesKeepTheResult(p, r->singleList(), {"abc", "", "1,5", "2 м"});
    }
}

TEST_F(RolledPages, BlanksAroundTheQuantity)
{
    for (const PageRoles* r : kAllPages) {
        SCOPED_TRACE(r->page);
        PageDriver p(form.get(), r->page);
        showFirstResult(p, *r);
        const QString five = p.text(r->result);
        // Blanks around the number are ignored, so " 5 " must give the same text as "5".
        p.type(r->quantity, QStringLiteral(" 5 "));
        p.press(r->calculate);
        EXPECT_EQ(p.text(r->result), five);
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(RolledPages, StatusTextOnMouseMove)
{
    // Each page shows its own "Текущий расчет" text in the status line when the mouse moves over
    // it.
    for (const PageRoles* r : kAllPages)
        expectStatusOnMouseMove(form.get(), r->page, r->status);
}

// ------------------------------------------------------------------ strip

TEST_F(RolledPages, StripWidthPickFillsThenClears)
{
    PageDriver p(form.get(), "abcPage8");
    // "old" in the result and "7" in the quantity show that picking a width resets both: the
    // quantity back to "1" and the result to empty.
    p.type("Edit16", QStringLiteral("old"));
    p.type("Edit15", QStringLiteral("7"));
    p.pickText("ComboBox8", "12");
    // Width "12" offers its five thicknesses after a "Нет выбора" item. The box shows "Не выбрано"
    // with no current index until a thickness is picked.
    EXPECT_EQ(p.items("ComboBox9"), QStringList({"Нет выбора", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(p.text("ComboBox9"), QStringLiteral("Не выбрано"));
    EXPECT_EQ(p.selected("ComboBox9"), -1);
    EXPECT_EQ(p.text("ComboBox8"), QStringLiteral("12"));
    EXPECT_EQ(p.selected("ComboBox8"), 1);
    EXPECT_EQ(p.text("Edit15"), QStringLiteral("1"));
    EXPECT_EQ(p.text("Edit16"), QString());

    // No thickness yet: mode 0 leaves the result, mode 1 says so.
    p.type("Edit16", QStringLiteral("old"));
    p.press("Button17");
    EXPECT_EQ(p.text("Edit16"), QStringLiteral("old"));
    // The mode switch resets the page, so the width has to be picked again before calculating.
    p.mode("RadioGroup9", 1);
    p.pickText("ComboBox8", "12");
    p.press("Button17");
    EXPECT_EQ(p.text("Edit16"), QStringLiteral("Нет выбора"));
    EXPECT_EQ(boxes.count(), 0);

    struct Offer {
        const char* width;
        int count;
        const char* last;
    };
    // Each offer is width, thickness count, last thickness. For example, "70" is width 19 with
    // counts[18] = 21, so the last thickness is the 21st, "45". For "40", counts[11] = 18 ends at
    // "32".
    for (const Offer& o : {Offer{"70", 21, "45"}, Offer{"75", 21, "45"}, Offer{"63", 22, "50"}, Offer{"65", 22, "50"},
                           Offer{"80", 24, "60"}, Offer{"200", 24, "60"}, Offer{"40", 18, "32"}}) {
        p.pickText("ComboBox8", o.width);
        const QStringList items = p.items("ComboBox9");
        // The list holds one more item than the width's thickness count: the "Нет выбора" item at
        // index 0.
        ASSERT_EQ(items.size(), o.count + 1) << o.width;
        EXPECT_EQ(items[1], QStringLiteral("4")) << o.width;
        EXPECT_EQ(items.back(), u8(o.last)) << o.width;
    }
}

TEST_F(RolledPages, StripBothPlaceholdersAskTheUser)
{
    PageDriver p(form.get(), "abcPage8");
    p.pickText("ComboBox8", "40");
    // With the width placeholder picked, the thickness list is refilled with only its own "Нет
    // выбора" item, selected at index 0.
    p.pick("ComboBox8", 0);
    EXPECT_EQ(p.items("ComboBox9"), QStringList({"Нет выбора"}));
    EXPECT_EQ(p.text("ComboBox8"), QStringLiteral("Не выбрано"));
    EXPECT_EQ(p.selected("ComboBox8"), 0);

    // The width placeholder alone: no dialog.
    p.press("Button17");
    EXPECT_EQ(p.text("Edit16"), QStringLiteral("Нет выбора"));
    EXPECT_EQ(boxes.count(), 0);

    // Both placeholders: the dialog; "&Yes" writes the answer.
    p.pick("ComboBox9", 0);
    p.type("Edit16", QStringLiteral("old"));
    // The recorder hands this answer back to the page, which then writes "Нет выбора".
    boxes.answer = tyz::AnswerYes;
    p.press("Button17");
    ASSERT_EQ(boxes.count(), 1);
    const tyz::BoxRequest& box = boxes.boxes.back();
    EXPECT_EQ(box.text, QStringLiteral("У Вас не сделан выбор!"));
    EXPECT_EQ(box.title, QStringLiteral("Error"));
    EXPECT_EQ(box.icon, tyz::BoxIcon::Error);
    ASSERT_EQ(box.buttons.size(), 1);
    // The box offers a single button. The page treats "&Yes" as acknowledged, whereas the box's
    // own close answer (below) ends the calculation.
    EXPECT_EQ(box.buttons[0].text, QStringLiteral("&Yes"));
    EXPECT_EQ(p.text("Edit16"), QStringLiteral("Нет выбора"));

    // Closed by its close box: the calculation ends silently, the result stays.
    p.type("Edit16", QStringLiteral("old"));
    // The recorder's close answer stands for the box being dismissed with its close box. The page
    // then returns without writing, so "old" stays.
    boxes.answer = box.closeAnswer;
    p.press("Button17");
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(p.text("Edit16"), QStringLiteral("old"));
}

TEST_F(RolledPages, StripThicknessPlaceholderInBothModes)
{
    PageDriver p(form.get(), "abcPage8");
    for (int mode : {0, 1}) {
        p.mode("RadioGroup9", mode);
        p.pickText("ComboBox8", "40");
        // A thickness placeholder alone, with a real width, writes "Нет выбора" in both modes and
        // raises no box.
        p.pick("ComboBox9", 0);
        p.press("Button17");
        EXPECT_EQ(p.text("Edit16"), QStringLiteral("Нет выбора")) << mode;
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(RolledPages, StripTypingAndThicknessChanges)
{
    PageDriver p(form.get(), "abcPage8");
    p.pickText("ComboBox8", "12");
    // Typing into the width box clears the page at once and refills nothing.
    p.type("ComboBox8", QStringLiteral("5"));
    EXPECT_EQ(p.text("ComboBox8"), QStringLiteral("Не выбрано"));
    EXPECT_EQ(p.selected("ComboBox8"), -1);
    // The thickness items of width "12" stay in the list, even though the width box lost its
    // selection.
    EXPECT_EQ(p.items("ComboBox9"), QStringList({"Нет выбора", "4", "5", "6", "7", "8"}));

    // Any thickness change starts the quantity over.
    p.pickText("ComboBox8", "25");
    p.pickText("ComboBox9", "10");
    p.type("Edit15", QStringLiteral("7"));
    // Picking another thickness resets the quantity to "1"; so does typing into the thickness box,
    // two lines below.
    p.pickText("ComboBox9", "12");
    EXPECT_EQ(p.text("Edit15"), QStringLiteral("1"));
    p.type("Edit15", QStringLiteral("7"));
    p.type("ComboBox9", QStringLiteral("1"));
    EXPECT_EQ(p.text("Edit15"), QStringLiteral("1"));
}

TEST_F(RolledPages, StripResultCaptionGetsItsColonFromTheModeSwitch)
{
    PageDriver p(form.get(), "abcPage8");
    // The fresh caption has no colon. The first mode switch replaces it with a caption from the
    // mode's table, which includes the colon.
    EXPECT_EQ(p.text("Label41"), QStringLiteral("Масса"));
    p.mode("RadioGroup9", 1);
    EXPECT_EQ(p.text("Label41"), QStringLiteral("Длина:"));
    p.mode("RadioGroup9", 0);
    EXPECT_EQ(p.text("Label41"), QStringLiteral("Масса:"));
}

TEST_F(RolledPages, StripClearKeepsTheThicknessItems)
{
    PageDriver p(form.get(), "abcPage8");
    p.pickText("ComboBox8", "25");
    p.pickText("ComboBox9", "10");
    p.press("Button16");
    EXPECT_EQ(p.text("ComboBox8"), QStringLiteral("Не выбрано"));
    EXPECT_EQ(p.text("ComboBox9"), QStringLiteral("Не выбрано"));
    EXPECT_EQ(p.selected("ComboBox9"), -1);
    // 14 items: the 13 thicknesses of width "25" plus "Нет выбора". The clear resets the texts and
    // selections but does not empty the thickness list.
    EXPECT_EQ(p.items("ComboBox9").size(), 14);
}

// ------------------------------------------------------------------ squares

TEST_F(RolledPages, OrdinarySquareNoteAndResult)
{
    PageDriver p(form.get(), "abcPage25");
    // Picking a side updates the note at once, without pressing calculate.
    p.pickText("ComboBox31", "10");
    EXPECT_EQ(p.text("Label135"), QStringLiteral("Квадрат обычной точности"));
    p.pickText("ComboBox31", "37*");
    EXPECT_EQ(p.text("Label135"), QStringLiteral("Квадрат повышенной точности"));
    p.press("Button49");
    // 10.75 is the per-metre factor of "37*" times the fresh quantity 1.
    ASSERT_EQ(p.text("Edit48"), QStringLiteral("10.75"));
    // A new side empties the result at once.
    p.pickText("ComboBox31", "38");
    EXPECT_EQ(p.text("Edit48"), QString());
    EXPECT_EQ(p.text("Label135"), QStringLiteral("Квадрат обычной точности"));
    // Typing empties the result and leaves the note.
    p.pickText("ComboBox31", "56*");
    p.press("Button49");
    p.type("ComboBox31", QStringLiteral("4"));
    EXPECT_EQ(p.text("Edit48"), QString());
    EXPECT_EQ(p.text("Label135"), QStringLiteral("Квадрат повышенной точности"));
    // The placeholder counts as ordinary.
    p.pick("ComboBox31", 0);
    // The placeholder gives the ordinary-precision note, and a calculation with it writes "Не
    // выбрано".
    EXPECT_EQ(p.text("Label135"), QStringLiteral("Квадрат обычной точности"));
    p.press("Button49");
    EXPECT_EQ(p.text("Edit48"), QStringLiteral("Не выбрано"));
    // The clear and the mode switch take the note back.
    p.pickText("ComboBox31", "6,3*");
    p.press("Button50");
    // Only the clear and the mode switch bring back the initial "Не сделан выбор".
    EXPECT_EQ(p.text("Label135"), QStringLiteral("Не сделан выбор"));
    p.pickText("ComboBox31", "6,3*");
    p.mode("RadioGroup25", 1);
    EXPECT_EQ(p.text("Label135"), QStringLiteral("Не сделан выбор"));
}

TEST_F(RolledPages, SquareNotesGoByPosition)
{
    struct NotePage {
        const char* page;
        const char* list;
        const char* note;
        // The 1-based list positions whose note is increased precision. They line up with the
        // asterisked items, such as position 2 "6,3*" and 33 "37*" on the ordinary page, and 26
        // "23*" and 62 "93*" on the calibrated page.
        std::vector<int> increased;
        int count;
    };
    const NotePage pages[] = {
        {"abcPage25", "ComboBox31", "Label135", {2, 27, 29, 33, 35, 37, 45}, 63},
        {"abcPage26", "ComboBox34", "Label150", {26, 34, 36, 38, 40, 42, 53, 62}, 64},
    };
    for (const NotePage& n : pages) {
        PageDriver p(form.get(), n.page);
        // Walks every real item, positions 1 to count, so each position's note is checked against
        // the list.
        for (int i = 1; i <= n.count; ++i) {
            p.pick(n.list, i);
            const bool increased = std::find(n.increased.begin(), n.increased.end(), i) != n.increased.end();
            EXPECT_EQ(p.text(n.note), increased ? QStringLiteral("Квадрат повышенной точности")
                                                : QStringLiteral("Квадрат обычной точности"))
                << n.page << " " << i;
        }
    }
}

TEST_F(RolledPages, CalibratedSquareKeepsNoteAndResult)
{
    PageDriver p(form.get(), "abcPage26");
    p.pickText("ComboBox34", "23*");
    EXPECT_EQ(p.text("Label150"), QStringLiteral("Квадрат повышенной точности"));
    // Unlike the ordinary page, the calibrated clear keeps the last note, while the list, the
    // quantity and the result are reset.
    p.press("Button55");
    EXPECT_EQ(p.text("ComboBox34"), QStringLiteral("Не выбрано"));
    EXPECT_EQ(p.selected("ComboBox34"), -1);
    EXPECT_EQ(p.text("Edit53"), QStringLiteral("1"));
    EXPECT_EQ(p.text("Edit52"), QString());
    EXPECT_EQ(p.text("Label150"), QStringLiteral("Квадрат повышенной точности"));
    // After the clear the selection is -1, yet this page still writes "Не выбрано". kCalibrated's
    // clearedResult expects the same.
    p.press("Button54");
    EXPECT_EQ(p.text("Edit52"), QStringLiteral("Не выбрано"));
    // A new side leaves the last result standing.
    p.pickText("ComboBox34", "40");
    p.press("Button54");
    p.pickText("ComboBox34", "41");
    // 12.6 is the result of side "40" with quantity 1. Picking "41" does not empty it, unlike the
    // ordinary page.
    EXPECT_EQ(p.text("Edit52"), QStringLiteral("12.6"));
    // The mode switch leaves the note too.
    p.mode("RadioGroup26", 1);
    // After the mode switch the note reads the ordinary text, as it did for the last side picked,
    // "41".
    EXPECT_EQ(p.text("Label150"), QStringLiteral("Квадрат обычной точности"));
}

// ------------------------------------------------------------------ rods and round bar

TEST_F(RolledPages, RodListChangeStartsTheInputOver)
{
    for (const PageRoles* r : {&kSquareRod, &kRoundRod}) {
        SCOPED_TRACE(r->page);
        PageDriver p(form.get(), r->page);
        // A quantity typed before the pick is lost.
        p.type(r->quantity, QStringLiteral("5"));
        // Picking an item resets the quantity typed before it to "1".
        p.pick(r->list, 3);
        EXPECT_EQ(p.text(r->quantity), QStringLiteral("1"));
        p.press(r->calculate);
        ASSERT_FALSE(p.text(r->result).isEmpty());
        p.pick(r->list, 4);
        EXPECT_EQ(p.text(r->result), QString());
        // Typing resets them too; without a selection the calculation writes nothing.
        p.press(r->calculate);
        p.type(r->quantity, QStringLiteral("5"));
        // Typing into the list drops its selection to -1 and resets the quantity and the result. A
        // calculation without a selection then writes nothing.
        p.type(r->list, QStringLiteral("10"));
        EXPECT_EQ(p.text(r->quantity), QStringLiteral("1"));
        EXPECT_EQ(p.text(r->result), QString());
        EXPECT_EQ(p.selected(r->list), -1);
        p.press(r->calculate);
        EXPECT_EQ(p.text(r->result), QString());
    }
}

TEST_F(RolledPages, RoundBarListChangesNothingElse)
{
    PageDriver p(form.get(), "abcPage24");
    p.pick("ComboBox30", 1);
    EXPECT_EQ(p.text("ComboBox30"), QStringLiteral("5 "));
    p.type("Edit45", QStringLiteral("3"));
    p.press("Button47");
    p.pick("ComboBox30", 2);
    EXPECT_EQ(p.text("Edit45"), QStringLiteral("3"));
    // 0.462 is the result for "5 " (0.154 × 3). Picking "5,5" keeps both the result and the
    // quantity 3.
    EXPECT_EQ(p.text("Edit46"), QStringLiteral("0.462"));
}

// ------------------------------------------------------------------ tape

TEST_F(RolledPages, TapeWidthChangeRefillsTheThicknesses)
{
    PageDriver p(form.get(), "abcPage39");
    p.pickText("ComboBox52", "90");
    // Width "90" has three thicknesses, 2.5 to 3.5. The list shows the placeholder text with no
    // current index until one is picked.
    EXPECT_EQ(p.items("ComboBox53"), QStringList({"Нет выбора", "2.5", "3.0", "3.5"}));
    EXPECT_EQ(p.text("ComboBox53"), QStringLiteral("Не выбрано"));
    EXPECT_EQ(p.selected("ComboBox53"), -1);
    p.pickText("ComboBox52", "200");
    EXPECT_EQ(p.items("ComboBox53"), QStringList({"Нет выбора", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0"}));
    for (const char* width : {"215", "220"}) {
        p.pickText("ComboBox52", width);
        EXPECT_EQ(p.items("ComboBox53"), QStringList({"Нет выбора", "3.0", "3.5", "4.0", "4.5", "5.0"})) << width;
    }
    for (const char* width : {"30", "50"}) {
        p.pickText("ComboBox52", width);
        EXPECT_EQ(p.items("ComboBox53").at(1), QStringLiteral("1.4")) << width;
        EXPECT_EQ(p.items("ComboBox53").size(), 10) << width;
    }
    p.pickText("ComboBox52", "20");
    // 11 items for width "20": its 10 thicknesses plus "Нет выбора".
    EXPECT_EQ(p.items("ComboBox53").size(), 11);
    EXPECT_EQ(p.items("ComboBox53").at(1), QStringLiteral("1.2"));

    // A width change leaves the quantity and the result as they are.
    p.pickText("ComboBox53", "1.4");
    p.press("Button78");
    p.pickText("ComboBox52", "22");
    // 0.22 is 20 × 1.4 with quantity 1. Picking width "22" afterwards leaves both the quantity and
    // the result.
    EXPECT_EQ(p.text("Edit76"), QStringLiteral("0.22"));

    // Typing a width leaves the last width's thicknesses.
    p.type("ComboBox52", QStringLiteral("60"));
    EXPECT_EQ(p.text("ComboBox53"), QStringLiteral("Не выбрано"));
    // Typing "60" refills nothing: the thicknesses are still those of width "22", whose first is
    // "1.2". The thickness box shows the placeholder text.
    EXPECT_EQ(p.items("ComboBox53").at(1), QStringLiteral("1.2"));
    p.press("Button78");
    // With no thickness selected, the calculation writes nothing, so the old 0.22 stays.
    EXPECT_EQ(p.text("Edit76"), QStringLiteral("0.22"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(RolledPages, TapeWidthPlaceholderWarns)
{
    PageDriver p(form.get(), "abcPage39");
    p.pickText("ComboBox52", "25");
    p.pick("ComboBox52", 0);
    EXPECT_EQ(p.text("ComboBox53"), QStringLiteral("Не выбрано"));
    EXPECT_EQ(p.items("ComboBox53").size(), 11);
    // With the width placeholder picked, the calculation selects the thickness list's item 0 ("Нет
    // выбора"), writes "Нет выбора" and raises a single warning box.
    p.press("Button78");
    EXPECT_EQ(p.text("Edit76"), QStringLiteral("Нет выбора"));
    EXPECT_EQ(p.selected("ComboBox53"), 0);
    EXPECT_EQ(p.text("ComboBox53"), QStringLiteral("Нет выбора"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastText(), u8(tyz::kNoDataText));
    EXPECT_EQ(boxes.boxes.back().icon, tyz::BoxIcon::Warning);

    // With no thicknesses in the list yet, the warning leaves the list without text.
    auto fresh = makeMainWindow();
    PageDriver q(fresh.get(), "abcPage39");
    q.pick("ComboBox52", 0);
    q.press("Button78");
    EXPECT_EQ(q.text("ComboBox53"), QString());
    EXPECT_EQ(q.selected("ComboBox53"), -1);
    EXPECT_EQ(q.text("Edit76"), QStringLiteral("Нет выбора"));
    EXPECT_EQ(boxes.count(), 2);
}

TEST_F(RolledPages, TapeThicknessMissingOrPlaceholder)
{
    PageDriver p(form.get(), "abcPage39");
    for (int mode : {0, 1}) {
        p.mode("RadioGroup39", mode);
        p.pickText("ComboBox52", "40");
        p.type("Edit76", QStringLiteral("old"));
        // A width without a picked thickness leaves the result as it was. Only the "Нет выбора"
        // item writes the "no choice" text.
        p.press("Button78");
        EXPECT_EQ(p.text("Edit76"), QStringLiteral("old")) << mode;
        p.pick("ComboBox53", 0);
        p.press("Button78");
        EXPECT_EQ(p.text("Edit76"), QStringLiteral("Нет выбора")) << mode;
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(RolledPages, TapeExampleDesignationLocksUntilTheClear)
{
    // Each way ends the locked state, by pressing the clear or switching the mode. The mode field
    // names the mode the page is in afterwards, which selects the captions and the expected
    // result.
    struct Way {
        const char* name;
        void (*end)(PageDriver&);
        int mode;
    };
    const Way ways[] = {
        {"clear", [](PageDriver& p) { p.press("Button5"); }, 0},
        {"mode switch", [](PageDriver& p) { p.mode("RadioGroup39", 1); }, 1},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        auto window = makeMainWindow();
        PageDriver p(window.get(), "abcPage39");
        p.pickText("ComboBox52", "20");
        p.pickText("ComboBox53", "1.4");
        p.press("Button78");
        ASSERT_EQ(p.text("Edit76"), QStringLiteral("0.22"));

        // Clicking the example shows "50" and "3.5" as plain texts, without selecting the items.
        // It disables calculate and shows the notice, keeps the last result, and leaves the
        // width-20 thicknesses (11 items) in the list.
        clickWidget(p.control("Label244"));
        EXPECT_EQ(p.text("ComboBox52"), QStringLiteral("50"));
        EXPECT_EQ(p.text("ComboBox53"), QStringLiteral("3.5"));
        EXPECT_EQ(p.selected("ComboBox52"), -1);
        EXPECT_EQ(p.selected("ComboBox53"), -1);
        EXPECT_FALSE(p.control("Button78")->isEnabled());
        EXPECT_TRUE(p.control("Label245")->isVisible());
        EXPECT_EQ(p.text("Edit76"), QStringLiteral("0.22"));
        EXPECT_EQ(p.items("ComboBox53").size(), 11);

        // Choosing a size does not unlock the calculation.
        p.pickText("ComboBox52", "50");
        p.pickText("ComboBox53", "3.5");
        p.type("Edit77", QStringLiteral("10"));
        // Even with a real size picked, the disabled button's press does nothing and the result
        // stays 0.22.
        p.press("Button78");
        EXPECT_EQ(p.text("Edit76"), QStringLiteral("0.22"));
        EXPECT_FALSE(p.control("Button78")->isEnabled());

        // Either way of ending the lock re-enables calculate, hides the notice, resets the lists,
        // the quantity and the result, and sets the captions for the resulting mode.
        way.end(p);
        EXPECT_TRUE(p.control("Button78")->isEnabled());
        EXPECT_FALSE(p.control("Label245")->isVisible());
        EXPECT_EQ(p.text("ComboBox52"), QStringLiteral("Не выбрано"));
        EXPECT_EQ(p.text("ComboBox53"), QStringLiteral("Не выбрано"));
        EXPECT_EQ(p.selected("ComboBox52"), -1);
        EXPECT_EQ(p.selected("ComboBox53"), -1);
        EXPECT_EQ(p.text("Edit77"), QStringLiteral("1"));
        EXPECT_EQ(p.text("Edit76"), QString());
        expectCaptions(p, kTape.captionLabels, kTape.captions[way.mode]);
        // The thicknesses of the last width picked stay.
        EXPECT_EQ(p.items("ComboBox53").size(), 10);

        p.pickText("ComboBox52", "50");
        p.pickText("ComboBox53", "3.5");
        p.type("Edit77", QStringLiteral("10"));
        p.press("Button78");
        // In mode 0, 50 × 3.5 with quantity 10 gives 13.74 (1.374 per metre). In mode 1 the same
        // picks give 7.278 metres for 10 kilograms.
        EXPECT_EQ(p.text("Edit76"), way.mode == 0 ? QStringLiteral("13.74") : QStringLiteral("7.278"));
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(RolledPages, TapeExampleHintInTheStatusLine)
{
    PageDriver p(form.get(), "abcPage39");
    QWidget* example = p.control("Label244");
    QTest::mouseMove(example, QPoint(3, 3));
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), example->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // A MouseMove event is sent straight to the label as well, so the label is sure to receive
    // one. The short wait lets the status line update before it is read.
    QApplication::sendEvent(example, &move);
    QTest::qWait(5);
    EXPECT_EQ(p.status(), QStringLiteral("Расшифровать обозначения"));
}

TEST_F(RolledPages, TapeClearInTheNormalState)
{
    PageDriver p(form.get(), "abcPage39");
    p.pickText("ComboBox52", "20");
    p.press("Button5");
    EXPECT_EQ(p.text("ComboBox53"), QStringLiteral("Не выбрано"));
    // The clear resets the thickness box's text but keeps width 20's 11 items, and leaves the page
    // unlocked.
    EXPECT_EQ(p.items("ComboBox53").size(), 11);
    EXPECT_TRUE(p.control("Button78")->isEnabled());
    EXPECT_FALSE(p.control("Label245")->isVisible());
    expectCaptions(p, kTape.captionLabels, kTape.captions[0]);
}

// Delivers a synthetic FocusIn with the given reason to the widget without moving real focus, so
// each reason can be tested on its own.
void sendFocusIn(QWidget* w, Qt::FocusReason reason)
{
    QFocusEvent event(QEvent::FocusIn, reason);
    QApplication::sendEvent(w, &event);
}

TEST_F(RolledPages, TapeQuantityEmptiesWhenTheUserMovesIntoIt)
{
    PageDriver p(form.get(), "abcPage39");
    QWidget* input = p.control("Edit77");

    // A click into the field.
    p.press("Button5");
    // The window must be active for the mouse click to give the edit keyboard focus.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::mouseClick(input, Qt::LeftButton, Qt::NoModifier, input->rect().center());
    EXPECT_TRUE(input->hasFocus());
    EXPECT_EQ(p.text("Edit77"), QString());

    // The Tab key from the calculate button.
    typeText(input, QStringLiteral("7"));
    // Focus is set on the calculate button first, so Tab moves it into the quantity, next in the
    // tab order.
    p.control("Button78")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(p.control("Button78"), Qt::Key_Tab);
    EXPECT_TRUE(input->hasFocus());
    EXPECT_EQ(p.text("Edit77"), QString());

    // The window getting the focus back, or a box or popup closing, is no entry.
    typeText(input, QStringLiteral("7"));
    // These three reasons must leave the "7" typed.
    for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason, Qt::MenuBarFocusReason})
        sendFocusIn(input, reason);
    EXPECT_EQ(p.text("Edit77"), QStringLiteral("7"));
    // A mouse click, Backtab or a shortcut count as the user entering the field, so the field
    // empties for each of them.
    for (Qt::FocusReason reason : {Qt::MouseFocusReason, Qt::BacktabFocusReason, Qt::ShortcutFocusReason}) {
        typeText(input, QStringLiteral("7"));
        sendFocusIn(input, reason);
        EXPECT_EQ(p.text("Edit77"), QString()) << reason;
    }

    // Another window taking the focus and giving it back is no entry either.
    typeText(input, QStringLiteral("7"));
    {
        // A second top-level window takes activation and gives it back, which re-enters the edit
        // with the active-window reason.
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        EXPECT_TRUE(input->hasFocus());
        EXPECT_EQ(p.text("Edit77"), QStringLiteral("7"));
    }

    // The example clicked right after a calculation: the calculate button, which held the
    // focus, is disabled, and the quantity is not entered by that.
    p.pickText("ComboBox52", "20");
    p.pickText("ComboBox53", "1.4");
    p.type("Edit77", QStringLiteral("3"));
    p.press("Button78");
    // 20 × 1.4 × 3 = 0.66. Calculate now holds the focus.
    ASSERT_EQ(p.text("Edit76"), QStringLiteral("0.66"));
    ASSERT_TRUE(p.control("Button78")->hasFocus());
    // Clicking the example disables calculate, which holds the focus. The focus move this causes
    // must not empty the quantity.
    clickWidget(p.control("Label244"));
    ASSERT_FALSE(p.control("Button78")->isEnabled());
    EXPECT_EQ(p.text("Edit77"), QStringLiteral("3"));
    // A click into the field afterwards is an entry.
    QTest::mouseClick(input, Qt::LeftButton, Qt::NoModifier, input->rect().center());
    EXPECT_EQ(p.text("Edit77"), QString());
    p.press("Button5");

    // A size chosen and the field left empty: the error box, and the result stays.
    p.pickText("ComboBox52", "20");
    p.pickText("ComboBox53", "1.2");
    p.type("Edit77", QStringLiteral("2"));
    p.press("Button78");
    // 20 × 1.2 with quantity 2 gives 0.188 × 2 = 0.376.
    ASSERT_EQ(p.text("Edit76"), QStringLiteral("0.376"));
    const QString shown = p.text("Edit76");
    QTest::mouseClick(input, Qt::LeftButton, Qt::NoModifier, input->rect().center());
    p.press("Button78");
    ASSERT_EQ(boxes.count(), 1);
    // The click empties the field, and the empty text then fails to parse as a number. One error
    // box reports the empty string, and the shown result stays.
    EXPECT_EQ(boxes.lastText(), QStringLiteral("'' is not a valid floating point value."));
    EXPECT_EQ(p.text("Edit76"), shown);
}

}  // namespace
