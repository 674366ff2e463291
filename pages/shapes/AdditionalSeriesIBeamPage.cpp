// Steel I-beams of the additional series: one size list, mass by length and length by mass.

#include "pages/shapes/ShapesPages.h"

namespace tyz {

namespace {
// Rows in list order give the item text, kilograms per metre, then metres per kilogram, which is
// the reciprocal rounded to five places: for "24ДБ1", 1 / 27.8 = 0.035971… is kept as 0.03597. The
// "ДБ" sizes come before the "ДШ" ones, each run sorted by number.
constexpr SizeRow kAdditionalSeriesIBeams[] = {
    {"24ДБ1", 27.8L, 0.03597L},
    {"27ДБ1", 31.9L, 0.03135L},
    {"35ДБ1", 49.1L, 0.02037L},
    {"36ДБ1", 33.6L, 0.02976L},
    {"40ДБ1", 39.7L, 0.02519L},
    {"45ДБ1", 52.6L, 0.01901L},
    {"45ДБ2", 65.0L, 0.01538L},
    {"30ДШ1", 72.7L, 0.01376L},
    {"40ДШ1", 124.0L, 0.00806L},
    {"50ДШ1", 155.0L, 0.00645L},
};
}  // namespace

// Builds the page declaration once, on the first call, and returns a reference to that same static
// object on every later call.
const PageDecl& additionalSeriesIBeamPage()
{
    // Controls are created in the order listed, which is also their tab order, so the size list
    // comes before the mode group. The four caption labels take their texts from kMassByLength or
    // kLengthByMass, one set per mode. Setting .table instead of .groups makes this a one-list
    // page with no second list, its rows taken from kAdditionalSeriesIBeams in list order.
    static const PageDecl decl{
        .name = "abcPage1",
        .statusText = "Текущий расчет: Двутавры дополнительной серии (Д)",
        .controls = {
            {.kind = ControlKind::ComboBox, .name = "ComboBox2", .left = 24, .top = 160, .width = 105, .height = 21, .text = "Не выбрано"},
            {.kind = ControlKind::RadioGroup, .name = "RadioGroup2", .left = 16, .top = 16, .width = 321, .height = 105,
             .text = "Расчитать", .items = {"Массу по длине", "Длину по массе"}},
            {.kind = ControlKind::Label, .name = "Label6", .left = 32, .top = 136, .width = 81, .height = 13, .text = "Толщина листа:"},
            {.kind = ControlKind::Label, .name = "Label7", .left = 136, .top = 168, .width = 16, .height = 13, .text = "мм."},
            {.kind = ControlKind::Label, .name = "Label8", .left = 160, .top = 136, .width = 36, .height = 13, .text = "Длина:"},
            {.kind = ControlKind::Edit, .name = "Edit3", .left = 160, .top = 160, .width = 65, .height = 21, .text = "1"},
            {.kind = ControlKind::Label, .name = "Label9", .left = 240, .top = 168, .width = 32, .height = 13, .text = "метры"},
            {.kind = ControlKind::GroupBox, .name = "GroupBox2", .left = 16, .top = 208, .width = 321, .height = 105,
             .text = "Итоги расчета:"},
            {.kind = ControlKind::Label, .name = "Label10", .left = 16, .top = 32, .width = 34, .height = 13, .text = "Масса:", .parent = "GroupBox2"},
            {.kind = ControlKind::Edit, .name = "Edit4", .left = 16, .top = 64, .width = 121, .height = 21, .parent = "GroupBox2"},
            {.kind = ControlKind::Label, .name = "Label11", .left = 152, .top = 72, .width = 61, .height = 13, .text = "килограммы", .parent = "GroupBox2"},
            {.kind = ControlKind::Button, .name = "Button3", .left = 248, .top = 336, .width = 75, .height = 25, .text = "&Очистить"},
            {.kind = ControlKind::Button, .name = "Button4", .left = 160, .top = 336, .width = 75, .height = 25, .text = "&Расчитать"},
        },
        .modeSelector = "RadioGroup2",
        .sizeList = "ComboBox2",
        .quantityInput = "Edit3",
        .resultField = "Edit4",
        .clearButton = "Button3",
        .calculateButton = "Button4",
        .captionLabels = {"Label8", "Label9", "Label10", "Label11"},
        .captions = {kMassByLength, kLengthByMass},
        // The list starts at "Не выбрано" but its clear writes "Нет выбора".
        .clear = {{ClearAction::WriteText, "ComboBox2", "Нет выбора"},
                  {ClearAction::WriteText, "Edit4", ""},
                  {ClearAction::WriteText, "Edit3", "1"}},
        .table = kAdditionalSeriesIBeams,
    };
    // The reference stays valid for the life of the program, because decl is a function-local
    // static.
    return decl;
}

}  // namespace tyz
