// Reinforcing bar by nominal diameter: one size list, mass by length and length by mass.

#include "pages/shapes/ShapesPages.h"

namespace tyz {

namespace {
// Rows run by diameter and fill the size list in this order. Each row holds the list text,
// kilograms per metre and metres per kilogram. The third value is the reciprocal of the second, as
// 2.0 and 0.5 for 18 mm or 0.617 and 1.62075 for 10 mm, so changing one value means changing the
// other to match.
constexpr SizeRow kRebarDiameters[] = {
    {"6", 0.222L, 4.5045L},
    {"8", 0.395L, 2.53165L},
    {"10", 0.617L, 1.62075L},
    {"12", 0.888L, 1.12613L},
    {"14", 1.21L, 0.82645L},
    {"16", 1.58L, 0.63291L},
    {"18", 2.0L, 0.5L},
    {"20", 2.47L, 0.40486L},
    {"22", 2.98L, 0.33557L},
    {"25", 3.85L, 0.25974L},
    {"28", 4.83L, 0.20704L},
    {"32", 6.31L, 0.15848L},
    {"36", 7.99L, 0.12516L},
    {"40", 9.87L, 0.10132L},
    {"45", 12.48L, 0.08013L},
    {"50", 15.41L, 0.06489L},
    {"55", 18.65L, 0.05362L},
    {"60", 22.19L, 0.04507L},
    {"70", 30.21L, 0.0331L},
    {"80", 39.46L, 0.02534L},
};
}  // namespace

// The declaration is a function-local static, built on the first call and the same object on every
// later call. It is the only page in this document that sets switchOrder; the others keep the
// PageDecl default. The caption labels are listed in the order of the caption texts: quantity
// label, its unit, result label, its unit.
const PageDecl& rebarPage()
{
    // The quantity field comes last in the tab order, after the buttons.
    static const PageDecl decl{
        .name = "abcPage11",
        .statusText = "Текущий расчет: Арматура",
        .controls = {
            {.kind = ControlKind::RadioGroup, .name = "RadioGroup11", .left = 16, .top = 16, .width = 321, .height = 105,
             .text = "Расчитать", .items = {"Массу по длине", "Длину по массе"}},
            {.kind = ControlKind::Label, .name = "Label52", .left = 16, .top = 128, .text = "Номинальный диаметр в мм.:"},
            {.kind = ControlKind::ComboBox, .name = "ComboBox11", .left = 24, .top = 152, .width = 121, .height = 21,
             .text = "Не выбрано"},
            {.kind = ControlKind::Label, .name = "Label55", .left = 192, .top = 128, .text = "Длина:"},
            {.kind = ControlKind::Label, .name = "Label56", .left = 248, .top = 160, .text = "метры"},
            {.kind = ControlKind::GroupBox, .name = "GroupBox10", .left = 16, .top = 200, .width = 321, .height = 105,
             .text = "Итоги расчета:"},
            {.kind = ControlKind::Label, .name = "Label53", .left = 24, .top = 32, .text = "Масса:", .parent = "GroupBox10"},
            {.kind = ControlKind::Edit, .name = "Edit19", .left = 24, .top = 56, .width = 121, .height = 21,
             .parent = "GroupBox10"},
            {.kind = ControlKind::Label, .name = "Label54", .left = 160, .top = 64, .text = "килограммы",
             .parent = "GroupBox10"},
            {.kind = ControlKind::Button, .name = "Button21", .left = 152, .top = 328, .width = 75, .height = 25,
             .text = "&Расчет"},
            {.kind = ControlKind::Button, .name = "Button22", .left = 248, .top = 328, .width = 75, .height = 25,
             .text = "&Очистить"},
            {.kind = ControlKind::Edit, .name = "Edit20", .left = 184, .top = 152, .width = 57, .height = 21, .text = "1"},
        },
        .modeSelector = "RadioGroup11",
        .sizeList = "ComboBox11",
        .quantityInput = "Edit20",
        .resultField = "Edit19",
        .clearButton = "Button22",
        .calculateButton = "Button21",
        .captionLabels = {"Label55", "Label56", "Label53", "Label54"},
        .captions = {kMassByLength, kLengthByMass},
        .switchOrder = SwitchOrder::ClearThenCaptions,
        .clear = {{ClearAction::WriteText, "ComboBox11", "Не выбрано"},
                  {ClearAction::WriteText, "Edit20", "1"},
                  {ClearAction::WriteText, "Edit19", ""}},
        .table = kRebarDiameters,
    };
    // A reference to the static is returned, so every caller shares one declaration that lives
    // until the program ends.
    return decl;
}

}  // namespace tyz
