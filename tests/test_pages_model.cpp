// The two model pages, end to end through real input: the single-list hot-rolled I-beam page
// and the two-level bent equal angle page.

#include <gtest/gtest.h>

#include "PageTestSupport.h"
#include "TestSupport.h"
#include "shell/TyzMainFrm.h"

using namespace testing_support;

namespace {

class ModelPages : public PageTest {};

// ------------------------------------------------------------------ layout

// The tables give class, position, width and text; the parents are not named.
constexpr LayoutChecks kModelLayoutChecks{.parents = false, .writableEdits = false};

// The rows check class, position, width and text only; parent widgets are checked separately,
// because kModelLayoutChecks turns the parent check off.
TEST_F(ModelPages, HotRolledIBeamLayout)
{
    // Each test builds its own driver over the shared form, so a page starts in the state the
    // fixture gives it.
    PageDriver p(form.get(), "abcPage4");
    expectLayout(p.page(), kModelLayoutChecks, {
        {"RadioGroup5", "QGroupBox", 24, 16, 305, "Рассчитать"},
        {"Label17", "QLabel", 16, 128, -1, "Номер балки:"},
        {"ComboBox4", "QComboBox", 16, 152, 113, "Нет выбора"},
        {"Label18", "QLabel", 160, 128, -1, "Длина:"},
        {"Edit7", "QLineEdit", 160, 152, 97, "1"},
        {"Label19", "QLabel", 264, 160, -1, "метры"},
        {"GroupBox4", "QGroupBox", 16, 200, 321, "Итоги расчета:"},
        {"Label20", "QLabel", 24, 32, -1, "Масса:"},
        {"Edit8", "QLineEdit", 24, 56, 121, ""},
        {"Label21", "QLabel", 160, 64, -1, "килограммы"},
        {"Button9", "QPushButton", 160, 328, 75, "&Расчет"},
        {"Button8", "QPushButton", 248, 328, 75, "&Очистить"},
    });
    // The radio group must be fresh, with exactly these two captions in this order.
    expectFreshRadioGroup(p.page(), "RadioGroup5", {"Массу по длине", "Длину по массе"});
    // The combo shows its caption text, yet nothing is selected: index -1 is not the placeholder
    // at index 0.
    EXPECT_EQ(p.selected("ComboBox4"), -1);
    const QStringList items = p.items("ComboBox4");
    // ASSERT rather than EXPECT, since items[6] and last() below would read past a shorter list.
    ASSERT_EQ(items.size(), 24);
    EXPECT_EQ(items.first(), QStringLiteral("Не выбрано"));
    EXPECT_EQ(items[6], QStringLiteral("18а"));
    EXPECT_EQ(items.last(), QStringLiteral("60"));
    // Parents are not part of the layout table, so the result edit's placement inside the results
    // group is checked here.
    EXPECT_EQ(p.control("Edit8")->parentWidget()->objectName(), QStringLiteral("GroupBox4"));
}

TEST_F(ModelPages, BentEqualAngleLayout)
{
    PageDriver p(form.get(), "abcPage23");
    expectLayout(p.page(), kModelLayoutChecks, {
        {"RadioGroup23", "QGroupBox", 16, 16, 321, "Расчитать"},
        {"Label117", "QLabel", 32, 128, -1, "Ширина полки, мм."},
        {"Label118", "QLabel", 208, 128, -1, "Толщина полки, мм."},
        {"ComboBox28", "QComboBox", 24, 144, 113, "Не выбрано"},
        {"ComboBox29", "QComboBox", 208, 144, 105, "Не выбрано"},
        {"Label119", "QLabel", 88, 192, -1, "Длина:"},
        {"Edit43", "QLineEdit", 136, 184, 73, "1"},
        {"Label120", "QLabel", 224, 192, -1, "метры"},
        {"GroupBox22", "QGroupBox", 32, 224, 321, "Итоги расчета:"},
        {"Label121", "QLabel", 24, 32, -1, "Масса:"},
        {"Edit44", "QLineEdit", 24, 56, 121, ""},
        {"Label122", "QLabel", 160, 64, -1, "килограммы"},
        {"Button45", "QPushButton", 152, 336, 75, "&Расчет"},
        {"Button46", "QPushButton", 248, 336, 75, "&Очистить"},
    });
    // Only the width list is filled up front; the thickness list holds just its placeholder until
    // a width is picked.
    EXPECT_EQ(p.items("ComboBox28"),
              QStringList({"Не выбрано", "36", "40", "50", "60", "70", "80", "100", "120", "160"}));
    EXPECT_EQ(p.items("ComboBox29"), QStringList({"Не выбрано"}));
    EXPECT_EQ(p.selected("ComboBox28"), -1);
    EXPECT_EQ(p.selected("ComboBox29"), -1);
}

// ------------------------------------------------------------------ calculations

TEST_F(ModelPages, HotRolledIBeamCalculates)
{
    PageDriver p(form.get(), "abcPage4");
    // Each case reads {mode, list index, quantity text, expected result}. For example, index 1
    // with quantity 2 gives 18.92, so 9.46 kg per meter; in mode 1, 100 kg gives 100 / 9.46 =
    // 10.571 m. Index 0 is the placeholder and answers the no-selection text in either mode.
    runSingleListCases(p, {"RadioGroup5", "ComboBox4", "Edit7", "Button9", "Edit8"}, {
        {0, 1, "2", "18.92"},      {0, 23, "1.5", "162"},      {0, 16, "2.5", "91.25"},
        {1, 1, "100", "10.571"},   {1, 17, "1000", "23.7"},    {1, 15, "1", "0.0274"},
        {0, 6, "1", "19.9"},       {1, 6, "1", "0.05025"},     {0, 15, "1", "36.5"},
        {1, 23, "1", "0.00926"},   {0, 0, "1", "Нет выбора"},  {1, 0, "1", "Нет выбора"},
        {0, 22, " 2 ", "185.2"},   {1, 14, "1e3", "29.5"},
    });
    // No case raised a box, not even the padded " 2 " or the exponent form "1e3".
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ModelPages, HotRolledIBeamStates)
{
    PageDriver p(form.get(), "abcPage4");
    // Fresh page, both modes: no selection.
    p.press("Button9");
    // Unlike the angle page, a fresh I-beam page writes the no-selection text into the result.
    EXPECT_EQ(p.text("Edit8"), QStringLiteral("Нет выбора"));

    // A result, then the mode switch: captions swap, the page is cleared.
    p.pick("ComboBox4", 1);
    p.type("Edit7", QStringLiteral("2"));
    p.press("Button9");
    // ASSERT, because the clearing checks after the switch would pass trivially if no result had
    // been written.
    ASSERT_EQ(p.text("Edit8"), QStringLiteral("18.92"));
    p.mode("RadioGroup5", 1);
    EXPECT_EQ(p.text("Label18"), QStringLiteral("Масса:"));
    EXPECT_EQ(p.text("Label19"), QStringLiteral("килограммы"));
    EXPECT_EQ(p.text("Label20"), QStringLiteral("Длина:"));
    EXPECT_EQ(p.text("Label21"), QStringLiteral("метры"));
    // The mode switch clears the page: the result is emptied, the quantity goes back to 1, the
    // list caption returns and the selection drops to -1.
    EXPECT_EQ(p.text("Edit8"), QString());
    EXPECT_EQ(p.text("Edit7"), QStringLiteral("1"));
    EXPECT_EQ(p.text("ComboBox4"), QStringLiteral("Нет выбора"));
    EXPECT_EQ(p.selected("ComboBox4"), -1);
    p.press("Button9");
    EXPECT_EQ(p.text("Edit8"), QStringLiteral("Нет выбора"));
    // Switching back restores the mode-0 captions.
    p.mode("RadioGroup5", 0);
    EXPECT_EQ(p.text("Label18"), QStringLiteral("Длина:"));
    EXPECT_EQ(p.text("Label21"), QStringLiteral("килограммы"));

    // Typing a size instead of picking it leaves no selection.
    p.type("ComboBox4", QStringLiteral("10"));
    p.press("Button9");
    EXPECT_EQ(p.text("Edit8"), QStringLiteral("Нет выбора"));

    // A bad quantity: the error box, and the result keeps its text.
    p.pick("ComboBox4", 1);
    p.type("Edit7", QStringLiteral("2"));
    p.press("Button9");
    // A comma is not accepted as the decimal separator here; it counts as a bad value.
    p.type("Edit7", QStringLiteral("1,5"));
    p.press("Button9");
    // Exactly one box so far: the valid calculation just before raised none.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("'1,5' is not a valid floating point value."));
    EXPECT_EQ(p.text("Edit8"), QStringLiteral("18.92"));
    p.type("Edit7", QStringLiteral("abc"));
    p.press("Button9");
    EXPECT_EQ(boxes.lastText(), QStringLiteral("'abc' is not a valid floating point value."));
    EXPECT_EQ(p.text("Edit8"), QStringLiteral("18.92"));

    // A product beyond the number range: the arithmetic's overflow error, result unchanged.
    p.type("Edit7", QStringLiteral("1E4932"));
    p.press("Button9");
    EXPECT_EQ(boxes.lastText(), QStringLiteral("Floating point overflow."));
    EXPECT_EQ(p.text("Edit8"), QStringLiteral("18.92"));

    // The status text.
    p.moveMouseOverPage();
    EXPECT_EQ(p.status(), QStringLiteral("Текущий расчет: Двутавры стальные горячекатанные"));
}

TEST_F(ModelPages, BentEqualAngleCalculates)
{
    PageDriver p(form.get(), "abcPage23");
    // Cases read {mode, width text, thickness text, quantity, expected}, and both lists are picked
    // by their text. 36 by 3 gives 1.57 kg per meter, so 1 kg is 1 / 1.57 = 0.63694 m. 160 by 4
    // over 10 m gives 97.6. Choosing the thickness placeholder gives "Не выбрано" in either mode.
    runTwoLevelCases(p, {"RadioGroup23", "ComboBox28", "ComboBox29", "Edit43", "Button45", "Edit44"}, {
        {0, "36", "3", "1", "1.57"},     {1, "36", "3", "1", "0.63694"},
        {0, "40", "2.5", "2", "2.96"},   {1, "40", "2.5", "1", "0.67568"},
        {1, "80", "7", "7", "0.8631"},   {0, "160", "4", "10", "97.6"},
        {0, "80", "3", "1", "3.64"},     {1, "80", "3", "1", "0.27473"},
        {0, "100", "7", "1", "10.31"},   {1, "120", "6", "1", "0.09242"},
        {0, "36", "Нет выбора", "1", "Не выбрано"}, {1, "36", "Нет выбора", "1", "Не выбрано"},
    });
}

TEST_F(ModelPages, BentEqualAngleStates)
{
    PageDriver p(form.get(), "abcPage23");
    // Fresh: calculate writes nothing.
    p.press("Button45");
    // Nothing is selected, and calculating writes nothing at all.
    EXPECT_EQ(p.text("Edit44"), QString());

    // The first width picked: the thickness box shows its old first item over the new list.
    p.pickText("ComboBox28", "80");
    EXPECT_EQ(p.text("ComboBox29"), QStringLiteral("Не выбрано"));
    EXPECT_EQ(p.selected("ComboBox29"), -1);
    // The selection stays -1, so the shown text is not one of the items. Width 80 offers
    // thicknesses 3 to 7.
    EXPECT_EQ(p.items("ComboBox29"), QStringList({"Нет выбора", "3", "4", "5", "6", "7"}));

    // A result, then another width: the list refills, the old result stays, and calculate
    // writes nothing until a thickness is picked.
    p.pickText("ComboBox29", "4");
    p.press("Button45");
    // ASSERT so that the later "old result stays" checks compare against a real result.
    ASSERT_EQ(p.text("Edit44"), QStringLiteral("4.79"));
    p.pickText("ComboBox28", "40");
    EXPECT_EQ(p.items("ComboBox29"), QStringList({"Нет выбора", "2.5", "3"}));
    EXPECT_EQ(p.text("ComboBox29"), QStringLiteral("Нет выбора"));
    EXPECT_EQ(p.selected("ComboBox29"), -1);
    EXPECT_EQ(p.text("Edit44"), QStringLiteral("4.79"));
    // No thickness is picked after the refill, so calculating leaves 4.79 in place.
    p.press("Button45");
    EXPECT_EQ(p.text("Edit44"), QStringLiteral("4.79"));

    // The width placeholder: items kept, first item selected, calculate writes nothing.
    p.pickText("ComboBox29", "3");
    // Index 0 of the width list is its placeholder. The thickness list is then moved to its own
    // first item instead of being refilled.
    p.pick("ComboBox28", 0);
    EXPECT_EQ(p.items("ComboBox29"), QStringList({"Нет выбора", "2.5", "3"}));
    EXPECT_EQ(p.selected("ComboBox29"), 0);
    EXPECT_EQ(p.text("ComboBox29"), QStringLiteral("Нет выбора"));
    p.press("Button45");
    EXPECT_EQ(p.text("Edit44"), QStringLiteral("4.79"));

    // Typed text in the width box: same as the placeholder for the thickness list.
    p.pickText("ComboBox28", "50");
    p.pickText("ComboBox29", "4");
    // Typing drops the width selection to -1. The thickness list keeps the items for width 50 and
    // goes to its first item.
    p.type("ComboBox28", QStringLiteral("50"));
    EXPECT_EQ(p.selected("ComboBox28"), -1);
    EXPECT_EQ(p.selected("ComboBox29"), 0);
    EXPECT_EQ(p.items("ComboBox29"), QStringList({"Нет выбора", "3", "4"}));

    // The mode switch clears: both lists show "Не выбрано", items kept, captions swapped.
    p.pickText("ComboBox28", "50");
    p.pickText("ComboBox29", "4");
    p.press("Button45");
    p.mode("RadioGroup23", 1);
    EXPECT_EQ(p.text("ComboBox28"), QStringLiteral("Не выбрано"));
    EXPECT_EQ(p.text("ComboBox29"), QStringLiteral("Не выбрано"));
    EXPECT_EQ(p.selected("ComboBox29"), -1);
    EXPECT_EQ(p.items("ComboBox29"), QStringList({"Нет выбора", "3", "4"}));
    EXPECT_EQ(p.text("Edit43"), QStringLiteral("1"));
    EXPECT_EQ(p.text("Edit44"), QString());
    EXPECT_EQ(p.text("Label119"), QStringLiteral("Масса:"));
    EXPECT_EQ(p.text("Label120"), QStringLiteral("килограммы"));
    EXPECT_EQ(p.text("Label121"), QStringLiteral("Длина:"));
    EXPECT_EQ(p.text("Label122"), QStringLiteral("метры"));
    // After the clear no thickness is selected, so calculating writes nothing.
    p.press("Button45");
    EXPECT_EQ(p.text("Edit44"), QString());

    // A bad quantity with a complete choice.
    p.pickText("ComboBox28", "36");
    p.pickText("ComboBox29", "3");
    p.press("Button45");
    // This is a mode-1 baseline: 1 kg of 36 by 3 is 1 / 1.57 = 0.63694 m.
    ASSERT_EQ(p.text("Edit44"), QStringLiteral("0.63694"));
    p.type("Edit43", QStringLiteral("abc"));
    p.press("Button45");
    // One box only: none of the earlier no-selection states raised a box.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("'abc' is not a valid floating point value."));
    EXPECT_EQ(p.text("Edit44"), QStringLiteral("0.63694"));

    // The status text shows only once the pointer has crossed the page.
    p.moveMouseOverPage();
    EXPECT_EQ(p.status(), QStringLiteral("Текущий расчет: Уголок гнутый равнополочный"));
}

}  // namespace
