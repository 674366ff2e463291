// Building nails: a diameter, then the lengths made in that diameter; mass of a number of
// nails or the number of nails in a mass.

#include "pages/shapes/ShapesPages.h"

namespace tyz {

namespace {
// perUnit: kilograms per nail; perKilogram: nails per kilogram.
constexpr SizeRow kBuildingNails1[] = {  // "1,2"
    {"20", 0.000183L, 5464.48L},
    {"25", 0.000219L, 4566.21L},
};
// For the 1,4 mm diameter, rows give lengths in millimetres and then the reciprocal pair, with 1 /
// 0.000302 = 3311.26 nails per kilogram rounded to two places.
constexpr SizeRow kBuildingNails2[] = {  // "1,4"
    {"25", 0.000302L, 3311.26L},
    {"32", 0.000385L, 2597.4L},
    {"40", 0.000482L, 2074.69L},
};
// Lengths skip 32 here: only 25 and 40 are listed for 1,6.
constexpr SizeRow kBuildingNails3[] = {  // "1,6"
    {"25", 0.000397L, 2518.89L},
    {"40", 0.000633L, 1579.78L},
};
// Four lengths, the most of any diameter. 100 nails of length 50 weigh 100 × 0.000967 = 0.0967 kg,
// and 2 kg holds about 2 × 1034.13 = 2068 nails.
constexpr SizeRow kBuildingNails4[] = {  // "1,8"
    {"32", 0.00064L, 1562.5L},
    {"40", 0.000787L, 1270.65L},
    {"50", 0.000967L, 1034.13L},
    {"60", 0.00116L, 862.07L},
};
// For "2,0", 1 / 0.00119 = 840.34, so each pair of coefficients stays inverse.
constexpr SizeRow kBuildingNails5[] = {  // "2,0"
    {"40", 0.000949L, 1053.74L},
    {"50", 0.00119L, 840.34L},
};
constexpr SizeRow kBuildingNails6[] = {  // "2,5"
    {"50", 0.00187L, 534.76L},
    {"60", 0.00223L, 448.43L},
};
constexpr SizeRow kBuildingNails7[] = {  // "3,0"
    {"70", 0.00377L, 265.25L},
    {"80", 0.00433L, 230.95L},
};
// Only one length, "90", so the length list holds a single item after this diameter is picked.
constexpr SizeRow kBuildingNails8[] = {  // "3,5"
    {"90", 0.0066L, 151.52L},
};
constexpr SizeRow kBuildingNails9[] = {  // "4,0"
    {"100", 0.0095L, 105.26L},
    {"120", 0.0115L, 86.96L},
};
// Lengths are not unique across diameters: "120" appears under both 4,0 and 5,0, so a length text
// alone does not identify a row.
constexpr SizeRow kBuildingNails10[] = {  // "5,0"
    {"120", 0.0178L, 56.18L},
    {"150", 0.0219L, 45.66L},
};
// 1 / 0.0431 = 23.20…, stored as 23.2.
constexpr SizeRow kBuildingNails11[] = {  // "6,0"
    {"150", 0.0324L, 30.86L},
    {"200", 0.0431L, 23.2L},
};
// The largest nail: 1 / 0.0962 = 10.395…, kept as 10.4 nails per kilogram.
constexpr SizeRow kBuildingNails12[] = {  // "8,0"
    {"250", 0.0962L, 10.4L},
};
// Diameters are written with a decimal comma, as the list shows them. The twelve groups are in
// list order, each naming the lengths the second list offers.
constexpr SizeGroup kBuildingNails[] = {
    {"1,2", kBuildingNails1},
    {"1,4", kBuildingNails2},
    {"1,6", kBuildingNails3},
    {"1,8", kBuildingNails4},
    {"2,0", kBuildingNails5},
    {"2,5", kBuildingNails6},
    {"3,0", kBuildingNails7},
    {"3,5", kBuildingNails8},
    {"4,0", kBuildingNails9},
    {"5,0", kBuildingNails10},
    {"6,0", kBuildingNails11},
    {"8,0", kBuildingNails12},
};

}  // namespace

// Built once, on the first call, and shared by every caller.
const PageDecl& buildingNailPage()
{
    // Controls are created in the tab order noted below, so the length list and mode group come
    // last. The length list starts with no items and gets them only from the chosen diameter's
    // group. The result field is read-only, and the captions count pieces ("штук") instead of
    // metres.
    static const PageDecl decl{
        .name = "abcPage28",
        .statusText = "Текущий расчет: Гвозди строительные",
        // Tab order: diameter, quantity, result, buttons, length, mode.
        .controls = {
            {.kind = ControlKind::Label, .name = "Label155", .left = 40, .top = 128, .width = 67, .height = 13, .text = "Диаметр, мм."},
            {.kind = ControlKind::ComboBox, .name = "ComboBox35", .left = 24, .top = 144, .width = 113, .height = 21, .text = "Не выбрано"},
            {.kind = ControlKind::Label, .name = "Label156", .left = 136, .top = 176, .width = 64, .height = 13, .text = "Количество:"},
            {.kind = ControlKind::Edit, .name = "Edit54", .left = 120, .top = 192, .width = 97, .height = 21, .text = "1"},
            {.kind = ControlKind::Label, .name = "Label152", .left = 224, .top = 200, .width = 26, .height = 13, .text = "штук"},
            {.kind = ControlKind::GroupBox, .name = "GroupBox28", .left = 32, .top = 224, .width = 321, .height = 97,
             .text = "Итоги расчета:"},
            {.kind = ControlKind::Label, .name = "Label153", .left = 24, .top = 32, .width = 33, .height = 13, .text = "Масса ",
             .parent = "GroupBox28"},
            {.kind = ControlKind::Edit, .name = "Edit55", .left = 24, .top = 56, .width = 121, .height = 21, .parent = "GroupBox28",
             .readOnly = true},
            {.kind = ControlKind::Label, .name = "Label154", .left = 152, .top = 64, .width = 61, .height = 13, .text = "килограммы",
             .parent = "GroupBox28"},
            {.kind = ControlKind::Button, .name = "Button56", .left = 152, .top = 336, .width = 75, .height = 25, .text = "&Расчет"},
            {.kind = ControlKind::Button, .name = "Button57", .left = 248, .top = 336, .width = 75, .height = 25, .text = "&Очистить"},
            {.kind = ControlKind::Label, .name = "Label157", .left = 224, .top = 128, .width = 51, .height = 13, .text = "Длина, мм"},
            {.kind = ControlKind::ComboBox, .name = "ComboBox36", .left = 200, .top = 144, .width = 105, .height = 21, .text = "Не выбрано"},
            {.kind = ControlKind::RadioGroup, .name = "RadioGroup27", .left = 16, .top = 16, .width = 321, .height = 105,
             .text = "Расчитать", .items = {"Массу по количеству", "Количество по массе"}},
        },
        .modeSelector = "RadioGroup27",
        .sizeList = "ComboBox35",
        .secondList = "ComboBox36",
        .quantityInput = "Edit54",
        .resultField = "Edit55",
        .clearButton = "Button57",
        .calculateButton = "Button56",
        .captionLabels = {"Label156", "Label152", "Label153", "Label154"},
        .captions = {hardware::kMassByCount, hardware::kCountByMass},
        .switchOrder = SwitchOrder::ClearThenCaptions,
        // The length list keeps the items of the last diameter picked.
        .clear = {{ClearAction::WriteText, "ComboBox35", "Не выбрано"},
                  {ClearAction::WriteText, "ComboBox36", "Не выбрано"},
                  {ClearAction::WriteText, "Edit54", "1"},
                  {ClearAction::WriteText, "Edit55", ""}},
        // A new length starts a new calculation: the quantity is typed after the choice.
        .listChanges = {{"ComboBox36", {{ClearAction::WriteText, "Edit54", "1"}, {ClearAction::WriteText, "Edit55", ""}}}},
        .groups = kBuildingNails,
        // A diameter pick clears the page; the pick itself survives the clear.
        .fillPrelude = FillPrelude::PressClear,
        .secondOtherWritesNoSelection = true,
    };
    return decl;
}

}  // namespace tyz
