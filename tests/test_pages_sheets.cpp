// Checker plate (both patterns), steel nuts, tinplate sheets and building nails, end to end
// through real input on the main window.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <functional>

#include "PageTestSupport.h"
#include "TestSupport.h"
#include "platform/Controls.h"
#include "platform/MessageBoxes.h"
#include "shell/TyzMainFrm.h"

using namespace testing_support;

namespace {

// Fixture for every check in this namespace: the PageTest base supplies the main window as form
// and the recorded message boxes as boxes, and each test drives one notebook page through a
// PageDriver built on that window.
class SheetPages : public PageTest {};

// Message text expected when a quantity field holds "abc" and the page tries to read it as a
// number; compared against boxes.lastText().
const QString kAbcError = QStringLiteral("'abc' is not a valid floating point value.");
// Warning text the tinplate page shows when the first sheet size is paired with the placeholder
// thickness.
const QString kNoData = QStringLiteral("Нет данных для расчета.");

// ------------------------------------------------------------------ layout helpers

// Some result fields of these pages are read-only; the tests check the flags one by one.
constexpr LayoutChecks kSheetLayoutChecks{.writableEdits = false};

// Every control passed here is laid out as a QLineEdit in the layout checks, so the cast does not
// come back null for the names used in this file.
bool isReadOnly(QWidget* edit) { return qobject_cast<QLineEdit*>(edit)->isReadOnly(); }

// ------------------------------------------------------------------ checker plate

// The roles of a twin, the controls it adds, and whether its result is read-only.
struct CheckerTwin : PageRoleNames {
    // Label above the thickness list; it sits at a different name on each twin, so it cannot come
    // from PageRoleNames.
    const char* listCaption;
    // Unit label to the right of the thickness list.
    const char* listUnit;
    // Group box that holds the result label, the result edit and its unit label; those rows name
    // it as their parent.
    const char* frame;
    // True on the rhombic page and false on the lentil page; the read-only checks compare against
    // this flag instead of a fixed value.
    bool resultReadOnly;
};

// The base part follows PageRoleNames: page, status text, mode group, list, a null second list,
// quantity, result, calculate, clear, then the four caption labels in quantity-caption,
// quantity-unit, result-caption, result-unit order.
const CheckerTwin kRhombic = {
    {"abcPage9", "Текущий расчет: Лист ромбочное рифление", "RadioGroup10", "ComboBox10", nullptr, "Edit17", "Edit18",
     "Button19", "Button20", {"Label45", "Label46", "Label47", "Label48"}},
    "Label43", "Label44", "GroupBox9", true};
// Same layout as the rhombic twin but with its own control names, and a result edit that accepts
// typing.
const CheckerTwin kLentil = {
    {"abcPage29", "Текущий расчет: Лист чечевичное рифление", "RadioGroup28", "ComboBox37", nullptr, "Edit56", "Edit57",
     "Button18", "Button58", {"Label160", "Label161", "Label162", "Label163"}},
    "Label158", "Label159", "GroupBox29", false};

// Both twins share coordinates, captions and list items, so one expected table is checked against
// each page's own control names.
TEST_F(SheetPages, CheckerPlateLayout)
{
    // SCOPED_TRACE tags each failure with the page name, since both iterations check the same
    // expectations.
    for (const CheckerTwin& t : {kRhombic, kLentil}) {
        SCOPED_TRACE(t.page);
        PageDriver p(form.get(), t.page);
        // Rows give name, class, x, y, width (-1 where not checked) and text; a seventh value
        // names the parent group box when the control is not a direct child of the page.
        expectLayout(p.page(), kSheetLayoutChecks, {
            {t.mode, "QGroupBox", 16, 16, 321, "Расчитать"},
            {t.listCaption, "QLabel", 32, 136, -1, "Толщина листа:"},
            {t.list, "QComboBox", 24, 160, 105, "Не выбрано"},
            {t.listUnit, "QLabel", 136, 168, -1, "мм."},
            {t.captionLabels[0], "QLabel", 176, 136, -1, "Площадь:"},
            {t.quantity, "QLineEdit", 176, 160, 73, "1"},
            {t.captionLabels[1], "QLabel", 264, 168, -1, "кв.метры"},
            {t.frame, "QGroupBox", 16, 208, 321, "Итоги расчета:"},
            {t.captionLabels[2], "QLabel", 16, 32, -1, "Масса:", t.frame},
            {t.result, "QLineEdit", 16, 64, 121, "", t.frame},
            {t.captionLabels[3], "QLabel", 152, 72, -1, "килограммы", t.frame},
            {t.calculate, "QPushButton", 160, 336, 75, "&Расчитать"},
            {t.clear, "QPushButton", 248, 336, 75, "&Очистить"},
        });
        expectFreshRadioGroup(p.page(), t.mode, {"Массу по площади", "Площадь по массе"});
        // Item 0 is the placeholder, so thickness index n in the cases below means item n here;
        // for example index 5 is "6,0".
        EXPECT_EQ(p.items(t.list),
                  QStringList({"Не выбрано", "2,5", "3,0", "4,0", "5,0", "6,0", "8,0", "10,0", "12,0"}));
        // On a fresh page nothing is selected (-1) even though the placeholder text is shown;
        // after a clear or mode switch the selection is 0 instead.
        EXPECT_EQ(p.selected(t.list), -1);
        EXPECT_EQ(isReadOnly(p.control(t.result)), t.resultReadOnly);
        EXPECT_FALSE(isReadOnly(p.control(t.quantity)));
        // The result edit is part of the tab chain on both pages, including the one where it is
        // read-only.
        EXPECT_EQ(tabOrder(p.page(), {t.mode, t.list, t.quantity, t.result, t.calculate, t.clear}),
                  QStringList({t.mode, t.list, t.quantity, t.result, t.calculate, t.clear}));
    }
}

// One calculate run: the twin it belongs to, the mode index, the thickness list index, the text
// typed as quantity, and the exact result text expected.
struct CheckerCase {
    const CheckerTwin* twin;
    int mode;
    int size;
    const char* quantity;
    const char* result;
};

// Mode 0 multiplies the per-square-metre mass by the area, mode 1 divides the mass by it: rhombic
// 2,5 mm gives 21, so mass 1 gives 1/21 = 0.04762 and mass 100 gives 4.762; lentil 2,5 mm gives
// 20.1, so 2 m² is 40.2 and 3 kg is 3/20.1 = 0.14925.
TEST_F(SheetPages, CheckerPlateCalculates)
{
    const CheckerCase cases[] = {
        // The examples.
        {&kRhombic, 0, 1, "1", "21"},        {&kRhombic, 1, 1, "1", "0.04762"},
        {&kRhombic, 1, 1, "100", "4.762"},   {&kLentil, 0, 1, "2", "40.2"},
        {&kLentil, 1, 1, "3", "0.14925"},
        // Rows across the tables, both modes.
        {&kRhombic, 0, 2, "1", "25.1"},      {&kRhombic, 1, 2, "1", "0.03984"},
        {&kRhombic, 0, 5, "1", "50"},        {&kRhombic, 1, 5, "1", "0.02"},
        {&kRhombic, 0, 8, "1", "99.3"},      {&kRhombic, 1, 8, "1", "0.01007"},
        {&kLentil, 0, 1, "1", "20.1"},       {&kLentil, 1, 1, "1", "0.04975"},
        {&kLentil, 0, 4, "1", "40.5"},       {&kLentil, 1, 4, "1", "0.02469"},
        {&kLentil, 0, 6, "1", "64.9"},       {&kLentil, 1, 6, "1", "0.01541"},
        {&kLentil, 0, 8, "1", "96.8"},       {&kLentil, 1, 8, "1", "0.01033"},
        // The placeholder item picked.
        {&kRhombic, 0, 0, "1", "Не выбрано"}, {&kLentil, 1, 0, "abc", "Не выбрано"},
    };
    // One driver per twin, and only that twin's cases run on it, one after another on the same
    // page; each case sets every input again, so nothing carries over between rows.
    for (const CheckerTwin* twin : {&kRhombic, &kLentil}) {
        const CheckerTwin& t = *twin;
        PageDriver p(form.get(), t.page);
        for (const CheckerCase& c : cases) {
            if (c.twin != twin)
                continue;
            // The mode goes first because a mode switch resets the list and the quantity, as the
            // next test shows; picking and typing afterward keep the values the case asks for.
            p.mode(t.mode, c.mode);
            p.pick(t.list, c.size);
            p.type(t.quantity, u8(c.quantity));
            p.press(t.calculate);
            // The extra stream output names the page, mode and size, since the cases run inside
            // loops without a scoped trace.
            EXPECT_EQ(p.text(t.result), u8(c.result)) << t.page << " mode " << c.mode << " size " << c.size;
        }
    }
    // The placeholder row with "abc" raises no box: the placeholder answer is written before the
    // quantity is ever parsed.
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(SheetPages, CheckerPlateModeSwitchAndClear)
{
    for (const CheckerTwin& t : {kRhombic, kLentil}) {
        SCOPED_TRACE(t.page);
        PageDriver p(form.get(), t.page);
        const CaptionLabels& labels = t.captionLabels;
        // Index 3 is "4,0"; any real size works here, the only need is a non-empty result before
        // the switch.
        p.pick(t.list, 3);
        p.type(t.quantity, QStringLiteral("4"));
        p.press(t.calculate);
        ASSERT_FALSE(p.text(t.result).isEmpty());

        // Switching to mode 1 swaps the caption pairs, puts the quantity back to "1", empties the
        // result and selects item 0.
        p.mode(t.mode, 1);
        expectCaptions(p, labels, {"Масса:", "килограммы", "Площадь:", "кв.метры"});
        EXPECT_EQ(p.text(t.quantity), QStringLiteral("1"));
        EXPECT_EQ(p.text(t.result), QString());
        EXPECT_EQ(p.selected(t.list), 0);
        EXPECT_EQ(p.text(t.list), QStringLiteral("Не выбрано"));
        // The placeholder is selected, so calculate answers rather than writing nothing.
        p.press(t.calculate);
        EXPECT_EQ(p.text(t.result), QStringLiteral("Не выбрано"));

        // Switching back restores the mode-0 captions; the quantity and result labels trade places
        // again.
        p.mode(t.mode, 0);
        expectCaptions(p, labels, {"Площадь:", "кв.метры", "Масса:", "килограммы"});

        // Clear after a result, then calculate.
        p.pick(t.list, 2);
        // Calculating with a real size first means the clear below has a result to wipe, not only
        // default inputs.
        p.press(t.calculate);
        p.type(t.quantity, QStringLiteral("9"));
        // The clear selects item 0 rather than -1, which is why the following calculate answers
        // with the placeholder text.
        p.press(t.clear);
        EXPECT_EQ(p.selected(t.list), 0);
        EXPECT_EQ(p.text(t.quantity), QStringLiteral("1"));
        EXPECT_EQ(p.text(t.result), QString());
        p.press(t.calculate);
        EXPECT_EQ(p.text(t.result), QStringLiteral("Не выбрано"));
    }
}

// Typing into the result only sticks on the lentil page; the rhombic result edit is read-only and
// keeps the computed text.
TEST_F(SheetPages, CheckerPlateResultEditableOnlyOnLentilPage)
{
    for (const CheckerTwin& t : {kRhombic, kLentil}) {
        SCOPED_TRACE(t.page);
        PageDriver p(form.get(), t.page);
        // Item 1 is "2,5" with the default quantity "1", so the computed text is 21 on the rhombic
        // page and 20.1 on the lentil page.
        p.pick(t.list, 1);
        p.press(t.calculate);
        const QString computed = p.text(t.result);
        p.type(t.result, QStringLiteral("77"));
        EXPECT_EQ(p.text(t.result), t.resultReadOnly ? computed : QStringLiteral("77"));
        // Calculate and clear overwrite the field either way.
        p.press(t.calculate);
        EXPECT_EQ(p.text(t.result), computed);
        p.type(t.result, QStringLiteral("77"));
        p.press(t.clear);
        EXPECT_EQ(p.text(t.result), QString());
    }
}

// ------------------------------------------------------------------ steel nut

TEST_F(SheetPages, SteelNutLayout)
{
    // The steel nut page keeps its roles under its own names; they are spelled out here rather
    // than in a twin struct.
    PageDriver p(form.get(), "abcPage49");
    expectLayout(p.page(), kSheetLayoutChecks, {
        {"RadioGroup48", "QGroupBox", 24, 16, 313, "Расчитать"},
        {"Label296", "QLabel", 114, 127, -1, "Диаметр резьбы, мм."},
        {"ComboBox67", "QComboBox", 120, 144, 97, "Ваш выбор"},
        {"Label298", "QLabel", 136, 176, -1, "Количество:"},
        {"Edit96", "QLineEdit", 120, 192, 97, "1"},
        {"Label299", "QLabel", 224, 200, -1, "штук"},
        {"GroupBox48", "QGroupBox", 24, 224, 313, "Итоги расчета:"},
        {"Label300", "QLabel", 24, 32, -1, "Масса ", "GroupBox48"},
        {"Edit97", "QLineEdit", 24, 56, 121, "", "GroupBox48"},
        {"Label301", "QLabel", 152, 64, -1, "килограммы", "GroupBox48"},
        {"Button95", "QPushButton", 160, 336, 75, "&Расчет"},
        {"Button96", "QPushButton", 248, 336, 75, "&Очистить"},
    });
    // Same two modes as the nail page: mass from a count, and a count from a mass.
    expectFreshRadioGroup(p.page(), "RadioGroup48", {"Массу по количеству", "Количество по массе"});
    const QStringList items = p.items("ComboBox67");
    // Fifteen items: the placeholder plus fourteen thread diameters, the first being "8,0" and the
    // last "48,0".
    ASSERT_EQ(items.size(), 15);
    EXPECT_EQ(items[0], QStringLiteral("Не выбрано"));
    EXPECT_EQ(items[1], QStringLiteral("8,0"));
    EXPECT_EQ(items[10], QStringLiteral("27,0"));
    EXPECT_EQ(items.last(), QStringLiteral("48,0"));
    // Fresh selection is -1 while the box shows the prompt text, which is not among the items.
    EXPECT_EQ(p.selected("ComboBox67"), -1);
    EXPECT_TRUE(isReadOnly(p.control("Edit97")));
}

TEST_F(SheetPages, SteelNutCalculates)
{
    PageDriver p(form.get(), "abcPage49");
    // Role order is mode group, list, quantity edit, calculate button, result edit; each case is
    // mode, list index, quantity, expected result text.
    runSingleListCases(p, {"RadioGroup48", "ComboBox67", "Edit96", "Button95", "Edit97"}, {
        // The examples.
        {0, 1, "1", "0.002116"},         {0, 1, "1000", "2.116"},
        {0, 14, "5", "2.24214"},         {1, 1, "1", "472.5"},
        {1, 2, "1", "292.7"},            {1, 3, "1", "159.821000479463"},
        {1, 14, "1", "2.23001239886894"},
        // Rows across the table; mode 1 from row 3 on is the reciprocal of the mass.
        {0, 2, "1", "0.003416"},         {0, 3, "1", "0.006257"},
        {0, 4, "1", "0.008621"},         {1, 4, "1", "115.995824150331"},
        {0, 5, "1", "0.013414"},         {1, 5, "1", "74.5489786789921"},
        {0, 10, "1", "0.05685"},         {1, 10, "1", "17.5901495162709"},
        {0, 11, "1", "0.087045"},        {1, 11, "1", "11.4883106439198"},
        {0, 12, "1", "0.161395"},        {1, 12, "1", "6.19597880975247"},
        {0, 13, "1", "0.276715"},        {1, 13, "1", "3.61382650018973"},
        {0, 14, "1", "0.448428"},
        // The count is not rounded to whole nuts.
        {1, 1, "0.001", "0.4725"},
        // The placeholder item picked.
        {0, 0, "1", "Нет выбора"},       {1, 0, "abc", "Нет выбора"},
    });
    // Even the placeholder case typed with "abc" produces no message box.
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(SheetPages, SteelNutOwnBehaviour)
{
    PageDriver p(form.get(), "abcPage49");
    const CaptionLabels labels = {"Label298", "Label299", "Label300", "Label301"};

    // Picking another diameter changes nothing until calculate.
    p.pick("ComboBox67", 1);
    p.type("Edit96", QStringLiteral("3"));
    p.press("Button95");
    // 3 nuts of the first diameter: 3 × 0.002116 = 0.006348.
    ASSERT_EQ(p.text("Edit97"), QStringLiteral("0.006348"));
    // A list pick alone rewrites neither the quantity nor the result; only calculate or a mode
    // switch does.
    p.pick("ComboBox67", 5);
    EXPECT_EQ(p.text("Edit96"), QStringLiteral("3"));
    EXPECT_EQ(p.text("Edit97"), QStringLiteral("0.006348"));

    // The mode switch: the prompt comes back, the captions swap.
    p.mode("RadioGroup48", 1);
    expectCaptions(p, labels, {"Масса:", "килограммы", "Количество:", "штук"});
    // Unlike the checker pages, the mode switch here brings back the prompt with no selection
    // (-1), not item 0.
    EXPECT_EQ(p.text("ComboBox67"), QStringLiteral("Ваш выбор"));
    EXPECT_EQ(p.selected("ComboBox67"), -1);
    p.press("Button95");
    // With nothing selected, calculate answers with the no-choice text instead of leaving the
    // result empty.
    EXPECT_EQ(p.text("Edit97"), QStringLiteral("Нет выбора"));
    // Back in mode 0 the result caption has its colon.
    p.mode("RadioGroup48", 0);
    expectCaptions(p, labels, {"Количество:", "штук", "Масса:", "килограммы"});
}

// ------------------------------------------------------------------ states across the single-result pages

struct StatePage : PageRoleNames {
    // Puts the page into its "size chosen" state: index 1 of the one list on three pages, a
    // diameter and a length on the nail page.
    std::function<void(PageDriver&)> chooseSize;
    const char* sizeResult;      // mode 0, quantity "1"
    const char* freshResult;     // calculate on the fresh page
    const char* clearedList;     // the size list's text after a clear
    int clearedSelection;        // and its selection
    const char* clearedResult;   // calculate right after a clear
    const char* typedSize;       // text typed into the size list
    const char* typedListText;   // what the list shows afterwards
    const char* typedResult;     // calculate after typing (the size result stands where nothing is written)
    std::array<const char*, 4> mode1Captions;
};

TEST_F(SheetPages, StatesAcrossPages)
{
    // Builds one picker per list name; the inner lambda keeps the name by value, so it stays valid
    // after pickFirst returns.
    const auto pickFirst = [](const char* list) { return [list](PageDriver& p) { p.pick(list, 1); }; };
    // The checker entries copy only the PageRoleNames part of kRhombic and kLentil; the nut and
    // nail entries spell theirs out, the nail one filling the second list slot with its length
    // box.
    const StatePage pages[] = {
        {kRhombic, pickFirst("ComboBox10"), "21", "", "Не выбрано", 0, "Не выбрано", "2,5", "2,5", "21",
         {"Масса:", "килограммы", "Площадь:", "кв.метры"}},
        {kLentil, pickFirst("ComboBox37"), "20.1", "", "Не выбрано", 0, "Не выбрано", "2,5", "2,5", "20.1",
         {"Масса:", "килограммы", "Площадь:", "кв.метры"}},
        {{"abcPage49", "Текущий расчет: Гайка стальная с крупным шагом резьбы", "RadioGroup48", "ComboBox67", nullptr,
          "Edit96", "Edit97", "Button95", "Button96", {"Label298", "Label299", "Label300", "Label301"}},
         pickFirst("ComboBox67"), "0.002116", "Нет выбора", "Ваш выбор", -1, "Нет выбора", "8,0", "8,0", "Нет выбора",
         {"Масса:", "килограммы", "Количество:", "штук"}},
        {{"abcPage28", "Текущий расчет: Гвозди строительные", "RadioGroup27", "ComboBox35", "ComboBox36", "Edit54",
          "Edit55", "Button56", "Button57", {"Label156", "Label152", "Label153", "Label154"}},
         [](PageDriver& p) { p.pickText("ComboBox35", "1,2"); p.pickText("ComboBox36", "20"); },
         "0.000183", "", "Не выбрано", -1, "", "1,2", "Не выбрано", "",
         {"Масса:", "килограммы", "Количество:", "штук"}},
    };
    // Every page runs the same script on one driver: fresh calculate, bad quantity, typed size,
    // clear, mode switch, status text.
    for (const StatePage& s : pages) {
        SCOPED_TRACE(s.page);
        PageDriver p(form.get(), s.page);
        // The fixture's box list is shared across loop iterations, so counts are taken relative to
        // this page's start.
        const int boxesBefore = boxes.count();

        // Fresh page.
        p.press(s.calculate);
        // A fresh page answers differently per page: the nut writes the no-choice text, the
        // checker and nail pages write nothing.
        EXPECT_EQ(p.text(s.result), u8(s.freshResult));

        // A size chosen, then a quantity that is no number.
        s.chooseSize(p);
        p.press(s.calculate);
        ASSERT_EQ(p.text(s.result), u8(s.sizeResult));
        p.type(s.quantity, QStringLiteral("abc"));
        p.press(s.calculate);
        // The size is valid, so the quantity is parsed and "abc" raises exactly one error box
        // while the earlier result stays.
        ASSERT_EQ(boxes.count(), boxesBefore + 1);
        EXPECT_EQ(boxes.lastText(), kAbcError);
        EXPECT_EQ(p.text(s.result), u8(s.sizeResult));

        // A size typed instead of picked: no selection.
        p.type(s.quantity, QStringLiteral("1"));
        // Typed text leaves the list with no selection; on the nail page typing into the diameter
        // also puts the placeholder text back, hence typedListText differs from typedSize there.
        p.type(s.list, u8(s.typedSize));
        EXPECT_EQ(p.text(s.list), u8(s.typedListText));
        EXPECT_EQ(p.selected(s.list), -1);
        p.press(s.calculate);
        // Checker pages leave their previous size result, the nut writes no-choice, and the nail
        // page shows nothing because the typing had already emptied its result.
        EXPECT_EQ(p.text(s.result), u8(s.typedResult));

        // Clear, then calculate.
        s.chooseSize(p);
        p.press(s.calculate);
        p.type(s.quantity, QStringLiteral("5"));
        p.press(s.clear);
        EXPECT_EQ(p.text(s.list), u8(s.clearedList));
        EXPECT_EQ(p.selected(s.list), s.clearedSelection);
        EXPECT_EQ(p.text(s.quantity), QStringLiteral("1"));
        EXPECT_EQ(p.text(s.result), QString());
        p.press(s.calculate);
        EXPECT_EQ(p.text(s.result), u8(s.clearedResult));

        // The mode switch clears as the clear button does and swaps the captions.
        s.chooseSize(p);
        p.press(s.calculate);
        p.type(s.quantity, QStringLiteral("5"));
        p.mode(s.mode, 1);
        expectCaptions(p, s.captionLabels, s.mode1Captions);
        EXPECT_EQ(p.text(s.list), u8(s.clearedList));
        EXPECT_EQ(p.selected(s.list), s.clearedSelection);
        EXPECT_EQ(p.text(s.quantity), QStringLiteral("1"));
        EXPECT_EQ(p.text(s.result), QString());
        // Returning to mode 0 leaves the page in the state the status check below expects.
        p.mode(s.mode, 0);

        // The status text comes from the mouse being over the page, so it is checked last; the box
        // count must still be only the one "abc" error.
        p.moveMouseOverPage();
        EXPECT_EQ(p.status(), u8(s.status));
        EXPECT_EQ(boxes.count(), boxesBefore + 1);
    }
}

// ------------------------------------------------------------------ tinplate

TEST_F(SheetPages, TinplateLayout)
{
    // The tinplate page has two lists (sheet size and thickness), a sheet count, and two results:
    // area and mass.
    PageDriver p(form.get(), "abcPage27");
    expectLayout(p.page(), kSheetLayoutChecks, {
        {"Label136", "QLabel", 16, 16, -1, "Размер листов, (мм)"},
        {"ComboBox32", "QComboBox", 16, 32, 97, "Не выбрано"},
        {"Label138", "QLabel", 216, 16, -1, "Толщина"},
        {"ComboBox33", "QComboBox", 200, 32, 89, "Не выбрано"},
        {"Label137", "QLabel", 296, 40, -1, "мм."},
        {"Label141", "QLabel", 104, 72, -1, "Количество листов"},
        {"Edit49", "QLineEdit", 104, 88, 73, "1"},
        {"Label143", "QLabel", 184, 96, -1, "шт."},
        {"GroupBox26", "QGroupBox", 32, 128, 321, "Расчет площади :"},
        {"Label144", "QLabel", 24, 32, -1, "Площадь", "GroupBox26"},
        {"Edit51", "QLineEdit", 24, 56, 121, "", "GroupBox26"},
        {"Label142", "QLabel", 152, 64, -1, "кв.метры", "GroupBox26"},
        {"Button53", "QPushButton", 216, 24, 75, "&Площадь", "GroupBox26"},
        {"GroupBox25", "QGroupBox", 32, 224, 321, "Итоги расчета:"},
        {"Label139", "QLabel", 24, 32, -1, "Масса ", "GroupBox25"},
        {"Edit50", "QLineEdit", 24, 56, 121, "", "GroupBox25"},
        {"Label140", "QLabel", 152, 64, -1, "килограммы", "GroupBox25"},
        {"Button51", "QPushButton", 152, 336, 75, "&Расчет"},
        {"Button52", "QPushButton", 248, 336, 75, "&Очистить"},
        {"Label255", "QLabel", 8, 352, -1, "ГОСТ 13345-85"},
    });
    // There is no mode group here; the page only computes in one direction.
    EXPECT_TRUE(p.page()->findChildren<tyz::RadioGroup*>().isEmpty());
    // The area button is hidden while its result edit is shown, so the main calculate button fills
    // both fields.
    EXPECT_TRUE(p.control("Button53")->isHidden());
    EXPECT_TRUE(p.control("Edit51")->isVisible());
    EXPECT_TRUE(isReadOnly(p.control("Edit50")));
    EXPECT_TRUE(isReadOnly(p.control("Edit51")));

    const QStringList sizes = p.items("ComboBox32");
    // Twenty-two items: the placeholder plus twenty-one sheet sizes written as width x height in
    // millimetres.
    ASSERT_EQ(sizes.size(), 22);
    EXPECT_EQ(sizes[0], QStringLiteral("Не выбрано"));
    EXPECT_EQ(sizes[1], QStringLiteral("635x716"));
    EXPECT_EQ(sizes[8], QStringLiteral("712x910"));
    EXPECT_EQ(sizes[19], QStringLiteral("1000x820"));
    EXPECT_EQ(sizes.last(), QStringLiteral("1024x712"));
    EXPECT_EQ(p.items("ComboBox33"), QStringList({"Не выбрано", "0,18", "0,20", "0,22", "0,25", "0,28", "0,32", "0,36"}));
    EXPECT_EQ(p.selected("ComboBox32"), -1);
    EXPECT_EQ(p.selected("ComboBox33"), -1);

    // The count edit comes last in the tab chain, after both buttons.
    const QStringList order = {"ComboBox32", "ComboBox33", "Edit50", "Edit51", "Button51", "Button52", "Edit49"};
    EXPECT_EQ(tabOrder(p.page(), order), order);
}

// One calculate run: size and thickness item texts, count typed, and the expected area and mass
// texts.
struct TinplateCase {
    const char* size;
    const char* thickness;
    const char* count;
    const char* area;
    const char* mass;
};

// Area and mass both scale with the count: 635x716 at 0,18 gives 0.4567 and 0.644 for one sheet,
// so three sheets give 1.3701 and 1.932.
TEST_F(SheetPages, TinplateCalculates)
{
    const TinplateCase cases[] = {
        // The examples.
        {"635x716", "0,18", "1", "0.4567", "0.644"},
        {"635x716", "0,18", "3", "1.3701", "1.932"},
        {"712x820", "0,22", "10", "5.861", "10.12"},
        {"712x635", "0,28", "1", "0.4541", "0.998"},
        {"820x716", "0,32", "2", "1.1788", "2.962"},
        {"1000x910", "0,36", "4", "3.6516", "10.32"},
        // Rows and columns across the matrix, count "1".
        {"635x716", "0,36", "1", "0.4567", "1.292"},
        {"712x910", "0,20", "1", "0.6503", "1.021"},
        {"724x820", "0,25", "1", "0.596", "1.17"},
        {"810x910", "0,36", "1", "0.7397", "2.09"},
        {"836x820", "0,20", "1", "0.688", "1.08"},
        {"1024x712", "0,18", "1", "0.7317", "1.034"},
        {"1024x712", "0,36", "1", "0.7317", "2.068"},
        // A size with the thickness item "Не выбрано" (no box but for the first size).
        {"712x512", "Не выбрано", "1", "0.3664", "Нет выбора"},
    };
    // One driver for all rows; the count is typed first and the size picked before the thickness,
    // because a size pick drops a real thickness already chosen.
    PageDriver p(form.get(), "abcPage27");
    for (const TinplateCase& c : cases) {
        p.type("Edit49", u8(c.count));
        p.pickText("ComboBox32", c.size);
        p.pickText("ComboBox33", c.thickness);
        p.press("Button51");
        EXPECT_EQ(p.text("Edit51"), u8(c.area)) << c.size << " " << c.thickness;
        EXPECT_EQ(p.text("Edit50"), u8(c.mass)) << c.size << " " << c.thickness;
    }
    EXPECT_EQ(boxes.count(), 0);
}

// Checks the one warning box on this page and when the mass field is written relative to it.
TEST_F(SheetPages, TinplateNoDataForFirstSizeWithPlaceholderThickness)
{
    PageDriver p(form.get(), "abcPage27");
    QStringList massWhileShown;
    // The hook replaces box handling for this test: it records the mass text while the box is up,
    // appends the request so boxes still counts it, and answers OK; the previous hook is kept to
    // be put back at the end.
    const tyz::BoxHook outer = tyz::setBoxHook([&](const tyz::BoxRequest& request) {
        massWhileShown << p.text("Edit50");
        boxes.boxes.append(request);
        return int(tyz::AnswerOk);
    });

    // Size first, then the placeholder thickness.
    p.pickText("ComboBox32", "635x716");
    p.pick("ComboBox33", 0);
    p.press("Button51");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastText(), kNoData);
    EXPECT_EQ(boxes.boxes.back().icon, tyz::BoxIcon::Warning);
    // While the box is shown the mass field still holds the placeholder text; "Нет выбора" is
    // written only after the box returns.
    EXPECT_EQ(massWhileShown, QStringList({"Не выбрано"}));
    EXPECT_EQ(p.text("Edit51"), QStringLiteral("0.4567"));
    EXPECT_EQ(p.text("Edit50"), QStringLiteral("Нет выбора"));

    // The placeholder thickness picked first survives the size pick.
    p.press("Button52");
    p.pick("ComboBox33", 0);
    p.pickText("ComboBox32", "635x716");
    EXPECT_EQ(p.selected("ComboBox33"), 0);
    p.press("Button51");
    // The second box shows that a placeholder thickness picked before the size survives the size
    // pick and still warns.
    EXPECT_EQ(boxes.count(), 2);

    // A real thickness picked first is dropped by the size pick: no box, even for this size.
    p.pickText("ComboBox33", "0,25");
    p.pickText("ComboBox32", "712x743");
    EXPECT_EQ(p.text("ComboBox33"), QStringLiteral("Не выбрано"));
    EXPECT_EQ(p.selected("ComboBox33"), -1);
    p.press("Button51");
    EXPECT_EQ(p.text("Edit51"), QStringLiteral("0.5312"));
    EXPECT_EQ(p.text("Edit50"), QStringLiteral("Нет выбора"));
    p.pickText("ComboBox33", "0,25");
    p.pickText("ComboBox32", "635x716");
    p.press("Button51");
    EXPECT_EQ(p.text("Edit50"), QStringLiteral("Нет выбора"));
    EXPECT_EQ(boxes.count(), 2);

    // A count that is no number ends the calculation in the area step: no warning box.
    p.press("Button52");
    p.pick("ComboBox33", 0);
    p.pickText("ComboBox32", "635x716");
    p.type("Edit49", QStringLiteral("abc"));
    p.press("Button51");
    // The third box is the parse error, not the warning, which shows the area step stops the
    // calculation before the mass step runs.
    EXPECT_EQ(boxes.count(), 3);
    EXPECT_EQ(boxes.lastText(), kAbcError);
    tyz::setBoxHook(outer);
}

// Traces how the two tinplate results react to picks, typing, bad counts and the clear, all on one
// page.
TEST_F(SheetPages, TinplateStates)
{
    PageDriver p(form.get(), "abcPage27");
    // Fresh page: the area answers, the mass is not written; the count is not read.
    p.type("Edit49", QStringLiteral("abc"));
    p.press("Button51");
    EXPECT_EQ(p.text("Edit51"), QStringLiteral("Нет выбора"));
    EXPECT_EQ(p.text("Edit50"), QString());
    EXPECT_EQ(boxes.count(), 0);

    // A size and no thickness.
    p.type("Edit49", QStringLiteral("1"));
    // A size with no thickness writes the area and the no-choice text for the mass.
    p.pickText("ComboBox32", "724x658");
    p.press("Button51");
    EXPECT_EQ(p.text("Edit51"), QStringLiteral("0.4785"));
    EXPECT_EQ(p.text("Edit50"), QStringLiteral("Нет выбора"));

    // A result, then another size: both results stay until the next calculation.
    p.pickText("ComboBox33", "0,22");
    p.press("Button51");
    ASSERT_EQ(p.text("Edit50"), QStringLiteral("0.826"));
    // A new size pick leaves both old results in place and drops the thickness back to its
    // placeholder text.
    p.pickText("ComboBox32", "770x648");
    EXPECT_EQ(p.text("Edit51"), QStringLiteral("0.4785"));
    EXPECT_EQ(p.text("Edit50"), QStringLiteral("0.826"));
    EXPECT_EQ(p.text("ComboBox33"), QStringLiteral("Не выбрано"));

    // A thickness pick empties both results.
    p.pickText("ComboBox33", "0,28");
    EXPECT_EQ(p.text("Edit51"), QString());
    EXPECT_EQ(p.text("Edit50"), QString());
    EXPECT_EQ(p.selected("ComboBox32"), 11);

    // "abc" with a size: the error box, both results kept.
    p.press("Button51");
    // 770x648 at 0,28 gives 1.101 for one sheet.
    ASSERT_EQ(p.text("Edit50"), QStringLiteral("1.101"));
    p.pickText("ComboBox32", "724x658");
    p.pickText("ComboBox33", "0,18");
    p.press("Button51");
    ASSERT_EQ(p.text("Edit50"), QStringLiteral("0.676"));
    p.type("Edit49", QStringLiteral("abc"));
    // With a size and thickness chosen the count is parsed; "abc" gives the error box and both
    // results keep their last values.
    p.press("Button51");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastText(), kAbcError);
    EXPECT_EQ(p.text("Edit51"), QStringLiteral("0.4785"));
    EXPECT_EQ(p.text("Edit50"), QStringLiteral("0.676"));

    // A typed size: no selection, the thickness dropped, the results kept; then the area
    // answers and the mass is not written.
    p.type("Edit49", QStringLiteral("2"));
    // A typed size is not matched to an item: no selection, and the thickness is dropped as a size
    // pick drops it.
    p.type("ComboBox32", QStringLiteral("712x512"));
    EXPECT_EQ(p.selected("ComboBox32"), -1);
    EXPECT_EQ(p.selected("ComboBox33"), -1);
    EXPECT_EQ(p.text("ComboBox33"), QStringLiteral("Не выбрано"));
    EXPECT_EQ(p.text("Edit50"), QStringLiteral("0.676"));
    p.press("Button51");
    // Without a selected size the area answers with the no-choice text and the mass is left
    // untouched.
    EXPECT_EQ(p.text("Edit51"), QStringLiteral("Нет выбора"));
    EXPECT_EQ(p.text("Edit50"), QStringLiteral("0.676"));

    // The clear keeps the count.
    p.pickText("ComboBox32", "836x910");
    p.pickText("ComboBox33", "0,36");
    p.type("Edit49", QStringLiteral("5"));
    p.press("Button51");
    // 836x910 at 0,36 for 5 sheets gives 10.785, that is 2.157 per sheet.
    ASSERT_EQ(p.text("Edit50"), QStringLiteral("10.785"));
    // The clear resets both lists to -1 with their placeholder text and empties both results, but
    // the count "5" remains.
    p.press("Button52");
    EXPECT_EQ(p.text("ComboBox32"), QStringLiteral("Не выбрано"));
    EXPECT_EQ(p.text("ComboBox33"), QStringLiteral("Не выбрано"));
    EXPECT_EQ(p.selected("ComboBox32"), -1);
    EXPECT_EQ(p.selected("ComboBox33"), -1);
    EXPECT_EQ(p.text("Edit50"), QString());
    EXPECT_EQ(p.text("Edit51"), QString());
    EXPECT_EQ(p.text("Edit49"), QStringLiteral("5"));
    p.press("Button51");
    EXPECT_EQ(p.text("Edit51"), QStringLiteral("Нет выбора"));
    EXPECT_EQ(p.text("Edit50"), QString());

    EXPECT_TRUE(p.control("Button53")->isHidden());
    p.moveMouseOverPage();
    EXPECT_EQ(p.status(), QStringLiteral("Текущий расчет: Жесть"));
    // The only box in this whole sequence is the one "abc" error.
    EXPECT_EQ(boxes.count(), 1);
}

// ------------------------------------------------------------------ building nails

TEST_F(SheetPages, BuildingNailLayout)
{
    // The nail page has a diameter list and a length list whose items depend on the chosen
    // diameter.
    PageDriver p(form.get(), "abcPage28");
    expectLayout(p.page(), kSheetLayoutChecks, {
        {"RadioGroup27", "QGroupBox", 16, 16, 321, "Расчитать"},
        {"Label155", "QLabel", 40, 128, -1, "Диаметр, мм."},
        {"ComboBox35", "QComboBox", 24, 144, 113, "Не выбрано"},
        {"Label157", "QLabel", 224, 128, -1, "Длина, мм"},
        {"ComboBox36", "QComboBox", 200, 144, 105, "Не выбрано"},
        {"Label156", "QLabel", 136, 176, -1, "Количество:"},
        {"Edit54", "QLineEdit", 120, 192, 97, "1"},
        {"Label152", "QLabel", 224, 200, -1, "штук"},
        {"GroupBox28", "QGroupBox", 32, 224, 321, "Итоги расчета:"},
        {"Label153", "QLabel", 24, 32, -1, "Масса ", "GroupBox28"},
        {"Edit55", "QLineEdit", 24, 56, 121, "", "GroupBox28"},
        {"Label154", "QLabel", 152, 64, -1, "килограммы", "GroupBox28"},
        {"Button56", "QPushButton", 152, 336, 75, "&Расчет"},
        {"Button57", "QPushButton", 248, 336, 75, "&Очистить"},
    });
    expectFreshRadioGroup(p.page(), "RadioGroup27", {"Массу по количеству", "Количество по массе"});
    EXPECT_EQ(p.items("ComboBox35"), QStringList({"Не выбрано", "1,2", "1,4", "1,6", "1,8", "2,0", "2,5", "3,0",
                                                  "3,5", "4,0", "5,0", "6,0", "8,0"}));
    // The length list starts empty; it is filled only when a diameter is picked.
    EXPECT_TRUE(p.items("ComboBox36").isEmpty());
    EXPECT_EQ(p.selected("ComboBox35"), -1);
    EXPECT_EQ(p.selected("ComboBox36"), -1);
    EXPECT_TRUE(isReadOnly(p.control("Edit55")));
    // The length list and the first mode button come after the buttons in the tab chain.
    const QStringList order = {"ComboBox35", "Edit54", "Edit55", "Button56", "Button57", "ComboBox36", "RadioGroup27_item0"};
    EXPECT_EQ(tabOrder(p.page(), order), order);
}

TEST_F(SheetPages, BuildingNailCalculates)
{
    PageDriver p(form.get(), "abcPage28");
    // Role order is mode group, diameter list, length list, quantity edit, calculate button,
    // result edit; each case is mode, diameter text, length text, quantity, expected result.
    runTwoLevelCases(p, {"RadioGroup27", "ComboBox35", "ComboBox36", "Edit54", "Button56", "Edit55"}, {
        // The examples.
        {0, "1,2", "20", "1", "0.000183"},   {0, "1,2", "20", "1000", "0.183"},
        {0, "1,8", "60", "3", "0.00348"},    {0, "8,0", "250", "2", "0.1924"},
        {1, "1,2", "20", "1", "5464.48"},    {1, "1,8", "32", "1", "1562.5"},
        {1, "1,8", "60", "0.5", "431.035"},
        {0, "4,0", "Нет выбора", "1", "Нет выбора"}, {1, "4,0", "Нет выбора", "1", "Нет выбора"},
        // Rows across the table, both modes.
        {0, "1,2", "25", "1", "0.000219"},   {1, "1,2", "25", "1", "4566.21"},
        {0, "1,4", "40", "1", "0.000482"},   {1, "1,4", "40", "1", "2074.69"},
        {0, "1,8", "32", "1", "0.00064"},    {1, "1,4", "32", "1", "2597.4"},
        {0, "3,5", "90", "1", "0.0066"},     {1, "3,5", "90", "1", "151.52"},
        {0, "5,0", "120", "1", "0.0178"},    {1, "5,0", "150", "1", "45.66"},
        {0, "6,0", "200", "1", "0.0431"},    {1, "6,0", "200", "1", "23.2"},
        {0, "8,0", "250", "1", "0.0962"},    {1, "8,0", "250", "1", "10.4"},
    });
    // Picking "Нет выбора", the first length item, answers with that text in either mode and
    // raises no box.
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(SheetPages, BuildingNailDiameterPickClearsAndSurvives)
{
    PageDriver p(form.get(), "abcPage28");
    p.pickText("ComboBox35", "1,2");
    p.pickText("ComboBox36", "25");
    p.type("Edit54", QStringLiteral("4"));
    p.press("Button56");
    // Four nails of 1,2 x 25 at 0.000219 each give 0.000876.
    ASSERT_EQ(p.text("Edit55"), QStringLiteral("0.000876"));

    // A diameter pick refills the length list with that diameter's lengths, resets the quantity to
    // "1" and empties the result.
    p.pickText("ComboBox35", "1,8");
    EXPECT_EQ(p.items("ComboBox36"), QStringList({"Нет выбора", "32", "40", "50", "60"}));
    EXPECT_EQ(p.text("ComboBox36"), QStringLiteral("Не выбрано"));
    EXPECT_EQ(p.selected("ComboBox36"), -1);
    EXPECT_EQ(p.text("ComboBox35"), QStringLiteral("1,8"));
    EXPECT_EQ(p.selected("ComboBox35"), 4);
    EXPECT_EQ(p.text("Edit54"), QStringLiteral("1"));
    EXPECT_EQ(p.text("Edit55"), QString());
    // A diameter and no length: "Нет выбора" in either mode.
    p.press("Button56");
    EXPECT_EQ(p.text("Edit55"), QStringLiteral("Нет выбора"));
    // The mode switch clears the lists as the clear does, so the diameter is picked again before
    // calculating.
    p.mode("RadioGroup27", 1);
    p.pickText("ComboBox35", "1,8");
    p.press("Button56");
    EXPECT_EQ(p.text("Edit55"), QStringLiteral("Нет выбора"));

    // A length pick or a typed length resets the quantity and the result.
    p.pickText("ComboBox36", "40");
    p.type("Edit54", QStringLiteral("7"));
    p.press("Button56");
    ASSERT_EQ(p.text("Edit55"), QStringLiteral("8894.55"));
    // Picking another length also resets the quantity and the result; typing a length does the
    // same but leaves no length selection.
    p.pickText("ComboBox36", "50");
    EXPECT_EQ(p.text("Edit54"), QStringLiteral("1"));
    EXPECT_EQ(p.text("Edit55"), QString());
    p.type("Edit54", QStringLiteral("7"));
    p.press("Button56");
    ASSERT_FALSE(p.text("Edit55").isEmpty());
    p.type("ComboBox36", QStringLiteral("6"));
    EXPECT_EQ(p.text("Edit54"), QStringLiteral("1"));
    EXPECT_EQ(p.text("Edit55"), QString());
    EXPECT_EQ(p.selected("ComboBox36"), -1);
    EXPECT_EQ(p.selected("ComboBox35"), 4);
    p.press("Button56");
    EXPECT_EQ(p.text("Edit55"), QStringLiteral("Нет выбора"));

    // The diameter placeholder picked: the length list keeps its items, and with no diameter
    // calculate writes nothing.
    p.pickText("ComboBox35", "1,4");
    p.pickText("ComboBox36", "32");
    p.press("Button56");
    ASSERT_EQ(p.text("Edit55"), QStringLiteral("2597.4"));
    // Item 0 of the diameter list is the placeholder; selecting it keeps the length items of the
    // last real diameter.
    p.pick("ComboBox35", 0);
    EXPECT_EQ(p.selected("ComboBox35"), 0);
    EXPECT_EQ(p.text("ComboBox35"), QStringLiteral("Не выбрано"));
    EXPECT_EQ(p.items("ComboBox36"), QStringList({"Нет выбора", "25", "32", "40"}));
    EXPECT_EQ(p.text("Edit55"), QString());
    p.pickText("ComboBox36", "40");
    p.type("Edit54", QStringLiteral("abc"));
    // With no diameter chosen, calculate writes nothing and never parses the quantity, so "abc"
    // raises no box.
    p.press("Button56");
    EXPECT_EQ(p.text("Edit55"), QString());

    // Typing into the diameter box clears the page and puts the placeholder text back.
    p.pickText("ComboBox35", "2,0");
    p.pickText("ComboBox36", "50");
    p.press("Button56");
    ASSERT_EQ(p.text("Edit55"), QStringLiteral("840.34"));
    // Typing into the diameter box puts back the placeholder text with no selection, while the
    // length list keeps the 2,0 items.
    p.type("ComboBox35", QStringLiteral("2"));
    EXPECT_EQ(p.text("ComboBox35"), QStringLiteral("Не выбрано"));
    EXPECT_EQ(p.selected("ComboBox35"), -1);
    EXPECT_EQ(p.items("ComboBox36"), QStringList({"Нет выбора", "40", "50"}));
    EXPECT_EQ(p.text("Edit55"), QString());

    // The clear keeps the length items.
    p.pickText("ComboBox35", "6,0");
    // The clear resets the diameter list but leaves the length items for 6,0 in place.
    p.press("Button57");
    EXPECT_EQ(p.text("ComboBox35"), QStringLiteral("Не выбрано"));
    EXPECT_EQ(p.selected("ComboBox35"), -1);
    EXPECT_EQ(p.items("ComboBox36"), QStringList({"Нет выбора", "150", "200"}));
    EXPECT_EQ(boxes.count(), 0);
}

// The result caption starts as "Масса " with a trailing space; after a switch to mode 1 and back
// it reads "Масса:".
TEST_F(SheetPages, BuildingNailCaptionsAndBadQuantity)
{
    PageDriver p(form.get(), "abcPage28");
    EXPECT_EQ(p.text("Label153"), QStringLiteral("Масса "));
    p.mode("RadioGroup27", 1);
    EXPECT_EQ(p.text("Label153"), QStringLiteral("Количество:"));
    p.mode("RadioGroup27", 0);
    EXPECT_EQ(p.text("Label153"), QStringLiteral("Масса:"));

    p.pickText("ComboBox35", "5,0");
    p.pickText("ComboBox36", "150");
    p.press("Button56");
    // 5,0 x 150 weighs 0.0219 per nail with quantity "1".
    ASSERT_EQ(p.text("Edit55"), QStringLiteral("0.0219"));
    p.type("Edit54", QStringLiteral("abc"));
    p.press("Button56");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastText(), kAbcError);
    // The bad quantity raises one error box and leaves the previous result untouched.
    EXPECT_EQ(p.text("Edit55"), QStringLiteral("0.0219"));
}

}  // namespace
