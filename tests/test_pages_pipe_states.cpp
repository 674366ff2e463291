// The pipe pages' states through real input: what a clear, a mode switch, a list change and
// a bad quantity leave behind, as tables across the five pages, then each page's own ways
// (the check boxes, the cast-iron kinds, the square pipe's empty wall list).

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>
#include <algorithm>
#include <string>

#include "PageTestSupport.h"
#include "TestSupport.h"
#include "pages/common/Boxes.h"
#include "platform/StatusBar.h"
#include "shell/TyzMainFrm.h"

using namespace testing_support;

namespace {

class PipeStates : public PageTest {
protected:
    int noDataBoxes() const
    {
        int n = 0;
        for (const tyz::BoxRequest& box : boxes.boxes)
            n += box.text == u8(tyz::kNoDataText) && box.icon == tyz::BoxIcon::Warning;
        return n;
    }
};

using Captions = std::array<const char*, 4>;
constexpr Captions kLengthCaptions = {"Длина:", "метры", "Масса:", "килограммы"};
constexpr Captions kMassCaptions = {"Масса:", "килограммы", "Длина:", "метры"};

struct PageCase : PageRoleNames {
    Captions mode0Captions;
    Captions mode1Captions;
    const char* firstPick;
    const char* secondPick;
    const char* otherFirstPick;
    const char* goodResult;       // quantity 1, mode 0
    bool noDataBox;               // the first list's placeholder also shows the warning box
    bool clearEmptiesWalls;       // else the walls of the last pick stay, item 0 selected
    bool firstChangeStartsOver;   // quantity "1" and empty result
    bool wallChangeResetsQuantity;
    bool wallChangeEmptiesResult;
    const char* firstFillShows;   // the wall box's text after the first fill
    const char* laterFillShows;   // ... and after a later one
};

const PageCase kPages[] = {
    {{"abcPage34", "Текущий расчет: Труба водогазопроводная",
      "RadioGroup33", "ComboBox43", "ComboBox42", "Edit66", "Edit67", "Button67", "Button68",
      {"Label190", "Label191", "Label192", "Label193"}},
     kLengthCaptions, kMassCaptions,
     "6", "1.8", "80", "0.37", false, false, false, false, false, "Не выбрано", "Нет выбора"},
    {{"abcPage36", "Текущий расчет: Труба электросварная со спиральным швом",
      "RadioGroup35", "ComboBox46", "ComboBox47", "Edit70", "Edit71", "Button71", "Button72",
      {"Label206", "Label207", "Label208", "Label209"}},
     kLengthCaptions, kMassCaptions,
     "159", "3.5", "426", "13.62", true, false, true, true, true, "Не выбрано", "Нет выбора"},
    {{"abcPage37", "Текущий расчет: Труба элетросварная прямошовная",
      "RadioGroup36", "ComboBox48", "ComboBox49", "Edit73", "Edit72", "Button74", "Button73",
      {"Label213", "Label212", "Label210", "Label211"}},
     kLengthCaptions, kMassCaptions,
     "51", "3.0", "1220", "3.55", true, false, true, true, true, "Не выбрано", "Нет выбора"},
    {{"abcPage38", "Текущий расчет: Труба чугунная, С раструбным соединением",
      "RadioGroup38", "ComboBox50", "ComboBox51", "Edit74", "Edit75", "Button75", "Button76",
      {"Label222", "Label223", "Label224", "Label225"}},
     kLengthCaptions, kMassCaptions,
     "65", "7.4", "300", "39.7", false, false, false, false, true, "Не выбрано", "Не выбрано"},
    {{"abcPage42", "Текущий расчет: Трубы стальные квадратные",
      "RadioGroup42", "ComboBox55", "ComboBox56", "Edit83", "Edit84", "Button83", "Button82",
      {"Label250", "Label250", "Label252", "Label252"}},
     {"Длина, в метрах", "Длина, в метрах", "Масса, в килограммах", "Масса, в килограммах"},
     {"Масса, в тоннах", "Масса, в тоннах", "    Длина, в метрах", "    Длина, в метрах"},
     "10", "1.0", "45", "0.269", true, true, false, false, true, "Не выбрано", "Не выбрано"},
};

void pickSize(PageDriver& p, const PageCase& s)
{
    p.pickText(s.list, s.firstPick);
    p.pickText(s.second, s.secondPick);
}

void tick(PageDriver& p, const char* box)
{
    auto* check = qobject_cast<QCheckBox*>(p.control(box));
    QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(6, check->height() / 2));
}

