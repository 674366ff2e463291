// The non-ferrous wire pages, end to end through real input: the size is the number in the
// size list's text, the density follows the grade list or is the page's own.

#include <gtest/gtest.h>

#include "PageTestSupport.h"
#include "TestSupport.h"
#include "pages/common/FormulaPage.h"
#include "pages/nonferrous/WireFormulas.h"
#include "numbers/Exceptions.h"
#include "shell/AnimationFrame.h"
#include "shell/TyzMainFrm.h"

using namespace testing_support;
using namespace tyz;

namespace {

// Fixture for the wire pages. Each test reaches the main window through form and counts message
// boxes through boxes, both inherited from PageTest.
class WirePages : public PageTest {};

// ------------------------------------------------------------------ the pages' roles

struct WirePage : FormulaPageRoles {
    // The four caption labels in the order input caption, input unit, result caption, result unit.
    // This is the order kLengthCaptions and kMassCaptions follow when expectCaptions compares
    // them.
    CaptionLabels captionLabels;
};

// Captions for mode 0, where the typed quantity is a length and the result is a mass.
constexpr std::array<const char*, 4> kLengthCaptions = {"Длина:", "тыс.метры", "Масса:", "килограммы"};
// Captions for mode 1: the same four texts as kLengthCaptions with the input pair and the result
// pair exchanged.
constexpr std::array<const char*, 4> kMassCaptions = {"Масса:", "килограммы", "Длина:", "тыс.метры"};

// Each entry gives the page's object name and its status text. Then come its controls, in the
// order mode group, grade list, size list, quantity field, calculate button, result field and, on
// the section pages, area field. After them come the clear button, the grade list's prompt, the
// size list's prompt and, last, the caption labels.
const WirePage kBrass = {
    {"abcPage40", "Текущий расчет: Проволока латунная",
     {"RadioGroup40", "ComboBox54", "ComboBox57", "Edit78", "Button80", "Edit79"},
     "Button79", "Выбор марки латуни", "Выбор"},
    {"Label246", "Label247", "Label251", "Label253"}};
// There is no grade list and so no grade prompt, and the density is the page's own. Its size
// list's prompt differs from the other pages'.
const WirePage kConstantan = {
    {"abcPage47", "Текущий расчет: Проволока константановая",
     {"RadioGroup46", nullptr, "ComboBox64", "Edit92", "Button92", "Edit93"},
     "Button91", nullptr, "Ваш выбор"},
    {"Label285", "Label286", "Label287", "Label288"}};
// Like the brass page, this page has a grade list whose prompt a clear restores, placed in front
// of the size list.
const WirePage kAlloy = {
    {"abcPage48", "Текущий расчет: Проволока из сплавов (в ассортименте)",
     {"RadioGroup47", "ComboBox65", "ComboBox66", "Edit95", "Button94", "Edit94"},
     "Button93", "Ваш выбор сплава", "Выбор"},
    {"Label291", "Label294", "Label292", "Label293"}};

// First of the section pages: it has a seventh control, the area field, and no grade list.
const WirePage kTinZinc = {
    {"abcPage52", "Текущий расчет: Проволока из оловянно - цинковой бронзы (БрОЦ4-3)",
     {"RadioGroup51", nullptr, "ComboBox70", "Edit102", "Button101", "Edit103", "Edit104"},
     "Button102", nullptr, "Выбор"},
    {"Label312", "Label313", "Label314", "Label315"}};
// Same shape as the tin-zinc page, with its own density and its own controls.
const WirePage kSiliconManganese = {
    {"abcPage53", "Текущий расчет: Проволока из кремнемарганцевой бронзы (БрКМц3-1)",
     {"RadioGroup52", nullptr, "ComboBox71", "Edit105", "Button103", "Edit106", "Edit107"},
     "Button104", nullptr, "Выбор"},
    {"Label319", "Label320", "Label321", "Label322"}};
// Same shape again; its size list starts at a smaller diameter, 0,06, than the other section
// pages'.
const WirePage kBeryllium = {
    {"abcPage54", "Текущий расчет: Проволока из берилливой бронзы (БрБ2)",
     {"RadioGroup53", nullptr, "ComboBox72", "Edit108", "Button105", "Edit109", "Edit110"},
     "Button106", nullptr, "Выбор"},
    {"Label326", "Label327", "Label328", "Label329"}};
// The thermo-electrode page's grade list is not cleared, so it has no prompt to return to.
const WirePage kThermo = {
    {"abcPage55", "Текущий расчет: Термоэлектродная проволока  ",
     {"RadioGroup54", "ComboBox74", "ComboBox73", "Edit111", "Button107", "Edit112", "Edit113"},
     "Button108", nullptr, "Выбор"},
    {"Label333", "Label334", "Label335", "Label336"}};
// A section page with no grade list whose result and area are printed with few digits when
// computed by length, as SectionWireExamplesWithComma shows.
const WirePage kNickelSilver = {
    {"abcPage56", "Текущий расчет: Проволока нейзильберовая (МНЦ 15-20)",
     {"RadioGroup55", nullptr, "ComboBox75", "Edit114", "Button109", "Edit115", "Edit116"},
     "Button110", nullptr, "Выбор"},
    {"Label341", "Label342", "Label343", "Label344"}};

// All eight wire pages, for the behaviour they share: listed sizes, clear, mode switch and status
// text.
const WirePage* const kAllPages[] = {&kBrass,    &kConstantan, &kAlloy,  &kTinZinc,
                                     &kSiliconManganese, &kBeryllium, &kThermo, &kNickelSilver};
// The five pages with an area field, the only entries whose controls carry an area control.
const WirePage* const kAreaPages[] = {&kTinZinc, &kSiliconManganese, &kBeryllium, &kThermo, &kNickelSilver};

// ------------------------------------------------------------------ formulas without a window

FormulaInputs numbers(Extended size, Extended quantity, Extended density, QStringList* reads = nullptr)
{
    // Size and quantity are handed over as callables so a test can see when a formula reads each
    // one. When reads is given, every call appends its name. The density is a plain value, read
    // without a record.
    return FormulaInputs{
        .size = [=] { if (reads) reads->append(QStringLiteral("size")); return size; },
        .quantity = [=] { if (reads) reads->append(QStringLiteral("quantity")); return quantity; },
        .density = density,
    };
}

// Checks each formula against the same steps done here in extended precision. The equality holds
// only if the code rounds at the same points and in the same order.
TEST(WireFormulas, OrderOfOperationsAndOfReading)
{
    // (d ÷ 2)² × 3.14 × ρ, each step rounded to extended precision.
    const Extended d = 0.7L;
    // With d = 0.7 the half is 0.35. Its square, 0.1225, times 3.14 gives 0.38465, and times the
    // density 8.72 gives the factor 3.354148.
    const Extended half = d / 2.0L;
    const Extended factor = ((half * half) * 3.14L) * 8.72L;
    QStringList reads;
    // Mass from length multiplies the quantity by the factor, 3 × 3.354148 = 10.062444, and reads
    // the size before the quantity.
    EXPECT_EQ(wire::massFromLength(numbers(d, 3.0L, 8.72L, &reads)), 3.0L * factor);
    EXPECT_EQ(reads, QStringList({"size", "quantity"}));
    reads.clear();
    // Length from mass divides the quantity by the factor and reads the quantity first. The page
    // tests rely on this order to decide which bad input the message names.
    EXPECT_EQ(wire::lengthFromMass(numbers(d, 3.0L, 8.72L, &reads)), 3.0L / factor);
    EXPECT_EQ(reads, QStringList({"quantity", "size"}));
    // The section area uses the size alone: it is 0.38465 whatever quantity and density are
    // passed.
    EXPECT_EQ(wire::sectionArea(numbers(d, 99.0L, 1.0L)), (half * half) * 3.14L);
}

TEST(WireFormulas, ArithmeticErrors)
{
    // A zero size makes the factor zero, so dividing a quantity of 1 by it raises a division by
    // zero.
    EXPECT_THROW(wire::lengthFromMass(numbers(0.0L, 1.0L, 8.5L)), EZeroDivide);
    // Zero divided by zero raises an invalid operation, not a division by zero.
    EXPECT_THROW(wire::lengthFromMass(numbers(0.0L, 0.0L, 8.5L)), EInvalidOp);
    // 1e3000 fits in an extended value, but its half squared, about 2.5e5999, does not, so the
    // mass raises an overflow.
    EXPECT_THROW(wire::massFromLength(numbers(1e3000L, 1.0L, 8.5L)), EOverflow);
    // By length a zero size is no error: the factor is zero and so is the mass.
    EXPECT_EQ(wire::massFromLength(numbers(0.0L, 5.0L, 8.5L)), 0.0L);
}

// ------------------------------------------------------------------ declarations

// Every formula page of the window names controls it declares, of the right kind.
TEST_F(WirePages, EveryFormulaPageNamesItsOwnControls)
{
    // Counts the formula pages found, so the test fails if the cast below stops matching them.
    int pages = 0;
    for (QWidget* widget : form->pageFrame()->pages()) {
        // Shown as the user shows it, which builds a catalogue page's controls.
        PageDriver p(form.get(), widget->objectName().toUtf8().constData());
        // Only formula pages are checked; table pages fail the cast and are skipped.
        auto* page = qobject_cast<FormulaPage*>(p.page());
        if (!page)
            continue;
        ++pages;
        // The page computes from this declaration, so every name in it must resolve to a child
        // widget of the expected class.
        const FormulaPageDecl& d = page->formulaDecl();
        SCOPED_TRACE(d.page.name);
        EXPECT_EQ(page->objectName(), u8(d.page.name));
        // An ASSERT inside the lambda leaves only the lambda. A missing control is reported and
        // the test goes on to the next name.
        const auto expectKind = [&](const char* name, const char* qtClass) {
            ASSERT_NE(name, nullptr);
            QWidget* w = page->findChild<QWidget*>(u8(name));
            ASSERT_NE(w, nullptr) << name;
            EXPECT_TRUE(w->inherits(qtClass)) << name;
        };
        expectKind(d.page.modeSelector, "QGroupBox");
        expectKind(d.page.sizeList, "QComboBox");
        expectKind(d.page.quantityInput, "QLineEdit");
        expectKind(d.page.resultField, "QLineEdit");
        expectKind(d.page.calculateButton, "QPushButton");
        expectKind(d.page.clearButton, "QPushButton");
        // Caption entries may be null and are skipped; any that are given must name a label.
        for (const char* label : d.page.captionLabels)
            if (label)
                expectKind(label, "QLabel");
        // Each clear step must name some widget of the page; its kind is not checked.
        for (const ClearStep& step : d.page.clear)
            expectKind(step.control, "QWidget");
        // A grade list with its grades, or a density of the page's own.
        EXPECT_EQ(d.gradeList != nullptr, !d.grades.empty());
        // Each page has exactly one source of density: a grade list, or a density of its own. The
        // density field is NaN when the grade list supplies it.
        EXPECT_NE(d.gradeList != nullptr, !std::isnan(d.density));
        if (d.gradeList)
            expectKind(d.gradeList, "QComboBox");
        // Each output group lists at least one field, and each field names a formula that writes
        // it.
        for (const auto& outputs : d.outputs) {
            EXPECT_FALSE(outputs.empty());
            for (const FormulaOutput& output : outputs) {
                expectKind(output.field, "QLineEdit");
                EXPECT_NE(output.formula, nullptr);
            }
        }
    }
    // There must be at least as many formula pages as the eight that kAllPages lists.
    EXPECT_GE(pages, 8);
}

// ------------------------------------------------------------------ layout

TEST_F(WirePages, BrassWireLayout)
{
    // The page is shown by its object name, which builds its controls as the user would see them.
    PageDriver p(form.get(), "abcPage40");
    // Each entry names a control, its class, position, size and text, with an optional last entry
    // for the group box it sits in. Labels give -1 where the other controls give width and height.
    expectLayout(p.page(), {
        {"Label49", "QLabel", 56, 19, -1, "Марка латуни:"},
        {"ComboBox54", "QComboBox", 144, 16, 145, 22, "Выбор марки латуни"},
        {"RadioGroup40", "QGroupBox", 24, 48, 313, 81, "Рассчитать"},
        {"Label239", "QLabel", 80, 144, -1, "Размер проволоки"},
        {"ComboBox57", "QComboBox", 176, 140, 65, 22, "Выбор"},
        {"Label240", "QLabel", 244, 144, -1, "мм."},
        {"Label246", "QLabel", 80, 186, -1, "Длина:"},
        {"Edit78", "QLineEdit", 128, 184, 89, 22, "1"},
        {"Label247", "QLabel", 232, 186, -1, "тыс.метры"},
        {"GroupBox40", "QGroupBox", 24, 224, 313, 81, "Итоги расчета:"},
        {"Label251", "QLabel", 56, 35, -1, "Масса:", "GroupBox40"},
        {"Edit79", "QLineEdit", 104, 32, 89, 22, "", "GroupBox40"},
        {"Label253", "QLabel", 208, 35, -1, "килограммы", "GroupBox40"},
        {"Button79", "QPushButton", 256, 320, 75, 25, "Очистить"},
        {"Button80", "QPushButton", 168, 320, 75, 25, "Расчет"},
    });
    // The mode group starts fresh with these two items, the mass-from-length item first, which is
    // mode 0.
    expectFreshRadioGroup(p.page(), "RadioGroup40", {"Массу по длине", "Длина по массе"});
    EXPECT_EQ(p.page()->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(p.page()->font().pixelSize(), 11);
    // The four grades in list order. A grade's index selects the density used in
    // WorkedExamplesWithComma.
    EXPECT_EQ(p.items("ComboBox54"),
              QStringList({"латунь марки ЛС59", "латунь марки Л80", "латунь марки Л68", "латунь марки Л63"}));
    const QStringList sizes = p.items("ComboBox57");
    // 76 sizes, not in strict order: position 62 holds 6,50 ahead of 5,60 at 63, and 6,50 appears
    // again at 66.
    ASSERT_EQ(sizes.size(), 76);
    const std::pair<int, const char*> some[] = {{0, "0,10"},  {1, "0,11"},  {27, "1,00"}, {39, "2,15"},
                                                {61, "5,30"}, {62, "6,50"}, {63, "5,60"}, {66, "6,50"},
                                                {72, "9,50"}, {73, "10,0"}, {75, "12,0"}};
    for (const auto& [index, text] : some)
        EXPECT_EQ(sizes[index], u8(text)) << index;
    // Both lists start with nothing picked and show their prompts.
    for (const char* list : {"ComboBox54", "ComboBox57"})
        EXPECT_EQ(p.selected(list), -1) << list;
    const QStringList order = {"RadioGroup40", "ComboBox54", "ComboBox57", "Edit78", "Edit79", "Button79", "Button80"};
    // Focus must reach these controls by tab in exactly this sequence.
    EXPECT_EQ(tabOrder(p.page(), order), order);
}

TEST_F(WirePages, ConstantanWireLayout)
{
    PageDriver p(form.get(), "abcPage47");
    expectLayout(p.page(), {
        {"RadioGroup46", "QGroupBox", 24, 24, 321, 81, "Рассчитать"},
        {"Label283", "QLabel", 72, 136, -1, "Диаметр проволоки:"},
        {"ComboBox64", "QComboBox", 184, 133, 81, 21, "Ваш выбор"},
        {"Label284", "QLabel", 272, 136, -1, "мм."},
        {"Label285", "QLabel", 72, 184, -1, "Длина:"},
        {"Edit92", "QLineEdit", 120, 180, 97, 21, "1"},
        {"Label286", "QLabel", 232, 184, -1, "тыс.метры"},
        {"GroupBox46", "QGroupBox", 24, 224, 321, 81, "Итоги расчета:"},
        {"Label287", "QLabel", 48, 35, -1, "Масса:", "GroupBox46"},
        {"Edit93", "QLineEdit", 104, 32, 89, 21, "", "GroupBox46"},
        {"Label288", "QLabel", 208, 35, -1, "килограммы", "GroupBox46"},
        {"Button91", "QPushButton", 272, 328, 75, 25, "Очистить"},
        {"Button92", "QPushButton", 184, 328, 75, 25, "Расчет"},
    });
    expectFreshRadioGroup(p.page(), "RadioGroup46", {"Массу по длине", "Длина по массе"});
    const QStringList sizes = p.items("ComboBox64");
    // 53 sizes, of which twenty carry a trailing blank. With a comma separator those still
    // compute, as the 0,040 case in WorkedExamplesWithComma shows.
    ASSERT_EQ(sizes.size(), 53);
    const std::pair<int, const char*> some[] = {{0, "0,020"},  {2, "0,030"}, {3, "0,040 "}, {8, "0,090"},
                                                {9, "0,10 "},  {23, "0,40 "}, {24, "0,45"},  {34, "1,00"},
                                                {45, "2,25"}, {52, "5,00"}};
    for (const auto& [index, text] : some)
        EXPECT_EQ(sizes[index], u8(text)) << index;
    // Twenty items end in a blank.
    EXPECT_EQ(std::count_if(sizes.begin(), sizes.end(), [](const QString& s) { return s.endsWith(u' '); }), 20);
    // On this page the buttons come before the quantity and result fields in tab order.
    const QStringList order = {"RadioGroup46", "ComboBox64", "Button91", "Button92", "Edit92", "Edit93"};
    EXPECT_EQ(tabOrder(p.page(), order), order);
}

TEST_F(WirePages, AlloyWireLayout)
{
    PageDriver p(form.get(), "abcPage48");
    expectLayout(p.page(), {
        {"Label289", "QLabel", 56, 24, -1, "Марка сплава:"},
        {"ComboBox65", "QComboBox", 136, 21, 145, 21, "Ваш выбор сплава"},
        {"RadioGroup47", "QGroupBox", 24, 56, 321, 81, "Рассчитать"},
        {"Label290", "QLabel", 72, 152, -1, "Диаметр проволоки:"},
        {"ComboBox66", "QComboBox", 184, 148, 73, 21, "Выбор"},
        {"Label295", "QLabel", 264, 152, -1, "мм."},
        {"Label291", "QLabel", 72, 184, -1, "Длина:"},
        {"Edit95", "QLineEdit", 128, 180, 89, 21, "1"},
        {"Label294", "QLabel", 232, 184, -1, "тыс.метры"},
        {"GroupBox47", "QGroupBox", 24, 224, 321, 81, "Итоги расчета:"},
        {"Label292", "QLabel", 48, 35, -1, "Масса:", "GroupBox47"},
        {"Edit94", "QLineEdit", 104, 32, 89, 21, "", "GroupBox47"},
        {"Label293", "QLabel", 208, 35, -1, "килограммы", "GroupBox47"},
        {"Button93", "QPushButton", 264, 328, 75, 25, "Очистить"},
        {"Button94", "QPushButton", 176, 328, 75, 25, "Расчет"},
    });
    expectFreshRadioGroup(p.page(), "RadioGroup47", {"Массу по длине", "Длина по массе"});
    // Three grades, each giving its own density in WorkedExamplesWithComma.
    EXPECT_EQ(p.items("ComboBox65"), QStringList({"Хромель Т", "Алюмель", "Копель"}));
    // The third size carries a trailing blank, which makes it fail under a point separator in
    // WithAPointListedSizesFailAndTypedOnesWork.
    EXPECT_EQ(p.items("ComboBox66"), QStringList({"0,2", "0,3", "0,5 ", "0,7", "1,2", "1,5", "3,2", "5,0"}));
    // Tab order starts at the grade list and visits the result before the quantity.
    const QStringList order = {"ComboBox65", "RadioGroup47", "Edit94", "Edit95", "ComboBox66", "Button93", "Button94"};
    EXPECT_EQ(tabOrder(p.page(), order), order);
}

// Only vertical positions, label names and size lists differ between the section pages. One row
// here therefore feeds a layout whose horizontal positions are shared.
struct SectionWireLayout {
    const WirePage* page;
    std::array<const char*, 7> labels;  // size caption, input caption, input unit, result caption,
                                        // result unit, area caption, area unit
    const char* group;
    std::array<int, 2> mode;  // top, height
    // Tops of the size row, the quantity row and the result group, the group's height, and the
    // area field's top inside the group.
    int sizeTop, quantityTop, groupTop, groupHeight, areaTop;
    // The exact number of items expected in the size list.
    int itemCount;
    std::vector<std::pair<int, const char*>> someItems;  // position, text
};

TEST_F(WirePages, SectionWireLayouts)
{
    // The thermo-electrode page's rows sit lower, under a shorter mode group, because its grade
    // list takes the top of the page.
    const SectionWireLayout layouts[] = {
        {&kTinZinc, {"Label311", "Label312", "Label313", "Label314", "Label315", "Label316", "Label317"}, "GroupBox51",
         {16, 97}, 124, 156, 192, 121, 72, 55,
         {{0, "0,10"}, {2, "0,16"}, {7, "0,26"}, {22, "1,00"}, {41, "5,10"}, {52, "10,00"}, {54, "12,00"}}},
        {&kSiliconManganese, {"Label318", "Label319", "Label320", "Label321", "Label322", "Label323", "Label324"},
         "GroupBox52", {16, 97}, 124, 156, 192, 121, 72, 55,
         {{0, "0,10"}, {19, "0,95"}, {20, "1,0"}, {30, "2,2"}, {43, "4,8"}, {54, "10,0"}}},
        {&kBeryllium, {"Label325", "Label326", "Label327", "Label328", "Label329", "Label330", "Label331"}, "GroupBox53",
         {16, 97}, 124, 156, 192, 121, 72, 61,
         {{0, "0,06"}, {1, "0,08"}, {17, "0,63"}, {46, "4,25"}, {50, "5,60"}, {57, "9,00"}, {60, "12,00"}}},
        {&kThermo, {"Label332", "Label333", "Label334", "Label335", "Label336", "Label337", "Label338"}, "GroupBox54",
         {40, 81}, 132, 172, 208, 105, 64, 4, {{0, "0,2"}, {1, "0,3"}, {2, "0,4"}, {3, "0,5"}}},
        {&kNickelSilver, {"Label340", "Label341", "Label342", "Label343", "Label344", "Label345", "Label346"},
         "GroupBox55", {16, 97}, 132, 172, 208, 105, 64, 28,
         {{0, "0,10"}, {1, "0,15"}, {11, "1,00"}, {18, "1,80"}, {23, "3,00"}, {27, "5,00"}}},
    };
    for (const SectionWireLayout& l : layouts) {
        SCOPED_TRACE(l.page->page);
        const FormulaControls& c = l.page->controls;
        PageDriver p(form.get(), l.page->page);
        const auto& n = l.labels;
        // Labels stand 4 pixels below the top of their row's control; the area labels stand 8
        // below the area field.
        expectLayout(p.page(), {
            {c.mode, "QGroupBox", 24, l.mode[0], 321, l.mode[1], "Рассчитать"},
            {n[0], "QLabel", 72, l.sizeTop + 4, -1, "Диаметр проволоки:"},
            {c.list, "QComboBox", 184, l.sizeTop, 73, 21, "Выбор"},
            {n[1], "QLabel", 72, l.quantityTop + 4, -1, "Длина:"},
            {c.quantity, "QLineEdit", 128, l.quantityTop, 89, 21, "1"},
            {n[2], "QLabel", 232, l.quantityTop + 4, -1, "тыс.метры"},
            {l.group, "QGroupBox", 24, l.groupTop, 321, l.groupHeight, "Итоги расчета:"},
            {n[3], "QLabel", 48, 35, -1, "Масса:", l.group},
            {n[4], "QLabel", 208, 35, -1, "килограммы", l.group},
            {n[5], "QLabel", 40, l.areaTop + 8, -1, "Плащадь сечения:", l.group},
            {n[6], "QLabel", 240, l.areaTop + 8, -1, "мм2", l.group},
            {c.result, "QLineEdit", 104, 32, 89, 21, "", l.group},
            {c.area, "QLineEdit", 144, l.areaTop, 89, 21, "", l.group},
            {c.calculate, "QPushButton", 176, 328, 75, 25, "Расчет"},
            {l.page->clear, "QPushButton", 264, 328, 75, 25, "Очистить"},
        });
        // Every section page offers the same two modes.
        expectFreshRadioGroup(p.page(), c.mode, {"Массу по длине", "Длина по массе"});
        const QStringList items = p.items(c.list);
        ASSERT_EQ(items.size(), l.itemCount);
        for (const auto& [index, text] : l.someItems)
            EXPECT_EQ(items[index], u8(text)) << index;
        // Shared tab order; on the thermo-electrode page the grade list is reached last.
        QStringList order = {c.mode, c.list, c.quantity, c.result, c.area, c.calculate, l.page->clear};
        if (c.grades)
            order << c.grades;
        EXPECT_EQ(tabOrder(p.page(), order), order);
    }
}

TEST_F(WirePages, ThermoelectrodeGradeList)
{
    // Only the grade list, which the other section pages lack, is checked here; the rest of the
    // layout is covered by SectionWireLayouts.
    PageDriver p(form.get(), "abcPage55");
    expectLayout(p.page(), {
        {"Label339", "QLabel", 56, 19, -1, "Марка материала:"},
        {"ComboBox74", "QComboBox", 160, 16, 145, 21, "Выбор марки материала"},
    });
    EXPECT_EQ(p.items("ComboBox74"), QStringList({"Медь марки М1Е", "Копель марки МНМц43-0,5"}));
    // No grade is picked at first. The status text then ends with the prompt, as
    // ThermoelectrodeGradeSurvivesClearAndModeAndNamesTheStatus shows.
    EXPECT_EQ(p.selected("ComboBox74"), -1);
}

// ------------------------------------------------------------------ calculations

TEST_F(WirePages, WorkedExamplesWithComma)
{
    // While this scope lasts the separator is a comma, so listed sizes such as 1,00 parse.
    SeparatorScope comma(u',');
    {
        PageDriver p(form.get(), kBrass.page);
        // Each case gives the mode, the grade index (-1 picks none), the size text, the quantity,
        // the expected result and, on section pages, the expected area. Size 1,00 halves to 0.5;
        // squared that is 0.25, times 3.14 is 0.785, and times the first grade's 8.5 is 6,6725. By
        // mass the length is 1 ÷ 6,6725.
        runFormulaCases(p, kBrass.controls, {
            {0, 0, "1,00", "1", "6,6725"},
            {1, 0, "1,00", "1", "0,14986886474335"},
            // Every grade, the same in both modes.
            {0, 1, "1,00", "1", "6,7981"},
            {0, 2, "1,00", "1", "6,751"},
            {0, 3, "1,00", "1", "6,61755"},
            // Sizes typed that the list lacks, negative sizes and quantities, zero.
            {0, 0, "1,75", "1", "20,43453125"},
            {0, 0, "-1,00", "1", "6,6725"},
            {0, 0, "1,00", "-2", "-13,345"},
            {0, 0, "0", "1", "0"},
        });
    }
    {
        PageDriver p(form.get(), kConstantan.page);
        // Size 2,00 gives 1 × 3.14 = 3.14, and times the page's density of 8.9 that is 27,946. By
        // mass, 27,946 kg gives back 1. The trailing blank in 0,040 does not stop the size
        // parsing.
        runFormulaCases(p, kConstantan.controls, {
            {0, -1, "2,00", "1", "27,946"},
            {1, -1, "2,00", "27,946", "1"},
            {0, -1, "0,040 ", "1", "0,0111784"},
        });
    }
    {
        PageDriver p(form.get(), kAlloy.page);
        // At 0,5 the factor before density is 0.19625. The three grades multiply it by 8.72, 8.67
        // and 8.9 respectively.
        runFormulaCases(p, kAlloy.controls, {
            {0, 0, "0,5 ", "1", "1,7113"},
            {0, 1, "0,5 ", "1", "1,7014875"},
            {0, 2, "0,5 ", "1", "1,746625"},
            {1, 0, "0,5 ", "1,7113", "1"},
        });
    }
    // None of the cases above opens a box.
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(WirePages, BothPlacesOfTheRepeatedBrassSizeGiveOneResult)
{
    SeparatorScope comma(u',');
    PageDriver p(form.get(), kBrass.page);
    QStringList results;
    for (int index : {62, 66}) {
        // The clear pressed at the end of each pass returns the grade list to its prompt, so the
        // grade is picked again here.
        p.pick("ComboBox54", 0);
        p.pick("ComboBox57", index);
        ASSERT_EQ(p.text("ComboBox57"), QStringLiteral("6,50"));
        p.press("Button80");
        results << p.text("Edit79");
        p.press("Button79");
    }
    // 6,50 halves to 3.25; squared that is 10.5625, times 3.14 is 33.16625, and times 8.5 is
    // 281.913125.
    EXPECT_EQ(results[0], QStringLiteral("281,913125"));
    EXPECT_EQ(results[1], results[0]);
}

TEST_F(WirePages, WithAPointListedSizesFailAndTypedOnesWork)
{
    // The fixture's separator is a point.
    PageDriver p(form.get(), kBrass.page);
    // With a point separator a listed size such as 1,00 is rejected: one error box opens and the
    // result field stays empty.
    p.pick("ComboBox54", 0);
    p.pickText("ComboBox57", "1,00");
    p.press("Button80");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("'1,00' is not a valid floating point value."));
    EXPECT_EQ(p.text("Edit79"), QString());

    // The same sizes typed with a point compute, and no further box opens, as the count of one
    // below confirms.
    runFormulaCases(p, kBrass.controls, {{0, 0, "1.00", "1", "6.6725"}, {1, 0, "1.00", "1", "0.14986886474335"}});
    PageDriver c(form.get(), kConstantan.page);
    runFormulaCases(c, kConstantan.controls, {{0, -1, "2.00", "1", "27.946"}});
    EXPECT_EQ(boxes.count(), 1);

    // The alloy page's listed size, 0,5 with its trailing blank, fails the same way, and the
    // message shows the blank inside the quotes.
    PageDriver a(form.get(), kAlloy.page);
    a.pick("ComboBox65", 0);
    a.pickText("ComboBox66", "0,5 ");
    a.press("Button94");
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("'0,5 ' is not a valid floating point value."));
}

// Every listed size of every page parses with a comma, in both modes.
TEST_F(WirePages, EveryListedSizeComputesWithComma)
{
    // Picks each listed size in turn, in both modes, on all eight pages, and expects a result each
    // time with no box.
    SeparatorScope comma(u',');
    for (const WirePage* w : kAllPages) {
        PageDriver p(form.get(), w->page);
        const FormulaControls& c = w->controls;
        for (int mode : {0, 1}) {
            // The mode is set before the grade, since switching mode clears the page and returns a
            // prompted grade list to its prompt.
            p.mode(c.mode, mode);
            const int count = int(p.items(c.list).size());
            for (int i = 0; i < count; ++i) {
                // The grade is picked again for each size, which keeps index 0 in force whatever
                // the previous press did.
                if (c.grades)
                    p.pick(c.grades, 0);
                p.pick(c.list, i);
                // The result is emptied first, so a non-empty result proves that this press wrote
                // it.
                p.type(c.result, QString());
                p.press(c.calculate);
                EXPECT_FALSE(p.text(c.result).isEmpty()) << w->page << " mode " << mode << " item " << i;
            }
        }
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(WirePages, SectionWireExamplesWithComma)
{
    SeparatorScope comma(u',');
    {
        PageDriver p(form.get(), kTinZinc.page);
        // 1,00 gives 0.785 mm², and 0.785 × 8.71 = 6,83735 kg. At 1,7 the area is 0.85² × 3.14 =
        // 2,26865, the mass for 3 is 3 × 2.26865 × 8.71 = 59,2798245, and by mass the length is 3
        // ÷ 19.7599415. The area is written in both modes.
        runFormulaCases(p, kTinZinc.controls, {
            {0, -1, "1,00", "1", "6,83735", "0,785"},
            {1, -1, "1,00", "6,83735", "1", "0,785"},
            {1, -1, "1,00", "1", "0,146255493721983", "0,785"},
            // A diameter the list lacks; the area depends on the size alone.
            {0, -1, "1,7", "3", "59,2798245", "2,26865"},
            {1, -1, "1,7", "3", "0,151822311822128", "2,26865"},
            {0, -1, "0", "5", "0", "0"},
        });
    }
    {
        PageDriver p(form.get(), kSiliconManganese.page);
        // 1,0 gives the same area of 0,785, and times 8.47 that is 6,64895.
        runFormulaCases(p, kSiliconManganese.controls, {{0, -1, "1,0", "1", "6,64895", "0,785"}});
    }
    {
        PageDriver p(form.get(), kBeryllium.page);
        // 2,00 gives 3,14 mm² and 3.14 × 8.2 = 25,748. The page's smallest size, 0,06, gives 0.03²
        // × 3.14 = 0,002826 mm² and 0,0231732 kg.
        runFormulaCases(p, kBeryllium.controls, {
            {0, -1, "2,00", "1", "25,748", "3,14"},
            {0, -1, "0,06", "1", "0,0231732", "0,002826"},
        });
    }
    {
        PageDriver p(form.get(), kThermo.page);
        // The grade decides the density. At 0,2, grade 0 gives 0.0314 × 8.88 = 0,278832; at 0,5,
        // grade 1 gives 0.19625 × 8.94 = 1,754475. At 0,4 by mass, the length is 1 ÷ (0.1256 ×
        // 8.88) = 0,896597234176852.
        runFormulaCases(p, kThermo.controls, {
            {0, 0, "0,2", "1", "0,278832", "0,0314"},
            {0, 1, "0,5", "1", "1,754475", "0,19625"},
            {1, 0, "0,2", "0,278832", "1", "0,0314"},
            {1, 0, "0,4", "1", "0,896597234176852", "0,1256"},
        });
    }
    {
        PageDriver p(form.get(), kNickelSilver.page);
        // With a density of 8.7, size 5,00 gives 19.625 mm², shown as 19,6, and 100 × 170.7375 =
        // 17073.75 kg, shown as 1,707E4. By mass the texts appear in full, so size 40 shows an
        // area of 1256 rather than 1,26E3.
        runFormulaCases(p, kNickelSilver.controls, {
            // By length: 3 digits for the area, 4 for the mass, each from a 64-bit double
            // (the mass for 0,10 lies just below 0.068295).
            {0, -1, "0,10", "1", "0,06829", "0,00785"},
            {0, -1, "0,15", "1", "0,1537", "0,0177"},
            {0, -1, "2,00", "1", "27,32", "3,14"},
            {0, -1, "5,00", "100", "1,707E4", "19,6"},
            {0, -1, "40", "1", "1,093E4", "1,26E3"},
            // By mass: in full.
            {1, -1, "40", "1", "9,15147521780511E-5", "1256"},
            {1, -1, "0,15", "1", "6,50771571043919", "0,0176625"},
            {1, -1, "2,00", "27,318", "1", "3,14"},
        });
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(WirePages, ThermoelectrodeWithoutGradeWritesOnlyTheArea)
{
    SeparatorScope comma(u',');
    // The grade list is left as a fresh page shows it, with nothing picked.
    PageDriver p(form.get(), kThermo.page);
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        p.mode("RadioGroup54", mode);
        // With no grade picked the quantity is not read, so a text that is no number opens no box.
        for (const char* quantity : {"1", "not a number"}) {
            // The result field is filled first to show that it is left alone. Only the area is
            // written: 0.25² × 3.14 = 0,19625.
            p.type("Edit112", QStringLiteral("kept"));
            p.type("Edit113", QString());
            p.pickText("ComboBox73", "0,5");
            p.type("Edit111", u8(quantity));
            p.press("Button107");
            EXPECT_EQ(p.text("Edit113"), QStringLiteral("0,19625"));
            EXPECT_EQ(p.text("Edit112"), QStringLiteral("kept"));
        }
    }
    EXPECT_EQ(boxes.count(), 0);
    // Only a bad size raises.
    p.type("ComboBox73", QStringLiteral("Выбор"));
    p.press("Button107");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("'Выбор' is not a valid floating point value."));
}

TEST_F(WirePages, ThermoelectrodeGradeSurvivesClearAndModeAndNamesTheStatus)
{
    PageDriver p(form.get(), kThermo.page);
    // The status text is the page's caption followed by whatever the grade list shows, here its
    // prompt.
    p.moveMouseOverPage();
    EXPECT_EQ(p.status(), QStringLiteral("Текущий расчет: Термоэлектродная проволока  Выбор марки материала"));
    p.pick("ComboBox74", 1);
    const QString copel = QStringLiteral("Текущий расчет: Термоэлектродная проволока  Копель марки МНМц43-0,5");
    p.moveMouseOverPage();
    EXPECT_EQ(p.status(), copel);
    // This page's clear leaves the grade list alone, so the second grade stays picked and the
    // status still names it.
    p.press("Button108");
    p.moveMouseOverPage();
    EXPECT_EQ(p.status(), copel);
    EXPECT_EQ(p.selected("ComboBox74"), 1);
    // Switching mode also keeps the grade and the status text.
    p.mode("RadioGroup54", 1);
    p.moveMouseOverPage();
    EXPECT_EQ(p.status(), copel);
    EXPECT_EQ(p.selected("ComboBox74"), 1);
    // Whatever stands in the list's edit part, typed text included.
    p.type("ComboBox74", QStringLiteral("медь"));
    p.moveMouseOverPage();
    EXPECT_EQ(p.status(), QStringLiteral("Текущий расчет: Термоэлектродная проволока  медь"));
}

// One error case on a section page, with the texts expected in the result and area fields
// afterwards.
struct AreaErrorCase {
    const WirePage* page;
    int mode;
    int grade;  // -1: none picked
    const char* size;
    const char* quantity;
    const char* message;
    const char* result;  // the texts after the error; "kept": as before
    const char* area;
};

TEST_F(WirePages, SectionWireErrors)
{
    SeparatorScope comma(u',');
    // The pages without a grade list write the area before they read the quantity or divide. The
    // thermo-electrode page writes neither field until its inputs parse.
    const AreaErrorCase cases[] = {
        // A bad size writes nothing.
        {&kTinZinc, 0, -1, "Выбор", "1", "'Выбор' is not a valid floating point value.", "kept", "kept"},
        {&kBeryllium, 1, -1, "Выбор", "abc", "'Выбор' is not a valid floating point value.", "kept", "kept"},
        {&kNickelSilver, 0, -1, "Выбор", "1", "'Выбор' is not a valid floating point value.", "kept", "kept"},
        {&kNickelSilver, 1, -1, "", "1", "'' is not a valid floating point value.", "kept", "kept"},
        {&kThermo, 0, 0, "Выбор", "1", "'Выбор' is not a valid floating point value.", "kept", "kept"},
        {&kThermo, 0, -1, "Выбор", "1", "'Выбор' is not a valid floating point value.", "kept", "kept"},
        // A bad quantity: the area stands written where it comes first.
        {&kTinZinc, 0, -1, "1,00", "abc", "'abc' is not a valid floating point value.", "kept", "0,785"},
        {&kSiliconManganese, 1, -1, "1,0", "abc", "'abc' is not a valid floating point value.", "kept", "0,785"},
        {&kNickelSilver, 0, -1, "2,00", "abc", "'abc' is not a valid floating point value.", "kept", "3,14"},
        {&kThermo, 0, 0, "0,2", "abc", "'abc' is not a valid floating point value.", "kept", "kept"},
        // Both bad on the thermo-electrode page by mass: the quantity is read first.
        {&kThermo, 1, 0, "xyz", "abc", "'abc' is not a valid floating point value.", "kept", "kept"},
        {&kThermo, 0, 0, "xyz", "abc", "'xyz' is not a valid floating point value.", "kept", "kept"},
        // A zero diameter by mass.
        {&kTinZinc, 1, -1, "0", "1", "Floating point division by zero.", "kept", "0"},
        {&kBeryllium, 1, -1, "0", "0", "Invalid floating point operation.", "kept", "0"},
        {&kNickelSilver, 1, -1, "0,00", "1", "Floating point division by zero.", "kept", "0"},
        {&kThermo, 1, 1, "0", "1", "Floating point division by zero.", "kept", "kept"},
        {&kThermo, 1, 0, "0", "0", "Invalid floating point operation.", "kept", "kept"},
        // Beyond a 64-bit double on the nickel-silver page by length: the area, or the mass.
        {&kNickelSilver, 0, -1, "1E200", "1", "Floating point overflow.", "kept", "kept"},
        {&kNickelSilver, 0, -1, "1E150", "1E10", "Floating point overflow.", "kept", "7,85E299"},
        // Beyond the extended range.
        {&kTinZinc, 0, -1, "1E3000", "1", "Floating point overflow.", "kept", "kept"},
    };
    // Each case starts from a freshly shown page with both output fields holding "kept", so any
    // write shows.
    for (const AreaErrorCase& e : cases) {
        SCOPED_TRACE(std::string(e.page->page) + " mode " + std::to_string(e.mode) + " '" + e.size + "' '" +
                     e.quantity + "'");
        const FormulaControls& c = e.page->controls;
        PageDriver p(form.get(), e.page->page);
        p.mode(c.mode, e.mode);
        // For the no-grade cases, the prompt text is typed into the grade list. Typing text does
        // not pick a grade, so the page behaves as with none picked.
        if (c.grades && e.grade >= 0)
            p.pick(c.grades, e.grade);
        else if (c.grades)
            p.type(c.grades, QStringLiteral("Выбор марки материала"));
        p.type(c.result, QStringLiteral("kept"));
        p.type(c.area, QStringLiteral("kept"));
        // The size is typed into the list's edit part, which lets texts the list lacks, such as
        // xyz or 1E200, reach the page.
        p.type(c.list, u8(e.size));
        p.type(c.quantity, u8(e.quantity));
        const int before = boxes.count();
        p.press(c.calculate);
        // Each case opens exactly one box, so the first failing step ends the calculation.
        ASSERT_EQ(boxes.count(), before + 1);
        EXPECT_EQ(boxes.lastText(), u8(e.message));
        EXPECT_EQ(p.text(c.result), u8(e.result));
        EXPECT_EQ(p.text(c.area), u8(e.area));
    }
}

TEST_F(WirePages, NickelSilverMassJustAboveTheLargestDoubleRoundsDownToIt)
{
    // The product lies above the largest double by less than half its last unit: stored into
    // a double it rounds down to the largest one, with no overflow.
    SeparatorScope comma(u',');
    PageDriver p(form.get(), kNickelSilver.page);
    // For 1,00 the mass per unit is 0.785 × 8.7 = 6.8295. Times a quantity near 2.632E307, the
    // product lands just past the largest double and is shown with four digits as 1,798E308.
    runFormulaCases(p, kNickelSilver.controls, {{0, -1, "1,00", "2632247067665737919E289", "1,798E308", "0,785"}});
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(WirePages, NickelSilverByMassPrintsLargeValuesInFull)
{
    SeparatorScope comma(u',');
    PageDriver p(form.get(), kNickelSilver.page);
    // By mass this page keeps the extended range. Size 1E200 gives an area of 7.85E399, which is
    // printed, whereas the same size overflows by length. The length, 1 ÷ (7.85E399 × 8.7), is
    // printed in full.
    runFormulaCases(p, kNickelSilver.controls, {{1, -1, "1E200", "1", "1,46423603484882E-401", "7,85E399"}});
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(WirePages, SectionWiresWithAPoint)
{
    // With the fixture's point separator, the first listed size of each section page fails and the
    // area stays empty, so no area is written before the size parses.
    for (const WirePage* w : kAreaPages) {
        SCOPED_TRACE(w->page);
        const FormulaControls& c = w->controls;
        PageDriver p(form.get(), w->page);
        if (c.grades)
            p.pick(c.grades, 0);
        const QString first = p.items(c.list).front();
        p.pick(c.list, 0);
        const int before = boxes.count();
        p.press(c.calculate);
        ASSERT_EQ(boxes.count(), before + 1);
        EXPECT_EQ(boxes.lastText(), QStringLiteral("'%1' is not a valid floating point value.").arg(first));
        EXPECT_EQ(p.text(c.area), QString());
    }
    // Typed with a point they compute.
    PageDriver b(form.get(), kBeryllium.page);
    // Typed with a point, the same sizes compute, and the results are printed with a point.
    runFormulaCases(b, kBeryllium.controls, {{0, -1, "0.06", "1", "0.0231732", "0.002826"}});
    PageDriver n(form.get(), kNickelSilver.page);
    runFormulaCases(n, kNickelSilver.controls, {{0, -1, "5.00", "100", "1.707E4", "19.6"}});
    PageDriver t(form.get(), kThermo.page);
    runFormulaCases(t, kThermo.controls, {{0, 0, "0.2", "1", "0.278832", "0.0314"}});
}

TEST_F(WirePages, PressingCalculateOnAFreshPageNamesThePrompt)
{
    // A fresh page still shows its size prompt, which is parsed as a size and rejected; neither
    // output field is written.
    for (const WirePage* w : kAreaPages) {
        PageDriver p(form.get(), w->page);
        const int before = boxes.count();
        p.press(w->controls.calculate);
        ASSERT_EQ(boxes.count(), before + 1) << w->page;
        EXPECT_EQ(boxes.lastText(), QStringLiteral("'Выбор' is not a valid floating point value.")) << w->page;
        EXPECT_EQ(p.text(w->controls.result), QString());
        EXPECT_EQ(p.text(w->controls.area), QString());
    }
}

// ------------------------------------------------------------------ no grade, errors

TEST_F(WirePages, NoGradeSelectedComputesNothing)
{
    SeparatorScope comma(u',');
    // Only the pages whose grade list has a prompt are tested. With no grade picked a press does
    // nothing, even for inputs that would otherwise raise an error.
    for (const WirePage* w : {&kBrass, &kAlloy}) {
        const FormulaControls& c = w->controls;
        PageDriver p(form.get(), w->page);
        for (int mode : {0, 1}) {
            SCOPED_TRACE(std::string(w->page) + " mode " + std::to_string(mode));
            p.mode(c.mode, mode);
            // A result to keep.
            p.pick(c.grades, 0);
            p.pick(c.list, 0);
            p.press(c.calculate);
            const QString shown = p.text(c.result);
            ASSERT_FALSE(shown.isEmpty());
            // Typing the grade's own text is not picking it.
            const QString gradeText = p.text(c.grades);
            // Two ways to have no grade: the grade's text typed over the list, or a clear, which
            // returns the list to its prompt. After the clear the result is set to x, so any write
            // would show.
            for (const auto& arrange : std::initializer_list<std::function<void()>>{
                     [&] { p.type(c.grades, gradeText); },
                     [&] { p.press(w->clear); p.type(c.result, QStringLiteral("x")); },
                 }) {
                arrange();
                const QString before = p.text(c.result);
                // The prompt, a non-number and a valid size are each tried with a bad quantity;
                // none of them opens a box or changes the result.
                for (const char* size : {"Выбор", "abc", "0,2"}) {
                    p.type(c.list, u8(size));
                    p.type(c.quantity, QStringLiteral("nope"));
                    p.press(c.calculate);
                    EXPECT_EQ(p.text(c.result), before);
                }
            }
        }
    }
    EXPECT_EQ(boxes.count(), 0);
}

// An error case for pages without an area field: the inputs to type and the message expected.
struct ErrorCase {
    const WirePage* page;
    int mode;
    const char* size;
    const char* quantity;
    const char* message;
};

TEST_F(WirePages, ErrorsKeepTheResult)
{
    SeparatorScope comma(u',');
    // The reading order of the formulas decides which bad input is named. With size 1E2000 the
    // factor, about 7E4000, still fits the extended range, and only multiplying by 1E1000
    // overflows. Size 1E-1000 squares to about 2.5E-2001, so dividing 1E4000 by the factor
    // overflows.
    const ErrorCase cases[] = {
        // The prompt left in the size list.
        {&kBrass, 0, "Выбор", "1", "'Выбор' is not a valid floating point value."},
        {&kBrass, 1, "Выбор", "1", "'Выбор' is not a valid floating point value."},
        {&kConstantan, 0, "Ваш выбор", "1", "'Ваш выбор' is not a valid floating point value."},
        {&kAlloy, 1, "Выбор", "1", "'Выбор' is not a valid floating point value."},
        {&kBrass, 0, "", "1", "'' is not a valid floating point value."},
        {&kConstantan, 0, "1.5", "1", "'1.5' is not a valid floating point value."},
        // Both bad: the size is read first in mode 0, the quantity in mode 1.
        {&kBrass, 0, "abc", "xyz", "'abc' is not a valid floating point value."},
        {&kBrass, 1, "abc", "xyz", "'xyz' is not a valid floating point value."},
        {&kConstantan, 0, "abc", "xyz", "'abc' is not a valid floating point value."},
        {&kConstantan, 1, "abc", "xyz", "'xyz' is not a valid floating point value."},
        {&kAlloy, 0, "abc", "", "'abc' is not a valid floating point value."},
        {&kAlloy, 1, "abc", "", "'' is not a valid floating point value."},
        // A zero diameter in mode 1.
        {&kBrass, 1, "0", "1", "Floating point division by zero."},
        {&kBrass, 1, "0", "0", "Invalid floating point operation."},
        {&kConstantan, 1, "0,0", "1", "Floating point division by zero."},
        {&kAlloy, 1, "-0", "0", "Invalid floating point operation."},
        // Beyond the extended range, in the factor (read before a bad quantity) or the product.
        {&kBrass, 0, "1E3000", "xyz", "Floating point overflow."},
        {&kConstantan, 0, "1E2000", "1E1000", "Floating point overflow."},
        {&kAlloy, 1, "1E-1000", "1E4000", "Floating point overflow."},
        // A size so small that its square is lost: a division by zero, not an overflow.
        {&kAlloy, 1, "1E-3000", "1", "Floating point division by zero."},
    };
    for (const ErrorCase& e : cases) {
        SCOPED_TRACE(std::string(e.page->page) + " mode " + std::to_string(e.mode) + " '" + e.size + "' '" +
                     e.quantity + "'");
        const FormulaControls& c = e.page->controls;
        PageDriver p(form.get(), e.page->page);
        p.mode(c.mode, e.mode);
        // The result is filled with "kept" first, and an error must leave it unchanged.
        p.type(c.result, QStringLiteral("kept"));
        // A grade is picked so that the page computes at all. With none picked the press would do
        // nothing, as NoGradeSelectedComputesNothing shows.
        if (c.grades)
            p.pick(c.grades, 0);
        p.type(c.list, u8(e.size));
        p.type(c.quantity, u8(e.quantity));
        const int before = boxes.count();
        p.press(c.calculate);
        ASSERT_EQ(boxes.count(), before + 1);
        EXPECT_EQ(boxes.lastText(), u8(e.message));
        // Every case here opens an error box, whereas the table-page sweep allows only warnings.
        EXPECT_EQ(boxes.boxes.back().icon, BoxIcon::Error);
        EXPECT_EQ(p.text(c.result), QStringLiteral("kept"));
    }
}

TEST_F(WirePages, AfterAnErrorThePageStillComputes)
{
    SeparatorScope comma(u',');
    PageDriver p(form.get(), kBrass.page);
    // The grade is picked, but the size list still shows its prompt, so the press raises one
    // error.
    p.pick("ComboBox54", 0);
    p.press("Button80");
    ASSERT_EQ(boxes.count(), 1);
    // Grade index -1 leaves the grade picked above in force. The page then computes 6,6725, just
    // as it would with no earlier error.
    runFormulaCases(p, kBrass.controls, {{0, -1, "1,00", "1", "6,6725"}});
}

// ------------------------------------------------------------------ clear, mode, status

// A clear returns a grade list to its prompt; a page whose clear leaves the grade list alone
// keeps the grade picked.
void expectGradeAfterClear(const PageDriver& p, const WirePage& w, int picked)
{
    const char* grades = w.controls.grades;
    // Pages without a grade list have nothing to check.
    if (!grades)
        return;
    // A grade prompt marks a page whose clear returns the list to that prompt. On other pages the
    // pick made before the clear stands.
    if (w.gradePrompt) {
        EXPECT_EQ(p.text(grades), u8(w.gradePrompt));
        EXPECT_EQ(p.selected(grades), -1);
    } else {
        EXPECT_EQ(p.selected(grades), picked);
    }
}

TEST_F(WirePages, ClearRestoresPromptsAndKeepsMode)
{
    SeparatorScope comma(u',');
    for (const WirePage* w : kAllPages) {
        const FormulaControls& c = w->controls;
        for (int mode : {0, 1}) {
            SCOPED_TRACE(std::string(w->page) + " mode " + std::to_string(mode));
            // Each mode starts on a freshly shown page, which is given a grade, a size and a
            // quantity of 5, then computed and cleared.
            PageDriver p(form.get(), w->page);
            p.mode(c.mode, mode);
            if (c.grades)
                p.pick(c.grades, 1);
            p.pick(c.list, 2);
            p.type(c.quantity, QStringLiteral("5"));
            p.press(c.calculate);
            ASSERT_FALSE(p.text(c.result).isEmpty());
            // The grade items are kept to show that a clear neither refills nor empties the grade
            // list.
            const QStringList grades = c.grades ? p.items(c.grades) : QStringList();
            p.press(w->clear);
            expectGradeAfterClear(p, *w, 1);
            if (c.grades)
                EXPECT_EQ(p.items(c.grades), grades);
            if (c.area)
                EXPECT_EQ(p.text(c.area), QString());
            EXPECT_EQ(p.text(c.list), u8(w->sizePrompt));
            EXPECT_EQ(p.selected(c.list), -1);
            EXPECT_EQ(p.text(c.quantity), QStringLiteral("1"));
            EXPECT_EQ(p.text(c.result), QString());
            // The clear keeps the chosen mode, and the captions still match it.
            EXPECT_EQ(checkedRadioItem(p.page(), c.mode), mode);
            expectCaptions(p, w->captionLabels, mode == 0 ? kLengthCaptions : kMassCaptions);
        }
    }
}

TEST_F(WirePages, ModeSwitchWritesCaptionsThenClears)
{
    SeparatorScope comma(u',');
    for (const WirePage* w : kAllPages) {
        SCOPED_TRACE(w->page);
        const FormulaControls& c = w->controls;
        PageDriver p(form.get(), w->page);
        // A fresh page starts in mode 0 with the length captions.
        expectCaptions(p, w->captionLabels, kLengthCaptions);
        // Switching to mode 1 and then back to 0 covers both directions. Before each switch the
        // page is given a result, so the clear that the switch performs can be seen.
        for (int mode : {1, 0}) {
            if (c.grades)
                p.pick(c.grades, 0);
            p.pick(c.list, 1);
            p.type(c.quantity, QStringLiteral("3"));
            p.press(c.calculate);
            ASSERT_FALSE(p.text(c.result).isEmpty());
            p.mode(c.mode, mode);
            expectCaptions(p, w->captionLabels, mode == 0 ? kLengthCaptions : kMassCaptions);
            // A switch returns a prompted grade list to its prompt, as a clear does; the
            // thermo-electrode page keeps index 0.
            expectGradeAfterClear(p, *w, 0);
            if (c.area)
                EXPECT_EQ(p.text(c.area), QString());
            EXPECT_EQ(p.text(c.list), u8(w->sizePrompt));
            EXPECT_EQ(p.text(c.quantity), QStringLiteral("1"));
            EXPECT_EQ(p.text(c.result), QString());
        }
    }
}

TEST_F(WirePages, StatusTextOnMouseMove)
{
    for (const WirePage* w : kAllPages) {
        if (w == &kThermo)
            continue;  // its text ends with the grade's
        PageDriver p(form.get(), w->page);
        p.moveMouseOverPage();
        EXPECT_EQ(p.status(), u8(w->status)) << w->page;
        // Neither the grade nor the mode changes it.
        if (w->controls.grades)
            p.pick(w->controls.grades, 1);
        p.mode(w->controls.mode, 1);
        p.moveMouseOverPage();
        EXPECT_EQ(p.status(), u8(w->status)) << w->page;
    }
}

}  // namespace
