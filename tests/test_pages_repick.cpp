// A pick of the item a list already has chosen is a pick like any other: the list's click and
// change handlers run again. For each list with handlers, a state is set up through real input,
// the chosen item is picked again from the drop-down, and the page must then differ from what
// it showed just before by exactly what those handlers write. On every other page a pick of
// the chosen item changes nothing.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "PageTestSupport.h"
#include "pages/common/CalculationPage.h"
#include "platform/ControlOps.h"
#include "platform/Controls.h"
#include "shell/AnimationFrame.h"
#include "shell/DeferredPage.h"
#include "shell/TyzMainFrm.h"

using namespace testing_support;
using namespace tyz;

namespace {

// ------------------------------------------------------------------ what a page shows

struct ControlState {
    QString text;
    int selected = -1;  // a list's selected index, a radio group's chosen item
    QStringList items;
    bool enabled = true;
    bool checked = false;
    bool operator==(const ControlState&) const = default;
};

void PrintTo(const ControlState& s, std::ostream* os)
{
    *os << '"' << s.text.toStdString() << "\" selected " << s.selected << " items {"
        << s.items.join(QStringLiteral("|")).toStdString() << "}" << (s.enabled ? "" : " disabled")
        << (s.checked ? " checked" : "");
}

using PageState = std::map<std::string, ControlState>;  // by control name

PageState stateOf(QWidget* page)
{
    PageState state;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        const bool control = qobject_cast<ComboBox*>(w) || qobject_cast<Edit*>(w) || qobject_cast<Label*>(w) ||
                             qobject_cast<Button*>(w) || qobject_cast<CheckBox*>(w) || qobject_cast<RadioGroup*>(w);
        if (!control || w->objectName().isEmpty())
            continue;
        ControlState s{.text = ReadControlText(w), .enabled = w->isEnabled()};
        if (auto* list = qobject_cast<ComboBox*>(w)) {
            s.selected = list->selectedIndex();
            s.items = list->items();
        } else if (auto* group = qobject_cast<RadioGroup*>(w)) {
            s.selected = group->itemIndex();
        } else if (auto* box = qobject_cast<CheckBox*>(w)) {
            s.checked = box->isChecked();
        }
        state[w->objectName().toStdString()] = s;
    }
    return state;
}

void expectState(const PageState& actual, const PageState& expected)
{
    for (const auto& [name, state] : expected) {
        const auto it = actual.find(name);
        ASSERT_NE(it, actual.end()) << name;
        EXPECT_EQ(it->second, state) << name;
    }
}

// ------------------------------------------------------------------ the table

enum class Act { Pick, PickAt, Type, Press, Mode };
struct Step {
    Act act;
    const char* control;
    const char* text = nullptr;
    int index = 0;
};
Step pick(const char* list, const char* item) { return {Act::Pick, list, item}; }
Step pickAt(const char* list, int index) { return {Act::PickAt, list, nullptr, index}; }
Step type(const char* field, const char* text) { return {Act::Type, field, text}; }
Step press(const char* button) { return {Act::Press, button}; }
Step mode(const char* group, int index) { return {Act::Mode, group, nullptr, index}; }

constexpr int kAsBefore = -2;

// What a control shows after the re-pick where it differs from before it.
struct Change {
    const char* control;
    const char* text = nullptr;  // nullptr: as before
    int selected = kAsBefore;
    std::vector<const char*> items = {};  // empty: as before
    std::optional<bool> enabled = {};
};

struct RepickCase {
    const char* page;
    std::vector<Step> setup;
    const char* list;            // its chosen item is picked again
    std::vector<Step> then;      // after the re-pick, before the page is looked at
    std::vector<Change> changes;
    const char* box = nullptr;   // the one box shown after the re-pick
};

void PrintTo(const RepickCase& c, std::ostream* os) { *os << c.page << ' ' << c.list; }

constexpr const char* kNotChosen = "Не выбрано";
constexpr const char* kNoChoice = "Нет выбора";

// Both lists chosen and a result calculated, on the pages with two rows below.
const std::vector<Step> kNailCalculated = {
    pick("ComboBox35", "1,8"), pick("ComboBox36", "60"), type("Edit54", "3"), press("Button56")};
