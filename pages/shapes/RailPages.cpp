// Railway and crane rails: twin pages with one list of rail types. A change of the type
// list starts the input over (quantity back to "1", result emptied), and the clear selects
// the list's placeholder item rather than writing its text.

#include "pages/common/CalculationPage.h"
#include "pages/shapes/ShapesPages.h"

namespace tyz {

namespace {
// Rail type rows; the third column is the reciprocal of the second to five places, for example
// 1/8.42 = 0.11876 and 1/51.67 = 0.01935.
constexpr SizeRow kRailwayRails[] = {
    {"Р-8", 8.42L, 0.11876L},
    {"Р-11", 11.8L, 0.08475L},
    {"Р-18", 17.91L, 0.05583L},
    {"Р-24", 24.9L, 0.04016L},
    {"Р-33", 33.48L, 0.02987L},
    {"Р-38", 38.416L, 0.02603L},
    {"Р-43", 44.653L, 0.02239L},
    {"Р-50", 51.67L, 0.01935L},
    {"Р-65", 64.72L, 0.01545L},
    {"Р-75", 74.41L, 0.01344L},
};

// Crane rail rows follow the same reciprocal rule: 1/46.1 = 0.02169.
constexpr SizeRow kCraneRails[] = {
    {"КР70", 46.1L, 0.02169L},
    {"КР80", 59.81L, 0.01672L},
    {"КР100", 83.09L, 0.01204L},
    {"КР120", 113.47L, 0.00881L},
    {"КР140", 141.7L, 0.00706L},
};

// Only the names, the table and the clear steps differ between the twins. The clear steps are
// taken by value and moved into the declaration, so each caller's braced list becomes the page's
// vector directly.
PageDecl railPageDecl(const SingleListNames& n, SizeTable table, std::vector<ClearStep> clear)
{
    // As on the checker-plate pages, role fields are not set here; withRoles receives the names
    // together with this declaration.
    return withRoles(n, PageDecl{
        .name = n.page,
        .statusText = n.statusText,
        .controls = {
            {.kind = ControlKind::RadioGroup, .name = n.modeSelector, .left = 16, .top = 16, .width = 321, .height = 105,
             .text = "Расчитать", .items = {"Массу по длине", "Длину по массе"}},
            {.kind = ControlKind::Label, .name = n.listCaption, .left = 32, .top = 144, .width = 22, .height = 13, .text = "Тип:"},
            {.kind = ControlKind::ComboBox, .name = n.list, .left = 32, .top = 160, .width = 89, .height = 21, .text = "Не выбрано"},
            {.kind = ControlKind::Label, .name = n.inputCaption, .left = 184, .top = 136, .width = 36, .height = 13, .text = "Длина:"},
            {.kind = ControlKind::Edit, .name = n.quantityInput, .left = 168, .top = 160, .width = 65, .height = 21, .text = "1"},
            {.kind = ControlKind::Label, .name = n.inputUnit, .left = 240, .top = 168, .width = 32, .height = 13, .text = "метры"},
            {.kind = ControlKind::GroupBox, .name = n.resultGroup, .left = 16, .top = 208, .width = 321, .height = 105, .text = "Итоги расчета:"},
            {.kind = ControlKind::Label, .name = n.resultCaption, .left = 16, .top = 32, .width = 34, .height = 13, .text = "Масса:", .parent = n.resultGroup},
            {.kind = ControlKind::Edit, .name = n.resultField, .left = 16, .top = 64, .width = 121, .height = 21, .parent = n.resultGroup},
            {.kind = ControlKind::Label, .name = n.resultUnit, .left = 152, .top = 72, .width = 61, .height = 13, .text = "килограммы", .parent = n.resultGroup},
            {.kind = ControlKind::Button, .name = n.calculateButton, .left = 160, .top = 336, .width = 75, .height = 25, .text = "&Расчитать"},
            {.kind = ControlKind::Button, .name = n.clearButton, .left = 248, .top = 336, .width = 75, .height = 25, .text = "&Очистить"},
        },
        .captions = {kMassByLength, kLengthByMass},
        .switchOrder = SwitchOrder::ClearThenCaptions,
        .clear = std::move(clear),
        // Any change of the type list, picked or typed, starts the input over.
        .listChanges = {{n.list,
                         {{ClearAction::WriteText, n.quantityInput, "1"}, {ClearAction::WriteText, n.resultField, ""}}}},
        .table = table,
        .noSelectionText = "Не выбрано",
        .otherIndexWritesNoSelection = false,
    });
}

}  // namespace

const PageDecl& railwayRailPage()
{
    // The names are given by position, so they must follow the member order of SingleListNames.
    // That order runs page, status text, mode selector, list caption, list, input caption,
    // quantity input, input unit, result group, result caption, result field, result unit,
    // calculate button, clear button. Every member is a string, so two swapped names would still
    // compile but bind roles to the wrong controls.
    static const PageDecl decl = railPageDecl(
        {"abcPage32", "Текущий расчет: Рельсы железнодорожные", "RadioGroup31", "Label176", "ComboBox40", "Label177",
         "Edit62", "Label178", "GroupBox32", "Label179", "Edit63", "Label180", "Button63", "Button64"},
        kRailwayRails,
        {{ClearAction::SelectFirstItem, "ComboBox40"},
         {ClearAction::WriteText, "Edit62", "1"},
         {ClearAction::WriteText, "Edit63", ""}});
    // Returns the one static declaration, built on the first call.
    return decl;
}

const PageDecl& craneRailPage()
{
    // Positional names in the same member order as the railway page; the list-change reset and the
    // clear use ComboBox41, Edit64 and Edit65 from this set.
    static const PageDecl decl = railPageDecl(
        {"abcPage33", "Текущий расчет: Рельсы крановые", "RadioGroup32", "Label181", "ComboBox41", "Label182",
         "Edit64", "Label183", "GroupBox33", "Label184", "Edit65", "Label185", "Button65", "Button66"},
        kCraneRails,
        // This page resets the input first and the list last.
        {{ClearAction::WriteText, "Edit64", "1"},
         {ClearAction::WriteText, "Edit65", ""},
         {ClearAction::SelectFirstItem, "ComboBox41"}});
    // Returns the one static declaration, built on the first call.
    return decl;
}

}  // namespace tyz