bool ticked(PageDriver& p, const char* box) { return qobject_cast<QCheckBox*>(p.control(box))->isChecked(); }

// ------------------------------------------------------------------ across the pages

TEST_F(PipeStates, FreshPageWritesNothing)
{
    for (const PageCase& s : kPages) {
        SCOPED_TRACE(s.page);
        PageDriver p(form.get(), s.page);
        p.press(s.calculate);
        EXPECT_EQ(p.text(s.result), QString());
    }
    EXPECT_EQ(boxes.count(), 0);
}

// After a clear (pressed, or pressed by the mode switch) the first list stands at its
// placeholder and calculate answers "no choice", with the warning box on some pages.
void expectClearedAndNoChoice(PageDriver& p, const PageCase& s, const QStringList& walls)
{
    EXPECT_EQ(p.text(s.list), QStringLiteral("Не выбрано"));
    EXPECT_EQ(p.selected(s.list), 0);
    if (s.clearEmptiesWalls) {
        EXPECT_EQ(p.items(s.second), QStringList());
        EXPECT_EQ(p.text(s.second), QStringLiteral("Не выбрано"));
    } else {
        EXPECT_EQ(p.items(s.second), walls);
        EXPECT_EQ(p.selected(s.second), 0);
        EXPECT_EQ(p.text(s.second), QStringLiteral("Нет выбора"));
    }
    EXPECT_EQ(p.text(s.quantity), QStringLiteral("1"));
    EXPECT_EQ(p.text(s.result), QString());
}

TEST_F(PipeStates, ClearThenCalculate)
{
    for (const PageCase& s : kPages) {
        SCOPED_TRACE(s.page);
        PageDriver p(form.get(), s.page);
        pickSize(p, s);
        const QStringList walls = p.items(s.second);
        p.type(s.quantity, QStringLiteral("3"));
        p.press(s.calculate);
        ASSERT_NE(p.text(s.result), QString());
        p.press(s.clear);
        expectClearedAndNoChoice(p, s, walls);

        boxes.boxes.clear();
        p.press(s.calculate);
        EXPECT_EQ(p.text(s.result), QStringLiteral("Нет выбора"));
        EXPECT_EQ(noDataBoxes(), s.noDataBox ? 1 : 0);
        EXPECT_EQ(boxes.count(), noDataBoxes());

        // A wall picked from the held list does not make a size without a first item.
        if (!s.clearEmptiesWalls) {
            p.pickText(s.second, s.secondPick);
            p.type(s.result, QStringLiteral("старый"));
            boxes.boxes.clear();
            p.press(s.calculate);
            EXPECT_EQ(p.text(s.result), QStringLiteral("Нет выбора"));
            EXPECT_EQ(noDataBoxes(), s.noDataBox ? 1 : 0);
        }
    }
}

TEST_F(PipeStates, ModeSwitchClearsAndSwapsCaptions)
{
    for (const PageCase& s : kPages) {
        SCOPED_TRACE(s.page);
        PageDriver p(form.get(), s.page);
        pickSize(p, s);
        p.press(s.calculate);
        ASSERT_EQ(p.text(s.result), u8(s.goodResult));
        const QStringList walls = p.items(s.second);

        p.mode(s.mode, 1);
        expectCaptions(p, s.captionLabels, s.mode1Captions);
        expectClearedAndNoChoice(p, s, walls);
        boxes.boxes.clear();
        p.press(s.calculate);
        EXPECT_EQ(p.text(s.result), QStringLiteral("Нет выбора"));
        EXPECT_EQ(noDataBoxes(), s.noDataBox ? 1 : 0);

        p.mode(s.mode, 0);
        expectCaptions(p, s.captionLabels, s.mode0Captions);
    }
}