const std::vector<Step> kTinplateCalculated = {pickAt("ComboBox32", 1), pickAt("ComboBox33", 1), press("Button51")};
const std::vector<Step> kSpiralCalculated = {
    pick("ComboBox46", "159"), pick("ComboBox47", "3.5"), type("Edit70", "5"), press("Button71")};
const std::vector<Step> kStraightCalculated = {
    pick("ComboBox48", "51"), pick("ComboBox49", "3.0"), type("Edit73", "5"), press("Button74")};
const std::vector<Step> kCastIronCalculated = {
    pick("ComboBox50", "65"), pick("ComboBox51", "7.4"), type("Edit74", "5"), press("Button75")};
const std::vector<Step> kSquarePipeCalculated = {
    pick("ComboBox55", "10"), pick("ComboBox56", "1.0"), press("Button83")};

const RepickCase kCases[] = {
    // Steel strip: the width's click refills the thicknesses, its change clears the page; the
    // pick itself stands. A thickness change starts the quantity over.
    {"abcPage8", {pick("ComboBox8", "16"), pickAt("ComboBox9", 1), type("Edit15", "2"), press("Button17")},
     "ComboBox8", {},
     {{"ComboBox9", kNotChosen, -1}, {"Edit15", "1"}, {"Edit16", ""}}},
    {"abcPage8", {pick("ComboBox8", "12"), pickAt("ComboBox9", 1), type("Edit15", "7")},
     "ComboBox9", {},
     {{"Edit15", "1"}}},
    // Building nails: a diameter change clears the page before it refills the lengths; a
    // length change starts quantity and result over.
    {"abcPage28", kNailCalculated,
     "ComboBox35", {},
     {{"ComboBox36", kNotChosen, -1}, {"Edit54", "1"}, {"Edit55", ""}}},
    {"abcPage28", kNailCalculated,
     "ComboBox36", {},
     {{"Edit54", "1"}, {"Edit55", ""}}},
    // Square and round rods, railway and crane rails: a size change starts the input over.
    {"abcPage30", {pickAt("ComboBox38", 1), type("Edit58", "2"), press("Button59")},
     "ComboBox38", {},
     {{"Edit58", "1"}, {"Edit59", ""}}},
    {"abcPage31", {pickAt("ComboBox39", 1), type("Edit60", "2"), press("Button61")},
     "ComboBox39", {},
     {{"Edit60", "1"}, {"Edit61", ""}}},
    {"abcPage32", {pick("ComboBox40", "Р-8"), type("Edit62", "2"), press("Button63")},
     "ComboBox40", {},
     {{"Edit62", "1"}, {"Edit63", ""}}},
    {"abcPage33", {pick("ComboBox41", "КР70"), type("Edit64", "2"), press("Button65")},
     "ComboBox41", {},
     {{"Edit64", "1"}, {"Edit65", ""}}},
    // Ordinary square: the click names the accuracy again, the change empties the result.
    {"abcPage25", {pickAt("ComboBox31", 2), type("Edit47", "2"), press("Button49")},
     "ComboBox31", {},
     {{"Edit48", ""}}},
    // Calibrated square: the click names the same accuracy again; no change handler, so the
    // result stands.
    {"abcPage26", {pickAt("ComboBox34", 1), type("Edit53", "2"), press("Button54")},
     "ComboBox34", {},
     {}},
    // Hot-rolled tape: a width change puts the thickness list back to its start text and
    // refills it; quantity and result stay.
    {"abcPage39", {pick("ComboBox52", "20"), pick("ComboBox53", "1.4"), press("Button78")},
     "ComboBox52", {},
     {{"ComboBox53", kNotChosen, -1}}},
    // Equal angle: a width change writes "Нет выбора" into the thicknesses, empties the result.
    {"abcPage18", {pickAt("ComboBox19", 1), pickAt("ComboBox18", 1), press("Button35")},
     "ComboBox19", {},
     {{"ComboBox18", kNoChoice, -1}, {"Edit34", ""}}},
    // Bent equal angle: a width change selects the thicknesses' item 0, then refills them.
    {"abcPage23", {pickAt("ComboBox28", 1), pickAt("ComboBox29", 1), press("Button45")},
     "ComboBox28", {},
     {{"ComboBox29", kNoChoice, -1}}},
    // Unequal angle: the flange pair's click refills the thicknesses; their text stays.
    {"abcPage22", {pickAt("ComboBox26", 1), pickAt("ComboBox27", 1), press("Button43")},
     "ComboBox26", {},
     {{"ComboBox27", nullptr, -1}}},
    // The second lists of the angle and tape pages have no handlers: a thickness picked again
    // leaves the page as it was.
    {"abcPage18", {pickAt("ComboBox19", 1), pickAt("ComboBox18", 1), press("Button35")},
     "ComboBox18", {},
     {}},
    {"abcPage22", {pickAt("ComboBox26", 1), pickAt("ComboBox27", 1), press("Button43")},
     "ComboBox27", {},
     {}},
    {"abcPage23", {pickAt("ComboBox28", 1), pickAt("ComboBox29", 1), press("Button45")},
     "ComboBox29", {},
     {}},
    {"abcPage39", {pick("ComboBox52", "20"), pick("ComboBox53", "1.4"), press("Button78")},
     "ComboBox53", {},
     {}},
    // Tinplate: a size change drops the chosen thickness; a thickness change empties both
    // results.
    {"abcPage27", kTinplateCalculated,
     "ComboBox32", {},
     {{"ComboBox33", kNotChosen, -1}}},
    {"abcPage27", kTinplateCalculated,
     "ComboBox33", {},
     {{"Edit51", ""}, {"Edit50", ""}}},
    // Water-and-gas pipe: the mode switch selects the bore placeholder; picking it again runs
    // the bore change (the walls shrink to "Нет выбора", the check box is greyed), and the
    // calculation then selects that item.
    {"abcPage34", {mode("RadioGroup33", 1)},
     "ComboBox43", {press("Button67")},
     {{"ComboBox42", kNoChoice, 0, {kNoChoice}}, {"Edit67", kNoChoice}, {.control = "CheckBox1", .enabled = false}}},
    // ... and a wall change offers the check box again.
    {"abcPage34", {press("Button68")},
     "ComboBox42", {},
     {{.control = "CheckBox1", .enabled = true}}},
    // Spiral-seam and straight-seam welded pipes: a diameter change selects the walls' item 0,
    // starts quantity and result over and refills the walls; a wall change starts them over.
    {"abcPage36", kSpiralCalculated,
     "ComboBox46", {},
     {{"ComboBox47", kNoChoice, -1}, {"Edit70", "1"}, {"Edit71", ""}}},
    {"abcPage36", kSpiralCalculated,
     "ComboBox47", {},
     {{"Edit70", "1"}, {"Edit71", ""}}},
    {"abcPage37", kStraightCalculated,
     "ComboBox48", {},
     {{"ComboBox49", kNoChoice, -1}, {"Edit73", "1"}, {"Edit72", ""}}},
    {"abcPage37", kStraightCalculated,
     "ComboBox49", {},
     {{"Edit73", "1"}, {"Edit72", ""}}},
    // Cast-iron pipe: a bore change puts the walls back to their start text; a wall change
    // empties the result and keeps the quantity.
    {"abcPage38", kCastIronCalculated,
     "ComboBox50", {},
     {{"ComboBox51", kNotChosen, -1}}},
    {"abcPage38", kCastIronCalculated,
     "ComboBox51", {},
     {{"Edit75", ""}}},
    // Square pipe: likewise, the quantity is not touched by either.
    {"abcPage42", kSquarePipeCalculated,
     "ComboBox55", {},
     {{"ComboBox56", kNotChosen, -1}}},
    {"abcPage42", kSquarePipeCalculated,
     "ComboBox56", {},
     {{"Edit84", ""}}},
    // Seamless pipe: as on the water-and-gas page; the calculation then also tells that no
    // diameter is chosen.
    {"abcPage35", {mode("RadioGroup34", 1)},
     "ComboBox44", {press("Button69")},
     {{"ComboBox45", kNoChoice, 0, {kNoChoice}}, {"Edit69", kNoChoice}},
     "Нет данных для расчета."},
    // ... and with a diameter chosen, its change empties the result and drops the wall.
    {"abcPage35", {pick("ComboBox44", "20*"), pickAt("ComboBox45", 1), press("Button69")},
     "ComboBox44", {},
     {{"ComboBox45", kNoChoice, -1}, {"Edit69", ""}}},
};

