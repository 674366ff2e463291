// Hot-rolled steel I-beams with parallel flange faces: one size list, mass by length and
// length by mass.

#include "pages/shapes/ShapesPages.h"

namespace tyz {

namespace {
// Labels combine a nominal size, "Б" and a series number. The third column is the reciprocal of
// the second to five places: 1/8.1 = 0.12346 and 1/10.4 = 0.09615.
constexpr SizeRow kParallelFlangeIBeams[] = {
    {"10Б1", 8.1L, 0.12346L},
    {"12Б1", 8.7L, 0.11494L},
    {"12Б2", 10.4L, 0.09615L},
    {"14Б1", 10.5L, 0.09524L},
    {"14Б2", 12.9L, 0.07752L},
    {"16Б1", 12.7L, 0.07874L},
    {"16Б2", 15.8L, 0.06329L},
    {"18Б1", 15.4L, 0.06494L},
    {"18Б2", 23.95L, 0.04175L},
    {"20Б1", 22.4L, 0.04464L},
    {"23Б1", 25.8L, 0.03876L},
    {"26Б1", 28.0L, 0.03571L},
    {"26Б2", 31.2L, 0.03205L},
    {"30Б1", 32.9L, 0.0304L},
    {"30Б2", 36.6L, 0.02732L},
    {"35Б1", 38.9L, 0.02571L},
    {"35Б2", 43.3L, 0.02309L},
    {"40Б1", 48.1L, 0.02079L},
    {"40Б2", 54.7L, 0.01828L},
    {"45Б1", 59.8L, 0.01672L},
    {"45Б2", 67.5L, 0.01481L},
    {"50Б1", 73.0L, 0.0137L},
    {"50Б2", 80.7L, 0.01239L},
    {"55Б1", 89.0L, 0.01124L},
    {"55Б2", 97.9L, 0.01021L},
    {"60Б1", 106.2L, 0.00942L},
    {"60Б2", 115.6L, 0.00865L},
    {"70Б1", 129.3L, 0.00773L},
    {"70Б2", 144.2L, 0.00693L},
    {"80Б1", 159.5L, 0.00627L},
    {"80Б2", 177.9L, 0.00562L},
    {"100Б1", 230.6L, 0.00434L},
    {"100Б2", 258.2L, 0.00387L},
    {"100Б3", 285.7L, 0.0035L},
    {"100Б41", 314.5L, 0.00318L},
};
}  // namespace

const PageDecl& parallelFlangeIBeamPage()
{
    // Same layout and roles as the hot-rolled page, with explicit sizes for every control. The
    // caption label "Label22" is listed before the radio group, and list order is the controls'
    // tab order, as the equal-angle page shows. Role names, captionLabels and the clear steps must
    // keep naming controls declared here. The clear writes the placeholder text "Нет выбора" into
    // the size list, empties the result and puts "1" back into the length.
    static const PageDecl decl{
        .name = "abcPage5",
        .statusText = "Текущий расчет: Двутавры стальные горячекатанные с паралельными гранями полок",
        .controls = {
            {.kind = ControlKind::Label, .name = "Label22", .left = 16, .top = 128, .width = 68, .height = 13, .text = "Номер балки:"},
            {.kind = ControlKind::RadioGroup, .name = "RadioGroup6", .left = 24, .top = 16, .width = 305, .height = 105,
             .text = "Рассчитать", .items = {"Массу по длине", "Длину по массе"}},
            {.kind = ControlKind::ComboBox, .name = "ComboBox5", .left = 16, .top = 152, .width = 113, .height = 21, .text = "Нет выбора"},
            {.kind = ControlKind::Label, .name = "Label23", .left = 160, .top = 128, .width = 36, .height = 13, .text = "Длина:"},
            {.kind = ControlKind::Edit, .name = "Edit9", .left = 160, .top = 152, .width = 97, .height = 21, .text = "1"},
            {.kind = ControlKind::Label, .name = "Label24", .left = 264, .top = 160, .width = 32, .height = 13, .text = "метры"},
            {.kind = ControlKind::GroupBox, .name = "GroupBox5", .left = 16, .top = 200, .width = 321, .height = 105,
             .text = "Итоги расчета:"},
            {.kind = ControlKind::Label, .name = "Label25", .left = 24, .top = 32, .width = 34, .height = 13, .text = "Масса:", .parent = "GroupBox5"},
            {.kind = ControlKind::Edit, .name = "Edit10", .left = 24, .top = 56, .width = 121, .height = 21, .parent = "GroupBox5"},
            {.kind = ControlKind::Label, .name = "Label26", .left = 160, .top = 64, .width = 61, .height = 13, .text = "килограммы", .parent = "GroupBox5"},
            {.kind = ControlKind::Button, .name = "Button10", .left = 152, .top = 328, .width = 75, .height = 25, .text = "&Расчет"},
            {.kind = ControlKind::Button, .name = "Button11", .left = 248, .top = 328, .width = 75, .height = 25, .text = "&Очистить"},
        },
        .modeSelector = "RadioGroup6",
        .sizeList = "ComboBox5",
        .quantityInput = "Edit9",
        .resultField = "Edit10",
        .clearButton = "Button11",
        .calculateButton = "Button10",
        .captionLabels = {"Label23", "Label24", "Label25", "Label26"},
        .captions = {kMassByLength, kLengthByMass},
        .clear = {{ClearAction::WriteText, "ComboBox5", "Нет выбора"},
                  {ClearAction::WriteText, "Edit10", ""},
                  {ClearAction::WriteText, "Edit9", "1"}},
        .table = kParallelFlangeIBeams,
    };
    return decl;
}

}  // namespace tyz
