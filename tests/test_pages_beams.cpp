// The I-beam pages beside the hot-rolled model page, end to end through real input: parallel
// flange, additional series, special, and the five-series page with its series selector.

#include <gtest/gtest.h>

#include "PageTestSupport.h"
#include "TestSupport.h"
#include "platform/Controls.h"
#include "shell/TyzMainFrm.h"

using namespace testing_support;

namespace {

// An empty subclass of PageTest, so these tests run as their own suite on top of it.
class BeamPages : public PageTest {};

// The controls each page plays its roles with, and the text its list shows at start.
struct BeamPage : PageRoleNames {
    // The text the editable list shows on a fresh page. It differs by page: two pages start at
    // "Нет выбора" and two at "Не выбрано", while after a clear or a mode switch expectCleared
    // expects "Нет выбора" on every page.
    const char* startText;
};

// One entry per page, with roles in PageRoleNames order: page, status text, mode radio group, size
// list, a null slot, quantity edit, result edit, calculate button, clear button, then the four
// caption labels.
const BeamPage kPages[] = {
    {{"abcPage5", "Текущий расчет: Двутавры стальные горячекатанные с паралельными гранями полок", "RadioGroup6",
      "ComboBox5", nullptr, "Edit9", "Edit10", "Button10", "Button11", {"Label23", "Label24", "Label25", "Label26"}},
     "Нет выбора"},
    {{"abcPage1", "Текущий расчет: Двутавры дополнительной серии (Д)", "RadioGroup2", "ComboBox2", nullptr, "Edit3",
      "Edit4", "Button4", "Button3", {"Label8", "Label9", "Label10", "Label11"}},
     "Не выбрано"},
    {{"abcPage2", "Текущий расчет: Балки двутавровые стальные специальные", "RadioGroup1", "ComboBox1", nullptr,
      "Edit1", "Edit2", "Button2", "Button1", {"Label2", "Label3", "Label4", "Label5"}},
     "Не выбрано"},
    {{"abcPage3", "Текущий расчет: СТО АСЧМ 20-93 - нормальные", "RadioGroup4", "ComboBox3", nullptr, "Edit5", "Edit6",
      "Button7", "Button6", {"Label13", "Label14", "Label15", "Label16"}},
     "Нет выбора"},
};

// Finds a page's entry by name with a linear qstrcmp scan. A name outside kPages throws
// std::runtime_error carrying that name, so a mistyped page fails the test instead of yielding a
// bad reference.
const BeamPage& roles(const char* page)
{
    for (const BeamPage& r : kPages)
        if (qstrcmp(r.page, page) == 0)
            return r;
    throw std::runtime_error(page);
}

// ------------------------------------------------------------------ layout

const QStringList kLengthModes = {"Массу по длине", "Длину по массе"};

TEST_F(BeamPages, ParallelFlangeLayout)
{
    PageDriver p(form.get(), "abcPage5");
    // Each expected row gives a control's object name, its class, three geometry numbers and its
    // text. A seventh field names the group box when the control sits inside one.
    expectLayout(p.page(), {
        {"Label22", "QLabel", 16, 128, -1, "Номер балки:"},
        {"RadioGroup6", "QGroupBox", 24, 16, 305, "Рассчитать"},
        {"ComboBox5", "QComboBox", 16, 152, 113, "Нет выбора"},
        {"Label23", "QLabel", 160, 128, -1, "Длина:"},
        {"Edit9", "QLineEdit", 160, 152, 97, "1"},
        {"Label24", "QLabel", 264, 160, -1, "метры"},
        {"GroupBox5", "QGroupBox", 16, 200, 321, "Итоги расчета:"},
        {"Label25", "QLabel", 24, 32, -1, "Масса:", "GroupBox5"},
        {"Edit10", "QLineEdit", 24, 56, 121, "", "GroupBox5"},
        {"Label26", "QLabel", 160, 64, -1, "килограммы", "GroupBox5"},
        {"Button10", "QPushButton", 152, 328, 75, "&Расчет"},
        {"Button11", "QPushButton", 248, 328, 75, "&Очистить"},
    });
    EXPECT_EQ(radioItems(p.page(), "RadioGroup6"), kLengthModes);
    // tabOrder returns the named controls in the order keyboard focus reaches them, so comparing
    // against the same list asserts the page's focus chain; the other pages below expect reordered
    // lists.
    EXPECT_EQ(tabOrder(p.page(), {"RadioGroup6", "ComboBox5", "Edit9", "Edit10", "Button10", "Button11"}),
              QStringList({"RadioGroup6", "ComboBox5", "Edit9", "Edit10", "Button10", "Button11"}));
    // 36 items: the "Не выбрано" placeholder at 0 and 35 sizes from "10Б1" to "100Б41". The list's
    // shown "Нет выбора" is not one of them, and the final check confirms nothing is selected.
    const QStringList items = p.items("ComboBox5");
    ASSERT_EQ(items.size(), 36);
    EXPECT_EQ(items[0], u8("Не выбрано"));
    EXPECT_EQ(items[1], u8("10Б1"));
    EXPECT_EQ(items[9], u8("18Б2"));
    EXPECT_EQ(items[34], u8("100Б3"));
    EXPECT_EQ(items[35], u8("100Б41"));
    EXPECT_EQ(p.selected("ComboBox5"), -1);
}

TEST_F(BeamPages, AdditionalSeriesLayout)
{
    PageDriver p(form.get(), "abcPage1");
    expectLayout(p.page(), {
        {"RadioGroup2", "QGroupBox", 16, 16, 321, "Расчитать"},
        {"Label6", "QLabel", 32, 136, -1, "Толщина листа:"},
        {"ComboBox2", "QComboBox", 24, 160, 105, "Не выбрано"},
        {"Label7", "QLabel", 136, 168, -1, "мм."},
        {"Label8", "QLabel", 160, 136, -1, "Длина:"},
        {"Edit3", "QLineEdit", 160, 160, 65, "1"},
        {"Label9", "QLabel", 240, 168, -1, "метры"},
        {"GroupBox2", "QGroupBox", 16, 208, 321, "Итоги расчета:"},
        {"Label10", "QLabel", 16, 32, -1, "Масса:", "GroupBox2"},
        {"Edit4", "QLineEdit", 16, 64, 121, "", "GroupBox2"},
        {"Label11", "QLabel", 152, 72, -1, "килограммы", "GroupBox2"},
        {"Button4", "QPushButton", 160, 336, 75, "&Расчитать"},
        {"Button3", "QPushButton", 248, 336, 75, "&Очистить"},
    });
    EXPECT_EQ(radioItems(p.page(), "RadioGroup2"), kLengthModes);
    // On this page focus reaches the size list before the mode group, and the clear button Button3
    // before calculate Button4.
    EXPECT_EQ(tabOrder(p.page(), {"RadioGroup2", "ComboBox2", "Edit3", "Edit4", "Button3", "Button4"}),
              QStringList({"ComboBox2", "RadioGroup2", "Edit3", "Edit4", "Button3", "Button4"}));
    // Eleven items: the placeholder, then ten sizes, with the ДБ sizes before the ДШ sizes.
    EXPECT_EQ(p.items("ComboBox2"), QStringList({"Не выбрано", "24ДБ1", "27ДБ1", "35ДБ1", "36ДБ1", "40ДБ1", "45ДБ1",
                                                 "45ДБ2", "30ДШ1", "40ДШ1", "50ДШ1"}));
    EXPECT_EQ(p.selected("ComboBox2"), -1);
}

TEST_F(BeamPages, SpecialLayout)
{
    PageDriver p(form.get(), "abcPage2");
    expectLayout(p.page(), {
        {"RadioGroup1", "QGroupBox", 24, 16, 305, "Рассчитать"},
        {"Label1", "QLabel", 24, 144, -1, "Номер балки:"},
        {"ComboBox1", "QComboBox", 24, 168, 97, "Не выбрано"},
        {"Label2", "QLabel", 152, 144, -1, "Длина:"},
        {"Edit1", "QLineEdit", 152, 168, 65, "1"},
        {"Label3", "QLabel", 224, 176, -1, "метры"},
        {"GroupBox1", "QGroupBox", 24, 208, 313, "Итоги расчета:"},
        {"Label4", "QLabel", 16, 32, -1, "Масса:", "GroupBox1"},
        {"Edit2", "QLineEdit", 16, 56, 121, "", "GroupBox1"},
        {"Label5", "QLabel", 152, 64, -1, "килограммы", "GroupBox1"},
        {"Button2", "QPushButton", 152, 336, 75, "&Расчет"},
        {"Button1", "QPushButton", 240, 336, 75, "&Очистить"},
    });
    EXPECT_EQ(radioItems(p.page(), "RadioGroup1"), kLengthModes);
    // On the special page the mode group comes last in the focus chain, after both buttons.
    EXPECT_EQ(tabOrder(p.page(), {"RadioGroup1", "ComboBox1", "Edit1", "Edit2", "Button1", "Button2"}),
              QStringList({"ComboBox1", "Edit1", "Edit2", "Button1", "Button2", "RadioGroup1"}));
    EXPECT_EQ(p.items("ComboBox1"), QStringList({"Не выбрано", "14С", "20С", "20Са", "22С", "27С", "27Са", "36С",
                                                 "18М", "24М", "30М", "36М", "45М"}));
    EXPECT_EQ(p.selected("ComboBox1"), -1);
}

TEST_F(BeamPages, SeriesLayout)
{
    PageDriver p(form.get(), "abcPage3");
    expectLayout(p.page(), {
        {"RadioGroup3", "QGroupBox", 8, 8, 129, "СТО АСЧМ 20-93"},
        {"RadioGroup4", "QGroupBox", 152, 8, 185, "Рассчитать"},
        {"Label12", "QLabel", 16, 128, -1, "Номер балки:"},
        {"ComboBox3", "QComboBox", 16, 152, 113, "Нет выбора"},
        {"Label13", "QLabel", 160, 128, -1, "Длина:"},
        {"Edit5", "QLineEdit", 160, 152, 97, "1"},
        {"Label14", "QLabel", 264, 160, -1, "метры"},
        {"GroupBox3", "QGroupBox", 16, 200, 321, "Итоги расчета:"},
        {"Label15", "QLabel", 24, 32, -1, "Масса:", "GroupBox3"},
        {"Edit6", "QLineEdit", 24, 56, 121, "", "GroupBox3"},
        {"Label16", "QLabel", 160, 64, -1, "килограммы", "GroupBox3"},
        {"Button6", "QPushButton", 248, 328, 75, "&Очистить"},
        {"Button7", "QPushButton", 160, 328, 75, "&Расчет"},
    });
    // This page has a second radio group, RadioGroup3, which chooses the series; RadioGroup4 is
    // the mode group named in kPages.
    EXPECT_EQ(radioItems(p.page(), "RadioGroup3"),
              QStringList({"Нормальные", "Широкополочные", "Среднеполочные", "Узкополочные", "Колонные"}));
    EXPECT_EQ(radioItems(p.page(), "RadioGroup4"), kLengthModes);
    // Both groups start on their first item, so a fresh page is in the normal series and in
    // mass-by-length mode.
    EXPECT_EQ(qobject_cast<tyz::RadioGroup*>(p.control("RadioGroup3"))->itemIndex(), 0);
    EXPECT_EQ(qobject_cast<tyz::RadioGroup*>(p.control("RadioGroup4"))->itemIndex(), 0);
    const QStringList order = {"RadioGroup3", "RadioGroup4", "ComboBox3", "Edit5", "Edit6", "Button6", "Button7"};
    EXPECT_EQ(tabOrder(p.page(), order), order);
    const QStringList items = p.items("ComboBox3");
    // 30 items: the placeholder plus the normal series' 29 sizes, the same count kSeriesCases
    // gives. Index 17, "60Б2", ends the plain sizes and index 18 starts the "А" ones.
    ASSERT_EQ(items.size(), 30);
    EXPECT_EQ(items[0], u8("Не выбрано"));
    EXPECT_EQ(items[1], u8("20Б1"));
    EXPECT_EQ(items[17], u8("60Б2"));
    EXPECT_EQ(items[18], u8("31Б1А"));
    EXPECT_EQ(items[29], u8("61Б2А"));
    EXPECT_EQ(p.selected("ComboBox3"), -1);
}

// ------------------------------------------------------------------ tables

struct TableCase {
    const char* page;
    int series;  // the five-series page's series; -1 elsewhere
    // 0 picks the first item of the mode group (mass from length) and 1 the second (length from
    // mass), in the order kLengthModes lists them.
    int mode;
    const char* size;  // picked by its item text
    // quantity is typed into the quantity edit; result is the exact text expected in the result
    // edit after calculate.
    const char* quantity;
    const char* result;
};

// A quantity scales the one-unit result in both modes. For 10Б1, 1 m is 8.1 kg, so 2 m gives 16.2.
// One kilogram gives 0.12346, so 100 kg gives 12.346, a hundredfold of that rather than 100/8.1 =
// 12.34568. Duplicated rows share values: 31У4А and 36У1А both give 7 × 32.9 = 230.3, and 30К3 and
// 30К4 both give 3 × 105.8 = 317.4.
TEST_F(BeamPages, TablesInBothModes)
{
    const TableCase cases[] = {
        // Parallel flange: first, the odd "18Б2", a whole value, the last, and the examples.
        {"abcPage5", -1, 0, "10Б1", "1", "8.1"},         {"abcPage5", -1, 1, "10Б1", "1", "0.12346"},
        {"abcPage5", -1, 0, "18Б2", "1", "23.95"},       {"abcPage5", -1, 1, "18Б2", "1", "0.04175"},
        {"abcPage5", -1, 0, "20Б1", "1", "22.4"},        {"abcPage5", -1, 1, "20Б1", "1", "0.04464"},
        {"abcPage5", -1, 0, "50Б1", "1", "73"},          {"abcPage5", -1, 1, "50Б1", "1", "0.0137"},
        {"abcPage5", -1, 0, "100Б3", "1", "285.7"},      {"abcPage5", -1, 1, "100Б3", "1", "0.0035"},
        {"abcPage5", -1, 0, "100Б41", "1", "314.5"},     {"abcPage5", -1, 1, "100Б41", "1", "0.00318"},
        {"abcPage5", -1, 0, "10Б1", "2", "16.2"},        {"abcPage5", -1, 0, "45Б2", "2", "135"},
        {"abcPage5", -1, 1, "10Б1", "100", "12.346"},    {"abcPage5", -1, 1, "12Б1", "1", "0.11494"},
        {"abcPage5", -1, 1, "14Б2", "1", "0.07752"},     {"abcPage5", -1, 1, "Не выбрано", "1", "Нет выбора"},
        // Additional series: first, the odd "35ДБ1" before the lighter "36ДБ1", the last.
        {"abcPage1", -1, 0, "24ДБ1", "1", "27.8"},       {"abcPage1", -1, 1, "24ДБ1", "1", "0.03597"},
        {"abcPage1", -1, 0, "35ДБ1", "1", "49.1"},       {"abcPage1", -1, 1, "35ДБ1", "1", "0.02037"},
        {"abcPage1", -1, 0, "36ДБ1", "1", "33.6"},       {"abcPage1", -1, 1, "36ДБ1", "1", "0.02976"},
        {"abcPage1", -1, 0, "30ДШ1", "1", "72.7"},       {"abcPage1", -1, 1, "30ДШ1", "1", "0.01376"},
        {"abcPage1", -1, 0, "50ДШ1", "1", "155"},        {"abcPage1", -1, 1, "50ДШ1", "1", "0.00645"},
        {"abcPage1", -1, 0, "50ДШ1", "2", "310"},        {"abcPage1", -1, 1, "50ДШ1", "1000", "6.45"},
        // Special: first, the last С, the first М, the last.
        {"abcPage2", -1, 0, "14С", "1", "16.9"},         {"abcPage2", -1, 1, "14С", "1", "0.05917"},
        {"abcPage2", -1, 0, "27Са", "1", "47"},          {"abcPage2", -1, 1, "27Са", "1", "0.02128"},
        {"abcPage2", -1, 0, "36С", "1", "71.3"},         {"abcPage2", -1, 1, "36С", "1", "0.01403"},
        {"abcPage2", -1, 0, "18М", "1", "25.8"},         {"abcPage2", -1, 1, "18М", "1", "0.03876"},
        {"abcPage2", -1, 0, "45М", "1", "77.6"},         {"abcPage2", -1, 1, "45М", "1", "0.01289"},
        {"abcPage2", -1, 0, "14С", "3", "50.7"},         {"abcPage2", -1, 1, "14С", "10", "0.5917"},
        // Five series: each series' first and last, the odd values, the duplicated rows.
        {"abcPage3", 0, 0, "20Б1", "1", "21.3"},         {"abcPage3", 0, 1, "20Б1", "1", "0.04695"},
        {"abcPage3", 0, 0, "30Б2", "1", "46.78"},        {"abcPage3", 0, 1, "30Б2", "1", "0.02138"},
        {"abcPage3", 0, 0, "60Б2", "1", "105.531"},      {"abcPage3", 0, 1, "60Б2", "1", "0.00948"},
        {"abcPage3", 0, 0, "61Б2А", "1", "114.3"},       {"abcPage3", 0, 1, "61Б2А", "1", "0.00875"},
        {"abcPage3", 1, 0, "20Ш1", "1", "30.6"},         {"abcPage3", 1, 1, "20Ш1", "1", "0.03268"},
        {"abcPage3", 1, 0, "50Ш4", "1", "173.38"},       {"abcPage3", 1, 1, "50Ш4", "1", "0.00577"},
        {"abcPage3", 1, 0, "50Ш2С", "1", "128"},         {"abcPage3", 1, 1, "50Ш2С", "1", "0.00781"},
        {"abcPage3", 2, 0, "20Д1А", "1", "26.7"},        {"abcPage3", 2, 1, "20Д1А", "1", "0.03745"},
        {"abcPage3", 2, 0, "25Д3А", "1", "38.8"},        {"abcPage3", 2, 1, "25Д3А", "1", "0.02577"},
        {"abcPage3", 3, 0, "31У3А", "1", "28.5"},        {"abcPage3", 3, 1, "31У3А", "1", "0.03509"},
        {"abcPage3", 3, 0, "31У4А", "7", "230.3"},       {"abcPage3", 3, 0, "36У1А", "7", "230.3"},
        {"abcPage3", 3, 1, "31У4А", "1", "0.0304"},      {"abcPage3", 3, 1, "36У1А", "1", "0.0304"},
        {"abcPage3", 3, 0, "41У1А", "1", "50.29"},       {"abcPage3", 3, 1, "41У1А", "1", "0.01988"},
        {"abcPage3", 3, 0, "61У2А", "1", "93.1"},        {"abcPage3", 3, 1, "61У2А", "1", "0.01074"},
        {"abcPage3", 4, 0, "20К1", "1", "41.4"},         {"abcPage3", 4, 1, "20К1", "1", "0.02415"},
        {"abcPage3", 4, 0, "30К3", "3", "317.4"},        {"abcPage3", 4, 0, "30К4", "3", "317.4"},
        {"abcPage3", 4, 1, "30К3", "1", "0.00945"},      {"abcPage3", 4, 1, "30К4", "1", "0.00945"},
        {"abcPage3", 4, 0, "40К3", "1", "200.1"},        {"abcPage3", 4, 1, "40К3", "1", "0.005"},
        {"abcPage3", 4, 0, "42КС", "1", "23.8"},         {"abcPage3", 4, 1, "42КС", "1", "0.04202"},
        {"abcPage3", 4, 0, "40К9С", "1", "168"},         {"abcPage3", 4, 1, "40К9С", "1", "0.00595"},
        // The examples of the five-series page.
        {"abcPage3", 0, 0, "20Б1", "2", "42.6"},         {"abcPage3", 4, 1, "40К5", "1000", "3.44"},
        {"abcPage3", 4, 1, "Не выбрано", "1", "Нет выбора"},
    };
    // Each case opens its page afresh through a new driver on the shared form. Order matters: a
    // series switch refills and clears the list and a mode switch clears it, so series and mode
    // are set before the size is picked and the quantity typed.
    for (const TableCase& c : cases) {
        const BeamPage& r = roles(c.page);
        PageDriver p(form.get(), c.page);
        if (c.series >= 0)
            p.mode("RadioGroup3", c.series);
        p.mode(r.mode, c.mode);
        p.pickText(r.list, c.size);
        p.type(r.quantity, u8(c.quantity));
        p.press(r.calculate);
        EXPECT_EQ(p.text(r.result), u8(c.result))
            << c.page << " series " << c.series << " mode " << c.mode << " " << c.size << " x " << c.quantity;
    }
    // No case, not even the placeholder rows, may leave anything counted in boxes; the
    // no-selection answer appears in the result field alone.
    EXPECT_EQ(boxes.count(), 0);
}

// ------------------------------------------------------------------ states shared by the pages

void expectCleared(const PageDriver& p, const BeamPage& r)
{
    // The state a clear, a mode switch or a series switch leaves. The list reads "Нет выбора"
    // whatever the page's startText, nothing is selected, the quantity is back to "1" and the
    // result is empty. Each failure is tagged with the page name.
    EXPECT_EQ(p.text(r.list), u8("Нет выбора")) << r.page;
    EXPECT_EQ(p.selected(r.list), -1) << r.page;
    EXPECT_EQ(p.text(r.quantity), u8("1")) << r.page;
    EXPECT_EQ(p.text(r.result), QString()) << r.page;
}

// The caption texts by mode.
const std::array<const char*, 4> kCaptionTexts[2] = {{"Длина:", "метры", "Масса:", "килограммы"},
                                                     {"Масса:", "килограммы", "Длина:", "метры"}};

// On a fresh page calculate answers "Нет выбора" in both modes. The mode-0 captions are checked
// first, and the mode is switched only after the first answer.
TEST_F(BeamPages, FreshPageWritesNoSelectionInBothModes)
{
    for (const BeamPage& r : kPages) {
        PageDriver p(form.get(), r.page);
        EXPECT_EQ(p.text(r.list), u8(r.startText)) << r.page;
        EXPECT_EQ(p.selected(r.list), -1) << r.page;
        // kCaptionTexts[0] is the mode-0 set for the four caption labels in kPages order: length
        // and metres beside the quantity, mass and kilograms beside the result. Index 1 swaps the
        // two pairs.
        expectCaptions(p, r.captionLabels, kCaptionTexts[0]);
        p.press(r.calculate);
        EXPECT_EQ(p.text(r.result), u8("Нет выбора")) << r.page;
        p.mode(r.mode, 1);
        p.press(r.calculate);
        EXPECT_EQ(p.text(r.result), u8("Нет выбора")) << r.page;
    }
    EXPECT_EQ(boxes.count(), 0);
}

// After a real result from the first size and quantity 3, the clear must restore the start state
// and the mode-0 captions. Calculate then answers "Нет выбора", because no size is left selected.
TEST_F(BeamPages, ClearThenCalculate)
{
    for (const BeamPage& r : kPages) {
        PageDriver p(form.get(), r.page);
        p.pick(r.list, 1);
        p.type(r.quantity, QStringLiteral("3"));
        p.press(r.calculate);
        // The ASSERT ends the test here, because without a real result first the checks after the
        // clear would prove nothing.
        ASSERT_NE(p.text(r.result), u8("Нет выбора")) << r.page;
        p.press(r.clear);
        expectCleared(p, r);
        expectCaptions(p, r.captionLabels, kCaptionTexts[0]);
        p.press(r.calculate);
        EXPECT_EQ(p.text(r.result), u8("Нет выбора")) << r.page;
        // Picking the placeholder also answers with the no-selection text.
        p.pick(r.list, 0);
        p.press(r.calculate);
        EXPECT_EQ(p.text(r.result), u8("Нет выбора")) << r.page;
    }
}

// The loop switches to mode 1 and then back to 0, each time after a result from the second item
// and quantity 5. Both directions of the switch are thus checked for swapped captions, the cleared
// state and an unchanged item list.
TEST_F(BeamPages, ModeSwitchSwapsCaptionsAndClears)
{
    for (const BeamPage& r : kPages) {
        PageDriver p(form.get(), r.page);
        const QStringList itemsBefore = p.items(r.list);
        for (int mode : {1, 0}) {
            p.pick(r.list, 2);
            p.type(r.quantity, QStringLiteral("5"));
            p.press(r.calculate);
            p.mode(r.mode, mode);
            expectCaptions(p, r.captionLabels, kCaptionTexts[mode]);
            expectCleared(p, r);
            // A mode switch only clears: unlike a series switch on the five-series page, it leaves
            // the items as they were.
            EXPECT_EQ(p.items(r.list), itemsBefore) << r.page;
        }
    }
}

// Typing an item's exact text into the editable list drops the selection to -1, and calculate then
// answers "Нет выбора": only a picked item counts, not matching text. value(1) is the first real
// size after the placeholder.
TEST_F(BeamPages, TypedSizeHasNoSelection)
{
    for (const BeamPage& r : kPages) {
        PageDriver p(form.get(), r.page);
        const QString firstSize = p.items(r.list).value(1);
        p.pick(r.list, 1);
        p.press(r.calculate);
        ASSERT_NE(p.text(r.result), u8("Нет выбора")) << r.page;
        p.type(r.list, firstSize);
        EXPECT_EQ(p.selected(r.list), -1) << r.page;
        p.press(r.calculate);
        EXPECT_EQ(p.text(r.result), u8("Нет выбора")) << r.page;
    }
}

// Each page first shows a result for its first size times 2. Then each bad quantity (letters, a
// comma decimal, empty text, a number with a unit) goes to expectBadQuantitiesKeepTheResult with
// the page's single-list roles. SCOPED_TRACE tags failures inside that helper with the page name.
TEST_F(BeamPages, BadQuantityKeepsTheResult)
{
    for (const BeamPage& r : kPages) {
        SCOPED_TRACE(r.page);
        PageDriver p(form.get(), r.page);
        p.pick(r.list, 1);
        p.type(r.quantity, QStringLiteral("2"));
        p.press(r.calculate);
        ASSERT_NE(p.text(r.result), u8("Нет выбора"));
        expectBadQuantitiesKeepTheResult(p, r.singleList(), {"abc", "1,5", "", "2 м"});
    }
}

// Each page's status text from kPages is checked on a mouse move. For the five-series page that is
// the normal series' text, the series a fresh page starts in.
TEST_F(BeamPages, StatusTextOnMouseMove)
{
    for (const BeamPage& r : kPages)
        expectStatusOnMouseMove(form.get(), r.page, r.status);
}

// ------------------------------------------------------------------ each page's own ways

TEST_F(BeamPages, AdditionalSeriesKeepsItsFixedLabels)
{
    // Label6 and Label7 fill no caption role on this page, whose captions are Label8 to Label11,
    // so a mode switch must leave the thickness caption and its unit untouched.
    PageDriver p(form.get(), "abcPage1");
    p.mode("RadioGroup2", 1);
    EXPECT_EQ(p.text("Label6"), u8("Толщина листа:"));
    EXPECT_EQ(p.text("Label7"), u8("мм."));
    // The list started at "Не выбрано"; the clear of the switch left "Нет выбора".
    EXPECT_EQ(p.text("ComboBox2"), u8("Нет выбора"));
}

// One series of the five-series page: its index in RadioGroup3, the status text it writes, how
// many sizes it lists after the placeholder, and its first and last size.
struct SeriesCase {
    int series;
    const char* status;
    int sizes;
    const char* first;
    const char* last;
};

// The series run 1 to 4 and then 0. With one driver kept across the loop, every step is a real
// change: the first leaves the normal series a fresh page starts in, and the last returns to it.
const SeriesCase kSeriesCases[] = {
    {1, "Текущий расчет: СТО АСЧМ 20-93 - широкополочные", 15, "20Ш1", "50Ш2С"},
    {2, "Текущий расчет: СТО АСЧМ 20-93 - среднеполочные", 4, "20Д1А", "25Д3А"},
    {3, "Текущий расчет: СТО АСЧМ 20-93 - узкополочные", 9, "31У3А", "61У2А"},
    {4, "Текущий расчет: СТО АСЧМ 20-93 - колонные", 34, "20К1", "40К9С"},
    {0, "Текущий расчет: СТО АСЧМ 20-93 - нормальные", 29, "20Б1", "61Б2А"},
};

TEST_F(BeamPages, SeriesSwitchRefillsClearsAndWritesStatus)
{
    PageDriver p(form.get(), "abcPage3");
    for (const SeriesCase& c : kSeriesCases) {
        // A result first, so that the clear of the switch shows.
        p.pick("ComboBox3", 1);
        p.type("Edit5", QStringLiteral("4"));
        p.press("Button7");
        ASSERT_NE(p.text("Edit6"), QString()) << c.series;

        p.mode("RadioGroup3", c.series);
        EXPECT_EQ(p.status(), u8(c.status)) << c.series;
        const QStringList items = p.items("ComboBox3");
        // sizes + 1, because the "Не выбрано" placeholder stays at item 0 after each refill.
        ASSERT_EQ(items.size(), c.sizes + 1) << c.series;
        EXPECT_EQ(items.first(), u8("Не выбрано")) << c.series;
        EXPECT_EQ(items[1], u8(c.first)) << c.series;
        EXPECT_EQ(items.last(), u8(c.last)) << c.series;
        expectCleared(p, roles("abcPage3"));

        // The chosen size of the old series is gone.
        p.press("Button7");
        EXPECT_EQ(p.text("Edit6"), u8("Нет выбора")) << c.series;

        // The mouse move names the series now chosen.
        p.moveMouseOverPage();
        EXPECT_EQ(p.status(), u8(c.status)) << c.series;
    }
}

// Switching the series in mode 1 keeps the mode group and the swapped captions. It still clears
// the list and refills it with 34 column sizes plus the placeholder. 40Б1 gives 0.01767 per
// kilogram; after the switch item 1 is 20К1 and gives 0.02415, as in the table cases.
TEST_F(BeamPages, SeriesSwitchKeepsTheMode)
{
    PageDriver p(form.get(), "abcPage3");
    const BeamPage& r = roles("abcPage3");
    p.mode("RadioGroup4", 1);
    p.pickText("ComboBox3", "40Б1");
    p.press("Button7");
    ASSERT_EQ(p.text("Edit6"), u8("0.01767"));
    p.mode("RadioGroup3", 4);
    EXPECT_EQ(qobject_cast<tyz::RadioGroup*>(p.control("RadioGroup4"))->itemIndex(), 1);
    expectCaptions(p, r.captionLabels, kCaptionTexts[1]);
    expectCleared(p, r);
    EXPECT_EQ(p.items("ComboBox3").size(), 35);
    EXPECT_EQ(p.status(), u8("Текущий расчет: СТО АСЧМ 20-93 - колонные"));
    // The same position now reads the column table.
    p.pick("ComboBox3", 1);
    p.press("Button7");
    EXPECT_EQ(p.text("Edit6"), u8("0.02415"));
    // Clearing and switching the mode keep the column sizes.
    p.press("Button6");
    p.mode("RadioGroup4", 0);
    EXPECT_EQ(p.items("ComboBox3").size(), 35);
    EXPECT_EQ(p.items("ComboBox3").last(), u8("40К9С"));
    // Item 34 is the last column size, 40К9С, with 168 kg per metre, which shows the column list
    // survived both the clear and the mode switch.
    p.pick("ComboBox3", 34);
    p.press("Button7");
    EXPECT_EQ(p.text("Edit6"), u8("168"));
}

}  // namespace