class PickOfTheChosenItem : public PageTest, public ::testing::WithParamInterface<RepickCase> {
protected:
    void run(PageDriver& p, const std::vector<Step>& steps)
    {
        for (const Step& s : steps) {
            switch (s.act) {
            case Act::Pick: p.pickText(s.control, s.text); break;
            case Act::PickAt: p.pick(s.control, s.index); break;
            case Act::Type: p.type(s.control, u8(s.text)); break;
            case Act::Press: p.press(s.control); break;
            case Act::Mode: p.mode(s.control, s.index); break;
            }
        }
    }
};

TEST_P(PickOfTheChosenItem, RunsTheListsHandlersAgain)
{
    const RepickCase& c = GetParam();
    PageDriver p(form.get(), c.page);
    run(p, c.setup);
    auto* list = qobject_cast<ComboBox*>(p.control(c.list));
    const int chosen = list->selectedIndex();
    ASSERT_GE(chosen, 0) << "the setup leaves no item chosen";
    const PageState before = stateOf(p.page());
    const int boxesBefore = boxes.count();

    pickItem(list, chosen);
    run(p, c.then);

    PageState expected = before;
    for (const Change& change : c.changes) {
        ASSERT_TRUE(expected.count(change.control)) << change.control;
        ControlState& s = expected[change.control];
        if (change.text)
            s.text = u8(change.text);
        if (change.selected != kAsBefore)
            s.selected = change.selected;
        if (!change.items.empty()) {
            s.items.clear();
            for (const char* item : change.items)
                s.items << u8(item);
        }
        if (change.enabled)
            s.enabled = *change.enabled;
    }
    // A row that expects a change must start from a state that the change alters.
    if (!c.changes.empty())
        EXPECT_NE(expected, before) << "the setup already shows what the re-pick should bring";
    expectState(stateOf(p.page()), expected);
    EXPECT_EQ(list->selectedIndex(), chosen);

    QStringList shown;
    for (int b = boxesBefore; b < boxes.count(); ++b)
        shown << boxes.boxes[b].text;
    EXPECT_EQ(shown, c.box ? QStringList{u8(c.box)} : QStringList());
}

