// Electric-welded steel pipes with a spiral seam and with a straight seam: outer diameter,
// then its wall. A new diameter or wall starts the input over; on the spiral-seam page a
// check box keeps the typed quantity when only the wall changes.

#include <algorithm>

#include "pages/pipes/PipePage.h"
#include "pages/pipes/PipePages.h"
#include "pages/pipes/PipeTables.h"
#include "platform/ControlOps.h"

namespace tyz {

namespace {

// The names of a welded pipe page's controls: the one-list names (the list is the
// diameters) with the wall list's and the check box's.
struct WeldedPipeNames {
    SingleListNames names;
    const char* diameterUnit;
    const char* wallCaption;
    const char* wallList;
    const char* wallUnit;
    const char* keepQuantityBox;  // nullptr: the page has none
};

// The layout's tab order: from the mode selector down to the buttons, or from the buttons up.
enum class WeldedTabOrder { FromModes, FromButtons };

// The two pages share their places and texts and differ in their names and tab order.
PageDecl weldedPipePage(const WeldedPipeNames& w, WeldedTabOrder order, TwoLevelTable groups)
{
    const SingleListNames& n = w.names;
    std::vector<ControlDecl> result = {
        {.kind = ControlKind::GroupBox, .name = n.resultGroup, .left = 16, .top = 216, .width = 321, .height = 105,
         .text = "Итоги расчета:"},
        {.kind = ControlKind::Label, .name = n.resultCaption, .left = 16, .top = 32, .text = "Масса:", .parent = n.resultGroup},
        {.kind = ControlKind::Edit, .name = n.resultField, .left = 16, .top = 64, .width = 121, .height = 21,
         .parent = n.resultGroup},
        {.kind = ControlKind::Label, .name = n.resultUnit, .left = 152, .top = 72, .text = "килограммы",
         .parent = n.resultGroup},
    };
    if (w.keepQuantityBox)
        result.insert(result.end() - 1, {.kind = ControlKind::CheckBox, .name = w.keepQuantityBox, .left = 120, .top = 16,
                                         .width = 193, .height = 17, .text = "Не изменять условия расчета",
                                         .parent = n.resultGroup});
    std::vector<std::vector<ControlDecl>> blocks = {
        {{.kind = ControlKind::RadioGroup, .name = n.modeSelector, .left = 16, .top = 16, .width = 321, .height = 105,
          .text = "Расчитать", .items = {"Массу по длине", "Длину по массе"}}},
        {{.kind = ControlKind::Label, .name = n.listCaption, .left = 24, .top = 128, .text = "Наружний диаметр"},
         {.kind = ControlKind::ComboBox, .name = n.list, .left = 24, .top = 144, .width = 97, .height = 21,
          .text = "Не выбрано"},
         {.kind = ControlKind::Label, .name = w.diameterUnit, .left = 128, .top = 152, .text = "мм."},
         {.kind = ControlKind::Label, .name = w.wallCaption, .left = 208, .top = 128, .text = "Толщина стенки"},
         {.kind = ControlKind::ComboBox, .name = w.wallList, .left = 208, .top = 144, .width = 89, .height = 21,
          .text = "Не выбрано", .items = {"Не выбрано"}},
         {.kind = ControlKind::Label, .name = w.wallUnit, .left = 304, .top = 152, .text = "мм."}},
        {{.kind = ControlKind::Label, .name = n.inputCaption, .left = 152, .top = 168, .text = "Длина:"},
         {.kind = ControlKind::Edit, .name = n.quantityInput, .left = 136, .top = 184, .width = 65, .height = 21, .text = "1"},
         {.kind = ControlKind::Label, .name = n.inputUnit, .left = 208, .top = 192, .text = "метры"}},
        std::move(result),
        {{.kind = ControlKind::Button, .name = n.calculateButton, .left = 160, .top = 336, .width = 75, .height = 25,
          .text = "&Расчитать"}},
        {{.kind = ControlKind::Button, .name = n.clearButton, .left = 248, .top = 336, .width = 75, .height = 25,
          .text = "&Очистить"}},
    };
    if (order == WeldedTabOrder::FromButtons)
        std::reverse(blocks.begin(), blocks.end());
    std::vector<ControlDecl> controls;
    for (const auto& block : blocks)
        controls.insert(controls.end(), block.begin(), block.end());

    std::vector<ClearStep> clear = {{ClearAction::SelectFirstItem, n.list},
                                    {ClearAction::SelectFirstItem, w.wallList},
                                    {ClearAction::WriteText, n.quantityInput, "1"},
                                    {ClearAction::WriteText, n.resultField, ""}};
    // A new diameter starts the quantity over, whatever the check box says; a new wall does
    // so too where no check box keeps it (where one does, the page's own code answers).
    std::vector<ListChange> listChanges = {{n.list, {{ClearAction::WriteText, n.quantityInput, "1"}}}};
    if (w.keepQuantityBox)
        clear.push_back({ClearAction::UncheckBox, w.keepQuantityBox});
    else
        listChanges.push_back(
            {w.wallList, {{ClearAction::WriteText, n.quantityInput, "1"}, {ClearAction::WriteText, n.resultField, ""}}});

    return withRoles(n, PageDecl{
        .name = n.page,
        .statusText = n.statusText,
        .controls = std::move(controls),
        .secondList = w.wallList,
        .captions = {kMassByLength, kLengthByMass},
        .switchOrder = SwitchOrder::ClearThenCaptions,
        .clear = std::move(clear),
        .listChanges = std::move(listChanges),
        .groups = groups,
        .fillEmptiesResult = true,
        // No diameter: the wall list goes back to its first item, and the user is told.
        .firstPlaceholderAnswer = {.steps = {{ClearAction::SelectFirstItem, w.wallList}},
                                   .reply = PlaceholderReply::NoSelectionAndBox},
    });
}

constexpr WeldedPipeNames kSpiralNames = {
    .names = {"abcPage36", "Текущий расчет: Труба электросварная со спиральным швом", "RadioGroup35", "Label202",
              "ComboBox46", "Label206", "Edit70", "Label207", "GroupBox36", "Label208", "Edit71", "Label209",
              "Button71", "Button72"},
    .diameterUnit = "Label204",
    .wallCaption = "Label203",
    .wallList = "ComboBox47",
    .wallUnit = "Label205",
    .keepQuantityBox = "CheckBox2"};
constexpr WeldedPipeNames kStraightNames = {
    .names = {"abcPage37", "Текущий расчет: Труба элетросварная прямошовная", "RadioGroup36", "Label216",
              "ComboBox48", "Label213", "Edit73", "Label212", "GroupBox37", "Label210", "Edit72", "Label211",
              "Button74", "Button73"},
    .diameterUnit = "Label214",
    .wallCaption = "Label217",
    .wallList = "ComboBox49",
    .wallUnit = "Label215",
    .keepQuantityBox = nullptr};

// A new wall starts the input over unless the check box keeps the quantity.
class SpiralWeldedPipePage : public PipePage {
public:
    explicit SpiralWeldedPipePage(QWidget* parent) : PipePage(spiralWeldedPipePage(), parent)
    {
        onWallChange([this] {
            if (!ReadCheckBoxChecked(requiredControl<CheckBox>(kSpiralNames.keepQuantityBox)))
                WriteControlText(requiredControl(decl().quantityInput), QStringLiteral("1"));
            writeResult(QString());
        });
    }
};

}  // namespace

const PageDecl& spiralWeldedPipePage()
{
    static const PageDecl decl = weldedPipePage(kSpiralNames, WeldedTabOrder::FromModes, spiralWeldedPipeTable());
    return decl;
}

const PageDecl& straightWeldedPipePage()
{
    static const PageDecl decl = weldedPipePage(kStraightNames, WeldedTabOrder::FromButtons, straightWeldedPipeTable());
    return decl;
}

Page* createSpiralWeldedPipePage(QWidget* parent) { return new SpiralWeldedPipePage(parent); }

}  // namespace tyz