TEST_F(PipeStates, BadQuantityKeepsTheResult)
{
    for (const PageCase& s : kPages) {
        SCOPED_TRACE(s.page);
        PageDriver p(form.get(), s.page);
        pickSize(p, s);
        p.press(s.calculate);
        ASSERT_EQ(p.text(s.result), u8(s.goodResult));
        expectBadQuantitiesKeepTheResult(p, s.singleList(), {"abc", "1,5", "", "2 m"});
        // Blanks around the number are fine.
        p.type(s.quantity, QStringLiteral(" 1 "));
        p.press(s.calculate);
        EXPECT_EQ(p.text(s.result), u8(s.goodResult));
    }
}

// With no size, the quantity is never read: no error box, whatever it holds.
TEST_F(PipeStates, PlaceholdersDoNotReadTheQuantity)
{
    for (const PageCase& s : kPages) {
        SCOPED_TRACE(s.page);
        PageDriver p(form.get(), s.page);
        p.pickText(s.list, s.firstPick);
        p.pickText(s.second, "Нет выбора");
        p.type(s.quantity, QStringLiteral("abc"));
        p.press(s.calculate);
        EXPECT_EQ(p.text(s.result), QStringLiteral("Нет выбора"));
        EXPECT_EQ(boxes.count(), 0);

        p.pick(s.list, 0);
        p.type(s.quantity, QStringLiteral("abc"));
        p.press(s.calculate);
        EXPECT_EQ(p.text(s.result), QStringLiteral("Нет выбора"));
        EXPECT_EQ(noDataBoxes(), s.noDataBox ? 1 : 0);
        EXPECT_EQ(boxes.count(), noDataBoxes());
        boxes.boxes.clear();
    }
}

TEST_F(PipeStates, StatusTextOnMouseMove)
{
    for (const PageCase& s : kPages)
        expectStatusOnMouseMove(form.get(), s.page, s.status);
}

