// Hot-rolled steel I-beams: one size list, mass by length and length by mass.

#include "pages/shapes/ShapesPages.h"

namespace tyz {

namespace {
// Each row pairs a beam number with two coefficients, the third being the reciprocal of the second
// to five places (1/9.46 = 0.10571). Numbers with the "а" suffix are separate rows, and "30" and
// "30а" hold the same values.
constexpr SizeRow kHotRolledIBeams[] = {
    {"10", 9.46L, 0.10571L},
    {"12", 11.5L, 0.08696L},
    {"14", 13.7L, 0.07299L},
    {"16", 15.9L, 0.06289L},
    {"18", 18.4L, 0.05435L},
    {"18а", 19.9L, 0.05025L},
    {"20", 21.0L, 0.04762L},
    {"20а", 22.7L, 0.04405L},
    {"22", 24.0L, 0.04167L},
    {"22а", 25.8L, 0.03876L},
    {"24", 27.3L, 0.03663L},
    {"24а", 29.4L, 0.03401L},
    {"27", 31.5L, 0.03175L},
    {"27а", 33.9L, 0.0295L},
    {"30", 36.5L, 0.0274L},
    {"30а", 36.5L, 0.0274L},
    {"33", 42.2L, 0.0237L},
    {"36", 48.6L, 0.02058L},
    {"40", 57.0L, 0.01754L},
    {"45", 66.5L, 0.01504L},
    {"50", 78.5L, 0.01274L},
    {"55", 92.6L, 0.0108L},
    {"60", 108.0L, 0.00926L},
};
}  // namespace

const PageDecl& hotRolledIBeamPage()
{
    // Roles such as sizeList, quantityInput and resultField bind by control name, so each must
    // match a name in controls. captionLabels follow the order input caption, input unit, result
    // caption, result unit, matching the caption sets. Several labels give no width or height and
    // take the control defaults. The clear writes "Нет выбора", this page's placeholder text, into
    // the list, then empties the result and resets the length to "1".
    static const PageDecl decl{
        .name = "abcPage4",
        .statusText = "Текущий расчет: Двутавры стальные горячекатанные",
        .controls = {
            {.kind = ControlKind::RadioGroup, .name = "RadioGroup5", .left = 24, .top = 16, .width = 305, .height = 105,
             .text = "Рассчитать", .items = {"Массу по длине", "Длину по массе"}},
            {.kind = ControlKind::Label, .name = "Label17", .left = 16, .top = 128, .text = "Номер балки:"},
            {.kind = ControlKind::ComboBox, .name = "ComboBox4", .left = 16, .top = 152, .width = 113, .text = "Нет выбора"},
            {.kind = ControlKind::Label, .name = "Label18", .left = 160, .top = 128, .text = "Длина:"},
            {.kind = ControlKind::Edit, .name = "Edit7", .left = 160, .top = 152, .width = 97, .text = "1"},
            {.kind = ControlKind::Label, .name = "Label19", .left = 264, .top = 160, .text = "метры"},
            {.kind = ControlKind::GroupBox, .name = "GroupBox4", .left = 16, .top = 200, .width = 321, .height = 105,
             .text = "Итоги расчета:"},
            {.kind = ControlKind::Label, .name = "Label20", .left = 24, .top = 32, .text = "Масса:", .parent = "GroupBox4"},
            {.kind = ControlKind::Edit, .name = "Edit8", .left = 24, .top = 56, .width = 121, .parent = "GroupBox4"},
            {.kind = ControlKind::Label, .name = "Label21", .left = 160, .top = 64, .text = "килограммы", .parent = "GroupBox4"},
            {.kind = ControlKind::Button, .name = "Button9", .left = 160, .top = 328, .width = 75, .height = 25, .text = "&Расчет"},
            {.kind = ControlKind::Button, .name = "Button8", .left = 248, .top = 328, .width = 75, .height = 25, .text = "&Очистить"},
        },
        .modeSelector = "RadioGroup5",
        .sizeList = "ComboBox4",
        .quantityInput = "Edit7",
        .resultField = "Edit8",
        .clearButton = "Button8",
        .calculateButton = "Button9",
        .captionLabels = {"Label18", "Label19", "Label20", "Label21"},
        .captions = {kMassByLength, kLengthByMass},
        .clear = {{ClearAction::WriteText, "ComboBox4", "Нет выбора"},
                  {ClearAction::WriteText, "Edit8", ""},
                  {ClearAction::WriteText, "Edit7", "1"}},
        .table = kHotRolledIBeams,
    };
    return decl;
}

}  // namespace tyz
