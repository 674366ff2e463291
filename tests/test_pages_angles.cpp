// The angle and rail pages end to end through real input: equal angle (two lists, masses
// only for part of its sizes), unequal angle (second list refilled by a pick), railway and
// crane rails (one list whose change starts the input over).

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "PageTestSupport.h"
#include "TestSupport.h"
#include "pages/common/Boxes.h"
#include "shell/TyzMainFrm.h"

using namespace testing_support;

namespace {

// Shared fixture for the angle and rail pages; form and the recorded message boxes come from
// PageTest.
class AnglePages : public PageTest {
protected:
    // Counts only boxes with both the no-data text and the warning icon, so the no-data warning is
    // told apart from any other box the page might show.
    int noDataBoxes() const
    {
        int n = 0;
        for (const tyz::BoxRequest& box : boxes.boxes)
            n += box.text == u8(tyz::kNoDataText) && box.icon == tyz::BoxIcon::Warning;
        return n;
    }
};

// ------------------------------------------------------------------ layout

const QStringList kLengthModes = {"Массу по длине", "Длину по массе"};

// The equal and unequal angle pages share one layout; the names and the lists differ.
struct AngleLayout {
    const char* page;
    const char* names[14];  // in the order of the shared layout below
    // The expected focus chain; it differs between the two angle pages only in the widget names.
    QStringList tabOrder;
    int widthCount;                                        // items of the first list
    std::vector<std::pair<int, const char*>> someWidths;  // position, text
};

// Checks position, size and caption of all 14 widgets, where a trailing name is the parent group.
// It then checks the mode group, the tab order, the first list's length and sample items, and that
// both lists start with no current item.
void expectAngleLayout(TForm5* form, const AngleLayout& layout)
{
    PageDriver p(form, layout.page);
    const auto n = layout.names;
    // The result widgets' coordinates are relative to the results group n[8], not to the page.
    expectLayout(p.page(), {
        {n[0], "QGroupBox", 16, 16, 321, 105, "Расчитать"},
        {n[1], "QLabel", 32, 128, -1, -1, "Ширина полки, мм."},
        {n[2], "QLabel", 208, 128, -1, -1, "Толщина полки, мм."},
        {n[3], "QComboBox", 24, 144, 113, 21, "Не выбрано"},
        {n[4], "QComboBox", 208, 144, 105, 21, "Не выбрано"},
        {n[5], "QLabel", 88, 192, -1, -1, "Длина:"},
        {n[6], "QLineEdit", 136, 184, 73, 21, "1"},
        {n[7], "QLabel", 224, 192, -1, -1, "метры"},
        {n[8], "QGroupBox", 32, 224, 321, 97, "Итоги расчета:"},
        {n[9], "QLabel", 24, 32, -1, -1, "Масса:", n[8]},
        {n[10], "QLineEdit", 24, 56, 121, 21, "", n[8]},
        {n[11], "QLabel", 160, 64, -1, -1, "килограммы", n[8]},
        {n[12], "QPushButton", 152, 336, 75, 25, "&Расчет"},
        {n[13], "QPushButton", 248, 336, 75, 25, "&Очистить"},
    });
    expectFreshRadioGroup(p.page(), n[0], kLengthModes);
    EXPECT_EQ(tabOrder(p.page(), layout.tabOrder), layout.tabOrder);

    const QStringList widths = p.items(n[3]);
    // ASSERT, not EXPECT, so the indexed lookups below never run on a list that is too short.
    ASSERT_EQ(widths.size(), layout.widthCount);
    for (const auto& [index, text] : layout.someWidths)
        EXPECT_EQ(widths[index], u8(text)) << index;
    // The second list holds only its placeholder until a pick in the first list refills it.
    EXPECT_EQ(p.items(n[4]), QStringList({"Не выбрано"}));
    // Both boxes show "Не выбрано" as text while no item is current (-1); later tests rely on this
    // start state.
    EXPECT_EQ(p.selected(n[3]), -1);
    EXPECT_EQ(p.selected(n[4]), -1);
}

// 28 items: the placeholder plus widths 20 to 250, with 100 at position 17 and 110 right after it.
TEST_F(AnglePages, EqualAngleLayout)
{
    expectAngleLayout(form.get(), {
        "abcPage18",
        {"RadioGroup18", "Label88", "Label87", "ComboBox19", "ComboBox18", "Label89", "Edit33", "Label90", "GroupBox17",
         "Label91", "Edit34", "Label92", "Button35", "Button36"},
        // The thickness list comes first in the tab order, although it stands on the right.
        {"RadioGroup18", "ComboBox18", "ComboBox19", "Edit33", "GroupBox17", "Edit34", "Button35", "Button36"},
        28, {{0, "Не выбрано"}, {1, "20"}, {17, "100"}, {18, "110"}, {27, "250"}},
    });
}

// 24 items: the placeholder plus 23 width pairs, from 25/16 to 200/125.
TEST_F(AnglePages, UnequalAngleLayout)
{
    expectAngleLayout(form.get(), {
        "abcPage22",
        {"RadioGroup22", "Label111", "Label112", "ComboBox26", "ComboBox27", "Label113", "Edit41", "Label114",
         "GroupBox21", "Label115", "Edit42", "Label116", "Button43", "Button44"},
        {"RadioGroup22", "ComboBox26", "ComboBox27", "Edit41", "GroupBox21", "Edit42", "Button43", "Button44"},
        24, {{0, "Не выбрано"}, {1, "25/16"}, {16, "100/63"}, {17, "100/65"}, {23, "200/125"}},
    });
}

struct RailLayout {
    const char* page;
    const char* names[12];  // in the order of the shared layout below
    QStringList items;
};

TEST_F(AnglePages, RailLayouts)
{
    // Both rail pages share one geometry and differ only in names and the type list.
    const RailLayout pages[] = {
        {"abcPage32",
         {"RadioGroup31", "Label176", "ComboBox40", "Label177", "Edit62", "Label178", "GroupBox32", "Label179", "Edit63",
          "Label180", "Button63", "Button64"},
         {"Не выбрано", "Р-8", "Р-11", "Р-18", "Р-24", "Р-33", "Р-38", "Р-43", "Р-50", "Р-65", "Р-75"}},
        {"abcPage33",
         {"RadioGroup32", "Label181", "ComboBox41", "Label182", "Edit64", "Label183", "GroupBox33", "Label184", "Edit65",
          "Label185", "Button65", "Button66"},
         {"Не выбрано", "КР70", "КР80", "КР100", "КР120", "КР140"}},
    };
    for (const RailLayout& r : pages) {
        // SCOPED_TRACE adds the page name to every failure inside the loop body.
        SCOPED_TRACE(r.page);
        PageDriver p(form.get(), r.page);
        const auto n = r.names;
        expectLayout(p.page(), {
            {n[0], "QGroupBox", 16, 16, 321, 105, "Расчитать"},
            {n[1], "QLabel", 32, 144, -1, -1, "Тип:"},
            {n[2], "QComboBox", 32, 160, 89, 21, "Не выбрано"},
            {n[3], "QLabel", 184, 136, -1, -1, "Длина:"},
            {n[4], "QLineEdit", 168, 160, 65, 21, "1"},
            {n[5], "QLabel", 240, 168, -1, -1, "метры"},
            {n[6], "QGroupBox", 16, 208, 321, 105, "Итоги расчета:"},
            {n[7], "QLabel", 16, 32, -1, -1, "Масса:", n[6]},
            {n[8], "QLineEdit", 16, 64, 121, 21, "", n[6]},
            {n[9], "QLabel", 152, 72, -1, -1, "килограммы", n[6]},
            {n[10], "QPushButton", 160, 336, 75, 25, "&Расчитать"},
            {n[11], "QPushButton", 248, 336, 75, 25, "&Очистить"},
        });
        expectFreshRadioGroup(p.page(), n[0], kLengthModes);
        // Labels take no focus, so the order holds only the seven input and button widgets.
        const QStringList order = {n[0], n[2], n[4], n[6], n[8], n[10], n[11]};
        EXPECT_EQ(tabOrder(p.page(), order), order);
        EXPECT_EQ(p.items(n[2]), r.items);
        EXPECT_EQ(p.selected(n[2]), -1);
    }
}

// The unequal angle's thicknesses keep their points, the equal angle's their commas,
// whatever the decimal separator.
TEST_F(AnglePages, SecondListTextsKeepTheirOwnSeparators)
{
    // The comma separator is set to show that the list texts do not follow it.
    SeparatorScope comma(u',');
    PageDriver equal(form.get(), "abcPage18");
    // Each width pick replaces the whole thickness list. Its placeholder reads "Нет выбора",
    // unlike the first list's "Не выбрано".
    equal.pickText("ComboBox19", "70");
    EXPECT_EQ(equal.items("ComboBox18"), QStringList({"Нет выбора", "4,5", "5", "6", "7", "8", "10"}));
    equal.pickText("ComboBox19", "100");
    EXPECT_EQ(equal.items("ComboBox18"), QStringList({"Нет выбора", "6,5", "7", "8", "10", "12", "14", "15", "16"}));
    equal.pickText("ComboBox19", "250");
    EXPECT_EQ(equal.items("ComboBox18"), QStringList({"Нет выбора", "16", "18", "20", "22", "25", "28", "30"}));

    PageDriver unequal(form.get(), "abcPage22");
    unequal.pickText("ComboBox26", "90/56");
    // The unequal angle lists fractional thicknesses with points even under the comma separator.
    EXPECT_EQ(unequal.items("ComboBox27"), QStringList({"Нет выбора", "5.5", "6", "8"}));
    unequal.pickText("ComboBox26", "110/70");
    EXPECT_EQ(unequal.items("ComboBox27"), QStringList({"Нет выбора", "6.5", "8"}));
    unequal.pickText("ComboBox26", "200/125");
    EXPECT_EQ(unequal.items("ComboBox27"), QStringList({"Нет выбора", "11", "12", "14", "16"}));
}

// ------------------------------------------------------------------ calculations

TEST_F(AnglePages, EqualAngleCalculates)
{
    PageDriver p(form.get(), "abcPage18");
    // Roles in order: mode group, width list, thickness list, quantity, calculate button, result.
    // Rows are mode, width, thickness, quantity, expected result. A quantity of " 2 " works, since
    // surrounding spaces are accepted. The 20×3 row shows the scaling: 0.89 kg for 1 m, 1.78 kg
    // for 2 m.
    runTwoLevelCases(p, {"RadioGroup18", "ComboBox19", "ComboBox18", "Edit33", "Button35", "Edit34"}, {
        // Rows spread over the table: first, last, the comma thicknesses, repeated values.
        {0, "20", "3", "1", "0.89"},      {0, "100", "16", "1", "23.3"},   {0, "70", "4,5", "1", "4.87"},
        {0, "80", "5,5", "1", "6.78"},    {0, "100", "6,5", "1", "10.06"}, {0, "25", "5", "1", "1.78"},
        {0, "30", "4", "1", "1.78"},      {0, "32", "3", "1", "1.46"},     {0, "28", "3", "1", "1.27"},
        {0, "60", "10", "1", "8.7"},      {0, "90", "12", "1", "15.96"},   {0, "75", "9", "1", "10.07"},
        // The worked examples.
        {0, "20", "3", "2", "1.78"},      {0, "56", "5", "1", "4.25"},     {0, "100", "8", "3", "36.75"},
        {0, "50", "8", " 2 ", "11.64"},
    });
    // No row may raise a message box, including the no-data warning.
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(AnglePages, UnequalAngleCalculates)
{
    PageDriver p(form.get(), "abcPage22");
    // Mode 1 gives length from mass. 25/16×3 weighs 0.91 kg per metre, so 1 kg gives 1 / 0.91 ≈
    // 1.0989 m. For 63/40×8, 12.06 kg for 2 m means 6.03 kg/m, and 1000 / 6.03 ≈ 165.84 m.
    runTwoLevelCases(p, {"RadioGroup22", "ComboBox26", "ComboBox27", "Edit41", "Button43", "Edit42"}, {
        {0, "25/16", "3", "1", "0.91"},     {1, "25/16", "3", "1", "1.0989"},
        {0, "200/125", "16", "1", "39.07"}, {1, "200/125", "16", "1", "0.0256"},
        {0, "90/56", "5.5", "1", "6.17"},   {1, "90/56", "5.5", "1", "0.16207"},
        {0, "110/70", "6.5", "1", "8.98"},  {1, "110/70", "6.5", "1", "0.11136"},
        {0, "40/30", "5", "1", "2.46"},     {1, "40/30", "5", "1", "0.4065"},
        {0, "100/63", "7", "1", "8.7"},     {1, "100/65", "8", "1", "0.1001"},
        {0, "30/20", "3", "1", "1.12"},     {1, "70/45", "5", "1", "0.22779"},
        {0, "180/110", "12", "1", "26.4"},  {1, "160/100", "14", "1", "0.03668"},
        // The worked example and a quantity in mode 1.
        {0, "63/40", "8", "2", "12.06"},    {1, "63/40", "8", "1000", "165.84"},
    });
    EXPECT_EQ(boxes.count(), 0);
}

struct SingleCase {
    const char* page;
    int mode;
    const char* type;
    const char* quantity;
    const char* result;
};

// The null is the absent second list, since rail pages have a single type list; the next four
// names are quantity, result, calculate and clear.
const PageRoleNames kRailway{"abcPage32", "Текущий расчет: Рельсы железнодорожные", "RadioGroup31", "ComboBox40",
                             nullptr, "Edit62", "Edit63", "Button63", "Button64",
                             {"Label177", "Label178", "Label179", "Label180"}};
const PageRoleNames kCrane{"abcPage33", "Текущий расчет: Рельсы крановые", "RadioGroup32", "ComboBox41",
                           nullptr, "Edit64", "Edit65", "Button65", "Button66",
                           {"Label182", "Label183", "Label184", "Label185"}};

TEST_F(AnglePages, RailsCalculate)
{
    // Р-8 weighs 8.42 kg/m, so mode 1 gives 1 / 8.42 ≈ 0.11876 m per kg and 11.876 m for 100 kg.
    // КР140 at 141.7 kg/m gives 70.85 kg for 0.5 m.
    const SingleCase cases[] = {
        {"abcPage32", 0, "Р-8", "1", "8.42"},      {"abcPage32", 1, "Р-8", "1", "0.11876"},
        {"abcPage32", 0, "Р-38", "1", "38.416"},   {"abcPage32", 1, "Р-38", "1", "0.02603"},
        {"abcPage32", 0, "Р-43", "1", "44.653"},   {"abcPage32", 1, "Р-43", "1", "0.02239"},
        {"abcPage32", 0, "Р-75", "1", "74.41"},    {"abcPage32", 1, "Р-75", "1", "0.01344"},
        {"abcPage32", 0, "Р-8", "10", "84.2"},     {"abcPage32", 1, "Р-8", "100", "11.876"},
        {"abcPage32", 1, "Р-75", "1000", "13.44"},
        {"abcPage33", 0, "КР70", "1", "46.1"},     {"abcPage33", 1, "КР70", "1", "0.02169"},
        {"abcPage33", 0, "КР120", "1", "113.47"},  {"abcPage33", 1, "КР120", "1", "0.00881"},
        {"abcPage33", 0, "КР140", "1", "141.7"},   {"abcPage33", 1, "КР140", "1", "0.00706"},
        {"abcPage33", 0, "КР70", "2", "92.2"},     {"abcPage33", 0, "КР140", "0.5", "70.85"},
        {"abcPage33", 1, "КР140", "1000", "7.06"},
    };
    for (const SingleCase& c : cases) {
        // Any page name other than abcPage32 falls to the crane roles.
        const PageRoleNames& n = std::string_view(c.page) == "abcPage32" ? kRailway : kCrane;
        PageDriver p(form.get(), n.page);
        // The mode is set before the pick because a mode switch resets the list (see
        // ModeSwitchClearsAndSwapsCaptions); the other order would lose the pick.
        p.mode(n.mode, c.mode);
        p.pickText(n.list, c.type);
        p.type(n.quantity, u8(c.quantity));
        p.press(n.calculate);
        EXPECT_EQ(p.text(n.result), u8(c.result)) << c.page << " " << c.mode << " " << c.type << " q=" << c.quantity;
    }
    EXPECT_EQ(boxes.count(), 0);
}

// ------------------------------------------------------------------ states across pages

// A page's roles with a size to pick and what the page answers around it.
struct PageStates : PageRoleNames {
    const char* firstPick;
    const char* secondPick;
    const char* goodResult;        // quantity "1", mode 0
    const char* afterClear;        // calculate right after a clear
    int firstSelectedAfterClear;   // -1: text written, 0: placeholder selected
};

// Angle pages write nothing after a clear because the clear leaves their list with text and no
// current item. Rail pages select the placeholder item, and calculate answers it with "Не
// выбрано".
const PageStates kPages[] = {
    {{"abcPage18", "Текущий расчет: Уголок равнополочный", "RadioGroup18", "ComboBox19", "ComboBox18", "Edit33",
      "Edit34", "Button35", "Button36", {"Label89", "Label90", "Label91", "Label92"}},
     "20", "4", "1.15", "", -1},
    {{"abcPage22", "Текущий расчет: Уголок неравнополочный", "RadioGroup22", "ComboBox26", "ComboBox27", "Edit41",
      "Edit42", "Button43", "Button44", {"Label113", "Label114", "Label115", "Label116"}},
     "30/20", "4", "1.46", "", -1},
    {kRailway, "Р-11", nullptr, "11.8", "Не выбрано", 0},
    {kCrane, "КР80", nullptr, "59.81", "Не выбрано", 0},
};

// The first pick refills the second list, so the second pick must come after it.
void pickSize(PageDriver& p, const PageStates& s)
{
    p.pickText(s.list, s.firstPick);
    if (s.second)
        p.pickText(s.second, s.secondPick);
}

// With nothing picked, calculate leaves the result empty on every page and raises no box.
TEST_F(AnglePages, FreshPageWritesNothing)
{
    for (const PageStates& s : kPages) {
        SCOPED_TRACE(s.page);
        PageDriver p(form.get(), s.page);
        p.press(s.calculate);
        EXPECT_EQ(p.text(s.result), QString());
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(AnglePages, ClearThenCalculate)
{
    for (const PageStates& s : kPages) {
        SCOPED_TRACE(s.page);
        PageDriver p(form.get(), s.page);
        pickSize(p, s);
        // A quantity of 3 makes the clear's reset to "1" visible.
        p.type(s.quantity, QStringLiteral("3"));
        p.press(s.calculate);
        ASSERT_NE(p.text(s.result), QString());
        p.press(s.clear);
        EXPECT_EQ(p.text(s.list), QStringLiteral("Не выбрано"));
        EXPECT_EQ(p.selected(s.list), s.firstSelectedAfterClear);
        if (s.second) {
            EXPECT_EQ(p.text(s.second), QStringLiteral("Не выбрано"));
            EXPECT_EQ(p.selected(s.second), -1);
        }
        EXPECT_EQ(p.text(s.quantity), QStringLiteral("1"));
        EXPECT_EQ(p.text(s.result), QString());
        p.press(s.calculate);
        EXPECT_EQ(p.text(s.result), u8(s.afterClear));
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(AnglePages, ModeSwitchClearsAndSwapsCaptions)
{
    for (const PageStates& s : kPages) {
        SCOPED_TRACE(s.page);
        PageDriver p(form.get(), s.page);
        pickSize(p, s);
        p.press(s.calculate);
        ASSERT_EQ(p.text(s.result), u8(s.goodResult));
        // Captured before the switch so that the switch is shown not to refill or empty the second
        // list.
        const QStringList secondItems = s.second ? p.items(s.second) : QStringList();

        p.mode(s.mode, 1);
        // In mode 1 the quantity labels read mass and kilograms, and the result labels length and
        // metres; switching back restores the mode 0 captions.
        expectCaptions(p, s.captionLabels, {"Масса:", "килограммы", "Длина:", "метры"});
        EXPECT_EQ(p.text(s.list), QStringLiteral("Не выбрано"));
        EXPECT_EQ(p.selected(s.list), s.firstSelectedAfterClear);
        if (s.second) {
            EXPECT_EQ(p.text(s.second), QStringLiteral("Не выбрано"));
            EXPECT_EQ(p.items(s.second), secondItems);  // the last size's thicknesses stay
        }
        EXPECT_EQ(p.text(s.quantity), QStringLiteral("1"));
        EXPECT_EQ(p.text(s.result), QString());
        p.press(s.calculate);
        EXPECT_EQ(p.text(s.result), u8(s.afterClear));

        p.mode(s.mode, 0);
        expectCaptions(p, s.captionLabels, {"Длина:", "метры", "Масса:", "килограммы"});
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(AnglePages, BadQuantityKeepsTheResult)
{
    for (const PageStates& s : kPages) {
        SCOPED_TRACE(s.page);
        PageDriver p(form.get(), s.page);
        pickSize(p, s);
        p.press(s.calculate);
        ASSERT_EQ(p.text(s.result), u8(s.goodResult));
        // Each bad text must leave the good result in place; the helper gets the single-list view
        // of the roles.
        expectBadQuantitiesKeepTheResult(p, s.singleList(), {"abc", "1,5", "", "2 m"});
    }
}

TEST_F(AnglePages, StatusTextOnMouseMove)
{
    for (const PageStates& s : kPages)
        expectStatusOnMouseMove(form.get(), s.page, s.status);
}

// ------------------------------------------------------------------ equal angle

// Sizes that the page offers but holds no mass for (the widths from 110, and every size by
// mass) answer with the warning box and leave the result alone; every other case answers as
// the page always did.
struct NoDataCase {
    int mode;
    const char* width;
    const char* thickness;  // nullptr: picked width only
    bool warning;
    const char* result;     // nullptr: the result keeps its text
};

TEST_F(AnglePages, EqualAngleSizesWithoutMassShowTheWarning)
{
    // Rows with a thickness of "Нет выбора" or no width answer "Нет выбора" without a box. A
    // picked width with no thickness writes nothing.
    const NoDataCase cases[] = {
        {0, "110", "7", true, nullptr},        {0, "250", "30", true, nullptr},
        {0, "200", "24", true, nullptr},       {1, "20", "3", true, nullptr},
        {1, "100", "16", true, nullptr},       {1, "250", "16", true, nullptr},
        {0, "20", "3", false, "0.89"},         {0, "110", nullptr, false, nullptr},
        {1, "20", nullptr, false, nullptr},    {0, "20", nullptr, false, "Нет выбора"},
        {0, "110", "Нет выбора", false, "Нет выбора"}, {1, "20", "Нет выбора", false, "Нет выбора"},
        {1, "Не выбрано", nullptr, false, "Нет выбора"}, {0, "Не выбрано", nullptr, false, "Нет выбора"},
    };
    PageDriver p(form.get(), "abcPage18");
    for (const NoDataCase& c : cases) {
        // The trace names mode, width and thickness, because one page object runs all rows.
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.width << " x " << (c.thickness ? c.thickness : "-"));
        // Mode first, as a mode switch resets the picks.
        p.mode("RadioGroup18", c.mode);
        p.pickText("ComboBox19", c.width);
        if (c.thickness)
            p.pickText("ComboBox18", c.thickness);
        // A text of the user's own in the result field, to see whether it is kept.
        p.type("Edit34", QStringLiteral("мой текст"));
        // Boxes are cleared per row, so both counts below belong to this row alone.
        boxes.boxes.clear();
        p.press("Button35");
        EXPECT_EQ(noDataBoxes(), c.warning ? 1 : 0);
        // With the no-data count equal to the total, the warning is the only box ever shown.
        EXPECT_EQ(boxes.count(), noDataBoxes());
        EXPECT_EQ(p.text("Edit34"), c.result ? u8(c.result) : QStringLiteral("мой текст"));
    }
}

TEST_F(AnglePages, EqualAngleWarningComesBeforeTheQuantityIsRead)
{
    PageDriver p(form.get(), "abcPage18");
    p.pickText("ComboBox19", "110");
    p.pickText("ComboBox18", "8");
    // "abc" is not a number, so a second box would appear if the quantity were read before the
    // check.
    p.type("Edit33", QStringLiteral("abc"));
    p.press("Button35");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("Нет данных для расчета."));
    // topMost is checked on the one box shown.
    EXPECT_TRUE(boxes.boxes[0].topMost);
    // The result is still empty from the fresh page: the warning leaves it untouched.
    EXPECT_EQ(p.text("Edit34"), QString());
}

TEST_F(AnglePages, EqualAngleWidthChangeRefillsAndEmptiesTheResult)
{
    PageDriver p(form.get(), "abcPage18");
    p.pickText("ComboBox19", "20");
    EXPECT_EQ(p.items("ComboBox18"), QStringList({"Нет выбора", "3", "4"}));
    EXPECT_EQ(p.text("ComboBox18"), QStringLiteral("Нет выбора"));
    EXPECT_EQ(p.selected("ComboBox18"), -1);

    // A result, then another width: new thicknesses, result emptied, no thickness chosen.
    p.pickText("ComboBox18", "4");
    p.press("Button35");
    ASSERT_EQ(p.text("Edit34"), QStringLiteral("1.15"));
    // A new width gives new thicknesses, resets the thickness box to its placeholder text with no
    // current item, and empties the result.
    p.pickText("ComboBox19", "45");
    EXPECT_EQ(p.items("ComboBox18"), QStringList({"Нет выбора", "3", "4", "5", "6"}));
    EXPECT_EQ(p.text("ComboBox18"), QStringLiteral("Нет выбора"));
    EXPECT_EQ(p.selected("ComboBox18"), -1);
    EXPECT_EQ(p.text("Edit34"), QString());
    p.press("Button35");
    // With a width but no thickness, calculate answers "Нет выбора".
    EXPECT_EQ(p.text("Edit34"), QStringLiteral("Нет выбора"));

    // The width placeholder leaves the thickness list with its placeholder alone.
    p.pickText("ComboBox18", "6");
    p.press("Button35");
    ASSERT_EQ(p.text("Edit34"), QStringLiteral("3.99"));
    // Index 0 is the width placeholder; the thickness list shrinks back to its own placeholder.
    p.pick("ComboBox19", 0);
    EXPECT_EQ(p.items("ComboBox18"), QStringList({"Нет выбора"}));
    EXPECT_EQ(p.text("ComboBox18"), QStringLiteral("Нет выбора"));
    EXPECT_EQ(p.text("Edit34"), QString());
    p.press("Button35");
    EXPECT_EQ(p.text("Edit34"), QStringLiteral("Нет выбора"));

    // A typed width: the thickness box shows its placeholder text, keeps its items, the
    // result is emptied and calculate writes nothing.
    p.pickText("ComboBox19", "50");
    p.pickText("ComboBox18", "7");
    p.press("Button35");
    ASSERT_EQ(p.text("Edit34"), QStringLiteral("5.15"));
    // Typing the same width as text drops the width selection, while the thickness items from the
    // last pick stay.
    p.type("ComboBox19", QStringLiteral("50"));
    EXPECT_EQ(p.selected("ComboBox19"), -1);
    EXPECT_EQ(p.text("ComboBox18"), QStringLiteral("Нет выбора"));
    EXPECT_EQ(p.selected("ComboBox18"), -1);
    EXPECT_EQ(p.items("ComboBox18"), QStringList({"Нет выбора", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(p.text("Edit34"), QString());
    p.press("Button35");
    // A typed width with no current item makes calculate write nothing.
    EXPECT_EQ(p.text("Edit34"), QString());
    // ... or "Нет выбора" while the thickness placeholder is picked.
    p.pickText("ComboBox18", "Нет выбора");
    p.press("Button35");
    EXPECT_EQ(p.text("Edit34"), QStringLiteral("Нет выбора"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(AnglePages, EqualAngleThicknessPlaceholderSurvivesTheClear)
{
    // The start item of the thickness list shows the very text the clear writes, so the
    // clear keeps it selected and calculate answers "no choice".
    PageDriver p(form.get(), "abcPage18");
    // Picking index 0 then clearing: the placeholder text equals what the clear writes, so the
    // selection stays at 0.
    p.pick("ComboBox18", 0);
    p.press("Button36");
    EXPECT_EQ(p.selected("ComboBox18"), 0);
    p.press("Button35");
    EXPECT_EQ(p.text("Edit34"), QStringLiteral("Нет выбора"));
}

// ------------------------------------------------------------------ unequal angle

TEST_F(AnglePages, UnequalAngleRefillsOnPickOnly)
{
    // A user text in the result shows which steps keep it.
    PageDriver p(form.get(), "abcPage22");
    p.type("Edit42", QStringLiteral("старый"));

    // The pick refills, but the thickness box keeps its text and the result its content.
    p.pickText("ComboBox26", "63/40");
    EXPECT_EQ(p.items("ComboBox27"), QStringList({"Нет выбора", "4", "5", "6", "8"}));
    // The box text stays "Не выбрано" and no item is current, although the refilled list starts
    // with "Нет выбора".
    EXPECT_EQ(p.text("ComboBox27"), QStringLiteral("Не выбрано"));
    EXPECT_EQ(p.selected("ComboBox27"), -1);
    EXPECT_EQ(p.text("Edit41"), QStringLiteral("1"));
    EXPECT_EQ(p.text("Edit42"), QStringLiteral("старый"));
    p.press("Button43");
    // Without a thickness, calculate leaves the user's text in place.
    EXPECT_EQ(p.text("Edit42"), QStringLiteral("старый"));

    // The thickness placeholder answers "Не выбрано" in both modes.
    p.pickText("ComboBox26", "25/16");
    p.pickText("ComboBox27", "Нет выбора");
    p.press("Button43");
    EXPECT_EQ(p.text("Edit42"), QStringLiteral("Не выбрано"));

    // The pair placeholder changes nothing, and calculate writes nothing.
    p.pickText("ComboBox27", "3");
    p.press("Button43");
    ASSERT_EQ(p.text("Edit42"), QStringLiteral("0.91"));
    // Picking the pair placeholder keeps the thickness list and its current item "3".
    p.pick("ComboBox26", 0);
    EXPECT_EQ(p.items("ComboBox27"), QStringList({"Нет выбора", "3"}));
    EXPECT_EQ(p.selected("ComboBox27"), 1);
    p.press("Button43");
    EXPECT_EQ(p.text("Edit42"), QStringLiteral("0.91"));

    // A typed pair refills nothing, and calculate writes nothing.
    p.type("ComboBox26", QStringLiteral("63/40"));
    // Typing a pair does not refill, so the 25/16 thicknesses remain.
    EXPECT_EQ(p.items("ComboBox27"), QStringList({"Нет выбора", "3"}));
    p.type("Edit41", QStringLiteral("2"));
    p.press("Button43");
    // Even with a new quantity of 2, calculate leaves the old result.
    EXPECT_EQ(p.text("Edit42"), QStringLiteral("0.91"));

    // After a mode switch the last pair's thicknesses stay; one picked without a pair
    // gives nothing.
    p.mode("RadioGroup22", 1);
    p.pickText("ComboBox27", "Нет выбора");
    p.press("Button43");
    EXPECT_EQ(p.text("Edit42"), QString());
    p.pickText("ComboBox27", "3");
    p.press("Button43");
    EXPECT_EQ(p.text("Edit42"), QString());
    p.pickText("ComboBox26", "25/16");
    p.pickText("ComboBox27", "Нет выбора");
    p.press("Button43");
    EXPECT_EQ(p.text("Edit42"), QStringLiteral("Не выбрано"));
    EXPECT_EQ(boxes.count(), 0);
}

// ------------------------------------------------------------------ rails

TEST_F(AnglePages, RailListChangeStartsTheInputOver)
{
    for (const PageRoleNames& n : {kRailway, kCrane}) {
        SCOPED_TRACE(n.page);
        PageDriver p(form.get(), n.page);
        // Index 1 is the first real type; index 0 is the placeholder.
        p.pick(n.list, 1);
        p.type(n.quantity, QStringLiteral("25"));
        p.press(n.calculate);
        ASSERT_NE(p.text(n.result), QString());
        // A pick of another type.
        p.pick(n.list, 2);
        EXPECT_EQ(p.text(n.quantity), QStringLiteral("1"));
        EXPECT_EQ(p.text(n.result), QString());
        EXPECT_EQ(p.selected(n.list), 2);
        // The same after the placeholder is picked.
        p.type(n.quantity, QStringLiteral("25"));
        p.press(n.calculate);
        p.pick(n.list, 0);
        EXPECT_EQ(p.text(n.quantity), QStringLiteral("1"));
        EXPECT_EQ(p.text(n.result), QString());
        p.press(n.calculate);
        // With the placeholder picked, calculate answers "Не выбрано".
        EXPECT_EQ(p.text(n.result), QStringLiteral("Не выбрано"));
        // Typed text: input started over, no selection, calculate writes nothing.
        p.pick(n.list, 1);
        p.type(n.quantity, QStringLiteral("25"));
        p.press(n.calculate);
        ASSERT_NE(p.text(n.result), QString());
        const QString before = p.text(n.result);
        // Typed text leaves no current item while still resetting the quantity and result.
        p.type(n.list, QStringLiteral("Р-8"));
        EXPECT_EQ(p.selected(n.list), -1);
        EXPECT_EQ(p.text(n.quantity), QStringLiteral("1"));
        EXPECT_EQ(p.text(n.result), QString());
        // The old result is typed back to show that calculate with a typed type leaves the field
        // alone.
        p.type(n.result, before);
        p.press(n.calculate);
        EXPECT_EQ(p.text(n.result), before);
        // The clear selects the placeholder without the change's side effects mattering.
        p.type(n.quantity, QStringLiteral("7"));
        // The clear selects index 0 and ends with the quantity at "1", whatever the list change's
        // own resets did.
        p.press(n.clear);
        EXPECT_EQ(p.selected(n.list), 0);
        EXPECT_EQ(p.text(n.list), QStringLiteral("Не выбрано"));
        EXPECT_EQ(p.text(n.quantity), QStringLiteral("1"));
    }
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
