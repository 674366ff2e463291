// Bent equal-leg steel angle: flange width, then its thicknesses in a second list.

#include "pages/shapes/ShapesPages.h"

namespace tyz {

namespace {
// One array per flange width, named in its comment. Each row gives a thickness, kilograms per
// metre and metres per kilogram, the second being 1 / 1.57 = 0.63694 rounded to five places.
constexpr SizeRow kBentAngle1[] = {  // "36"
    {"3", 1.57L, 0.63694L},
};
// Rows run from thin to thick, the order the second list shows them in.
constexpr SizeRow kBentAngle2[] = {  // "40"
    {"2.5", 1.48L, 0.67568L},
    {"3", 1.76L, 0.56818L},
};
// The same thickness text recurs across widths: "3" appears under 36, 40, 50, 60 and 80, so a
// thickness alone does not pick a row.
constexpr SizeRow kBentAngle3[] = {  // "50"
    {"3", 2.23L, 0.44843L},
    {"4", 2.9L, 0.34483L},
};
constexpr SizeRow kBentAngle4[] = {  // "60"
    {"3", 2.7L, 0.37037L},
    {"4", 3.53L, 0.28329L},
};
constexpr SizeRow kBentAngle5[] = {  // "70"
    {"4", 4.16L, 0.24038L},
};
constexpr SizeRow kBentAngle6[] = {  // "80"
    {"3", 3.64L, 0.27473L},
    {"4", 4.79L, 0.20877L},
    {"5", 5.93L, 0.16863L},
    {"6", 7.01L, 0.14265L},
    {"7", 8.11L, 0.1233L},
};
// Kilograms per metre rise with thickness in every group, here from 6.04 to 10.31.
constexpr SizeRow kBentAngle7[] = {  // "100"
    {"4", 6.04L, 0.16556L},
    {"5", 7.5L, 0.13333L},
    {"6", 8.87L, 0.11274L},
    {"7", 10.31L, 0.09699L},
};
// 1 / 9.07 = 0.110253…, stored as 0.11025.
constexpr SizeRow kBentAngle8[] = {  // "120"
    {"5", 9.07L, 0.11025L},
    {"6", 10.82L, 0.09242L},
};
constexpr SizeRow kBentAngle9[] = {  // "160"
    {"4", 9.76L, 0.10246L},
};
// Widths are listed in first-list order; picking the nth width fills the second list from the nth
// group's rows.
constexpr SizeGroup kBentAngle[] = {
    {"36", kBentAngle1},
    {"40", kBentAngle2},
    {"50", kBentAngle3},
    {"60", kBentAngle4},
    {"70", kBentAngle5},
    {"80", kBentAngle6},
    {"100", kBentAngle7},
    {"120", kBentAngle8},
    {"160", kBentAngle9},
};
}  // namespace

// Built once, on the first call; every call returns the same static declaration.
const PageDecl& bentEqualAnglePage()
{
    // A two-list page fed by .groups. The first list is given no items here, and the second starts
    // with the single item "Не выбрано", the same text given as secondNoSelectionText. Clear
    // writes texts instead of selecting items: "Не выбрано" into the thickness list first, then
    // into the width list, then 1 into the length and an empty result.
    static const PageDecl decl{
        .name = "abcPage23",
        .statusText = "Текущий расчет: Уголок гнутый равнополочный",
        .controls = {
            {.kind = ControlKind::RadioGroup, .name = "RadioGroup23", .left = 16, .top = 16, .width = 321, .height = 105,
             .text = "Расчитать", .items = {"Массу по длине", "Длину по массе"}},
            {.kind = ControlKind::Label, .name = "Label117", .left = 32, .top = 128, .width = 96, .height = 13, .text = "Ширина полки, мм."},
            {.kind = ControlKind::Label, .name = "Label118", .left = 208, .top = 128, .width = 101, .height = 13, .text = "Толщина полки, мм."},
            {.kind = ControlKind::ComboBox, .name = "ComboBox28", .left = 24, .top = 144, .width = 113, .height = 21, .text = "Не выбрано"},
            {.kind = ControlKind::ComboBox, .name = "ComboBox29", .left = 208, .top = 144, .width = 105, .height = 21, .text = "Не выбрано",
             .items = {"Не выбрано"}},
            {.kind = ControlKind::Label, .name = "Label119", .left = 88, .top = 192, .width = 36, .height = 13, .text = "Длина:"},
            {.kind = ControlKind::Edit, .name = "Edit43", .left = 136, .top = 184, .width = 73, .height = 21, .text = "1"},
            {.kind = ControlKind::Label, .name = "Label120", .left = 224, .top = 192, .width = 32, .height = 13, .text = "метры"},
            {.kind = ControlKind::GroupBox, .name = "GroupBox22", .left = 32, .top = 224, .width = 321, .height = 97, .text = "Итоги расчета:"},
            {.kind = ControlKind::Label, .name = "Label121", .left = 24, .top = 32, .width = 34, .height = 13, .text = "Масса:", .parent = "GroupBox22"},
            {.kind = ControlKind::Edit, .name = "Edit44", .left = 24, .top = 56, .width = 121, .height = 21, .parent = "GroupBox22"},
            {.kind = ControlKind::Label, .name = "Label122", .left = 160, .top = 64, .width = 61, .height = 13, .text = "килограммы", .parent = "GroupBox22"},
            {.kind = ControlKind::Button, .name = "Button45", .left = 152, .top = 336, .width = 75, .height = 25, .text = "&Расчет"},
            {.kind = ControlKind::Button, .name = "Button46", .left = 248, .top = 336, .width = 75, .height = 25, .text = "&Очистить"},
        },
        .modeSelector = "RadioGroup23",
        .sizeList = "ComboBox28",
        .secondList = "ComboBox29",
        .quantityInput = "Edit43",
        .resultField = "Edit44",
        .clearButton = "Button46",
        .calculateButton = "Button45",
        .captionLabels = {"Label119", "Label120", "Label121", "Label122"},
        .captions = {kMassByLength, kLengthByMass},
        .switchOrder = SwitchOrder::ClearThenCaptions,
        .clear = {{ClearAction::WriteText, "ComboBox29", "Не выбрано"},
                  {ClearAction::WriteText, "ComboBox28", "Не выбрано"},
                  {ClearAction::WriteText, "Edit43", "1"},
                  {ClearAction::WriteText, "Edit44", ""}},
        .groups = kBentAngle,
        .secondNoSelectionText = "Не выбрано",
    };
    return decl;
}

}  // namespace tyz