TEST_F(PipeStates, FirstListChange)
{
    for (const PageCase& s : kPages) {
        SCOPED_TRACE(s.page);
        PageDriver p(form.get(), s.page);
        p.pickText(s.list, s.firstPick);
        const QStringList walls = p.items(s.second);
        ASSERT_GT(walls.size(), 1);
        EXPECT_EQ(walls.first(), QStringLiteral("Нет выбора"));
        EXPECT_EQ(p.text(s.second), u8(s.firstFillShows));
        EXPECT_EQ(p.selected(s.second), -1);
        // No wall yet: calculate writes nothing.
        p.press(s.calculate);
        EXPECT_EQ(p.text(s.result), QString());

        p.pickText(s.second, s.secondPick);
        p.type(s.quantity, QStringLiteral("5"));
        p.press(s.calculate);
        const QString result = p.text(s.result);
        ASSERT_FALSE(result.isEmpty());

        p.pickText(s.list, s.otherFirstPick);
        EXPECT_NE(p.items(s.second), walls);
        EXPECT_EQ(p.text(s.second), u8(s.laterFillShows));
        EXPECT_EQ(p.selected(s.second), -1);
        EXPECT_EQ(p.text(s.quantity), s.firstChangeStartsOver ? QStringLiteral("1") : QStringLiteral("5"));
        EXPECT_EQ(p.text(s.result), s.firstChangeStartsOver ? QString() : result);
        p.type(s.result, QStringLiteral("старый"));
        p.press(s.calculate);
        EXPECT_EQ(p.text(s.result), QStringLiteral("старый"));
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(PipeStates, WallChange)
{
    for (const PageCase& s : kPages) {
        SCOPED_TRACE(s.page);
        PageDriver p(form.get(), s.page);
        pickSize(p, s);
        p.type(s.quantity, QStringLiteral("5"));
        p.press(s.calculate);
        const QString result = p.text(s.result);
        ASSERT_FALSE(result.isEmpty());
        p.pickText(s.second, "Нет выбора");
        EXPECT_EQ(p.text(s.quantity), s.wallChangeResetsQuantity ? QStringLiteral("1") : QStringLiteral("5"));
        EXPECT_EQ(p.text(s.result), s.wallChangeEmptiesResult ? QString() : result);
        // Typing into the wall box changes it as well.
        p.type(s.quantity, QStringLiteral("5"));
        p.type(s.result, QStringLiteral("старый"));
        p.type(s.second, QStringLiteral("3"));
        EXPECT_EQ(p.selected(s.second), -1);
        EXPECT_EQ(p.text(s.quantity), s.wallChangeResetsQuantity ? QStringLiteral("1") : QStringLiteral("5"));
        EXPECT_EQ(p.text(s.result), s.wallChangeEmptiesResult ? QString() : QStringLiteral("старый"));
        // A typed wall is no choice: calculate writes nothing.
        p.type(s.result, QStringLiteral("старый"));
        p.press(s.calculate);
        EXPECT_EQ(p.text(s.result), QStringLiteral("старый"));
    }
    EXPECT_EQ(boxes.count(), 0);
}

// What a typed text in the first list leaves: the wall box's text and items, and that
// calculate then changes nothing.
struct TypedFirstCase {
    const char* page;
    const char* wallText;
    int wallSelected;
    bool onlyPlaceholder;  // the wall list keeps only "Нет выбора"
};

TEST_F(PipeStates, TypedFirstItemSelectsNothing)
{
    const TypedFirstCase cases[] = {
        {"abcPage34", "Нет выбора", -1, true},
        {"abcPage36", "Нет выбора", 0, false},
        {"abcPage37", "Нет выбора", 0, false},
        {"abcPage38", "Не выбрано", -1, false},
        {"abcPage42", "Не выбрано", -1, false},
    };
    for (const TypedFirstCase& t : cases) {
        SCOPED_TRACE(t.page);
        const PageCase& s = *std::find_if(std::begin(kPages), std::end(kPages),
                                          [&](const PageCase& c) { return std::string(c.page) == t.page; });
        PageDriver p(form.get(), s.page);
        pickSize(p, s);
        const QStringList walls = p.items(s.second);
        p.type(s.quantity, QStringLiteral("5"));
        p.type(s.result, QStringLiteral("старый"));
        p.type(s.list, QStringLiteral("1"));
        EXPECT_EQ(p.selected(s.list), -1);
        // A typed first item starts the input over where a picked one does.
        EXPECT_EQ(p.text(s.quantity), s.firstChangeStartsOver ? QStringLiteral("1") : QStringLiteral("5"));
        EXPECT_EQ(p.text(s.result), s.firstChangeStartsOver ? QString() : QStringLiteral("старый"));
        EXPECT_EQ(p.text(s.second), u8(t.wallText));
        EXPECT_EQ(p.selected(s.second), t.wallSelected);
        EXPECT_EQ(p.items(s.second), t.onlyPlaceholder ? QStringList({"Нет выбора"}) : walls);
        p.type(s.result, QStringLiteral("старый"));
        p.press(s.calculate);
        EXPECT_EQ(p.text(s.result), QStringLiteral("старый"));
    }
    EXPECT_EQ(boxes.count(), 0);
}

// ------------------------------------------------------------------ water-and-gas pipes

TEST_F(PipeStates, WaterGasOuterDiameterFollowsTheBore)
{
    PageDriver p(form.get(), "abcPage34");
    // The bore placeholder as the first pick: the wall box keeps the layout's text over the
    // one placeholder item; calculate selects that item.
    p.pick("ComboBox43", 0);
    EXPECT_EQ(p.text("Label228"), QStringLiteral("0"));
    EXPECT_EQ(p.items("ComboBox42"), QStringList({"Нет выбора"}));
    EXPECT_EQ(p.text("ComboBox42"), QStringLiteral("Не выбрано"));
    EXPECT_EQ(p.selected("ComboBox42"), -1);
    p.press("Button67");
    EXPECT_EQ(p.text("Edit67"), QStringLiteral("Нет выбора"));
    EXPECT_EQ(p.text("ComboBox42"), QStringLiteral("Нет выбора"));
    EXPECT_EQ(p.selected("ComboBox42"), 0);

    p.pickText("ComboBox43", "65");
    EXPECT_EQ(p.text("Label228"), QStringLiteral("75,5"));
    EXPECT_EQ(p.items("ComboBox42"), QStringList({"Нет выбора", "3.2", "4.0", "4.5"}));
    p.pickText("ComboBox43", "150");
    EXPECT_EQ(p.text("Label228"), QStringLiteral("165,0"));
    // A typed bore keeps the diameter and leaves only the placeholder to choose.
    p.type("ComboBox43", QStringLiteral("15"));
    EXPECT_EQ(p.text("Label228"), QStringLiteral("165,0"));
    EXPECT_EQ(p.items("ComboBox42"), QStringList({"Нет выбора"}));
    // The bore placeholder: "0", only the placeholder wall; calculate selects it.
    p.pickText("ComboBox43", "6");
    p.pickText("ComboBox42", "2.0");
    p.press("Button67");
    ASSERT_EQ(p.text("Edit67"), QStringLiteral("0.4"));
    p.pick("ComboBox43", 0);
    EXPECT_EQ(p.text("Label228"), QStringLiteral("0"));
    EXPECT_EQ(p.items("ComboBox42"), QStringList({"Нет выбора"}));
    EXPECT_EQ(p.selected("ComboBox42"), -1);
    EXPECT_EQ(p.text("Edit67"), QStringLiteral("0.4"));
    p.press("Button67");
    EXPECT_EQ(p.text("Edit67"), QStringLiteral("Нет выбора"));
    EXPECT_EQ(p.selected("ComboBox42"), 0);
    // The clear and the mode switch put the diameter back to "0".
    p.pickText("ComboBox43", "25");
    p.press("Button68");
    EXPECT_EQ(p.text("Label228"), QStringLiteral("0"));
    p.pickText("ComboBox43", "25");
    p.mode("RadioGroup33", 1);
    EXPECT_EQ(p.text("Label228"), QStringLiteral("0"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(PipeStates, WaterGasKeepInputsBox)
{
    PageDriver p(form.get(), "abcPage34");
    QWidget* box = p.control("CheckBox1");
    // Available at start; a bore pick greys it, a wall pick offers it again.
    tick(p, "CheckBox1");
    EXPECT_TRUE(ticked(p, "CheckBox1"));
    p.pickText("ComboBox43", "32");
    EXPECT_FALSE(ticked(p, "CheckBox1"));
    EXPECT_FALSE(box->isEnabled());
    tick(p, "CheckBox1");
    EXPECT_FALSE(ticked(p, "CheckBox1"));
    p.pickText("ComboBox42", "3.2");
    EXPECT_TRUE(box->isEnabled());
    EXPECT_FALSE(ticked(p, "CheckBox1"));

    // Ticked: the switch empties the result, keeps the size and the quantity, writes the new
    // mode's captions, and calculate follows the new mode.
    tick(p, "CheckBox1");
    p.type("Edit66", QStringLiteral("2"));
    p.press("Button67");
    ASSERT_EQ(p.text("Edit67"), QStringLiteral("6.06"));
    p.mode("RadioGroup33", 1);
    EXPECT_EQ(p.text("Edit67"), QString());
    EXPECT_EQ(p.text("ComboBox43"), QStringLiteral("32"));
    EXPECT_EQ(p.selected("ComboBox43"), 7);
    EXPECT_EQ(p.text("ComboBox42"), QStringLiteral("3.2"));
    EXPECT_EQ(p.text("Edit66"), QStringLiteral("2"));
    EXPECT_EQ(p.text("Label228"), QStringLiteral("42,3"));
    expectCaptions(p, {"Label190", "Label191", "Label192", "Label193"}, kMassCaptions);
    EXPECT_TRUE(ticked(p, "CheckBox1"));
    p.press("Button67");
    EXPECT_EQ(p.text("Edit67"), QStringLiteral("0.66006"));
    p.mode("RadioGroup33", 0);
    expectCaptions(p, {"Label190", "Label191", "Label192", "Label193"}, kLengthCaptions);
    p.press("Button67");
    EXPECT_EQ(p.text("Edit67"), QStringLiteral("6.06"));

    // Unticked: the switch resets the page and leaves the box alone.
    tick(p, "CheckBox1");
    EXPECT_FALSE(ticked(p, "CheckBox1"));
    p.mode("RadioGroup33", 1);
    EXPECT_EQ(p.selected("ComboBox43"), 0);
    EXPECT_EQ(p.selected("ComboBox42"), 0);
    EXPECT_EQ(p.text("Edit66"), QStringLiteral("1"));
    EXPECT_EQ(p.text("Label228"), QStringLiteral("0"));
    EXPECT_TRUE(box->isEnabled());

    // The clear unticks and greys it.
    p.pickText("ComboBox43", "32");
    p.pickText("ComboBox42", "3.2");
    tick(p, "CheckBox1");
    p.press("Button68");
    EXPECT_FALSE(ticked(p, "CheckBox1"));
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(boxes.count(), 0);
}

// The box can be ticked before any size: the switch then keeps the quantity and the lists as
// they stand and writes the other mode's captions. Typing a wall offers the box like a pick.
TEST_F(PipeStates, WaterGasBoxTickedBeforeAnySize)
{
    PageDriver p(form.get(), "abcPage34");
    tick(p, "CheckBox1");
    p.type("Edit66", QStringLiteral("7"));
    p.type("Edit67", QStringLiteral("старый"));
    p.mode("RadioGroup33", 1);
    EXPECT_EQ(p.text("Edit67"), QString());
    EXPECT_EQ(p.text("Edit66"), QStringLiteral("7"));
    EXPECT_EQ(p.text("ComboBox43"), QStringLiteral("Не выбрано"));
    EXPECT_EQ(p.selected("ComboBox43"), -1);
    EXPECT_EQ(p.items("ComboBox42"), QStringList({"Не выбрано"}));
    expectCaptions(p, {"Label190", "Label191", "Label192", "Label193"}, kMassCaptions);
    EXPECT_TRUE(ticked(p, "CheckBox1"));
    p.press("Button67");
    EXPECT_EQ(p.text("Edit67"), QString());

    p.pickText("ComboBox43", "6");
    ASSERT_FALSE(p.control("CheckBox1")->isEnabled());
    p.type("ComboBox42", QStringLiteral("2"));
    EXPECT_TRUE(p.control("CheckBox1")->isEnabled());
    EXPECT_FALSE(ticked(p, "CheckBox1"));
    EXPECT_EQ(boxes.count(), 0);
}

// ------------------------------------------------------------------ spiral-seam pipes

TEST_F(PipeStates, SpiralKeepQuantityBox)
{
    PageDriver p(form.get(), "abcPage36");
    p.pickText("ComboBox46", "159");
    p.pickText("ComboBox47", "3.5");
    tick(p, "CheckBox2");
    ASSERT_TRUE(ticked(p, "CheckBox2"));
    p.type("Edit70", QStringLiteral("12"));
    p.press("Button71");
    ASSERT_EQ(p.text("Edit71"), QStringLiteral("163.44"));
    // Ticked: another wall keeps the quantity and empties the result.
    p.pickText("ComboBox47", "4.0");
    EXPECT_EQ(p.text("Edit70"), QStringLiteral("12"));
    EXPECT_EQ(p.text("Edit71"), QString());
    p.press("Button71");
    EXPECT_EQ(p.text("Edit71"), QStringLiteral("186.24"));
    // Another diameter starts the quantity over all the same.
    p.pickText("ComboBox46", "219");
    EXPECT_EQ(p.text("Edit70"), QStringLiteral("1"));
    EXPECT_TRUE(ticked(p, "CheckBox2"));
    // The mode switch presses the clear, which unticks the box.
    p.mode("RadioGroup35", 1);
    EXPECT_FALSE(ticked(p, "CheckBox2"));
    p.pickText("ComboBox46", "159");
    p.pickText("ComboBox47", "3.5");
    p.type("Edit70", QStringLiteral("12"));
    p.pickText("ComboBox47", "4.0");
    EXPECT_EQ(p.text("Edit70"), QStringLiteral("1"));
    EXPECT_EQ(boxes.count(), 0);
}

// ------------------------------------------------------------------ cast-iron pipes

struct KindCase {
    int kind;
    const char* status;
    QStringList bores;
    bool outerDiameterShown;
};

TEST_F(PipeStates, CastIronKindSwitch)
{
    PageDriver p(form.get(), "abcPage38");
    p.pickText("ComboBox50", "100");
    p.pickText("ComboBox51", "8.3");
    p.type("Edit74", QStringLiteral("2"));
    p.press("Button75");
    ASSERT_EQ(p.text("Edit75"), QStringLiteral("133.4"));
    ASSERT_EQ(p.text("Label231"), QStringLiteral("118.0"));
    const KindCase kinds[] = {
        {1, "Текущий расчет: Труба чугунная, Канализационная", {"Нет выбора", "50.0", "100.0", "150.0"}, false},
        {2, "Текущий расчет: Труба чугунная, Фланцевая стыкосварная", {"Нет выбора", "100.0", "150.0"}, false},
        {0, "Текущий расчет: Труба чугунная, С раструбным соединением",
         {"Нет выбора", "65.0", "100.0", "150.0", "200.0", "250.0", "300.0", "400.0"}, true},
    };
    for (const KindCase& k : kinds) {
        SCOPED_TRACE(k.kind);
        WriteStatusPanelText(tyz::StatusPanelByIndex(p.page(), 0), QStringLiteral("-"));
        p.mode("RadioGroup37", k.kind);
        EXPECT_EQ(p.status(), u8(k.status));
        EXPECT_EQ(p.items("ComboBox50"), k.bores);
        EXPECT_EQ(p.text("ComboBox50"), QStringLiteral("Не выбрано"));
        EXPECT_EQ(p.selected("ComboBox50"), -1);
        // The wall list keeps the last bore's wall under the start text.
        EXPECT_EQ(p.items("ComboBox51"), QStringList({"Нет выбора", "8.3"}));
        EXPECT_EQ(p.text("ComboBox51"), QStringLiteral("Не выбрано"));
        EXPECT_EQ(p.selected("ComboBox51"), -1);
        for (const char* label : {"Label229", "Label231", "Label230"})
            EXPECT_EQ(p.control(label)->isVisible(), k.outerDiameterShown) << label;
        EXPECT_EQ(p.text("Edit74"), QStringLiteral("2"));
        EXPECT_EQ(p.text("Edit75"), QStringLiteral("133.4"));
        p.press("Button75");
        EXPECT_EQ(p.text("Edit75"), QStringLiteral("133.4"));
        WriteStatusPanelText(tyz::StatusPanelByIndex(p.page(), 0), QStringLiteral("-"));
        p.moveMouseOverPage();
        EXPECT_EQ(p.status(), u8(k.status));
    }
    EXPECT_EQ(p.text("Label231"), QStringLiteral("0.0"));

    // The clear leaves the kind as it is.
    p.mode("RadioGroup37", 1);
    p.press("Button76");
    EXPECT_EQ(checkedRadioItem(p.page(), "RadioGroup37"), 1);
    EXPECT_EQ(p.text("ComboBox50"), QStringLiteral("Нет выбора"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(PipeStates, CastIronBoreChangeKeepsTheResult)
{
    PageDriver p(form.get(), "abcPage38");
    // A clear before any bore: the wall box has nothing to show.
    p.press("Button76");
    EXPECT_EQ(p.text("ComboBox51"), QString());
    EXPECT_EQ(p.selected("ComboBox51"), -1);

    p.pickText("ComboBox50", "150");
    EXPECT_EQ(p.text("Label231"), QStringLiteral("170.0"));
    EXPECT_EQ(p.items("ComboBox51"), QStringList({"Нет выбора", "9.2"}));
    p.pickText("ComboBox51", "9.2");
    p.press("Button75");
    ASSERT_EQ(p.text("Edit75"), QStringLiteral("143.3"));
    // Another bore: the result stays; the bore placeholder keeps the diameter shown.
    p.pickText("ComboBox50", "250");
    EXPECT_EQ(p.text("Edit75"), QStringLiteral("143.3"));
    EXPECT_EQ(p.text("Label231"), QStringLiteral("274.0"));
    p.pick("ComboBox50", 0);
    EXPECT_EQ(p.text("Label231"), QStringLiteral("274.0"));
    EXPECT_EQ(p.items("ComboBox51"), QStringList({"Нет выбора", "11.0"}));
    // The bore placeholder answers "no choice", without a box.
    p.press("Button75");
    EXPECT_EQ(p.text("Edit75"), QStringLiteral("Нет выбора"));
    // The mode switch clears the diameter too, and leaves the kind alone.
    p.pickText("ComboBox50", "250");
    p.mode("RadioGroup38", 1);
    EXPECT_EQ(p.text("Label231"), QStringLiteral("0.0"));
    EXPECT_EQ(checkedRadioItem(p.page(), "RadioGroup37"), 0);
    EXPECT_EQ(boxes.count(), 0);
}

// ------------------------------------------------------------------ square pipes

TEST_F(PipeStates, SquareSizePlaceholderAlwaysWarns)
{
    PageDriver p(form.get(), "abcPage42");
    p.pickText("ComboBox55", "30");
    p.pickText("ComboBox56", "2.5");
    p.press("Button83");
    ASSERT_EQ(p.text("Edit84"), QStringLiteral("2.07"));
    // The size placeholder leaves the walls of "30" under the start text.
    p.pick("ComboBox55", 0);
    EXPECT_EQ(p.text("ComboBox56"), QStringLiteral("Не выбрано"));
    EXPECT_EQ(p.items("ComboBox56"), QStringList({"Нет выбора", "2.0", "2.5", "3.0", "3.5", "4.0"}));
    EXPECT_EQ(p.text("Edit84"), QStringLiteral("2.07"));
    for (const char* wall : {"3.0", "Нет выбора"}) {
        SCOPED_TRACE(wall);
        p.pickText("ComboBox56", wall);
        boxes.boxes.clear();
        p.press("Button83");
        EXPECT_EQ(p.text("Edit84"), QStringLiteral("Нет выбора"));
        EXPECT_EQ(p.text("ComboBox56"), QStringLiteral("Не выбрано"));
        EXPECT_EQ(p.selected("ComboBox56"), -1);
        ASSERT_EQ(noDataBoxes(), 1);
        EXPECT_TRUE(boxes.boxes[0].topMost);
    }
}

}  // namespace
