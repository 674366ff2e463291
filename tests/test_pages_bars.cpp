// Brass square bar, brass and copper round bar, copper sheet and strip, end to end through
// real input: the size is the number in the size list's text, the density follows the
// brass grade or is copper's.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "PageTestSupport.h"
#include "TestSupport.h"
#include "pages/nonferrous/BarFormulas.h"
#include "numbers/Exceptions.h"
#include "platform/StatusBar.h"
#include "shell/StatusLine.h"
#include "shell/TyzMainFrm.h"

using namespace testing_support;
using namespace tyz;

namespace {

// Adds nothing to PageTest; the tests use form for the main window and boxes as a running count of
// shown message boxes, with lastText() giving the latest one's text.
class BarPages : public PageTest {};

using BarPage = FormulaPageRoles;

// Roles of the brass square page, in order: page name, status text shown while the mouse is over
// it, then mode group, grade list, size list, quantity edit, calculate button and result edit,
// then the clear button and the prompts of the grade and size lists.
const BarPage kSquare = {"abcPage43", "Текущий расчет: Квадрат латунный тянутый",
                         {"RadioGroup43", "ComboBox58", "ComboBox59", "Edit85", "Button84", "Edit86"}, "Button85",
                         "Выбор марки латуни", "Выбор"};
const BarPage kBrassRound = {"abcPage46", "Текущий расчет: Круг латунный",
                             {"RadioGroup45", "ComboBox63", "ComboBox62", "Edit91", "Button90", "Edit90"}, "Button89",
                             "Выбор марки латуни", "Выбор"};
// Copper pages have no grade list, so that role is null; tests that pick a grade skip it by
// checking the pointer.
const BarPage kCopperRound = {"abcPage45", "Текущий расчет: Круг медный",
                              {"RadioGroup44", nullptr, "ComboBox61", "Edit89", "Button88", "Edit88"}, "Button87",
                              nullptr, "Выбор"};
// On the sheet page the size list holds the strip thickness and the quantity is the area edit
// Edit81, not the helper's length or width edits; its size prompt is "Не выбрано" rather than
// "Выбор".
const BarPage kSheet = {"abcPage44", "Текущий расчет: Листы и полосы медные",
                        {"RadioGroup41", nullptr, "ComboBox60", "Edit81", "Button86", "Edit80"}, "Button81", nullptr,
                        "Не выбрано"};

const BarPage* const kAllPages[] = {&kSquare, &kBrassRound, &kCopperRound, &kSheet};

// Grade list contents in index order; indices 0 and 1, 2 and 3, 4 and 5 are each a plain grade
// followed by its anti-magnetic variant, which the worked examples rely on when picking grades by
// index.
const QStringList kBrassGrades = {"Л 63",    "Л 63 антимагнитная", "ЛС59-1",     "ЛС 59-1 антимагнитная",
                                  "ЛС 63-3", "ЛС 63-3 антимагнитная", "ЛО62-1",  "ЛЖС 58-1-1",
                                  "ЛМц58-2", "ЛЖМц 59-1-1",        "ЛАЖ 60-1-1"};

// Builds the expected conversion failure text with the input quoted, e.g. bad("5,0") gives "'5,0'
// is not a valid floating point value."
QString bad(const char* text) { return u8("'") + u8(text) + u8("' is not a valid floating point value."); }

// ------------------------------------------------------------------ formulas without a window

FormulaInputs numbers(Extended size, Extended quantity, Extended density, QStringList* reads = nullptr)
{
    // size and quantity are lambdas so a test can see whether and in what order a formula reads
    // them; each call appends its name to reads when a list is given. density is a plain value and
    // is not tracked. The lambdas copy the reads pointer, so the list must outlive the formula
    // call.
    return FormulaInputs{
        .size = [=] { if (reads) reads->append(QStringLiteral("size")); return size; },
        .quantity = [=] { if (reads) reads->append(QStringLiteral("quantity")); return quantity; },
        .density = density,
    };
}

// Each value against the same steps written out in their order; the sizes are ones where
// another order (× 0.001 for ÷ 1000, the density times the length first, ÷ in two steps)
// changes the last bit.
TEST(BarFormulas, OrderOfOperations)
{
    const Extended rho = 8.45L;
    const Extended length = 3.7L;
    const Extended mass = 2.3L;
    for (const Extended d : {0.7L, 1.1L, 9.3L, 10.1L, 12.7L}) {
        // The per-metre weight is formed first, side squared then times density. For d = 10 that
        // is 100 × 8.45 = 845, so the mass for 3.7 m is 845 × 3.7 ÷ 1000. Exact equality is used,
        // so any reordering that changes rounding fails.
        const Extended square = (d * d) * rho;
        EXPECT_EQ(bar::massFromLength<bar::squarePerMetre>(numbers(d, length, rho)), (square * length) / 1000.0L);
        EXPECT_EQ(bar::lengthFromMass<bar::squarePerMetre>(numbers(d, mass, rho)), (mass * 1000.0L) / square);

        // The round bar uses 3.14 for pi, area first then density, and the length is multiplied
        // from the left onto the per-metre value; for d = 10 that is 78.5 × 8.45 per metre.
        const Extended round = (((d * d) * 3.14L) / 4.0L) * rho;
        EXPECT_EQ(bar::massFromLength<bar::roundPerMetre>(numbers(d, length, rho)), (length * round) / 1000.0L);
        EXPECT_EQ(bar::lengthFromMass<bar::roundPerMetre>(numbers(d, mass, rho)), (mass * 1000.0L) / round);

        // The sheet formulas take the size as thickness and the quantity as area, with 8.9 passed
        // as density: mass = area × thickness × 8.9 and area = mass ÷ (thickness × 8.9), with no ÷
        // 1000.
        EXPECT_EQ(bar::sheetMassFromArea(numbers(d, length, 8.9L)), (length * d) * 8.9L);
        EXPECT_EQ(bar::sheetAreaFromMass(numbers(d, mass, 8.9L)), mass / (d * 8.9L));
    }
}

// Each formula reads the size first when computing the mass and the quantity first when computing
// the length or area. This decides which bad text the page reports when both are bad, as
// FailuresKeepTheResult checks.
TEST(BarFormulas, OrderOfReading)
{
    using Formula = Extended (*)(const FormulaInputs&);
    const std::pair<Formula, QStringList> formulas[] = {
        {bar::massFromLength<bar::squarePerMetre>, {"size", "quantity"}},
        {bar::lengthFromMass<bar::squarePerMetre>, {"quantity", "size"}},
        {bar::massFromLength<bar::roundPerMetre>, {"size", "quantity"}},
        {bar::lengthFromMass<bar::roundPerMetre>, {"quantity", "size"}},
        {bar::sheetMassFromArea, {"size", "quantity"}},
        {bar::sheetAreaFromMass, {"quantity", "size"}},
    };
    for (const auto& [formula, order] : formulas) {
        QStringList reads;
        // The result is dropped; only the reads recorded by the lambdas are compared.
        formula(numbers(2.0L, 3.0L, 8.5L, &reads));
        EXPECT_EQ(reads, order);
    }
}

// Faults surface as thrown floating-point exceptions: a zero divisor gives EZeroDivide, zero over
// zero gives EInvalidOp, and a size whose square leaves the range gives EOverflow.
TEST(BarFormulas, ArithmeticErrors)
{
    EXPECT_THROW(bar::lengthFromMass<bar::squarePerMetre>(numbers(0.0L, 1.0L, 8.4L)), EZeroDivide);
    EXPECT_THROW(bar::lengthFromMass<bar::roundPerMetre>(numbers(0.0L, 0.0L, 8.4L)), EInvalidOp);
    // Negative zero counts as a zero divisor too.
    EXPECT_THROW(bar::sheetAreaFromMass(numbers(-0.0L, 1.0L, 8.9L)), EZeroDivide);
    // 1e2500 squared is 1e5000, so the overflow is raised at the square.
    EXPECT_THROW(bar::massFromLength<bar::roundPerMetre>(numbers(1e2500L, 1.0L, 8.9L)), EOverflow);
    // A zero size with a nonzero length is a plain zero mass, not an error.
    EXPECT_EQ(bar::massFromLength<bar::squarePerMetre>(numbers(0.0L, 5.0L, 8.4L)), 0.0L);
}

// ------------------------------------------------------------------ layout

TEST_F(BarPages, BrassSquareBarLayout)
{
    PageDriver p(form.get(), "abcPage43");
    // Each row gives name, widget class, position, size and text, with an optional last field
    // naming the enclosing group. Coordinates of controls inside a group are within that group,
    // hence the small y values.
    expectLayout(p.page(), {
        {"Label256", "QLabel", 24, 19, -1, "Марка латуни:"},
        {"ComboBox58", "QComboBox", 128, 16, 201, 21, "Выбор марки латуни"},
        {"RadioGroup43", "QGroupBox", 24, 48, 313, 121, "Рассчитать"},
        {"Label257", "QLabel", 128, 184, -1, "Размер:"},
        {"ComboBox59", "QComboBox", 176, 180, 65, 21, "Выбор"},
        {"Label258", "QLabel", 244, 184, -1, "мм."},
        {"Label259", "QLabel", 80, 218, -1, "Длина:"},
        {"Edit85", "QLineEdit", 128, 216, 89, 21, "1"},
        {"Label260", "QLabel", 232, 218, -1, "метры"},
        {"GroupBox42", "QGroupBox", 24, 248, 313, 65, "Итоги расчета:"},
        {"Label261", "QLabel", 56, 35, -1, "Масса:", "GroupBox42"},
        {"Edit86", "QLineEdit", 104, 32, 89, 21, "", "GroupBox42"},
        {"Label262", "QLabel", 208, 35, -1, "килограммы", "GroupBox42"},
        {"Button84", "QPushButton", 168, 328, 75, 25, "Расчет"},
        {"Button85", "QPushButton", 256, 328, 75, 25, "Очистить"},
    });
    expectFreshRadioGroup(p.page(), "RadioGroup43", {"Массу по длине", "Длина по массе"});
    EXPECT_EQ(p.items("ComboBox58"), kBrassGrades);
    const QStringList sizes = p.items("ComboBox59");
    // The 38 sizes are checked by sample slices: the start, the step from half to whole
    // millimetres around 10,0, and the tail. The items carry a comma, so they parse only under a
    // comma separator.
    ASSERT_EQ(sizes.size(), 38);
    EXPECT_EQ(sizes.mid(0, 4), QStringList({"5,0", "5,5", "6,0", "6,5"}));
    EXPECT_EQ(sizes.mid(9, 3), QStringList({"9,5", "10,0", "11,0"}));
    EXPECT_EQ(sizes.mid(25, 4), QStringList({"25,0", "27,0", "28,0", "30,0"}));
    EXPECT_EQ(sizes.mid(34), QStringList({"41,0", "45,0", "46,0", "50,0"}));
    // Neither list has a selection on a fresh page.
    for (const char* list : {"ComboBox58", "ComboBox59"})
        EXPECT_EQ(p.selected(list), -1) << list;
    // The grade list is reached last, after both buttons, and the result edit is in the chain even
    // though it only shows output.
    const QStringList order = {"RadioGroup43", "ComboBox59", "Edit85", "Edit86", "Button84", "Button85", "ComboBox58"};
    EXPECT_EQ(tabOrder(p.page(), order), order);
}

TEST_F(BarPages, BrassRoundBarLayout)
{
    PageDriver p(form.get(), "abcPage46");
    expectLayout(p.page(), {
        {"Label278", "QLabel", 96, 160, -1, "Размер:"},
        {"Label279", "QLabel", 216, 160, -1, "мм."},
        {"Label280", "QLabel", 80, 200, -1, "Длина:"},
        {"Label281", "QLabel", 216, 200, -1, "метры"},
        {"Label282", "QLabel", 40, 19, -1, "Марка латуни:"},
        {"RadioGroup45", "QGroupBox", 24, 56, 313, 81, "Рассчитать"},
        {"GroupBox45", "QGroupBox", 24, 232, 313, 89, "Итоги расчета:"},
        {"Label276", "QLabel", 56, 35, -1, "Масса:", "GroupBox45"},
        {"Label277", "QLabel", 208, 35, -1, "килограммы", "GroupBox45"},
        {"Edit90", "QLineEdit", 104, 32, 89, 21, "", "GroupBox45"},
        {"ComboBox62", "QComboBox", 144, 160, 65, 21, "Выбор"},
        {"Edit91", "QLineEdit", 128, 196, 81, 21, "1"},
        {"Button89", "QPushButton", 264, 336, 75, 25, "Очистить"},
        {"Button90", "QPushButton", 176, 336, 75, 25, "Расчет"},
        {"ComboBox63", "QComboBox", 128, 16, 201, 21, "Выбор марки латуни"},
    });
    expectFreshRadioGroup(p.page(), "RadioGroup45", {"Массу по длине", "Длина по массе"});
    EXPECT_EQ(p.items("ComboBox63"), kBrassGrades);
    EXPECT_EQ(p.items("ComboBox62"),
              QStringList({"5,0", "5,5", "6,0", "7,0", "8,0", "9,0", "10,0", "11,0", "12,0", "13,0", "14,0", "17,0",
                           "19,0", "22,0", "24,0", "27,0", "30,0", "32,0", "36,0", "41,0", "46,0", "50,0"}));
    // Here the result edit Edit90 comes before the size list, and the clear button comes before
    // calculate.
    const QStringList order = {"RadioGroup45", "Edit90", "ComboBox62", "Edit91", "Button89", "Button90", "ComboBox63"};
    EXPECT_EQ(tabOrder(p.page(), order), order);
}

TEST_F(BarPages, CopperRoundBarLayout)
{
    PageDriver p(form.get(), "abcPage45");
    expectLayout(p.page(), {
        {"Label272", "QLabel", 72, 136, -1, "Диаметр D, мм"},
        {"Label275", "QLabel", 192, 136, -1, "Длина, п.метры"},
        {"RadioGroup44", "QGroupBox", 24, 16, 329, 105, "Расчитать"},
        {"ComboBox61", "QComboBox", 72, 160, 73, 21, "Выбор"},
        {"GroupBox44", "QGroupBox", 24, 216, 329, 105, "Итоги расчета:"},
        {"Label273", "QLabel", 24, 32, -1, "Масса:", "GroupBox44"},
        {"Label274", "QLabel", 160, 64, -1, "килограммы", "GroupBox44"},
        {"Edit88", "QLineEdit", 24, 56, 121, 21, "", "GroupBox44"},
        {"Edit89", "QLineEdit", 192, 160, 89, 21, "1"},
        {"Button87", "QPushButton", 264, 336, 75, 25, "Очистить"},
        {"Button88", "QPushButton", 176, 336, 75, 25, "Расчет"},
    });
    // The copper page's radio items read "Длину по массе" and its frame "Расчитать", worded
    // differently from the brass pages.
    expectFreshRadioGroup(p.page(), "RadioGroup44", {"Массу по длине", "Длину по массе"});
    const QStringList sizes = p.items("ComboBox61");
    ASSERT_EQ(sizes.size(), 38);
    EXPECT_EQ(sizes.mid(0, 4), QStringList({"3,0", "3,5", "4,0", "4,5"}));
    // Item 9 has a leading space; the worked examples show " 9,0" and "9,0" give the same mass, so
    // conversion tolerates it.
    EXPECT_EQ(sizes.mid(8, 3), QStringList({"8,0", " 9,0", "10,0"}));
    EXPECT_EQ(sizes.mid(22, 3), QStringList({"22,0", "24,0", "25,0"}));
    EXPECT_EQ(sizes.mid(28, 3), QStringList({"32,0", "33,0", "35,0"}));
    EXPECT_EQ(sizes.last(), QStringLiteral("50,0"));
    // There is no grade list, so the chain ends with the two buttons.
    const QStringList order = {"RadioGroup44", "ComboBox61", "Edit88", "Edit89", "Button87", "Button88"};
    EXPECT_EQ(tabOrder(p.page(), order), order);
}

TEST_F(BarPages, CopperSheetLayout)
{
    PageDriver p(form.get(), "abcPage44");
    expectLayout(p.page(), {
        {"RadioGroup41", "QGroupBox", 24, 16, 313, 89, "Рассчитать"},
        {"Label263", "QLabel", 120, 112, -1, "Толщина полосы,мм"},
        {"ComboBox60", "QComboBox", 120, 128, 97, 21, "Не выбрано"},
        {"Bevel1", "QFrame", 24, 160, 313, 49, ""},
        {"Label268", "QLabel", 40, 176, -1, "Длина"},
        {"Edit82", "QLineEdit", 80, 172, 41, 21, "1"},
        {"Label269", "QLabel", 128, 176, -1, "метр"},
        {"Label270", "QLabel", 168, 176, -1, "Ширина"},
        {"Edit87", "QLineEdit", 216, 172, 41, 21, "1"},
        {"Label271", "QLabel", 264, 176, -1, "метр"},
        {"SpeedButton1", "QToolButton", 296, 171, 23, 22, "="},
        {"Label266", "QLabel", 64, 220, -1, "Площадь"},
        {"Edit81", "QLineEdit", 120, 216, 97, 21, "1"},
        {"Label267", "QLabel", 224, 220, -1, "кв. метры"},
        {"GroupBox43", "QGroupBox", 24, 248, 313, 73, "Итоги расчета:"},
        {"Label264", "QLabel", 40, 35, -1, "Масса", "GroupBox43"},
        {"Edit80", "QLineEdit", 96, 32, 97, 21, "", "GroupBox43"},
        {"Label265", "QLabel", 200, 35, -1, "килограммы", "GroupBox43"},
        {"Button86", "QPushButton", 168, 334, 75, 25, "Расчет"},
        {"Button81", "QPushButton", 256, 334, 75, 25, "Очистить"},
    });
    expectFreshRadioGroup(p.page(), "RadioGroup41", {"Массу по площади", "Площадь по массе"});
    const QStringList thicknesses = p.items("ComboBox60");
    // There are 42 thicknesses; the prompt "Не выбрано" is only the list's shown text, never an
    // item, so it cannot be picked.
    ASSERT_EQ(thicknesses.size(), 42);
    EXPECT_EQ(thicknesses.mid(0, 3), QStringList({"0,4", "0,5", "0,6"}));
    EXPECT_EQ(thicknesses.mid(11, 4), QStringList({"1,5", "1,6", "1,8", "2,0"}));
    EXPECT_EQ(thicknesses.mid(37), QStringList({"19,0", "20,0", "22,0", "24,0", "25,0"}));
    EXPECT_FALSE(thicknesses.contains(QStringLiteral("Не выбрано")));

    // The hints: the button's also as a tooltip, the frame's only in the status line.
    EXPECT_EQ(p.control("SpeedButton1")->toolTip(), QStringLiteral("Расчитать площадь"));
    EXPECT_EQ(p.control("SpeedButton1")->statusTip(), QStringLiteral("Расчитать площадь"));
    EXPECT_EQ(p.control("Bevel1")->toolTip(), QString());
    EXPECT_EQ(p.control("Bevel1")->statusTip(), QStringLiteral("Помощь в расчете площади  изделия"));

    // The speed button is skipped by the Tab key.
    EXPECT_EQ(p.control("SpeedButton1")->focusPolicy(), Qt::NoFocus);
    // The result Edit80 comes before the area Edit81 and the helper's Edit82 and Edit87; the
    // buttons come in clear, calculate order.
    const QStringList order = {"RadioGroup41", "ComboBox60", "Edit80", "Edit81", "Edit82", "Edit87", "Button81", "Button86"};
    EXPECT_EQ(tabOrder(p.page(), order), order);
}

// ------------------------------------------------------------------ calculations

TEST_F(BarPages, WorkedExamplesWithComma)
{
    // Within this scope the comma is the decimal separator, so listed sizes such as "10,0" parse
    // and results print with commas.
    SeparatorScope comma(u',');
    {
        PageDriver p(form.get(), kSquare.page);
        // Rows are mode, grade index (-1 for none), size text, quantity text and expected result.
        // Grade 0 at 10 mm: 100 × 8.4 = 840 per metre, × 1 m ÷ 1000 = 0,84 kg. Mode 1 with grade 2
        // at 20 mm: 1 × 1000 ÷ (400 × 8.45) = 0,29585798816568 m. Grade 4 at 50 mm and 6 m: 2500 ×
        // 8.5 × 6 ÷ 1000 = 127,5.
        runFormulaCases(p, kSquare.controls, {
            {0, 0, "10,0", "1", "0,84"},
            {0, 10, "5,0", "2", "0,41"},
            {0, 4, "50,0", "6", "127,5"},
            {1, 2, "20,0", "1", "0,29585798816568"},
            {1, 0, "10,0", "0,84", "1"},
            {0, 0, "0", "1", "0"},
            // A side the list lacks; the sign of the side vanishes, the length's stays.
            {0, 0, "12,7", "1", "1,354836"},
            {0, 0, "-10", "1", "0,84"},
            {0, 0, "10,0", "-1", "-0,84"},
            {1, 0, "10,0", "-0,84", "-1"},
            // Each anti-magnetic grade weighs as its plain grade.
            {0, 1, "10,0", "1", "0,84"},
            {0, 3, "10,0", "1", "0,845"},
            {0, 2, "10,0", "1", "0,845"},
            {0, 5, "10,0", "1", "0,85"},
            // The other grades.
            {0, 6, "10,0", "1", "0,845"},
            {0, 7, "10,0", "1", "0,845"},
            {0, 8, "10,0", "1", "0,85"},
            {0, 9, "10,0", "1", "0,85"},
        });
    }
    {
        PageDriver p(form.get(), kCopperRound.page);
        // Copper uses density 8.9 with 3.14 for pi. 10 mm gives 78.5 × 8.9 ÷ 1000 = 0,69865 kg per
        // metre, and a typed 12,5 gives 122.65625 × 8.9 ÷ 1000 = 1,091640625.
        runFormulaCases(p, kCopperRound.controls, {
            {0, -1, "10,0", "1", "0,69865"},
            {0, -1, " 9,0", "1", "0,5659065"},
            {0, -1, "9,0", "1", "0,5659065"},
            {0, -1, "12,5", "1", "1,091640625"},
            {1, -1, "10,0", "1", "1,43133185429042"},
        });
    }
    {
        PageDriver p(form.get(), kBrassRound.page);
        // Grade 2 at 20 mm and 2 m gives 314 × 8.45 × 2 ÷ 1000 = 5,3066. A negative diameter
        // squares away, so -10,0 with grade 0 gives 78.5 × 8.4 ÷ 1000 = 0,6594.
        runFormulaCases(p, kBrassRound.controls, {
            {0, 2, "20,0", "2", "5,3066"},
            {0, 10, "50,0", "3", "48,2775"},
            {1, 0, "10,0", "1", "1,51653017895056"},
            {0, 0, "-10,0", "1", "0,6594"},
        });
    }
    {
        PageDriver p(form.get(), kSheet.page);
        // Thickness 2,0 with area 1,5 gives 1.5 × 2 × 8.9 = 26,7 kg; mode 1 turns 26,7 back into
        // 1,5 square metres.
        runFormulaCases(p, kSheet.controls, {
            {0, -1, "2,0", "1,5", "26,7"},
            {1, -1, "2,0", "26,7", "1,5"},
            {0, -1, "2,3", "1", "20,47"},
            {0, -1, "0", "1", "0"},
            {0, -1, "25,0", "2", "445"},
        });
    }
    // No row, the zero ones included, shows a message.
    EXPECT_EQ(boxes.count(), 0);
}

// Without a comma scope the point is the separator: typed texts with a point, or with none, parse,
// and results print with a point.
TEST_F(BarPages, TypedSizesWithPoint)
{
    PageDriver square(form.get(), kSquare.page);
    runFormulaCases(square, kSquare.controls, {{0, 0, "10.0", "1", "0.84"}, {1, 2, "20", "1", "0.29585798816568"}});
    PageDriver copper(form.get(), kCopperRound.page);
    runFormulaCases(copper, kCopperRound.controls, {{0, -1, "12.5", "1", "1.091640625"}});
    PageDriver brass(form.get(), kBrassRound.page);
    runFormulaCases(brass, kBrassRound.controls, {{0, 2, "20", "2", "5.3066"}});
    PageDriver sheet(form.get(), kSheet.page);
    runFormulaCases(sheet, kSheet.controls, {{0, -1, "2.0", "1.5", "26.7"}, {1, -1, "2", "26.7", "1.5"}});
    EXPECT_EQ(boxes.count(), 0);
}

// Under a point every listed size fails with its own text.
TEST_F(BarPages, ListedSizesFailUnderAPoint)
{
    // Listed items are written with commas, so under the point separator the calculation fails on
    // the size before anything is written, and the message quotes the item's text exactly.
    for (const BarPage* page : kAllPages) {
        SCOPED_TRACE(page->page);
        PageDriver p(form.get(), page->page);
        for (int item : {0, 9}) {
            // Brass pages compute nothing without a picked grade, so one is picked first to reach
            // the size conversion.
            if (page->controls.grades)
                p.pick(page->controls.grades, 0);
            p.pick(page->controls.list, item);
            const QString size = p.text(page->controls.list);
            const int count = boxes.count();
            p.press(page->controls.calculate);
            // ASSERT here, so that a missing box cannot make lastText() compare an older message.
            ASSERT_EQ(boxes.count(), count + 1);
            EXPECT_EQ(boxes.lastText(), bad(size.toUtf8().constData()));
            EXPECT_EQ(p.text(page->controls.result), QString());
        }
    }
}

// ------------------------------------------------------------------ failures

struct FailureCase {
    const BarPage* page;
    // Index of the radio item to check before the case runs.
    int mode;
    int grade;          // -1: no grade picked
    const char* size;   // typed (nullptr: the list's prompt stays)
    const char* quantity;
    const char* message;  // nullptr: nothing happens at all
};

TEST_F(BarPages, FailuresKeepTheResult)
{
    SeparatorScope comma(u',');
    // Under the comma scope "1.5" and "2.5" are bad texts. The sheet case in mode 1 shows the area
    // is read before the thickness, and "1E3000" overflows when squared.
    const FailureCase cases[] = {
        // The prompt left in the size list.
        {&kSquare, 0, 0, nullptr, "1", "'Выбор' is not a valid floating point value."},
        {&kBrassRound, 0, 3, nullptr, "1", "'Выбор' is not a valid floating point value."},
        {&kCopperRound, 0, -1, nullptr, "1", "'Выбор' is not a valid floating point value."},
        {&kCopperRound, 1, -1, nullptr, "1", "'Выбор' is not a valid floating point value."},
        {&kSheet, 0, -1, nullptr, "1", "'Не выбрано' is not a valid floating point value."},
        // Both texts bad: the size is read first in mode 0, the quantity in mode 1.
        {&kSquare, 0, 0, "x", "y", "'x' is not a valid floating point value."},
        {&kSquare, 1, 0, "x", "y", "'y' is not a valid floating point value."},
        {&kBrassRound, 1, 0, "x", "", "'' is not a valid floating point value."},
        {&kCopperRound, 0, -1, "1.5", "y", "'1.5' is not a valid floating point value."},
        {&kSheet, 1, -1, "x", "2.5", "'2.5' is not a valid floating point value."},
        // A zero size in mode 1; a zero mass as well.
        {&kSquare, 1, 0, "0", "1", "Floating point division by zero."},
        {&kSquare, 1, 0, "0", "0", "Invalid floating point operation."},
        {&kBrassRound, 1, 5, "0,0", "1", "Floating point division by zero."},
        {&kBrassRound, 1, 5, "0", "0", "Invalid floating point operation."},
        {&kCopperRound, 1, -1, "0", "1", "Floating point division by zero."},
        {&kCopperRound, 1, -1, "0", "0", "Invalid floating point operation."},
        {&kSheet, 1, -1, "0", "1", "Floating point division by zero."},
        {&kSheet, 1, -1, "0", "0", "Invalid floating point operation."},
        // Beyond the extended range.
        {&kSquare, 0, 0, "1E3000", "1", "Floating point overflow."},
        {&kSheet, 0, -1, "1E4000", "1E4000", "Floating point overflow."},
        // No grade: nothing is read, nothing is written, nothing is shown.
        {&kSquare, 0, -1, "x", "y", nullptr},
        {&kSquare, 1, -1, "0", "0", nullptr},
        {&kBrassRound, 0, -1, "x", "y", nullptr},
        {&kBrassRound, 1, -1, "0", "1", nullptr},
    };
    for (const FailureCase& c : cases) {
        const BarPage& page = *c.page;
        SCOPED_TRACE(std::string(page.page) + " mode " + std::to_string(c.mode) + " size " +
                     (c.size ? c.size : "(prompt)") + " q=" + c.quantity);
        PageDriver p(form.get(), page.page);
        // The mode is set first and clear is pressed after it, so each case starts from the
        // default texts; "before" then goes into the result to show that a failure leaves it
        // alone.
        p.mode(page.controls.mode, c.mode);
        p.press(page.clear);
        p.type(page.controls.result, QStringLiteral("before"));
        // The grade is picked after the clear, since clearing drops the grade selection.
        if (c.grade >= 0)
            p.pick(page.controls.grades, c.grade);
        if (c.size)
            p.type(page.controls.list, u8(c.size));
        p.type(page.controls.quantity, u8(c.quantity));
        const int count = boxes.count();
        p.press(page.controls.calculate);
        // With no message, no box may appear at all; in every case the result must still read
        // "before".
        if (c.message) {
            ASSERT_EQ(boxes.count(), count + 1);
            EXPECT_EQ(boxes.lastText(), u8(c.message));
        } else {
            EXPECT_EQ(boxes.count(), count);
        }
        EXPECT_EQ(p.text(page.controls.result), QStringLiteral("before"));
    }
}

// A fresh sheet page answers with the prompt's conversion error; the result stays empty.
TEST_F(BarPages, FreshSheetPageReportsItsPrompt)
{
    // With no scope and nothing picked, the size list still shows its prompt, and that prompt is
    // the text the conversion reads.
    PageDriver p(form.get(), kSheet.page);
    p.press("Button86");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("'Не выбрано' is not a valid floating point value."));
    EXPECT_EQ(p.text("Edit80"), QString());
}

