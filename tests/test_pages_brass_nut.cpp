// The brass nut page, end to end through real input on the main window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "PageTestSupport.h"
#include "TestSupport.h"
#include "pages/nonferrous/NonferrousPages.h"
#include "pages/shapes/ShapesPages.h"
#include "shell/TyzMainFrm.h"

using namespace testing_support;

namespace {

// An empty subclass of PageTest, so these tests run as their own suite on top of it.
class BrassNutPage : public PageTest {};

// The page's roles in PageRoleNames order. Edit100 takes the nut count or the mass, Edit101 shows
// the result, Button99 calculates and Button100 clears.
const PageRoleNames kBrassNut = {"abcPage50", "Текущий расчет: Гайка из латуни с крупным шагом резьбы",
                                 "RadioGroup50", "ComboBox69", nullptr, "Edit100", "Edit101", "Button99", "Button100",
                                 {"Label307", "Label308", "Label309", "Label310"}};
// Derived views of those roles: the single-list subset taken by runSingleListCases, and the four
// caption labels.
const SingleListControls kNut = kBrassNut.singleList();
const CaptionLabels kNutCaptions = kBrassNut.captionLabels;

TEST_F(BrassNutPage, Layout)
{
    PageDriver p(form.get(), "abcPage50");
    // The list starts showing "Ваш выбор", which is not among its items. The items are the "Не
    // выбрано" placeholder and fourteen thread diameters written with a comma.
    expectLayout(p.page(), {.writableEdits = false}, {
        {"Label306", "QLabel", 114, 127, -1, "Диаметр резьбы, мм."},
        {"RadioGroup50", "QGroupBox", 24, 16, 313, 105, "Расчитать"},
        {"ComboBox69", "QComboBox", 120, 144, 97, 21, "Ваш выбор"},
        {"Label307", "QLabel", 136, 176, -1, "Количество:"},
        {"Edit100", "QLineEdit", 120, 192, 97, 21, "1"},
        {"Label308", "QLabel", 224, 200, -1, "штук"},
        {"GroupBox50", "QGroupBox", 24, 224, 313, 97, "Итоги расчета:"},
        {"Label309", "QLabel", 24, 32, -1, "Масса ", "GroupBox50"},
        {"Edit101", "QLineEdit", 24, 56, 121, 21, "", "GroupBox50"},
        {"Label310", "QLabel", 152, 64, -1, "килограммы", "GroupBox50"},
        {"Button99", "QPushButton", 160, 336, 75, 25, "&Расчет"},
        {"Button100", "QPushButton", 248, 336, 75, 25, "&Очистить"},
    });
    expectFreshRadioGroup(p.page(), "RadioGroup50", {"Массу по количеству", "Количество по массе"});
    EXPECT_EQ(p.items("ComboBox69"), QStringList({"Не выбрано", "8,0", "10,0", "12,0", "14,0", "16,0", "18,0", "20,0",
                                                  "22,0", "24,0", "27,0", "30,0", "36,0", "42,0", "48,0"}));
    EXPECT_EQ(p.selected("ComboBox69"), -1);
    // Only the result edit is read-only; the quantity edit takes typing.
    EXPECT_TRUE(qobject_cast<QLineEdit*>(p.control("Edit101"))->isReadOnly());
    EXPECT_FALSE(qobject_cast<QLineEdit*>(p.control("Edit100"))->isReadOnly());
    const QStringList order = {"RadioGroup50", "ComboBox69", "Edit100", "Edit101", "Button99", "Button100"};
    EXPECT_EQ(tabOrder(p.page(), order), order);
}

// The brass and steel nut pages share one layout, but the brass page declares (and so
// creates) its list's caption before the mode selector; the steel page after it.
TEST_F(BrassNutPage, CaptionComesFirstOnlyOnTheBrassPage)
{
    // Returns the object names of the first two entries in a PageDecl's controls, in declaration
    // order.
    const auto firstTwo = [](const tyz::PageDecl& decl) {
        return QStringList{u8(decl.controls.at(0).name), u8(decl.controls.at(1).name)};
    };
    EXPECT_EQ(firstTwo(tyz::brassNutPage()), QStringList({"Label306", "RadioGroup50"}));
    EXPECT_EQ(firstTwo(tyz::steelNutPage()), QStringList({"RadioGroup48", "Label296"}));
}

// The worked examples, written with the point, under either decimal separator: with the
// comma the quantity is typed and the result read with the comma.
TEST_F(BrassNutPage, WorkedExamplesUnderEitherSeparator)
{
    // underEitherSeparator runs the body once per separator, so a fresh driver is made inside each
    // run. Cases are {mode, item, quantity, result}. Item 1 (8,0) weighs 0.000753 kg, so 1 kg is
    // 1/0.000753 = 1328.02124833997 nuts and 0.753 kg is exactly 1000. Item 8 weighs 0.01215 kg,
    // so 250 nuts are 3.0375 kg.
    underEitherSeparator([&] {
        PageDriver p(form.get(), "abcPage50");
        runSingleListCases(p, kNut, {
            {0, 1, "1", "0.000753"},
            {0, 8, "250", "3.0375"},
            {0, 14, "1000", "159.64"},
            {1, 1, "1", "1328.02124833997"},
            {1, 8, "1", "82.3045267489712"},
            {1, 14, "1", "6.26409421197695"},
            {1, 1, "0.753", "1000"},
            // Rows across the table.
            {0, 2, "1000", "1.216"},   {1, 2, "1", "822.368421052632"},
            {0, 10, "1000", "20.238"}, {1, 10, "1", "49.4119972329282"},
            {0, 13, "1000", "98.51"},  {1, 13, "1", "10.1512536798295"},
            // Zero and negative quantities pass unchanged.
            {0, 5, "0", "0"},          {1, 5, "-1", "-209.424083769634"},
        }, CaseTexts::WithPoint);
    });
    EXPECT_EQ(boxes.count(), 0);
}

// The mass of 1000 nuts, typed back in as a mass, gives 1000 nuts for every size.
TEST_F(BrassNutPage, ThousandNutsRoundTrip)
{
    // The comma separator stays set for the whole test, so the mass text read back from the result
    // parses when typed in again. Each of the 14 sizes (items 1 to 14, item 0 being the
    // placeholder) must come back as exactly 1000 through the division.
    SeparatorScope comma(u',');
    PageDriver p(form.get(), "abcPage50");
    for (int size = 1; size <= 14; ++size) {
        p.mode("RadioGroup50", 0);
        p.pick("ComboBox69", size);
        p.type("Edit100", QStringLiteral("1000"));
        p.press("Button99");
        const QString mass = p.text("Edit101");
        // The mode switch clears the list, so the size is picked again after it.
        p.mode("RadioGroup50", 1);
        p.pick("ComboBox69", size);
        p.type("Edit100", mass);
        p.press("Button99");
        EXPECT_EQ(p.text("Edit101"), QStringLiteral("1000")) << "size " << size << " mass " << mass.toStdString();
    }
}

// typed is text entered into the editable list after any pick, or null for none. quantity is what
// the quantity edit gets, often not a number.
struct NoSizeCase {
    int mode;
    int item;  // -1: nothing picked (fresh page, or text typed)
    const char* typed;
    const char* quantity;
};

TEST_F(BrassNutPage, NoSizeWritesNoSelectionWithoutReadingTheQuantity)
{
    // Each case leaves no size selected: a fresh or mode-cleared list, the placeholder picked, or
    // a size's text typed in. "abc" and empty text would not parse, so "Нет выбора" with nothing
    // in boxes shows the quantity is not read when no size is selected.
    const NoSizeCase cases[] = {
        {0, -1, nullptr, "1"}, {1, -1, nullptr, "1"}, {0, 0, nullptr, "abc"}, {1, 0, nullptr, "abc"},
        {0, -1, "10,0", "abc"}, {1, -1, "8,0", ""},
    };
    PageDriver p(form.get(), "abcPage50");
    for (const NoSizeCase& c : cases) {
        // The modes alternate case by case, so every call is a real switch and clears the list
        // left by the case before.
        p.mode("RadioGroup50", c.mode);
        if (c.item >= 0)
            p.pick("ComboBox69", c.item);
        if (c.typed)
            p.type("ComboBox69", u8(c.typed));
        p.type("Edit100", u8(c.quantity));
        p.press("Button99");
        EXPECT_EQ(p.text("Edit101"), QStringLiteral("Нет выбора")) << c.mode << " " << c.item;
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(BrassNutPage, BadQuantityKeepsTheResult)
{
    // Shows a result first, from item 2 (10,0) for one nut, so each error case can check that this
    // result survives.
    const auto showResult = [](PageDriver& p) {
        p.pick("ComboBox69", 2);
        p.type("Edit100", QStringLiteral("1"));
        p.press("Button99");
    };
    // Cases are {separator, mode, typed quantity, message}. Under the comma separator "2.5" is
    // rejected, and under the point "2,5" and the space-grouped "1 000" are rejected. Each message
    // quotes the text as typed.
    runQuantityErrorCases(kBrassNut, showResult, {
        {',', 0, "abc", "'abc' is not a valid floating point value."},
        {',', 1, "", "'' is not a valid floating point value."},
        {',', 0, "2.5", "'2.5' is not a valid floating point value."},
        {'.', 1, "2,5", "'2,5' is not a valid floating point value."},
        {'.', 0, "1 000", "'1 000' is not a valid floating point value."},
    });
}

TEST_F(BrassNutPage, ModeSwitchClearAndStatus)
{
    PageDriver p(form.get(), "abcPage50");
    // A fresh page shows the layout's captions, including "Масса " with its trailing space. The
    // captions written by a mode switch use "Масса:" instead, as the later checks show.
    expectCaptions(p, kNutCaptions, {"Количество:", "штук", "Масса ", "килограммы"});
    p.pick("ComboBox69", 3);
    p.type("Edit100", QStringLiteral("4"));
    p.press("Button99");
    // Item 3 (12,0) weighs 0.002227 kg, so 4 nuts give 0.008908.
    ASSERT_EQ(p.text("Edit101"), QStringLiteral("0.008908"));

    // The result field takes no typing.
    p.type("Edit101", QStringLiteral("77"));
    EXPECT_EQ(p.text("Edit101"), QStringLiteral("0.008908"));

    // Switching to mode 1 swaps the captions and resets the list to "Ваш выбор", the quantity to
    // "1" and the result to empty, so calculate then answers "Нет выбора".
    p.mode("RadioGroup50", 1);
    expectCaptions(p, kNutCaptions, {"Масса:", "килограммы", "Количество:", "штук"});
    EXPECT_EQ(p.text("ComboBox69"), QStringLiteral("Ваш выбор"));
    EXPECT_EQ(p.selected("ComboBox69"), -1);
    EXPECT_EQ(p.text("Edit100"), QStringLiteral("1"));
    EXPECT_EQ(p.text("Edit101"), QString());
    p.press("Button99");
    EXPECT_EQ(p.text("Edit101"), QStringLiteral("Нет выбора"));

    p.mode("RadioGroup50", 0);
    expectCaptions(p, kNutCaptions, {"Количество:", "штук", "Масса:", "килограммы"});

    p.pick("ComboBox69", 3);
    p.type("Edit100", QStringLiteral("4"));
    p.press("Button99");
    // The clear resets the same fields, but leaves the mode group on item 0 and the captions as
    // they were.
    p.press("Button100");
    EXPECT_EQ(p.text("ComboBox69"), QStringLiteral("Ваш выбор"));
    EXPECT_EQ(p.selected("ComboBox69"), -1);
    EXPECT_EQ(p.text("Edit100"), QStringLiteral("1"));
    EXPECT_EQ(p.text("Edit101"), QString());
    EXPECT_EQ(checkedRadioItem(p.page(), "RadioGroup50"), 0);
    expectCaptions(p, kNutCaptions, {"Количество:", "штук", "Масса:", "килограммы"});

    p.moveMouseOverPage();
    EXPECT_EQ(p.status(), u8(kBrassNut.status));
    EXPECT_EQ(boxes.count(), 0);
}

// One key press and release with Alt, its text a Cyrillic letter (keyClick takes Latin only).
// A button answers its accelerator with a short animated click, so the press is awaited.
void pressAlt(QWidget* target, char16_t letter)
{
    const QString text(QChar{letter});
    // The key code is the letter's own code point, and the event text repeats the same letter.
    QTest::sendKeyEvent(QTest::Press, target, Qt::Key(letter), text, Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Release, target, Qt::Key(letter), text, Qt::AltModifier);
    QTest::qWait(300);
}

// Alt with the Cyrillic letter after "&" presses the button: "Р" calculates, "О" clears.
TEST_F(BrassNutPage, AcceleratorsPressTheButtons)
{
    // Item 1 (8,0) is picked first so the calculate press has a size; with the default quantity
    // "1" it gives 0.000753.
    PageDriver p(form.get(), "abcPage50");
    p.pick("ComboBox69", 1);
    // The window is activated, and the test waits for it, before any key is sent; if activation
    // never comes the ASSERT stops the test. Focus then goes to the quantity edit that receives
    // the keys.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    p.control("Edit100")->setFocus();
    pressAlt(p.control("Edit100"), u'\u0420');  // Cyrillic "Р"
    EXPECT_EQ(p.text("Edit101"), QStringLiteral("0.000753"));
    pressAlt(p.control("Edit100"), u'\u041E');  // Cyrillic "О"
    // The clear empties the result and puts the list back at its "Ваш выбор" prompt.
    EXPECT_EQ(p.text("Edit101"), QString());
    EXPECT_EQ(p.text("ComboBox69"), QStringLiteral("Ваш выбор"));
}

}  // namespace
