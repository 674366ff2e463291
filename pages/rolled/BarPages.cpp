// Hexagon bar and hot-rolled round bar: one size list each, mass by length and length by
// mass. Both are their declarations alone.

#include "pages/rolled/RolledPages.h"

namespace tyz {

namespace {
// Named by the width across flats. Each row's two values are the catalogue's own.
constexpr SizeRow kHexagonBars[] = {
    {"8", 0.435L, 2.29885L},
    {"9", 0.551L, 1.81488L},
    {"10", 0.68L, 1.47059L},
    {"11", 0.823L, 1.21507L},
    {"12", 0.979L, 1.02145L},
    {"13", 1.15L, 0.86957L},
    {"14", 1.33L, 0.75188L},
    {"15", 1.53L, 0.65359L},
    {"16", 1.74L, 0.57471L},
    {"17", 1.96L, 0.5102L},
    {"18", 2.2L, 0.45455L},
    {"19", 2.45L, 0.40816L},
    {"20", 2.72L, 0.36765L},
    {"21", 3.0L, 0.33333L},
    {"22", 3.29L, 0.30395L},
    {"24", 3.92L, 0.2551L},
    {"25", 4.25L, 0.23529L},
    {"26", 4.59L, 0.21786L},
    {"28", 5.33L, 0.18762L},
    {"30", 6.12L, 0.1634L},
    {"32", 6.96L, 0.14368L},
    {"34", 7.86L, 0.12723L},
    {"36", 8.81L, 0.11351L},
    {"38", 9.82L, 0.10183L},
    {"40", 10.88L, 0.09191L},
    {"42", 11.99L, 0.0834L},
    {"47", 14.95L, 0.06689L},
    {"48", 15.66L, 0.06386L},
    {"50", 16.99L, 0.05886L},
    {"52", 18.4L, 0.05435L},
    {"55", 20.58L, 0.04859L},
    {"60", 24.5L, 0.04082L},
    {"63", 26.98L, 0.03706L},
    {"65", 28.7L, 0.03484L},
    {"70", 33.3L, 0.03003L},
    {"75", 38.24L, 0.02615L},
    {"80", 43.51L, 0.02298L},
    {"85", 49.12L, 0.02036L},
    {"90", 55.07L, 0.01816L},
    {"95", 61.36L, 0.0163L},
    {"100", 67.98L, 0.01471L},
};

// Lengths of round bar are counted in running metres of bar.
constexpr CaptionTexts kRoundBarMassByLength = {"Длина:", "п. м. круга", "Масса:", "килограммы"};
// The same four texts as kRoundBarMassByLength with the input and result pairs swapped, so in
// length-by-mass mode Label129 reads "Масса:", Label126 "килограммы", Label127 "Длина:" and
// Label128 "п. м. круга".
constexpr CaptionTexts kRoundBarLengthByMass = {"Масса:", "килограммы", "Длина:", "п. м. круга"};
}  // namespace

// Declaration of the hexagon page, built once and shared by every caller. The role fields tie
// names in the control list to jobs. captionLabels runs input caption, input unit, result caption,
// result unit, the same order as each CaptionTexts. captions holds the two modes in the order of
// the radio group's items. Its list holds the sizes of kHexagonBars, from 8 to 100: the 10 row
// gives 0.68 kg per metre, and 1 / 0.68 ≈ 1.47059 metres per kilogram.
const PageDecl& hexagonBarPage()
{
    // A function-local static, so it is built on the first call, and C++ guarantees that happens
    // once even with concurrent callers. The controls appear in tab order. The clear button
    // Button14 is listed before Button15, although it sits to its right (left 256 against 168).
    // The clear writes the list first, then empties the result, then puts "1" back in the
    // quantity.
    static const PageDecl decl{
        .name = "abcPage7",
        .statusText = "Текущий расчет: Шестигранник",
        .controls = {
            {.kind = ControlKind::RadioGroup, .name = "RadioGroup8", .left = 24, .top = 16, .width = 297, .height = 105,
             .text = "Рассчитать", .items = {"Массу по длине", "Длину по массе"}},
            {.kind = ControlKind::Label, .name = "Label32", .left = 24, .top = 128, .width = 103, .height = 13,
             .text = "Диаметр вписанной "},
            {.kind = ControlKind::Label, .name = "Label51", .left = 32, .top = 144, .width = 84, .height = 13,
             .text = "окружности, мм."},
            {.kind = ControlKind::ComboBox, .name = "ComboBox7", .left = 32, .top = 160, .width = 89, .height = 21,
             .text = "Не выбрано"},
            {.kind = ControlKind::Label, .name = "Label33", .left = 160, .top = 136, .width = 36, .height = 13,
             .text = "Длина:"},
            {.kind = ControlKind::Edit, .name = "Edit13", .left = 160, .top = 160, .width = 73, .height = 21, .text = "1"},
            {.kind = ControlKind::Label, .name = "Label34", .left = 248, .top = 168, .width = 32, .height = 13,
             .text = "метры"},
            {.kind = ControlKind::GroupBox, .name = "GroupBox7", .left = 24, .top = 200, .width = 305, .height = 105,
             .text = "Итоги расчета"},
            {.kind = ControlKind::Label, .name = "Label35", .left = 32, .top = 32, .width = 34, .height = 13,
             .text = "Масса:", .parent = "GroupBox7"},
            {.kind = ControlKind::Edit, .name = "Edit14", .left = 32, .top = 56, .width = 121, .height = 21,
             .parent = "GroupBox7"},
            {.kind = ControlKind::Label, .name = "Label36", .left = 168, .top = 64, .width = 61, .height = 13,
             .text = "килограммы", .parent = "GroupBox7"},
            {.kind = ControlKind::Button, .name = "Button14", .left = 256, .top = 328, .width = 75, .height = 25,
             .text = "&Очистить"},
            {.kind = ControlKind::Button, .name = "Button15", .left = 168, .top = 328, .width = 75, .height = 25,
             .text = "&Расчет"},
        },
        .modeSelector = "RadioGroup8",
        .sizeList = "ComboBox7",
        .quantityInput = "Edit13",
        .resultField = "Edit14",
        .clearButton = "Button14",
        .calculateButton = "Button15",
        .captionLabels = {"Label33", "Label34", "Label35", "Label36"},
        .captions = {kMassByLength, kLengthByMass},
        // The list is left showing "Нет выбора", not its start text.
        .clear = {{ClearAction::WriteText, "ComboBox7", "Нет выбора"},
                  {ClearAction::WriteText, "Edit14", ""},
                  {ClearAction::WriteText, "Edit13", "1"}},
        .table = kHexagonBars,
    };
    // Every call returns a reference to the same object, so it stays valid for the rest of the
    // program.
    return decl;
}

// Declaration of the round bar page. Unlike the hexagon page, its size table comes from
// roundBarSizeTable(), and its own caption texts count lengths in running metres. Its clear writes
// back the same "Не выбрано" that the list starts with and that noSelectionText names.
const PageDecl& roundBarPage()
{
    // Built on the first call only, so roundBarSizeTable() is called once, when this static is
    // initialised. The switch order is set to ClearThenCaptions here, while the hexagon page
    // leaves it unset.
    static const PageDecl decl{
        .name = "abcPage24",
        .statusText = "Текущий расчет: Круг",
        // The size list comes first in the tab order, before the mode.
        .controls = {
            {.kind = ControlKind::Label, .name = "Label124", .left = 24, .top = 128, .width = 73, .height = 13,
             .text = "Диаметр D, мм"},
            {.kind = ControlKind::ComboBox, .name = "ComboBox30", .left = 16, .top = 152, .width = 89, .height = 21,
             .text = "Не выбрано"},
            {.kind = ControlKind::RadioGroup, .name = "RadioGroup24", .left = 16, .top = 16, .width = 321, .height = 105,
             .text = "Расчитать", .items = {"Массу по длине", "Длину по массе"}},
            {.kind = ControlKind::Label, .name = "Label129", .left = 184, .top = 128, .width = 36, .height = 13,
             .text = "Длина:"},
            {.kind = ControlKind::Edit, .name = "Edit45", .left = 176, .top = 152, .width = 65, .height = 21, .text = "1"},
            {.kind = ControlKind::Label, .name = "Label126", .left = 248, .top = 160, .width = 55, .height = 13,
             .text = "п. м. круга"},
            {.kind = ControlKind::GroupBox, .name = "GroupBox23", .left = 32, .top = 224, .width = 321, .height = 97,
             .text = "Итоги расчета:"},
            {.kind = ControlKind::Label, .name = "Label127", .left = 24, .top = 32, .width = 34, .height = 13,
             .text = "Масса:", .parent = "GroupBox23"},
            {.kind = ControlKind::Edit, .name = "Edit46", .left = 24, .top = 56, .width = 121, .height = 21,
             .parent = "GroupBox23"},
            {.kind = ControlKind::Label, .name = "Label128", .left = 160, .top = 64, .width = 61, .height = 13,
             .text = "килограммы", .parent = "GroupBox23"},
            {.kind = ControlKind::Button, .name = "Button47", .left = 152, .top = 336, .width = 75, .height = 25,
             .text = "&Расчет"},
            {.kind = ControlKind::Button, .name = "Button48", .left = 248, .top = 336, .width = 75, .height = 25,
             .text = "&Очистить"},
        },
        .modeSelector = "RadioGroup24",
        .sizeList = "ComboBox30",
        .quantityInput = "Edit45",
        .resultField = "Edit46",
        .clearButton = "Button48",
        .calculateButton = "Button47",
        .captionLabels = {"Label129", "Label126", "Label127", "Label128"},
        .captions = {kRoundBarMassByLength, kRoundBarLengthByMass},
        .switchOrder = SwitchOrder::ClearThenCaptions,
        .clear = {{ClearAction::WriteText, "ComboBox30", "Не выбрано"},
                  {ClearAction::WriteText, "Edit45", "1"},
                  {ClearAction::WriteText, "Edit46", ""}},
        .table = roundBarSizeTable(),
        .noSelectionText = "Не выбрано",
        // No diameter selected: the result stays as it is.
        .otherIndexWritesNoSelection = false,
    };
    // The same shared object on each call, as with hexagonBarPage.
    return decl;
}

}  // namespace tyz