// ------------------------------------------------------------------ the area helper

TEST_F(BarPages, AreaHelper)
{
    // The "=" button multiplies length by width into the area edit, 2 × 1,25 = 2,5, and leaves the
    // result edit untouched.
    SeparatorScope comma(u',');
    PageDriver p(form.get(), kSheet.page);
    p.type("Edit82", QStringLiteral("2"));
    p.type("Edit87", QStringLiteral("1,25"));
    p.press("SpeedButton1");
    EXPECT_EQ(p.text("Edit81"), QStringLiteral("2,5"));
    EXPECT_EQ(p.text("Edit80"), QString());
    // The area then computes the mass.
    p.pickText("ComboBox60", "2,0");
    p.press("Button86");
    // The mass comes from the helper's area: 2.5 × 2.0 × 8.9 = 44,5.
    EXPECT_EQ(p.text("Edit80"), QStringLiteral("44,5"));
    EXPECT_EQ(boxes.count(), 0);

    // The length is read first; a failure leaves the area as it was.
    struct HelperFailure {
        const char* length;
        const char* width;
        const char* message;
    };
    // Each failure leaves Edit81 at 2,5. A bad length is reported before the width is read, "1.5"
    // is bad under the comma, and 1E3000 × 1E3000 overflows.
    const HelperFailure failures[] = {
        {"x", "y", "'x' is not a valid floating point value."},
        {"2", "", "'' is not a valid floating point value."},
        {"1.5", "2", "'1.5' is not a valid floating point value."},
        {"1E3000", "1E3000", "Floating point overflow."},
    };
    for (const HelperFailure& f : failures) {
        p.type("Edit82", u8(f.length));
        p.type("Edit87", u8(f.width));
        const int count = boxes.count();
        p.press("SpeedButton1");
        ASSERT_EQ(boxes.count(), count + 1) << f.length;
        EXPECT_EQ(boxes.lastText(), u8(f.message));
        EXPECT_EQ(p.text("Edit81"), QStringLiteral("2,5"));
    }
}

