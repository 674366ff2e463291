// The channel pages (hot-rolled with sloped or parallel flanges, automotive, wagon-building),
// the reinforcing bar page and the steel ball page, end to end through real input.

#include <gtest/gtest.h>

#include "PageTestSupport.h"
#include "TestSupport.h"
#include "shell/TyzMainFrm.h"

using namespace testing_support;

namespace {

class ChannelRebarBallPages : public PageTest {};

// ------------------------------------------------------------------ the pages' roles

// The roles, the captions by mode, and what the clear writes into the list.
struct ChannelPage : PageRoleNames {
    // Indexed by mode: entry 0 holds mode 0's captions and entry 1 holds mode 1's. Each entry
    // gives four texts in the same order as captionLabels: input caption, input unit, result
    // caption, result unit.
    std::array<std::array<const char*, 4>, 2> captions;  // by mode
    // Text the clear and a mode switch write into the size list. The steel ball page writes a
    // different text from the other five. ClearResetsListQuantityAndResultOnly depends on that
    // difference to tell whether the placeholder stays selected.
    const char* clearedListText;
};

// Mode 0 enters a length in metres and shows a mass in kilograms. kMass is the same four texts
// with the two pairs swapped, for mode 1.
constexpr std::array<const char*, 4> kLength = {"Длина:", "метры", "Масса:", "килограммы"};
constexpr std::array<const char*, 4> kMass = {"Масса:", "килограммы", "Длина:", "метры"};

// Role names follow PageRoleNames' order: page, status text, mode group, size list, an unused null
// role, quantity edit, result edit, calculate button, clear button, caption labels. They must
// agree with the names in the layout tests below.
const ChannelPage kSloped = {
    {"abcPage13", "Текущий расчет: Швеллер с уклоном внутренних граней полок",
     "RadioGroup14", "ComboBox14", nullptr, "Edit25", "Edit26", "Button27", "Button28",
     {"Label68", "Label69", "Label70", "Label71"}},
    {kLength, kMass},
    "Не выбрано"};
const ChannelPage kParallel = {
    {"abcPage15", "Текущий расчет: Швеллер с паралельными гранями полок",
     "RadioGroup15", "ComboBox15", nullptr, "Edit27", "Edit28", "Button29", "Button30",
     {"Label73", "Label74", "Label75", "Label76"}},
    {kLength, kMass},
    "Не выбрано"};
const ChannelPage kAutomotive = {
    {"abcPage16", "Текущий расчет: Швеллер специальные для автомобилестроения",
     "RadioGroup16", "ComboBox16", nullptr, "Edit29", "Edit30", "Button31", "Button32",
     {"Label78", "Label79", "Label80", "Label81"}},
    {kLength, kMass},
    "Не выбрано"};
const ChannelPage kWagon = {
    {"abcPage17", "Текущий расчет: Швеллер специальные для вогоностроения",
     "RadioGroup17", "ComboBox17", nullptr, "Edit31", "Edit32", "Button33", "Button34",
     {"Label83", "Label84", "Label85", "Label86"}},
    {kLength, kMass},
    "Не выбрано"};
// The rebar page numbers its caption labels out of order. Label55 and Label56 sit beside the
// input, and Label53 and Label54 sit inside the result group, as RebarLayout shows.
const ChannelPage kRebar = {
    {"abcPage11", "Текущий расчет: Арматура",
     "RadioGroup11", "ComboBox11", nullptr, "Edit20", "Edit19", "Button21", "Button22",
     {"Label55", "Label56", "Label53", "Label54"}},
    {kLength, kMass},
    "Не выбрано"};
// The ball page counts pieces instead of metres, so its captions differ from kLength and kMass.
const ChannelPage kBall = {
    {"abcPage6", "Текущий расчет: Шары",
     "RadioGroup7", "ComboBox6", nullptr, "Edit11", "Edit12", "Button12", "Button13",
     {"Label28", "Label29", "Label30", "Label31"}},
    {{{"Количество:", "шт.", "Масса:", "килограммы"}, {"Масса:", "килограммы", "Количество:", "шт."}}},
    "Нет выбора"};

// The order matters. EachPageKeepsItsOwnFields compares entry 0 (sloped) with entry 1 (parallel).
// It also skips entry 0 afterwards because that is the page it switches.
const ChannelPage* const kAllPages[] = {&kSloped, &kParallel, &kAutomotive, &kWagon, &kRebar, &kBall};

// ------------------------------------------------------------------ layout

struct ChannelLayout {
    const char* page;
    // Indexed by the rows of the expectLayout table in ChannelLayouts. n[6], the result group, is
    // the parent of n[7] to n[9].
    std::array<const char*, 12> names;  // mode, size caption, list, input caption, input, input unit,
                                        // group, result caption, result, result unit, calculate, clear
    int itemCount;
    // Spot checks of list positions only. Position 0 is the placeholder on every page listed.
    std::vector<std::pair<int, const char*>> someItems;  // position, text
};

// The four channel pages share geometry, captions and initial texts. Only the control names, the
// item count and the items differ.
TEST_F(ChannelRebarBallPages, ChannelLayouts)
{
    const ChannelLayout pages[] = {
        {"abcPage13",
         {"RadioGroup14", "Label67", "ComboBox14", "Label68", "Edit25", "Label69", "GroupBox13", "Label70", "Edit26",
          "Label71", "Button27", "Button28"},
         23, {{0, "Не выбрано"}, {1, "5"}, {2, "6,5"}, {7, "14а"}, {17, "24а"}, {22, "40"}}},
        {"abcPage15",
         {"RadioGroup15", "Label72", "ComboBox15", "Label73", "Edit27", "Label74", "GroupBox14", "Label75", "Edit28",
          "Label76", "Button29", "Button30"},
         23, {{0, "Не выбрано"}, {1, "5П"}, {2, "6,5П"}, {7, "14аП"}, {17, "24аП"}, {22, "40П"}}},
        {"abcPage16",
         {"RadioGroup16", "Label77", "ComboBox16", "Label78", "Edit29", "Label79", "GroupBox15", "Label80", "Edit30",
          "Label81", "Button31", "Button32"},
         5, {{0, "Не выбрано"}, {1, "18С"}, {2, "18Са"}, {3, "20С"}, {4, "30С"}}},
        {"abcPage17",
         {"RadioGroup17", "Label82", "ComboBox17", "Label83", "Edit31", "Label84", "GroupBox16", "Label85", "Edit32",
          "Label86", "Button33", "Button34"},
         11, {{0, "Не выбрано"}, {1, "8В"}, {5, "20В-1"}, {7, "26В"}, {10, "30В-2"}}},
    };
    for (const ChannelLayout& layout : pages) {
        SCOPED_TRACE(layout.page);
        // A new driver is made for each page. The form and its state stay the same across the
        // loop.
        PageDriver p(form.get(), layout.page);
        const auto& n = layout.names;
        // The last field of each row is the parent group's name, or null for a control placed
        // directly on the page. The small coordinates of the three parented rows are inside
        // GroupBox-relative space.
        expectLayout(p.page(), {
            {n[0], "QGroupBox", 16, 16, 321, "Расчитать", nullptr},
            {n[1], "QLabel", 24, 128, -1, "Номер швеллера:", nullptr},
            {n[2], "QComboBox", 16, 152, 113, "Не выбрано", nullptr},
            {n[3], "QLabel", 192, 128, -1, "Длина:", nullptr},
            {n[4], "QLineEdit", 184, 152, 57, "1", nullptr},
            {n[5], "QLabel", 248, 160, -1, "метры", nullptr},
            {n[6], "QGroupBox", 16, 200, 321, "Итоги расчета:", nullptr},
            {n[7], "QLabel", 24, 32, -1, "Масса:", n[6]},
            {n[8], "QLineEdit", 24, 56, 121, "", n[6]},
            {n[9], "QLabel", 160, 64, -1, "килограммы", n[6]},
            {n[10], "QPushButton", 152, 328, 75, "&Расчет", nullptr},
            {n[11], "QPushButton", 248, 328, 75, "&Очистить", nullptr},
        });
        expectFreshRadioGroup(p.page(), n[0], {"Массу по длине", "Длину по массе"});
        // The combo box shows the placeholder text, yet nothing is selected at start.
        EXPECT_EQ(p.selected(n[2]), -1);
        const QStringList items = p.items(n[2]);
        // ASSERT, not EXPECT, so the index lookups below never run on a shorter list.
        ASSERT_EQ(items.size(), layout.itemCount);
        for (const auto& [index, text] : layout.someItems)
            EXPECT_EQ(items[index], u8(text)) << index;
        // tabOrder reports the order in which it reaches the given controls. Equality means the
        // page visits them in this sequence.
        EXPECT_EQ(tabOrder(p.page(), {n[0], n[2], n[4], n[8], n[10], n[11]}),
                  QStringList({n[0], n[2], n[4], n[8], n[10], n[11]}));
    }
}

// Same roles as the channel pages, but the list sits further right and is wider, and the captions
// differ.
TEST_F(ChannelRebarBallPages, RebarLayout)
{
    PageDriver p(form.get(), "abcPage11");
    expectLayout(p.page(), {
        {"RadioGroup11", "QGroupBox", 16, 16, 321, "Расчитать", nullptr},
        {"Label52", "QLabel", 16, 128, -1, "Номинальный диаметр в мм.:", nullptr},
        {"ComboBox11", "QComboBox", 24, 152, 121, "Не выбрано", nullptr},
        {"Label55", "QLabel", 192, 128, -1, "Длина:", nullptr},
        {"Edit20", "QLineEdit", 184, 152, 57, "1", nullptr},
        {"Label56", "QLabel", 248, 160, -1, "метры", nullptr},
        {"GroupBox10", "QGroupBox", 16, 200, 321, "Итоги расчета:", nullptr},
        {"Label53", "QLabel", 24, 32, -1, "Масса:", "GroupBox10"},
        {"Edit19", "QLineEdit", 24, 56, 121, "", "GroupBox10"},
        {"Label54", "QLabel", 160, 64, -1, "килограммы", "GroupBox10"},
        {"Button21", "QPushButton", 152, 328, 75, "&Расчет", nullptr},
        {"Button22", "QPushButton", 248, 328, 75, "&Очистить", nullptr},
    });
    expectFreshRadioGroup(p.page(), "RadioGroup11", {"Массу по длине", "Длину по массе"});
    EXPECT_EQ(p.selected("ComboBox11"), -1);
    const QStringList items = p.items("ComboBox11");
    // The placeholder plus 20 diameters, with "25" at position 10.
    ASSERT_EQ(items.size(), 21);
    EXPECT_EQ(items[0], QStringLiteral("Не выбрано"));
    EXPECT_EQ(items[1], QStringLiteral("6"));
    EXPECT_EQ(items[10], QStringLiteral("25"));
    EXPECT_EQ(items[19], QStringLiteral("70"));
    EXPECT_EQ(items[20], QStringLiteral("80"));
    // The quantity field comes after the buttons.
    const QStringList order = {"RadioGroup11", "ComboBox11", "Edit19", "Button21", "Button22", "Edit20"};
    EXPECT_EQ(tabOrder(p.page(), order), order);
}

// This layout differs from the channel ones in the mode group's position and width, the quantity
// edit's width and the calculate button's x.
TEST_F(ChannelRebarBallPages, SteelBallLayout)
{
    PageDriver p(form.get(), "abcPage6");
    expectLayout(p.page(), {
        {"RadioGroup7", "QGroupBox", 24, 16, 305, "Рассчитать", nullptr},
        {"Label27", "QLabel", 32, 128, -1, "Номинальный диаметр, мм.:", nullptr},
        {"ComboBox6", "QComboBox", 40, 152, 121, "Не выбрано", nullptr},
        {"Label28", "QLabel", 192, 128, -1, "Количество:", nullptr},
        {"Edit11", "QLineEdit", 192, 152, 65, "1", nullptr},
        {"Label29", "QLabel", 264, 160, -1, "шт.", nullptr},
        {"GroupBox6", "QGroupBox", 16, 200, 321, "Итоги расчета:", nullptr},
        {"Label30", "QLabel", 24, 32, -1, "Масса:", "GroupBox6"},
        {"Edit12", "QLineEdit", 24, 56, 121, "", "GroupBox6"},
        {"Label31", "QLabel", 160, 64, -1, "килограммы", "GroupBox6"},
        {"Button12", "QPushButton", 160, 328, 75, "&Расчет", nullptr},
        {"Button13", "QPushButton", 248, 328, 75, "&Очистить", nullptr},
    });
    expectFreshRadioGroup(p.page(), "RadioGroup7", {"Массу по количеству", "Количество по массе"});
    EXPECT_EQ(p.selected("ComboBox6"), -1);
    // The full list of 13 diameters after the placeholder. Fractional diameters use a comma.
    EXPECT_EQ(p.items("ComboBox6"), QStringList({"Не выбрано", "15", "20", "25", "31,5", "41,5", "52", "62", "73", "83",
                                                 "94", "104", "114", "125"}));
    // Unlike the rebar page, the quantity edit follows the list directly.
    const QStringList order = {"RadioGroup7", "ComboBox6", "Edit11", "Edit12", "Button12", "Button13"};
    EXPECT_EQ(tabOrder(p.page(), order), order);
}

// ------------------------------------------------------------------ tables and examples

struct CalculationCase {
    const ChannelPage* page;
    // 0 computes mass from the quantity. 1 computes the quantity from a mass.
    int mode;
    // The size is picked by its text, not its index, so rows that sit out of size order in the
    // wagon list are still found.
    const char* size;  // item text to pick
    const char* quantity;
    // Compared as exact text. Results use a dot and drop trailing zeros ("21", "4.84"), while list
    // items use a comma.
    const char* result;
};

TEST_F(ChannelRebarBallPages, TablesAndExamples)
{
    // Mode 1 scales linearly with the mass entered. For sloped "40", 1 gives 0.0207 and 10 gives
    // 0.207. For parallel "5П", 1000 gives 206.61, a thousand times 0.20661. For the balls, 2 at
    // "25" gives 31.25 and 0.5 at "52" gives 0.86207.
    const CalculationCase cases[] = {
        // Sloped flanges: first, comma item, letter items, a whole number, last.
        {&kSloped, 0, "5", "1", "4.84"},        {&kSloped, 1, "5", "1", "0.20661"},
        {&kSloped, 0, "6,5", "1", "5.9"},       {&kSloped, 1, "6,5", "1", "0.16949"},
        {&kSloped, 0, "14", "1", "12.3"},       {&kSloped, 1, "14", "1", "0.0813"},
        {&kSloped, 0, "22", "1", "21"},         {&kSloped, 1, "22", "1", "0.04762"},
        {&kSloped, 0, "24а", "1", "25.8"},      {&kSloped, 1, "24а", "1", "0.03876"},
        {&kSloped, 0, "40", "1", "48.3"},       {&kSloped, 1, "40", "1", "0.0207"},
        {&kSloped, 0, "14а", "7", "93.1"},      {&kSloped, 1, "40", "10", "0.207"},
        // Parallel flanges: the same coefficients under the "П" texts.
        {&kParallel, 0, "5П", "1", "4.84"},     {&kParallel, 1, "5П", "1", "0.20661"},
        {&kParallel, 0, "16аП", "1", "15.3"},   {&kParallel, 1, "16аП", "1", "0.06536"},
        {&kParallel, 0, "27П", "1", "27.7"},    {&kParallel, 1, "27П", "1", "0.0361"},
        {&kParallel, 0, "40П", "1", "48.3"},    {&kParallel, 1, "40П", "1", "0.0207"},
        {&kParallel, 0, "6,5П", "12", "70.8"},  {&kParallel, 1, "5П", "1000", "206.61"},
        {&kParallel, 0, "14аП", "7", "93.1"},
        // Automotive: every row.
        {&kAutomotive, 0, "18С", "1", "20.2"},  {&kAutomotive, 1, "18С", "1", "0.0495"},
        {&kAutomotive, 0, "18Са", "1", "23"},   {&kAutomotive, 1, "18Са", "1", "0.04348"},
        {&kAutomotive, 0, "20С", "1", "28.8"},  {&kAutomotive, 1, "20С", "1", "0.03472"},
        {&kAutomotive, 0, "30С", "1", "39.1"},  {&kAutomotive, 1, "30С", "1", "0.02558"},
        {&kAutomotive, 0, "30С", "2", "78.2"},  {&kAutomotive, 1, "18С", "6", "0.297"},
        // Wagon building: first, the out-of-order rows, hyphenated items, last.
        {&kWagon, 0, "8В", "1", "9.26"},        {&kWagon, 1, "8В", "1", "0.10799"},
        {&kWagon, 0, "18В", "1", "34.04"},      {&kWagon, 1, "18В", "1", "0.02938"},
        {&kWagon, 0, "20В", "1", "22.63"},      {&kWagon, 1, "20В", "1", "0.04419"},
        {&kWagon, 0, "20В-2", "1", "36.58"},    {&kWagon, 1, "20В-2", "1", "0.02734"},
        {&kWagon, 0, "26В", "1", "50.6"},       {&kWagon, 1, "26В", "1", "0.01976"},
        {&kWagon, 0, "30В", "1", "43.88"},      {&kWagon, 1, "30В", "1", "0.02279"},
        {&kWagon, 0, "30В-2", "1", "55.88"},    {&kWagon, 1, "30В-2", "1", "0.0179"},
        {&kWagon, 0, "20В-1", "3", "98.49"},    {&kWagon, 1, "8В", "100", "10.799"},
        // Reinforcing bar: first, a whole number, the odd rows, last, and the examples.
        {&kRebar, 0, "6", "1", "0.222"},        {&kRebar, 1, "6", "1", "4.5045"},
        {&kRebar, 0, "18", "1", "2"},           {&kRebar, 1, "18", "1", "0.5"},
        {&kRebar, 0, "25", "1", "3.85"},        {&kRebar, 1, "25", "1", "0.25974"},
        {&kRebar, 0, "45", "1", "12.48"},       {&kRebar, 1, "45", "1", "0.08013"},
        {&kRebar, 0, "70", "1", "30.21"},       {&kRebar, 1, "70", "1", "0.0331"},
        {&kRebar, 0, "80", "1", "39.46"},       {&kRebar, 1, "80", "1", "0.02534"},
        {&kRebar, 1, "80", "1000", "25.34"},    {&kRebar, 0, "18", "3", "6"},
        {&kRebar, 0, "40", "12", "118.44"},
        // Steel balls: first, comma items, a whole reciprocal, last, and the examples.
        {&kBall, 0, "15", "1", "0.014"},        {&kBall, 1, "15", "1", "71.42857"},
        {&kBall, 0, "31,5", "1", "0.128"},      {&kBall, 1, "31,5", "1", "7.8125"},
        {&kBall, 0, "41,5", "1", "0.294"},      {&kBall, 1, "41,5", "1", "3.40136"},
        {&kBall, 0, "73", "1", "1.6"},          {&kBall, 1, "73", "1", "0.625"},
        {&kBall, 0, "114", "1", "6.09"},        {&kBall, 1, "114", "1", "0.1642"},
        {&kBall, 0, "125", "1", "8.03"},        {&kBall, 1, "125", "1", "0.12453"},
        {&kBall, 0, "31,5", "10", "1.28"},      {&kBall, 0, "15", "1000", "14"},
        {&kBall, 1, "25", "2", "31.25"},
        // A count is a real number both ways.
        {&kBall, 0, "20", "2.5", "0.0825"},     {&kBall, 1, "52", "0.5", "0.86207"},
    };
    // Each case sets the mode, size and quantity before calculating. What an earlier case left on
    // the same page therefore cannot affect the result.
    for (const CalculationCase& c : cases) {
        PageDriver p(form.get(), c.page->page);
        p.mode(c.page->mode, c.mode);
        p.pickText(c.page->list, c.size);
        p.type(c.page->quantity, u8(c.quantity));
        p.press(c.page->calculate);
        EXPECT_EQ(p.text(c.page->result), u8(c.result))
            << c.page->page << " mode " << c.mode << " " << c.size << " x " << c.quantity;
    }
    // No message box appeared during any of the valid calculations above.
    EXPECT_EQ(boxes.count(), 0);
}

// ------------------------------------------------------------------ states

// Shows a result for the first size so that a later change is visible.
void showFirstResult(PageDriver& p, const ChannelPage& r)
{
    // Index 1 is the first real size, just after the placeholder.
    p.pick(r.list, 1);
    p.type(r.quantity, QStringLiteral("5"));
    p.press(r.calculate);
    // These ASSERTs return only from this helper, not from the calling test. A failure still marks
    // the test failed, but the caller goes on.
    ASSERT_NE(p.text(r.result), QString());
    ASSERT_NE(p.text(r.result), QStringLiteral("Нет выбора"));
}

struct NoSizeWay {
    const char* name;
    // Puts the page into one particular no-size state after the quantity has been typed.
    void (*arrange)(PageDriver&, const ChannelPage&);
};

// Each way must end with calculate writing the no-selection text. Typing an item's exact text into
// the list does not select it, which is why "size typed" belongs here.
const NoSizeWay kNoSizeWays[] = {
    {"untouched list", [](PageDriver&, const ChannelPage&) {}},
    {"placeholder picked", [](PageDriver& p, const ChannelPage& r) { p.pick(r.list, 0); }},
    {"size typed", [](PageDriver& p, const ChannelPage& r) { p.type(r.list, p.items(r.list)[1]); }},
    {"placeholder typed", [](PageDriver& p, const ChannelPage& r) { p.type(r.list, QStringLiteral("Не выбрано")); }},
    {"cleared after a result",
     [](PageDriver& p, const ChannelPage& r) {
         showFirstResult(p, r);
         p.press(r.clear);
     }},
};

TEST_F(ChannelRebarBallPages, NoSizeChosenWritesNoSelection)
{
    for (const ChannelPage* r : kAllPages) {
        PageDriver p(form.get(), r->page);
        for (int mode : {0, 1}) {
            p.mode(r->mode, mode);
            for (const NoSizeWay& way : kNoSizeWays) {
                SCOPED_TRACE(std::string(r->page) + " mode " + std::to_string(mode) + ": " + way.name);
                // A valid quantity is typed first, so a missing size is the only thing that can
                // stop the calculation.
                p.type(r->quantity, QStringLiteral("2"));
                way.arrange(p, *r);
                p.press(r->calculate);
                // Expected on all six pages, including the ball page, whose clear writes this same
                // text into the list.
                EXPECT_EQ(p.text(r->result), QStringLiteral("Нет выбора"));
            }
        }
    }
    // The missing size is reported in the result field, never in a message box.
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ChannelRebarBallPages, ClearResetsListQuantityAndResultOnly)
{
    for (const ChannelPage* r : kAllPages) {
        PageDriver p(form.get(), r->page);
        for (int mode : {0, 1}) {
            SCOPED_TRACE(std::string(r->page) + " mode " + std::to_string(mode));
            p.mode(r->mode, mode);
            showFirstResult(p, *r);
            // Kept so the test can show that the clear leaves the list's items alone.
            const QStringList items = p.items(r->list);
            p.press(r->clear);
            EXPECT_EQ(p.items(r->list), items);
            EXPECT_EQ(p.text(r->list), u8(r->clearedListText));
            // The list shows the cleared text while no item is selected.
            EXPECT_EQ(p.selected(r->list), -1);
            EXPECT_EQ(p.text(r->quantity), QStringLiteral("1"));
            EXPECT_EQ(p.text(r->result), QString());
            // The clear keeps the captions of the current mode. Only a mode switch swaps them.
            expectCaptions(p, r->captionLabels, r->captions[mode]);

            // A chosen placeholder stays chosen when the clear writes its very text.
            p.pick(r->list, 0);
            p.press(r->clear);
            // Only pages whose cleared text equals the placeholder keep index 0 selected. The ball
            // page writes a different text, so its selection drops to -1.
            const bool sameText = QString::fromUtf8(r->clearedListText) == QStringLiteral("Не выбрано");
            EXPECT_EQ(p.selected(r->list), sameText ? 0 : -1);
            EXPECT_EQ(p.text(r->list), u8(r->clearedListText));
        }
    }
}

TEST_F(ChannelRebarBallPages, ModeSwitchClearsAndSwapsCaptions)
{
    for (const ChannelPage* r : kAllPages) {
        SCOPED_TRACE(r->page);
        PageDriver p(form.get(), r->page);
        expectCaptions(p, r->captionLabels, r->captions[0]);
        // Switches to mode 1 and then back to 0, so each click is a real change of mode.
        for (int mode : {1, 0}) {
            // A result is shown before each switch so that the switch's clearing can be seen.
            showFirstResult(p, *r);
            p.mode(r->mode, mode);
            expectCaptions(p, r->captionLabels, r->captions[mode]);
            EXPECT_EQ(p.text(r->list), u8(r->clearedListText));
            EXPECT_EQ(p.selected(r->list), -1);
            EXPECT_EQ(p.text(r->quantity), QStringLiteral("1"));
            EXPECT_EQ(p.text(r->result), QString());
        }
        // Clicking the mode already chosen changes nothing.
        showFirstResult(p, *r);
        const QString shown = p.text(r->result);
        // The mode is already 0 after the loop.
        p.mode(r->mode, 0);
        EXPECT_EQ(p.text(r->result), shown);
        // Index 1, set by showFirstResult, is still selected.
        EXPECT_EQ(p.selected(r->list), 1);
    }
}

struct BadQuantityCase {
    const ChannelPage* page;
    const char* quantity;
};

TEST_F(ChannelRebarBallPages, BadQuantityShowsErrorAndKeepsResult)
{
    // "abc" is tried on every page. The remaining cases cover an empty quantity, a comma decimal
    // (rejected even though list items use a comma), and numbers with a unit after them.
    const BadQuantityCase cases[] = {
        {&kSloped, "abc"}, {&kParallel, "abc"}, {&kAutomotive, "abc"}, {&kWagon, "abc"},
        {&kRebar, "abc"},  {&kBall, "abc"},     {&kSloped, ""},        {&kWagon, "1,5"},
        {&kRebar, "2 м"},  {&kBall, "3 шт."},
    };
    for (const BadQuantityCase& c : cases) {
        SCOPED_TRACE(std::string(c.page->page) + " '" + c.quantity + "'");
        PageDriver p(form.get(), c.page->page);
        // A result is shown first so that the test can check it survives the bad input.
        showFirstResult(p, *c.page);
        expectBadQuantitiesKeepTheResult(p, c.page->singleList(), {c.quantity});
    }
}

TEST_F(ChannelRebarBallPages, BlanksAroundQuantityAreAccepted)
{
    for (const ChannelPage* r : kAllPages) {
        SCOPED_TRACE(r->page);
        PageDriver p(form.get(), r->page);
        p.pick(r->list, 1);
        p.type(r->quantity, QStringLiteral("2"));
        p.press(r->calculate);
        const QString plain = p.text(r->result);
        // Cleared between the two runs, so the second result cannot be the first one left over.
        p.press(r->clear);
        p.pick(r->list, 1);
        p.type(r->quantity, QStringLiteral(" 2 "));
        p.press(r->calculate);
        // Spaces around the number give the same result as the plain "2".
        EXPECT_EQ(p.text(r->result), plain);
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ChannelRebarBallPages, StatusTextOnMouseMove)
{
    for (const ChannelPage* r : kAllPages)
        expectStatusOnMouseMove(form.get(), r->page, r->status);
}

TEST_F(ChannelRebarBallPages, EachPageKeepsItsOwnFields)
{
    // A result on each page in turn; every page still shows its own afterwards.
    QStringList results;
    // Each page ends with size index 1, quantity 5 and its own result shown.
    for (const ChannelPage* r : kAllPages) {
        PageDriver p(form.get(), r->page);
        showFirstResult(p, *r);
        results << p.text(r->result);
    }
    // Clearing and switching one page touches no other.
    {
        PageDriver p(form.get(), kSloped.page);
        // The mode switch clears the sloped page, as ModeSwitchClearsAndSwapsCaptions shows.
        p.mode(kSloped.mode, 1);
    }
    // Starts at 1 to skip the sloped page that was just switched.
    for (int i = 1; i < int(std::size(kAllPages)); ++i) {
        const ChannelPage* r = kAllPages[i];
        PageDriver p(form.get(), r->page);
        EXPECT_EQ(p.text(r->result), results[i]) << r->page;
        EXPECT_EQ(p.selected(r->list), 1) << r->page;
        EXPECT_EQ(p.text(r->quantity), QStringLiteral("5")) << r->page;
        // The other pages are still in mode 0.
        expectCaptions(p, r->captionLabels, r->captions[0]);
    }
    EXPECT_EQ(results[0], results[1]);  // same coefficients under the two hot-rolled lists
}

}  // namespace
