// Unequal-leg steel angle: flange pair (long/short), then its thicknesses in a second list
// that a pick from the first list refills.

#include "pages/shapes/ShapesPages.h"

namespace tyz {

namespace {
// Each row pairs a thickness text with two numbers, and the second is the reciprocal of the first,
// rounded to five significant digits: here 1 / 0.91 = 1.0989.
constexpr SizeRow kUnequalAngle1[] = {  // "25/16"
    {"3", 0.91L, 1.0989L},
};
// Within a group the rows run by rising thickness, so the first number rises and the second falls.
// For example, 1 / 1.12 = 0.892857 is kept as 0.89286, and 1 / 1.46 = 0.684932 as 0.68493.
constexpr SizeRow kUnequalAngle2[] = {  // "30/20"
    {"3", 1.12L, 0.89286L},
    {"4", 1.46L, 0.68493L},
};
constexpr SizeRow kUnequalAngle3[] = {  // "32/20"
    {"3", 1.17L, 0.8547L},
    {"4", 1.52L, 0.65789L},
};
constexpr SizeRow kUnequalAngle4[] = {  // "40/25"
    {"3", 1.48L, 0.67568L},
    {"4", 1.94L, 0.51546L},
    {"5", 2.37L, 0.42194L},
};
// A group lists only the thicknesses its flange pair has, so groups differ in length and in their
// first thickness: this one starts at "4", not "3".
constexpr SizeRow kUnequalAngle5[] = {  // "40/30"
    {"4", 2.26L, 0.44248L},
    {"5", 2.46L, 0.4065L},
};
constexpr SizeRow kUnequalAngle6[] = {  // "45/28"
    {"3", 1.68L, 0.59524L},
    {"4", 2.2L, 0.45455L},
};
constexpr SizeRow kUnequalAngle7[] = {  // "50/32"
    {"3", 1.9L, 0.52632L},
    {"4", 2.4L, 0.41667L},
};
constexpr SizeRow kUnequalAngle8[] = {  // "56/36"
    {"4", 2.81L, 0.35587L},
    {"5", 3.46L, 0.28902L},
};
constexpr SizeRow kUnequalAngle9[] = {  // "63/40"
    {"4", 3.17L, 0.31546L},
    {"5", 3.91L, 0.25575L},
    {"6", 4.63L, 0.21598L},
    {"8", 6.03L, 0.16584L},
};
constexpr SizeRow kUnequalAngle10[] = {  // "65/50"
    {"5", 4.36L, 0.22936L},
    {"6", 5.18L, 0.19305L},
    {"7", 5.98L, 0.16722L},
    {"8", 6.77L, 0.14771L},
};
// A group may hold a single row, as here and in the first group.
constexpr SizeRow kUnequalAngle11[] = {  // "70/45"
    {"5", 4.39L, 0.22779L},
};
constexpr SizeRow kUnequalAngle12[] = {  // "75/60"
    {"5", 4.79L, 0.20877L},
    {"6", 5.69L, 0.17575L},
    {"7", 6.57L, 0.15221L},
    {"8", 7.43L, 0.13459L},
};
constexpr SizeRow kUnequalAngle13[] = {  // "80/50"
    {"5", 4.49L, 0.22272L},
    {"6", 5.92L, 0.16892L},
};
constexpr SizeRow kUnequalAngle14[] = {  // "80/60"
    {"6", 6.39L, 0.15649L},
    {"7", 7.39L, 0.13532L},
    {"8", 8.37L, 0.11947L},
};
// Thickness texts are strings, so fractional ones such as "5.5" (and "6.5" for 110/70) are kept
// exactly as written.
constexpr SizeRow kUnequalAngle15[] = {  // "90/56"
    {"5.5", 6.17L, 0.16207L},
    {"6", 6.7L, 0.14925L},
    {"8", 8.77L, 0.11403L},
};
constexpr SizeRow kUnequalAngle16[] = {  // "100/63"
    {"6", 7.53L, 0.1328L},
    {"7", 8.7L, 0.11494L},
    {"8", 9.87L, 0.10132L},
    {"10", 12.14L, 0.08237L},
};
// This pair shares its long leg with the one before, 100/63, but stays a separate group with its
// own rows.
constexpr SizeRow kUnequalAngle17[] = {  // "100/65"
    {"7", 8.81L, 0.11351L},
    {"8", 9.99L, 0.1001L},
    {"10", 12.3L, 0.0813L},
};
constexpr SizeRow kUnequalAngle18[] = {  // "110/70"
    {"6.5", 8.98L, 0.11136L},
    {"8", 10.93L, 0.09149L},
};
constexpr SizeRow kUnequalAngle19[] = {  // "125/80"
    {"7", 11.04L, 0.09058L},
    {"8", 12.53L, 0.07981L},
    {"10", 15.47L, 0.06464L},
    {"12", 18.34L, 0.05453L},
};
constexpr SizeRow kUnequalAngle20[] = {  // "140/90"
    {"8", 14.13L, 0.07077L},
    {"10", 17.46L, 0.05727L},
};
constexpr SizeRow kUnequalAngle21[] = {  // "160/100"
    {"9", 17.96L, 0.05568L},
    {"10", 19.85L, 0.05038L},
    {"12", 23.58L, 0.04241L},
    {"14", 27.26L, 0.03668L},
};
constexpr SizeRow kUnequalAngle22[] = {  // "180/110"
    {"10", 22.2L, 0.04505L},
    {"12", 26.4L, 0.03788L},
};
// The last group, with rows 1 / 27.37 = 0.036536 kept as 0.03654 down to 1 / 39.07 = 0.025595 kept
// as 0.0256.
constexpr SizeRow kUnequalAngle23[] = {  // "200/125"
    {"11", 27.37L, 0.03654L},
    {"12", 29.74L, 0.03362L},
    {"14", 34.43L, 0.02904L},
    {"16", 39.07L, 0.0256L},
};
// The labels repeat the comments on the row arrays, and the 23 entries run by long leg, then short
// leg (40/25 before 40/30, 80/50 before 80/60), in the order the arrays are numbered.
constexpr SizeGroup kUnequalAngle[] = {
    {"25/16", kUnequalAngle1},
    {"30/20", kUnequalAngle2},
    {"32/20", kUnequalAngle3},
    {"40/25", kUnequalAngle4},
    {"40/30", kUnequalAngle5},
    {"45/28", kUnequalAngle6},
    {"50/32", kUnequalAngle7},
    {"56/36", kUnequalAngle8},
    {"63/40", kUnequalAngle9},
    {"65/50", kUnequalAngle10},
    {"70/45", kUnequalAngle11},
    {"75/60", kUnequalAngle12},
    {"80/50", kUnequalAngle13},
    {"80/60", kUnequalAngle14},
    {"90/56", kUnequalAngle15},
    {"100/63", kUnequalAngle16},
    {"100/65", kUnequalAngle17},
    {"110/70", kUnequalAngle18},
    {"125/80", kUnequalAngle19},
    {"140/90", kUnequalAngle20},
    {"160/100", kUnequalAngle21},
    {"180/110", kUnequalAngle22},
    {"200/125", kUnequalAngle23},
};
}  // namespace

// A function-local static: the declaration is built on the first call only, and every call returns
// the same object, so a caller may keep the reference.
const PageDecl& unequalAnglePage()
{
    // Positions and sizes are in pixels. The three controls whose parent is GroupBox21 are placed
    // in that box's own coordinates, so Label115 at left 24, top 32 lies at 56, 256 on the page.
    // The clear actions write back the texts the controls start with: "Не выбрано" in both lists,
    // "1" in Edit41 and an empty result. ComboBox26 declares no items of its own, while ComboBox27
    // starts with the single item "Не выбрано".
    static const PageDecl decl{
        .name = "abcPage22",
        .statusText = "Текущий расчет: Уголок неравнополочный",
        .controls = {
            {.kind = ControlKind::RadioGroup, .name = "RadioGroup22", .left = 16, .top = 16, .width = 321, .height = 105,
             .text = "Расчитать", .items = {"Массу по длине", "Длину по массе"}},
            {.kind = ControlKind::Label, .name = "Label111", .left = 32, .top = 128, .width = 96, .height = 13, .text = "Ширина полки, мм."},
            {.kind = ControlKind::Label, .name = "Label112", .left = 208, .top = 128, .width = 101, .height = 13, .text = "Толщина полки, мм."},
            {.kind = ControlKind::ComboBox, .name = "ComboBox26", .left = 24, .top = 144, .width = 113, .height = 21, .text = "Не выбрано"},
            {.kind = ControlKind::ComboBox, .name = "ComboBox27", .left = 208, .top = 144, .width = 105, .height = 21, .text = "Не выбрано",
             .items = {"Не выбрано"}},
            {.kind = ControlKind::Label, .name = "Label113", .left = 88, .top = 192, .width = 36, .height = 13, .text = "Длина:"},
            {.kind = ControlKind::Edit, .name = "Edit41", .left = 136, .top = 184, .width = 73, .height = 21, .text = "1"},
            {.kind = ControlKind::Label, .name = "Label114", .left = 224, .top = 192, .width = 32, .height = 13, .text = "метры"},
            {.kind = ControlKind::GroupBox, .name = "GroupBox21", .left = 32, .top = 224, .width = 321, .height = 97, .text = "Итоги расчета:"},
            {.kind = ControlKind::Label, .name = "Label115", .left = 24, .top = 32, .width = 34, .height = 13, .text = "Масса:", .parent = "GroupBox21"},
            {.kind = ControlKind::Edit, .name = "Edit42", .left = 24, .top = 56, .width = 121, .height = 21, .parent = "GroupBox21"},
            {.kind = ControlKind::Label, .name = "Label116", .left = 160, .top = 64, .width = 61, .height = 13, .text = "килограммы", .parent = "GroupBox21"},
            {.kind = ControlKind::Button, .name = "Button43", .left = 152, .top = 336, .width = 75, .height = 25, .text = "&Расчет"},
            {.kind = ControlKind::Button, .name = "Button44", .left = 248, .top = 336, .width = 75, .height = 25, .text = "&Очистить"},
        },
        .modeSelector = "RadioGroup22",
        .sizeList = "ComboBox26",
        .secondList = "ComboBox27",
        .quantityInput = "Edit41",
        .resultField = "Edit42",
        .clearButton = "Button44",
        .calculateButton = "Button43",
        .captionLabels = {"Label113", "Label114", "Label115", "Label116"},
        .captions = {kMassByLength, kLengthByMass},
        .switchOrder = SwitchOrder::ClearThenCaptions,
        .clear = {{ClearAction::WriteText, "ComboBox26", "Не выбрано"},
                  {ClearAction::WriteText, "ComboBox27", "Не выбрано"},
                  {ClearAction::WriteText, "Edit41", "1"},
                  {ClearAction::WriteText, "Edit42", ""}},
        .groups = kUnequalAngle,
        // Only a pick from the first list refills the second; typing into it does not.
        .fillTrigger = FillTrigger::OnClick,
        .fillPrelude = FillPrelude::None,
        .secondNoSelectionText = "Не выбрано",
    };
    // The returned object is const and never rebuilt, so its controls, clear actions and groups
    // stay as first built for the rest of the run.
    return decl;
}

}  // namespace tyz
