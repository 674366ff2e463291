// Checker-plate steel sheet, rhombic and lentil pattern: one thickness list, mass by area
// and area by mass. The twin pages differ only in control names, their tables and whether
// the result can be edited.

#include "pages/shapes/ShapesPages.h"

namespace tyz {

namespace {
// Each row is a thickness label written with a decimal comma, then two coefficients. The third is
// the reciprocal of the second rounded to five places: 1/21.0 = 0.04762 and 1/25.1 = 0.03984.
constexpr SizeRow kRhombicCheckerPlate[] = {
    {"2,5", 21.0L, 0.04762L},
    {"3,0", 25.1L, 0.03984L},
    {"4,0", 33.5L, 0.02985L},
    {"5,0", 41.8L, 0.02392L},
    {"6,0", 50.0L, 0.02L},
    {"8,0", 66.0L, 0.01515L},
    {"10,0", 83.0L, 0.01205L},
    {"12,0", 99.3L, 0.01007L},
};

// Same layout as the rhombic table, with lower values at each thickness. The reciprocal rule still
// holds: 1/20.1 = 0.04975.
constexpr SizeRow kLentilCheckerPlate[] = {
    {"2,5", 20.1L, 0.04975L},
    {"3,0", 24.5L, 0.04082L},
    {"4,0", 32.2L, 0.03106L},
    {"5,0", 40.5L, 0.02469L},
    {"6,0", 48.5L, 0.02062L},
    {"8,0", 64.9L, 0.01541L},
    {"10,0", 80.9L, 0.01236L},
    {"12,0", 96.8L, 0.01033L},
};

// The texts are, in order, the input caption, input unit, result caption and result unit. This is
// the order the other pages give captionLabels. They match the labels' design-time texts, so mode
// 0 shows the same captions before and after a switch.
constexpr CaptionTexts kMassByArea = {"Площадь:", "кв.метры", "Масса:", "килограммы"};
// Mode 1 swaps the pairs, so the input asks for mass in kilograms and the result reports area in
// square metres. Its position in captions is the radio item index, "Площадь по массе".
constexpr CaptionTexts kAreaByMass = {"Масса:", "килограммы", "Площадь:", "кв.метры"};

// One twin: the names of its controls, the one it adds (the unit beside the list), whether
// its result can be edited, and its table.
struct CheckerPlateNames {
    // Supplies the page name, the status text and every control name except the list unit label.
    SingleListNames names;
    // Used only to place the "мм." label beside the thickness list.
    const char* listUnit;
    // True for the rhombic twin and false for the lentil twin. It sets only the result edit's
    // readOnly flag.
    bool resultReadOnly;
    // Thickness rows for this twin. The list's placeholder sits at position 0, ahead of these
    // rows, since the clear selects the first item to show "Не выбрано".
    SizeTable table;
};

// Builds one checker-plate declaration from a twin's names. Layout, texts, captions, switch order
// and clear steps are written once here, so any change to them reaches both pages.
PageDecl checkerPlateDecl(const CheckerPlateNames& twin)
{
    const SingleListNames& n = twin.names;
    // The declaration below sets the controls, captions, clear steps and table but not the role
    // fields such as modeSelector or resultField. withRoles receives the names as well, and those
    // roles are left to it.
    return withRoles(n, PageDecl{
        .name = n.page,
        .statusText = n.statusText,
        .controls = {
            {.kind = ControlKind::RadioGroup, .name = n.modeSelector, .left = 16, .top = 16, .width = 321, .height = 105,
             .text = "Расчитать", .items = {"Массу по площади", "Площадь по массе"}},
            {.kind = ControlKind::Label, .name = n.listCaption, .left = 32, .top = 136, .width = 81, .height = 13, .text = "Толщина листа:"},
            {.kind = ControlKind::ComboBox, .name = n.list, .left = 24, .top = 160, .width = 105, .height = 21, .text = "Не выбрано"},
            {.kind = ControlKind::Label, .name = twin.listUnit, .left = 136, .top = 168, .width = 16, .height = 13, .text = "мм."},
            {.kind = ControlKind::Label, .name = n.inputCaption, .left = 176, .top = 136, .width = 51, .height = 13, .text = "Площадь:"},
            {.kind = ControlKind::Edit, .name = n.quantityInput, .left = 176, .top = 160, .width = 73, .height = 21, .text = "1"},
            {.kind = ControlKind::Label, .name = n.inputUnit, .left = 264, .top = 168, .width = 48, .height = 13, .text = "кв.метры"},
            {.kind = ControlKind::GroupBox, .name = n.resultGroup, .left = 16, .top = 208, .width = 321, .height = 105,
             .text = "Итоги расчета:"},
            {.kind = ControlKind::Label, .name = n.resultCaption, .left = 16, .top = 32, .width = 34, .height = 13, .text = "Масса:",
             .parent = n.resultGroup},
            {.kind = ControlKind::Edit, .name = n.resultField, .left = 16, .top = 64, .width = 121, .height = 21, .parent = n.resultGroup,
             .readOnly = twin.resultReadOnly},
            {.kind = ControlKind::Label, .name = n.resultUnit, .left = 152, .top = 72, .width = 61, .height = 13, .text = "килограммы",
             .parent = n.resultGroup},
            {.kind = ControlKind::Button, .name = n.calculateButton, .left = 160, .top = 336, .width = 75, .height = 25, .text = "&Расчитать"},
            {.kind = ControlKind::Button, .name = n.clearButton, .left = 248, .top = 336, .width = 75, .height = 25, .text = "&Очистить"},
        },
        .captions = {kMassByArea, kAreaByMass},
        .switchOrder = SwitchOrder::ClearThenCaptions,
        // The placeholder is selected by position, so a calculate right after a clear
        // answers "Не выбрано" rather than nothing.
        .clear = {{ClearAction::SelectFirstItem, n.list},
                  {ClearAction::WriteText, n.quantityInput, "1"},
                  {ClearAction::WriteText, n.resultField, ""}},
        .table = twin.table,
        .noSelectionText = "Не выбрано",
        .otherIndexWritesNoSelection = false,
    });
}
}  // namespace

// Rhombic twin: same layout, with a read-only result field.
const PageDecl& rhombicCheckerPlatePage()
{
    // The function-local static is built on the first call only. The returned reference stays
    // valid for the rest of the program, so every caller shares one declaration.
    static const PageDecl decl = checkerPlateDecl({
        .names = {
            .page = "abcPage9",
            .statusText = "Текущий расчет: Лист ромбочное рифление",
            .modeSelector = "RadioGroup10",
            .listCaption = "Label43",
            .list = "ComboBox10",
            .inputCaption = "Label45",
            .quantityInput = "Edit17",
            .inputUnit = "Label46",
            .resultGroup = "GroupBox9",
            .resultCaption = "Label47",
            .resultField = "Edit18",
            .resultUnit = "Label48",
            .calculateButton = "Button19",
            .clearButton = "Button20",
        },
        .listUnit = "Label44",
        .resultReadOnly = true,
        .table = kRhombicCheckerPlate,
    });
    return decl;
}

// Lentil twin: same layout, but its result field can be edited.
const PageDecl& lentilCheckerPlatePage()
{
    // Built once on first call, like the rhombic page. Its button names are not numbered in pairs,
    // so check each name against the control it belongs to.
    static const PageDecl decl = checkerPlateDecl({
        .names = {
            .page = "abcPage29",
            .statusText = "Текущий расчет: Лист чечевичное рифление",
            .modeSelector = "RadioGroup28",
            .listCaption = "Label158",
            .list = "ComboBox37",
            .inputCaption = "Label160",
            .quantityInput = "Edit56",
            .inputUnit = "Label161",
            .resultGroup = "GroupBox29",
            .resultCaption = "Label162",
            .resultField = "Edit57",
            .resultUnit = "Label163",
            .calculateButton = "Button18",
            .clearButton = "Button58",
        },
        .listUnit = "Label159",
        .resultReadOnly = false,
        .table = kLentilCheckerPlate,
    });
    return decl;
}

}  // namespace tyz