// The helper's hints reach the status line while the mouse rests on the button or on the
// frame's own surface.
TEST_F(BarPages, AreaHelperHintsReachTheStatusLine)
{
    PageDriver p(form.get(), kSheet.page);
    // Panel 0 of the main frame's status line is where the hints appear.
    StatusPanel* panel = form->statusLine()->panel(0);
    const struct {
        const char* control;
        QPoint at;
        const char* hint;
    } cases[] = {
        {"SpeedButton1", {5, 5}, "Расчитать площадь"},
        {"Bevel1", {4, 4}, "Помощь в расчете площади  изделия"},
        {"Edit82", {3, 3}, ""},
    };
    for (const auto& c : cases) {
        QWidget* w = p.control(c.control);
        QTest::mouseMove(w, c.at);
        // A move event is also sent straight to the widget, and qWait lets queued events run
        // before the panel is read.
        QMouseEvent move(QEvent::MouseMove, QPointF(c.at), w->mapToGlobal(QPointF(c.at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        QTest::qWait(5);
        EXPECT_EQ(panel->text(), u8(c.hint)) << c.control;
    }
}

// ------------------------------------------------------------------ mode switch, clear, status

TEST_F(BarPages, GradePagesComputeNothingUntilAGradeIsPicked)
{
    // Only the brass pages have a grade list.
    for (const BarPage* page : {&kSquare, &kBrassRound}) {
        SCOPED_TRACE(page->page);
        PageDriver p(form.get(), page->page);
        const FormulaControls& c = page->controls;
        // This sets a size, a quantity and a marker result, then presses calculate. No comma scope
        // is active, so reading the listed "10,0" would raise a conversion message; the box count
        // of zero at the end shows it is never read.
        const auto calculateChangesNothing = [&] {
            p.pickText(c.list, "10,0");
            p.type(c.quantity, QStringLiteral("1"));
            p.type(c.result, QStringLiteral("kept"));
            p.press(c.calculate);
            EXPECT_EQ(p.text(c.result), QStringLiteral("kept"));
        };
        // Fresh page.
        calculateChangesNothing();
        // After a clear.
        p.pick(c.grades, 0);
        // Clear restores the grade prompt and drops the selection.
        p.press(page->clear);
        EXPECT_EQ(p.text(c.grades), u8(page->gradePrompt));
        EXPECT_EQ(p.selected(c.grades), -1);
        calculateChangesNothing();
        // After a change of mode.
        p.pick(c.grades, 0);
        // A mode switch also drops the grade selection.
        p.mode(c.mode, 1);
        EXPECT_EQ(p.selected(c.grades), -1);
        calculateChangesNothing();
        p.mode(c.mode, 0);
        // The grade's text typed in selects nothing either.
        p.type(c.grades, QStringLiteral("Л 63"));
        EXPECT_EQ(p.selected(c.grades), -1);
        calculateChangesNothing();
        EXPECT_EQ(boxes.count(), 0);
    }
}

// labels names four caption labels: the quantity caption and its unit, then the result caption and
// its unit. On the copper round page the second is the diameter label. start is what a fresh page
// shows; mode0 and mode1 are what each switch writes.
struct SwitchCase {
    const BarPage* page;
    CaptionLabels labels;
    std::array<const char*, 4> start;
    std::array<const char*, 4> mode0;
    std::array<const char*, 4> mode1;
};

TEST_F(BarPages, ModeSwitchClearsAndSwapsTheCaptions)
{
    SeparatorScope comma(u',');
    // The sheet's start captions lack the colons that mode 0 writes, so a fresh page and a page
    // switched back to mode 0 differ. On the copper round page mode 1 leaves the diameter label as
    // it was.
    const SwitchCase cases[] = {
        {&kSquare, {"Label259", "Label260", "Label261", "Label262"}, {"Длина:", "метры", "Масса:", "килограммы"},
         {"Длина:", "метры", "Масса:", "килограммы"}, {"Масса:", "килограммы", "Длина:", "метры"}},
        {&kBrassRound, {"Label280", "Label281", "Label276", "Label277"}, {"Длина:", "метры", "Масса:", "килограммы"},
         {"Длина:", "метры", "Масса:", "килограммы"}, {"Масса:", "килограммы", "Длина:", "метры"}},
        {&kCopperRound, {"Label275", "Label272", "Label273", "Label274"},
         {"Длина, п.метры", "Диаметр D, мм", "Масса:", "килограммы"},
         {"Длина, п.метры", "Диаметр D, мм", "Масса:", "килограммы"},
         {"Масса, кг", "Диаметр D, мм", "Длина:", "п. м. круга"}},
        {&kSheet, {"Label266", "Label267", "Label264", "Label265"}, {"Площадь", "кв. метры", "Масса", "килограммы"},
         {"Площадь:", "кв.метры", "Масса:", "килограммы"}, {"Масса:", "килограммы", "Площадь:", "кв.метры"}},
    };
    for (const SwitchCase& s : cases) {
        const BarPage& page = *s.page;
        const FormulaControls& c = page.controls;
        SCOPED_TRACE(page.page);
        PageDriver p(form.get(), page.page);
        expectCaptions(p, s.labels, s.start);

        // fill picks grade 1 where a grade list exists and size item 3, enters 7 and calculates;
        // the assert ensures the next step has something to clear.
        const auto fill = [&] {
            if (c.grades)
                p.pick(c.grades, 1);
            p.pick(c.list, 3);
            p.type(c.quantity, QStringLiteral("7"));
            p.press(c.calculate);
            ASSERT_FALSE(p.text(c.result).isEmpty());
        };
        const auto expectCleared = [&] {
            if (c.grades) {
                EXPECT_EQ(p.text(c.grades), u8(page.gradePrompt));
                EXPECT_EQ(p.selected(c.grades), -1);
            }
            EXPECT_EQ(p.text(c.list), u8(page.sizePrompt));
            EXPECT_EQ(p.selected(c.list), -1);
            EXPECT_EQ(p.text(c.quantity), QStringLiteral("1"));
            EXPECT_EQ(p.text(c.result), QString());
        };

        fill();
        p.mode(c.mode, 1);
        expectCaptions(p, s.labels, s.mode1);
        expectCleared();

        fill();
        // Clear empties the same fields as a mode switch but keeps the mode and its captions.
        p.press(page.clear);
        expectCleared();
        expectCaptions(p, s.labels, s.mode1);
        EXPECT_EQ(checkedRadioItem(p.page(), c.mode), 1);

        fill();
        p.mode(c.mode, 0);
        expectCaptions(p, s.labels, s.mode0);
        expectCleared();

        // With the mouse over the page, the status line shows the page's "Текущий расчет: ..."
        // text.
        p.moveMouseOverPage();
        EXPECT_EQ(p.status(), u8(page.status));
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(BarPages, SheetModeGreysTheAreaHelper)
{
    PageDriver p(form.get(), kSheet.page);
    // These are the area helper's length edit, width edit and "=" button.
    const char* helper[] = {"Edit82", "Edit87", "SpeedButton1"};
    for (const char* name : helper)
        EXPECT_TRUE(p.control(name)->isEnabled()) << name;

    p.type("Edit82", QStringLiteral("3"));
    p.type("Edit87", QStringLiteral("4"));
    // Mode 1 computes the area from the mass, and the three helper controls are disabled while it
    // is active.
    p.mode("RadioGroup41", 1);
    for (const char* name : helper)
        EXPECT_FALSE(p.control(name)->isEnabled()) << name;
    // The clear writes "1" into the greyed fields too; they stay greyed.
    EXPECT_EQ(p.text("Edit82"), QStringLiteral("1"));
    EXPECT_EQ(p.text("Edit87"), QStringLiteral("1"));
    // Edit82 is enabled only long enough to type 3 into it, so the clear below has a changed value
    // to reset.
    p.control("Edit82")->setEnabled(true);
    p.type("Edit82", QStringLiteral("3"));
    p.control("Edit82")->setEnabled(false);
    p.press("Button81");
    EXPECT_EQ(p.text("Edit82"), QStringLiteral("1"));
    for (const char* name : helper)
        EXPECT_FALSE(p.control(name)->isEnabled()) << name;

    // Back in mode 0, all three helper controls are enabled again.
    p.mode("RadioGroup41", 0);
    for (const char* name : helper)
        EXPECT_TRUE(p.control(name)->isEnabled()) << name;
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
