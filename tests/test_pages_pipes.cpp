// The pipe pages' layouts, tables and calculations: water-and-gas, spiral-seam and
// straight-seam welded, cast-iron and square profile pipes.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPalette>
#include <cmath>
#include <string>
#include <vector>

#include "PageTestSupport.h"
#include "TestSupport.h"
#include "pages/pipes/PipeTables.h"
#include "shell/TyzMainFrm.h"

using namespace testing_support;
using namespace tyz;

namespace {

// Every test below drives pages of the fixture's main window `form`; `runExamples` builds its own
// window per separator.
class PipePages : public PageTest {};

// Captions of the mode group on every pipe page except the cast-iron kind group. Index 0 computes
// mass from a length and index 1 computes length from a mass, which is the first number of each
// calculation example below.
const QStringList kLengthModes = {"Массу по длине", "Длину по массе"};

// A label counts as red only when its WindowText colour equals Qt::red exactly; any other shade
// fails.
bool isRed(QWidget* label) { return label->palette().color(QPalette::WindowText) == QColor(Qt::red); }

// ------------------------------------------------------------------ layouts

TEST_F(PipePages, WaterGasLayout)
{
    // The page is looked up by its object name, and every control name below is searched inside
    // it.
    PageDriver p(form.get(), "abcPage34");
    // Entries with a sixth name belong to that group box, so their positions are taken relative to
    // it (the result edit sits 16 right and 64 down inside GroupBox34).
    expectLayout(p.page(), {
        {"RadioGroup33", "QGroupBox", 16, 16, 321, 97, "Расчитать"},
        {"CheckBox1", "QCheckBox", 56, 120, 225, 17, "Не изменять исходные данные расчета"},
        {"Label186", "QLabel", 24, 136, -1, -1, "Условный проход"},
        {"ComboBox43", "QComboBox", 24, 152, 97, -1, "Не выбрано"},
        {"Label187", "QLabel", 128, 160, -1, -1, "мм."},
        {"Label188", "QLabel", 176, 136, -1, -1, "Толщина стенки"},
        {"ComboBox42", "QComboBox", 176, 152, 97, -1, "Не выбрано"},
        {"Label189", "QLabel", 280, 160, -1, -1, "мм."},
        {"Label226", "QLabel", 24, 176, -1, -1, "Наружний диаметр"},
        {"Label228", "QLabel", 48, 192, -1, -1, "0"},
        {"Label227", "QLabel", 80, 192, -1, -1, "мм."},
        {"Label190", "QLabel", 176, 176, -1, -1, "Длина:"},
        {"Edit66", "QLineEdit", 176, 192, 65, -1, "1"},
        {"Label191", "QLabel", 248, 200, -1, -1, "метры"},
        {"GroupBox34", "QGroupBox", 16, 216, 321, 113, "Итоги расчета:"},
        {"Label192", "QLabel", 16, 32, -1, -1, "Масса:", "GroupBox34"},
        {"Edit67", "QLineEdit", 16, 64, 121, -1, "", "GroupBox34"},
        {"Label193", "QLabel", 152, 72, -1, -1, "килограммы", "GroupBox34"},
        {"Button67", "QPushButton", 160, 336, 75, 25, "&Расчитать"},
        {"Button68", "QPushButton", 248, 336, 75, 25, "&Очистить"},
    });
    // The mode group must offer exactly the two modes, in the order `kLengthModes` gives them.
    expectFreshRadioGroup(p.page(), "RadioGroup33", kLengthModes);
    // The check box comes last in the focus order even though it sits near the top of the layout.
    const QStringList order = {"RadioGroup33", "ComboBox42", "ComboBox43", "Edit66", "GroupBox34",
                               "Edit67", "Button67", "Button68", "CheckBox1"};
    // `tabOrder` must return the list unchanged, so the page has to keep these controls in exactly
    // this order.
    EXPECT_EQ(tabOrder(p.page(), order), order);
    // Bores are listed as whole millimetres after the placeholder; there are 15 of them, one per
    // water-and-gas table group.
    EXPECT_EQ(p.items("ComboBox43"), QStringList({"Не выбрано", "6", "8", "10", "15", "20", "25", "32", "40", "50",
                                                  "65", "80", "90", "100", "125", "150"}));
    // The wall list holds only its placeholder until a bore is picked, because picking a bore is
    // what refills it.
    EXPECT_EQ(p.items("ComboBox42"), QStringList({"Не выбрано"}));
    // Both lists show the placeholder text without selecting it: the index is -1, not 0.
    EXPECT_EQ(p.selected("ComboBox43"), -1);
    EXPECT_EQ(p.selected("ComboBox42"), -1);
    // The "keep input" box starts unticked and enabled; a bore change is expected to grey it.
    auto* keep = qobject_cast<QCheckBox*>(p.control("CheckBox1"));
    EXPECT_FALSE(keep->isChecked());
    EXPECT_TRUE(keep->isEnabled());
    // The caption and unit of the outer diameter are red, while the value label between them keeps
    // the default colour.
    EXPECT_TRUE(isRed(p.control("Label226")));
    EXPECT_TRUE(isRed(p.control("Label227")));
    EXPECT_FALSE(isRed(p.control("Label228")));
}

// The spiral-seam and straight-seam pages share one layout; the names and tab orders differ.
struct WeldedLayout {
    // Object name of the page as the frame knows it.
    const char* page;
    // Exactly 16 names, one per entry of the shared layout. Entry 10 is the results group and also
    // the parent of entries 11 to 13.
    const char* names[16];  // in the order of the shared layout below
    // The focus order the page must keep; its length differs per page, so it is checked as a whole
    // list.
    QStringList tabOrder;
    // Expected items of the diameter list, placeholder first.
    QStringList diameters;
};

// The two welded pages are checked against one layout table, with each page's own control names
// substituted in.
TEST_F(PipePages, WeldedLayouts)
{
    // The straight-seam focus order begins with its buttons and ends with the mode group. It has
    // eight entries because that page has no "keep" check box.
    const WeldedLayout pages[] = {
        {"abcPage36",
         {"RadioGroup35", "Label202", "ComboBox46", "Label204", "Label203", "ComboBox47", "Label205", "Label206", "Edit70",
          "Label207", "GroupBox36", "Label208", "Edit71", "Label209", "Button71", "Button72"},
         {"RadioGroup35", "ComboBox46", "ComboBox47", "Edit70", "GroupBox36", "Edit71", "CheckBox2", "Button71", "Button72"},
         {"Не выбрано", "159", "219", "273", "325", "377", "426", "480", "530", "630", "720", "820", "920", "1020", "1220",
          "1420", "1620", "1720", "1820", "2020", "2220", "2520"}},
        {"abcPage37",
         {"RadioGroup36", "Label216", "ComboBox48", "Label214", "Label217", "ComboBox49", "Label215", "Label213", "Edit73",
          "Label212", "GroupBox37", "Label210", "Edit72", "Label211", "Button74", "Button73"},
         {"Button73", "Button74", "GroupBox37", "Edit72", "Edit73", "ComboBox48", "ComboBox49", "RadioGroup36"},
         {"Не выбрано", "51", "57", "60", "76", "89", "95", "108", "114", "127", "133", "159", "219", "273", "325", "426",
          "530", "630", "720", "820", "920", "1020", "1220", "1420"}},
    };
    // SCOPED_TRACE tags every failure with the page name, so a mismatch shows which of the two
    // welded pages broke.
    for (const WeldedLayout& w : pages) {
        SCOPED_TRACE(w.page);
        PageDriver p(form.get(), w.page);
        // `n` is a short alias so the layout entries stay readable; `n[2]` is the diameter list
        // and `n[5]` the wall list.
        const auto n = w.names;
        // Widths and heights here are exact on both pages, including the fixed combo and edit
        // height of 21.
        expectLayout(p.page(), {
            {n[0], "QGroupBox", 16, 16, 321, 105, "Расчитать"},
            {n[1], "QLabel", 24, 128, -1, -1, "Наружний диаметр"},
            {n[2], "QComboBox", 24, 144, 97, 21, "Не выбрано"},
            {n[3], "QLabel", 128, 152, -1, -1, "мм."},
            {n[4], "QLabel", 208, 128, -1, -1, "Толщина стенки"},
            {n[5], "QComboBox", 208, 144, 89, 21, "Не выбрано"},
            {n[6], "QLabel", 304, 152, -1, -1, "мм."},
            {n[7], "QLabel", 152, 168, -1, -1, "Длина:"},
            {n[8], "QLineEdit", 136, 184, 65, 21, "1"},
            {n[9], "QLabel", 208, 192, -1, -1, "метры"},
            {n[10], "QGroupBox", 16, 216, 321, 105, "Итоги расчета:"},
            {n[11], "QLabel", 16, 32, -1, -1, "Масса:", n[10]},
            {n[12], "QLineEdit", 16, 64, 121, 21, "", n[10]},
            {n[13], "QLabel", 152, 72, -1, -1, "килограммы", n[10]},
            {n[14], "QPushButton", 160, 336, 75, 25, "&Расчитать"},
            {n[15], "QPushButton", 248, 336, 75, 25, "&Очистить"},
        });
        // Both welded pages use the same two calculation modes.
        expectFreshRadioGroup(p.page(), n[0], kLengthModes);
        EXPECT_EQ(tabOrder(p.page(), w.tabOrder), w.tabOrder);
        EXPECT_EQ(p.items(n[2]), w.diameters);
        // Entry 5 is the wall list, which holds only the placeholder until a diameter is picked.
        EXPECT_EQ(p.items(n[5]), QStringList({"Не выбрано"}));
        EXPECT_EQ(p.selected(n[2]), -1);
        EXPECT_EQ(p.selected(n[5]), -1);
    }
    // Only the spiral-seam page has the check box, placed inside its results group, so it is
    // checked outside the shared loop.
    PageDriver spiral(form.get(), "abcPage36");
    expectLayout(spiral.page(), {
        {"CheckBox2", "QCheckBox", 120, 16, 193, 17, "Не изменять условия расчета", "GroupBox36"},
    });
    EXPECT_FALSE(qobject_cast<QCheckBox*>(spiral.control("CheckBox2"))->isChecked());
}

// The cast-iron page has two radio groups: RadioGroup37 picks the pipe kind and RadioGroup38 picks
// the calculation mode.
TEST_F(PipePages, CastIronLayout)
{
    PageDriver p(form.get(), "abcPage38");
    expectLayout(p.page(), {
        {"RadioGroup37", "QGroupBox", 16, 16, 177, 105, "Труба чугунная"},
        {"RadioGroup38", "QGroupBox", 208, 16, 129, 105, "Расчитать"},
        {"Label218", "QLabel", 24, 128, -1, -1, "Условный проход"},
        {"ComboBox50", "QComboBox", 24, 144, 89, 21, "Не выбрано"},
        {"Label219", "QLabel", 128, 152, -1, -1, "мм."},
        {"Label220", "QLabel", 208, 128, -1, -1, "Толщина стенки"},
        {"ComboBox51", "QComboBox", 208, 144, 89, 21, "Не выбрано"},
        {"Label221", "QLabel", 304, 152, -1, -1, "мм."},
        {"Label229", "QLabel", 24, 168, -1, -1, "Наружний диаметр"},
        {"Label231", "QLabel", 56, 184, -1, -1, "0.0"},
        {"Label230", "QLabel", 88, 184, -1, -1, "мм."},
        {"Label222", "QLabel", 152, 192, -1, -1, "Длина:"},
        {"Edit74", "QLineEdit", 136, 208, 65, 21, "1"},
        {"Label223", "QLabel", 208, 216, -1, -1, "метры"},
        {"GroupBox38", "QGroupBox", 16, 240, 321, 81, "Итоги расчета:"},
        {"Label224", "QLabel", 16, 32, -1, -1, "Масса:", "GroupBox38"},
        {"Edit75", "QLineEdit", 72, 32, 121, 21, "", "GroupBox38"},
        {"Label225", "QLabel", 208, 32, -1, -1, "килограммы", "GroupBox38"},
        {"Button75", "QPushButton", 160, 336, 75, 25, "&Расчитать"},
        {"Button76", "QPushButton", 248, 336, 75, 25, "&Очистить"},
    });
    // Kind indices 0, 1 and 2 are the socket, sewer and flanged pipes. `runExamples` uses the same
    // indices when it sets RadioGroup37.
    expectFreshRadioGroup(p.page(), "RadioGroup37",
                          {"С раструбным соединением", "Канализационная", "Фланцевая стыкосварная"});
    expectFreshRadioGroup(p.page(), "RadioGroup38", kLengthModes);
    // On this page the two lists come last in the focus order, after the buttons.
    const QStringList order = {"RadioGroup37", "RadioGroup38", "Edit74", "GroupBox38", "Edit75",
                               "Button75", "Button76", "ComboBox50", "ComboBox51"};
    EXPECT_EQ(tabOrder(p.page(), order), order);
    // The bores in the layout are whole numbers. The lists rebuilt by a kind switch use table
    // texts such as "65.0", which is why later tests accept both forms.
    EXPECT_EQ(p.items("ComboBox50"), QStringList({"Не выбрано", "65", "100", "150", "200", "250", "300", "400"}));
    // Unlike the steel pages, the cast-iron wall list starts truly empty, with no placeholder
    // item.
    EXPECT_EQ(p.items("ComboBox51"), QStringList());
    EXPECT_EQ(p.selected("ComboBox50"), -1);
    EXPECT_EQ(p.selected("ComboBox51"), -1);
    // All three outer-diameter labels must be visible on a fresh page; the message after `<<`
    // names the one that is not.
    for (const char* label : {"Label229", "Label231", "Label230"})
        EXPECT_TRUE(p.control(label)->isVisible()) << label;
    EXPECT_TRUE(isRed(p.control("Label229")));
    EXPECT_TRUE(isRed(p.control("Label230")));
    EXPECT_FALSE(isRed(p.control("Label231")));
}

TEST_F(PipePages, SquareLayout)
{
    // The square-profile page uses ", мм" captions in place of separate unit labels, and it
    // carries a standard label at the bottom.
    PageDriver p(form.get(), "abcPage42");
    expectLayout(p.page(), {
        {"RadioGroup42", "QGroupBox", 16, 16, 329, 105, "Расчитать"},
        {"Label248", "QLabel", 16, 136, -1, -1, "Наружний размер, мм"},
        {"ComboBox55", "QComboBox", 16, 152, 113, 21, "Не выбрано"},
        {"Label249", "QLabel", 216, 136, -1, -1, "Толщина стенки, мм"},
        {"ComboBox56", "QComboBox", 216, 152, 105, 21, "Не выбрано"},
        {"Label250", "QLabel", 128, 176, -1, -1, "Длина, в метрах"},
        {"Edit83", "QLineEdit", 120, 192, 97, 21, "1"},
        {"GroupBox41", "QGroupBox", 16, 224, 329, 89, "Итоги расчета"},
        {"Label252", "QLabel", 96, 24, -1, -1, "Масса, в килограммах", "GroupBox41"},
        {"Edit84", "QLineEdit", 88, 40, 129, 21, "", "GroupBox41"},
        {"Button83", "QPushButton", 176, 328, 75, 25, "Расчет"},
        {"Button82", "QPushButton", 264, 328, 75, 25, "Очистить"},
        {"Label254", "QLabel", 8, 352, -1, -1, "ГОСТ 8639-82"},
    });
    expectFreshRadioGroup(p.page(), "RadioGroup42", kLengthModes);
    // Button82 ("Очистить") precedes Button83 ("Расчет") in the focus order, the reverse of their
    // places on screen.
    const QStringList order = {"RadioGroup42", "ComboBox55", "ComboBox56", "Edit83", "GroupBox41", "Edit84",
                               "Button82", "Button83"};
    EXPECT_EQ(tabOrder(p.page(), order), order);
    EXPECT_EQ(p.items("ComboBox55"), QStringList({"Не выбрано", "10", "15", "20", "25", "30", "35", "40", "42", "45", "50",
                                                  "60", "70", "80", "90", "100", "110", "120", "140", "150", "180"}));
    // The wall list is empty until a size is picked.
    EXPECT_EQ(p.items("ComboBox56"), QStringList());
    EXPECT_EQ(p.selected("ComboBox55"), -1);
}

// ------------------------------------------------------------------ tables

// A row as the catalogue lists it: first item, second item, both coefficients.
struct RowCase {
    // Text of the group as its first list shows it, e.g. "159".
    const char* first;
    // Text of the row as the second list shows it, e.g. "3.5".
    const char* second;
    // Kilograms per metre for every table except the square one, whose rows are checked through
    // `perUnit` in the same way.
    long double perUnit;
    // Metres per kilogram, or metres per tonne for square pipes; the values are compared exactly.
    long double perKilogram;
};

// If a group or row is missing, ASSERT returns from this helper, so the remaining cases of that
// call go unchecked and only the first gap is reported.
void expectRows(TwoLevelTable table, std::initializer_list<RowCase> cases)
{
    for (const RowCase& c : cases) {
        // The trace reads like "6 x 1.8" to name the failing row.
        SCOPED_TRACE(std::string(c.first) + " x " + c.second);
        const SizeGroup* group = nullptr;
        // Groups are matched by text; with duplicate texts the last match wins.
        for (const SizeGroup& g : table)
            if (std::string(g.text) == c.first)
                group = &g;
        ASSERT_NE(group, nullptr);
        const SizeRow* row = nullptr;
        for (const SizeRow& r : group->rows)
            if (std::string(r.text) == c.second)
                row = &r;
        ASSERT_NE(row, nullptr);
        // The comparison is exact on long double, so each stored value must be the very literal
        // given here, e.g. 0.37L.
        EXPECT_EQ(row->perUnit, c.perUnit);
        EXPECT_EQ(row->perKilogram, c.perKilogram);
    }
}

// Counts rows across all groups; the expected totals prove that no row is missing or added beyond
// the sampled ones.
int rowCount(TwoLevelTable table)
{
    int n = 0;
    for (const SizeGroup& g : table)
        n += int(g.rows.size());
    return n;
}

TEST_F(PipePages, TablesHoldTheCatalogueValues)
{
    // There are 15 bore groups; the `outerDiameters` check below needs exactly this many.
    EXPECT_EQ(waterGasPipeTable().size(), 15u);
    EXPECT_EQ(rowCount(waterGasPipeTable()), 47);
    // Rows are sampled from the start, middle and end of the table, not listed in full.
    expectRows(waterGasPipeTable(), {
        {"6", "1.8", 0.37L, 2.7027L},     {"6", "2.5", 0.47L, 2.12766L},   {"10", "2.35", 1.1L, 0.90909L},
        {"15", "2.35", 1.42L, 0.70423L},  {"32", "3.2", 3.03L, 0.33003L},  {"40", "3.0", 3.38L, 0.29586L},
        {"50", "4.0", 6.16L, 0.16234L},   {"90", "3.5", 8.44L, 0.11848L},  {"100", "4.0", 10.65L, 0.0939L},
        {"150", "4.0", 15.83L, 0.06317L}, {"150", "5.5", 21.63L, 0.04623L}, {"20", "2.8", 1.66L, 0.60241L},
    });
    // Water-and-gas outer diameters are stored with a decimal comma, unlike the walls, and are
    // matched by group position.
    const char* const outerDiameters[] = {"10,2", "13,5", "17,0", "21,3", "26,8", "33,5", "42,3", "48,0",
                                          "60,0", "75,5", "88,5", "101,3", "114,0", "140,0", "165,0"};
    for (int i = 0; i < 15; ++i)
        EXPECT_STREQ(waterGasPipeTable()[i].value, outerDiameters[i]) << i;

    // There are 21 diameter groups, the same count as the spiral page's diameter list without its
    // placeholder.
    EXPECT_EQ(spiralWeldedPipeTable().size(), 21u);
    EXPECT_EQ(rowCount(spiralWeldedPipeTable()), 143);
    expectRows(spiralWeldedPipeTable(), {
        {"159", "3.5", 13.62L, 0.07342L},  {"159", "4.0", 15.52L, 0.06443L},   {"219", "4.0", 21.53L, 0.04645L},
        {"1420", "21.0", 735.4L, 0.00136L}, {"820", "11.0", 222.7L, 0.00449L}, {"2220", "17.0", 937.4L, 0.00107L},
        {"2520", "25.0", 1561.2L, 0.00064L}, {"630", "5.0", 78.22L, 0.01278L}, {"1820", "24.0", 1078.8L, 0.00093L},
    });

    EXPECT_EQ(straightWeldedPipeTable().size(), 23u);
    // 248 rows; the rule test below walks them all and must count the same number.
    EXPECT_EQ(rowCount(straightWeldedPipeTable()), 248);
    expectRows(straightWeldedPipeTable(), {
        {"51", "3.0", 3.55L, 0.28169L},   {"57", "3.0", 3.99L, 0.25063L},    {"60", "10.0", 12.33L, 0.0811L},
        {"1020", "20.0", 493.0L, 0.00203L}, {"1420", "20.0", 690.2L, 0.00145L}, {"1220", "8.0", 239.01L, 0.00418L},
        // The 6.5 mm walls of the diameters 273 to 1020, by the rule for 6.5 mm.
        {"273", "6.5", 42.7L, 0.02342L},   {"325", "6.5", 51.03L, 0.0196L},   {"426", "6.5", 67.21L, 0.01488L},
        {"530", "6.5", 83.88L, 0.01192L},  {"630", "6.5", 99.9L, 0.01001L},   {"720", "6.5", 114.32L, 0.00875L},
        {"820", "6.5", 130.34L, 0.00767L}, {"920", "6.5", 146.37L, 0.00683L}, {"1020", "6.5", 162.39L, 0.00616L},
    });

    // Every cast-iron row, kind by kind.
    expectRows(castIronPipeTable(SocketPipe), {
        {"65.0", "7.4", 39.7L, 0.02519L},    {"100.0", "8.3", 66.7L, 0.01499L},   {"150.0", "9.2", 143.3L, 0.00698L},
        {"200.0", "10.1", 207.6L, 0.00482L}, {"250.0", "11.0", 282.7L, 0.00354L}, {"300.0", "11.9", 364.4L, 0.00274L},
        {"400.0", "13.8", 552.6L, 0.00181L},
    });
    // Sewer bores include 50.0, which the layout's own bore list does not offer.
    expectRows(castIronPipeTable(SewerPipe), {
        {"50.0", "4.0", 5.5L, 0.18182L}, {"100.0", "4.5", 12.5L, 0.08L}, {"150.0", "5.0", 20.9L, 0.04785L},
    });
    expectRows(castIronPipeTable(FlangedButtWeldedPipe), {
        {"100.0", "8.3", 28.8L, 0.03472L}, {"150.0", "9.2", 38.3L, 0.02611L},
    });
    // The group counts pin every kind's full table to the rows listed above.
    EXPECT_EQ(castIronPipeTable(SocketPipe).size(), 7u);
    EXPECT_EQ(castIronPipeTable(SewerPipe).size(), 3u);
    EXPECT_EQ(castIronPipeTable(FlangedButtWeldedPipe).size(), 2u);
    // Only socket pipes carry an outer diameter per group, in the point form "81.0".
    const char* const socketDiameters[] = {"81.0", "118.0", "170.0", "222.0", "274.0", "326.0", "429.0"};
    for (int i = 0; i < 7; ++i)
        EXPECT_STREQ(castIronPipeTable(SocketPipe)[i].value, socketDiameters[i]) << i;
    // For the other two kinds, every group's `value` is null.
    for (int kind : {SewerPipe, FlangedButtWeldedPipe})
        for (const SizeGroup& g : castIronPipeTable(kind))
            EXPECT_EQ(g.value, nullptr) << g.text;

    // There are 20 size groups, matching the 20 sizes in the square page's list.
    EXPECT_EQ(squarePipeTable().size(), 20u);
    EXPECT_EQ(rowCount(squarePipeTable()), 93);
    // The second coefficient is metres per tonne here: 1000 / 0.269 is about 3717.47, giving
    // 3717.5.
    expectRows(squarePipeTable(), {
        {"10", "1.0", 0.269L, 3717.5L},   {"25", "1.0", 0.74L, 1351.4L},   {"180", "14.0", 70.33L, 14.2L},
        {"60", "7.0", 11.0L, 90.9L},      {"50", "8.0", 9.69L, 103.2L},    {"20", "2.0", 1.075L, 930.2L},
        {"25", "1.5", 1.07L, 934.6L},     {"35", "2.0", 2.02L, 495.0L},    {"90", "5.0", 13.0L, 76.9L},
        {"120", "9.0", 30.28L, 33.0L},    {"40", "4.0", 4.3L, 232.6L},     {"150", "10.0", 42.61L, 23.5L},
        {"30", "4.0", 3.04L, 328.9L},     {"35", "2.5", 2.46L, 406.5L},    {"35", "4.0", 3.67L, 272.5L},
        {"40", "2.5", 2.85L, 350.9L},
    });
}

// The rules behind the generated columns, recomputed here in exact integer arithmetic and
// compared with every stored value: the generated tables cannot drift from their rule.

// Rounds num / den half up, both positive.
long long roundHalfUp(long long num, long long den) { return (2 * num + den) / (2 * den); }

// The value of a decimal with at most `places` decimals, in those units.
long long inUnits(long double value, int places) { return std::llround(value * std::pow(10.0L, places)); }

// Inverse of `inUnits`: for example, 270270 units at 5 places gives 2.7027.
long double fromUnits(long long units, int places) { return units / std::pow(10.0L, places); }

// Whole millimetres, or tenths, from a list text such as "6.5" or "273".
long long tenths(const char* text) { return std::llround(std::stold(text) * 10); }

// Each stored coefficient is rebuilt from its source numbers with integer rounding, so any row
// entered by hand with a different rounding fails.
TEST_F(PipePages, GeneratedColumnsFollowTheirRules)
{
    // Metres per kilogram = 1 / kilograms per metre, half up to 5 decimals.
    const auto reciprocal = [](long double perMetre) {
        // Kilograms per metre in hundredths, e.g. 0.37 gives 37.
        const long long hundredths = inUnits(perMetre, 2);
        // Turning the hundredths back must restore the exact value, which proves the stored mass
        // has no third decimal.
        EXPECT_EQ(fromUnits(hundredths, 2), perMetre);  // at most two decimals
        // 10^7 / hundredths equals 1 / (kg/m) in units of 10^-5. For 37 this gives (20000000 + 37)
        // / 74 = 270270, i.e. 2.7027.
        return fromUnits(roundHalfUp(10'000'000, hundredths), 5);
    };
    // The straight-seam and square tables are left out here because their own rules follow below.
    for (TwoLevelTable table : {waterGasPipeTable(), spiralWeldedPipeTable(), castIronPipeTable(SocketPipe),
                                castIronPipeTable(SewerPipe), castIronPipeTable(FlangedButtWeldedPipe)})
        for (const SizeGroup& g : table)
            for (const SizeRow& r : g.rows)
                EXPECT_EQ(r.perKilogram, reciprocal(r.perUnit)) << g.text << " x " << r.text;

    // Straight seam: kilograms per metre = 24.65 (D - s) s / 1000 half up to 2 decimals.
    int rows = 0;
    for (const SizeGroup& g : straightWeldedPipeTable()) {
        for (const SizeRow& r : g.rows) {
            // Diameter and wall in tenths of a millimetre, so "51" becomes 510 and "3.0" becomes
            // 30, keeping the 6.5 mm walls exact.
            const long long d10 = tenths(g.text), s10 = tenths(r.text);
            // Since 24.65 (D - s) s / 1000 equals 2465 (d10 - s10) s10 / 10^7, dividing by 10^5
            // gives hundredths. For 51 x 3.0: 2465 × 480 × 30 = 35496000, which rounds to 355,
            // i.e. 3.55.
            const long long hundredths = roundHalfUp(2465 * (d10 - s10) * s10, 100'000);
            EXPECT_EQ(r.perUnit, fromUnits(hundredths, 2)) << g.text << " x " << r.text;
            // The reciprocal is taken from the rounded mass, not from the exact formula: 355
            // hundredths gives 28169 units, i.e. 0.28169.
            EXPECT_EQ(r.perKilogram, fromUnits(roundHalfUp(10'000'000, hundredths), 5)) << g.text << " x " << r.text;
            ++rows;
        }
    }
    // Matching the table's row count shows the loop visited every row.
    EXPECT_EQ(rows, 248);

    // Square pipes: metres per tonne = 1000 / kilograms per metre, half up to 1 decimal.
    for (const SizeGroup& g : squarePipeTable()) {
        for (const SizeRow& r : g.rows) {
            // Square masses have up to three decimals, so they are taken in thousandths: 0.269
            // gives 269.
            const long long thousandths = inUnits(r.perUnit, 3);
            // 10^7 / thousandths is metres per tonne in tenths. For 269 it is 37174.7, which
            // rounds to 37175, i.e. 3717.5.
            EXPECT_EQ(r.perKilogram, fromUnits(roundHalfUp(10'000'000, thousandths), 1)) << g.text << " x " << r.text;
        }
    }
}

// ------------------------------------------------------------------ calculations

constexpr TwoLevelControls kWaterGas{"RadioGroup33", "ComboBox43", "ComboBox42", "Edit66", "Button67", "Edit67"};
// The fields are the mode group, first list, second list, quantity edit, calculate button and
// result edit.
constexpr TwoLevelControls kSpiral{"RadioGroup35", "ComboBox46", "ComboBox47", "Edit70", "Button71", "Edit71"};
constexpr TwoLevelControls kStraight{"RadioGroup36", "ComboBox48", "ComboBox49", "Edit73", "Button74", "Edit72"};
constexpr TwoLevelControls kSquare{"RadioGroup42", "ComboBox55", "ComboBox56", "Edit83", "Button83", "Edit84"};
// This is the mode group, not the kind group; `runExamples` sets the kind group RadioGroup37 by
// name.
constexpr TwoLevelControls kCastIron{"RadioGroup38", "ComboBox50", "ComboBox51", "Edit74", "Button75", "Edit75"};

// A calculation as the catalogue's worked examples give it, written with the point, and the
// cast-iron pipe kind to choose before it.
struct Example {
    // Mode, first item, second item, quantity and expected result, in the order of the tables
    // below.
    TwoLevelCase calculation;
    // A kind of 0 or more makes `runExamples` set RadioGroup37 to that index before the
    // calculation.
    int kind = -1;  // -1: none
};

// Runs the examples on a fresh main window with either decimal separator: with the comma the
// quantity is typed and the result read with a comma, while the list texts keep their points.
void runExamples(const char* page, const TwoLevelControls& c, const std::vector<Example>& examples)
{
    // The point pass runs first; each pass gets its own window, so the comma pass starts from an
    // untouched page.
    for (QChar separator : {u'.', u','}) {
        // The scope keeps the separator in force until the end of this pass.
        SeparatorScope scope(separator);
        // Created before the window, so every box shown on this pass is counted.
        BoxRecorder boxes;
        auto form = makeMainWindow();
        PageDriver p(form.get(), page);
        // Examples run in order on one page, so each one starts from the state the previous one
        // left.
        for (const Example& e : examples) {
            SCOPED_TRACE(testing::Message() << page << " '" << QString(separator).toStdString() << "' kind " << e.kind);
            if (e.kind >= 0)
                p.mode("RadioGroup37", e.kind);
            // Each example is run as a single case so that the kind can be switched between them.
            runTwoLevelCases(p, c, {e.calculation}, CaseTexts::WithPoint);
        }
        // No example may show a message box, not even those with the wall placeholder chosen.
        EXPECT_EQ(boxes.count(), 0);
    }
}

TEST_F(PipePages, WaterGasCalculates)
{
    // Mode 1 multiplies the quantity by metres per kilogram: 1000 × 0.04623 = 46.23, and 0.5 ×
    // 0.33003 = 0.165015. The last example picks the wall placeholder, and that same text must
    // appear as the result.
    runExamples("abcPage34", kWaterGas, {
        {0, "6", "1.8", "1", "0.37"},    {1, "6", "1.8", "1", "2.7027"},
        {0, "32", "3.2", "1", "3.03"},   {1, "32", "3.2", "1", "0.33003"},
        {0, "90", "3.5", "1", "8.44"},   {1, "90", "3.5", "1", "0.11848"},
        {0, "50", "4.0", "1", "6.16"},   {1, "50", "4.0", "1", "0.16234"},
        {0, "10", "2.35", "1", "1.1"},   {1, "10", "2.35", "1", "0.90909"},
        {0, "20", "2.8", "2", "3.32"},   {0, "150", "5.5", "1", "21.63"},
        {1, "150", "5.5", "1000", "46.23"}, {1, "32", "3.2", "0.5", "0.165015"},
        {0, "6", "Нет выбора", "1", "Нет выбора"},
    });
}

TEST_F(PipePages, SpiralWeldedCalculates)
{
    // 10 × 1561.2 = 15612, and 1000 × 0.07342 = 73.42.
    runExamples("abcPage36", kSpiral, {
        {0, "159", "3.5", "1", "13.62"},    {1, "159", "3.5", "1000", "73.42"},
        {0, "820", "11.0", "1", "222.7"},   {1, "820", "11.0", "1000", "4.49"},
        {0, "2220", "17.0", "1", "937.4"},  {1, "2220", "17.0", "1000", "1.07"},
        {0, "2520", "25.0", "10", "15612"}, {1, "1420", "21.0", "1", "0.00136"},
        {0, "159", "Нет выбора", "1", "Нет выбора"},
    });
}

TEST_F(PipePages, StraightWeldedCalculates)
{
    // 10 × 690.2 = 6902, and 2 × 162.39 = 324.78. A mass of 493.0 must be shown as "493".
    runExamples("abcPage37", kStraight, {
        {0, "51", "3.0", "1", "3.55"},      {1, "51", "3.0", "1000", "281.69"},
        {0, "1420", "20.0", "10", "6902"},  {0, "60", "10.0", "1", "12.33"},
        {1, "60", "10.0", "1", "0.0811"},   {0, "1020", "20.0", "1", "493"},
        // The 6.5 mm wall keeps its text and computes as 6.5 mm.
        {0, "273", "6.5", "1", "42.7"},     {1, "273", "6.5", "1", "0.02342"},
        {0, "1020", "6.5", "2", "324.78"},  {1, "57", "3.0", "1", "0.25063"},
        {0, "51", "Нет выбора", "1", "Нет выбора"},
    });
}

TEST_F(PipePages, SquareCalculates)
{
    // In mode 1 the result is the quantity times metres per tonne: 2 × 103.2 = 206.4. The mass
    // 11.0 is shown as "11".
    runExamples("abcPage42", kSquare, {
        {0, "10", "1.0", "1", "0.269"},   {1, "10", "1.0", "1", "3717.5"},
        {0, "25", "1.0", "1", "0.74"},    {1, "25", "1.0", "1", "1351.4"},
        {0, "180", "14.0", "1", "70.33"}, {1, "180", "14.0", "1", "14.2"},
        {0, "60", "7.0", "1", "11"},      {1, "60", "7.0", "1", "90.9"},
        {1, "50", "8.0", "2", "206.4"},   {0, "20", "2.0", "1", "1.075"},
        {0, "20", "Нет выбора", "1", "Нет выбора"},
    });
}

TEST_F(PipePages, CastIronCalculates)
{
    // The first example picks "65" from the layout list. Later ones use "100.0"-style texts
    // because the kind switch rebuilds the bore list from the table. A mass of 38.3 times 10 gives
    // "383".
    runExamples("abcPage38", kCastIron, {
        // The layout's bore list first, then the lists the kind switch builds.
        {0, "65", "7.4", "1", "39.7", 0},        {1, "100.0", "4.5", "1", "0.08", 1},
        {0, "100.0", "4.5", "1", "12.5", 1},     {0, "150.0", "9.2", "10", "383", 2},
        {1, "100.0", "8.3", "1", "0.03472", 2},  {0, "65.0", "7.4", "1", "39.7", 0},
        {1, "65.0", "7.4", "1000", "25.19", 0},  {0, "400.0", "13.8", "1", "552.6", 0},
        {1, "150.0", "5.0", "1", "0.04785", 1},  {0, "200.0", "Нет выбора", "1", "Нет выбора", 0},
    });
}

// The outer diameter of a water-and-gas pipe keeps its comma and the wall texts their points
// whatever the separator; the cast-iron socket pipes' diameters keep their points.
TEST_F(PipePages, OuterDiametersKeepTheirOwnSeparators)
{
    // Both passes reuse the fixture's window; a new driver is made per pass.
    for (QChar separator : {u'.', u','}) {
        SeparatorScope scope(separator);
        PageDriver water(form.get(), "abcPage34");
        // After this pick the diameter label follows the chosen bore.
        water.pickText("ComboBox43", "65");
        EXPECT_EQ(water.text("Label228"), QStringLiteral("75,5"));
        // Picking a bore replaces the layout's placeholder with "Нет выбора" followed by that
        // bore's walls.
        EXPECT_EQ(water.items("ComboBox42"), QStringList({"Нет выбора", "3.2", "4.0", "4.5"}));
        // A second pick replaces the diameter: bore 8 is group 2 of the table, whose outer
        // diameter is "13,5".
        water.pickText("ComboBox43", "8");
        EXPECT_EQ(water.text("Label228"), QStringLiteral("13,5"));

        PageDriver castIron(form.get(), "abcPage38");
        // The bore list may hold either "400" or "400.0", depending on whether a kind switch has
        // rebuilt it, so whichever is present is picked.
        castIron.pickText("ComboBox50", castIron.items("ComboBox50").contains(QStringLiteral("400")) ? "400" : "400.0");
        EXPECT_EQ(castIron.text("Label231"), QStringLiteral("429.0"));
        // The 400 bore has a single socket wall, listed after the placeholder.
        EXPECT_EQ(castIron.items("ComboBox51"), QStringList({"Нет выбора", "13.8"}));
        castIron.pickText("ComboBox50", castIron.items("ComboBox50").contains(QStringLiteral("65")) ? "65" : "65.0");
        // 65 is the first socket group, whose outer diameter is "81.0".
        EXPECT_EQ(castIron.text("Label231"), QStringLiteral("81.0"));
    }
}

}  // namespace