std::string caseName(const ::testing::TestParamInfo<RepickCase>& info)
{
    return std::to_string(info.index) + "_" + info.param.page + "_" + info.param.list;
}

INSTANTIATE_TEST_SUITE_P(ListsWithHandlers, PickOfTheChosenItem, ::testing::ValuesIn(kCases), caseName);

// Every other page: its lists have no handlers, so picking the chosen item again, after a
// calculation, leaves everything as it was. The items hold numbers with a decimal comma.
using ListsWithoutHandlers = PageTest;

TEST_F(ListsWithoutHandlers, APickOfTheChosenItemChangesNothing)
{
    SeparatorScope comma(u',');
    std::set<std::string> withHandlers;
    for (const RepickCase& c : kCases)
        withHandlers.insert(c.page);
    int pages = 0;
    for (QWidget* framePage : form->pageFrame()->pages()) {
        const std::string name = framePage->objectName().toStdString();
        if (withHandlers.count(name))
            continue;
        form->ShowPage(framePage);
        form->pageFrame()->finishSwitch();
        auto* page = qobject_cast<CalculationPage*>(DeferredPage::controlsOf(framePage));
        if (!page)
            continue;
        SCOPED_TRACE(name);
        ++pages;
        PageDriver p(form.get(), name.c_str());
        const QList<ComboBox*> lists = page->findChildren<ComboBox*>();
        for (ComboBox* list : lists)
            if (list->count() > 1)
                pickItem(list, 1);
        p.press(page->decl().calculateButton);
        const PageState before = stateOf(page);
        for (ComboBox* list : lists)
            if (list->selectedIndex() >= 0)
                pickItem(list, list->selectedIndex());
        expectState(stateOf(page), before);
    }
    // The formula pages, the nut pages, the cable pages and the single-list shape and bar pages.
    EXPECT_EQ(pages, 31);
}

}  // namespace
