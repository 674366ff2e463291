// Steel balls by nominal diameter: mass of a number of balls, or the number of balls in a
// mass. The count is a real number both ways; it is never rounded to whole balls.

#include "pages/shapes/ShapesPages.h"

namespace tyz {

namespace {
// Mode 0: kilograms per ball; mode 1: balls per kilogram.
constexpr SizeRow kBallDiameters[] = {
    {"15", 0.014L, 71.42857L},
    {"20", 0.033L, 30.30303L},
    {"25", 0.064L, 15.625L},
    {"31,5", 0.128L, 7.8125L},
    {"41,5", 0.294L, 3.40136L},
    {"52", 0.58L, 1.72414L},
    {"62", 0.98L, 1.02041L},
    {"73", 1.6L, 0.625L},
    {"83", 2.35L, 0.42553L},
    {"94", 3.41L, 0.29326L},
    {"104", 4.62L, 0.21645L},
    {"114", 6.09L, 0.1642L},
    {"125", 8.03L, 0.12453L},
};

// Captions for mode 0, in the order of captionLabels: quantity label, its unit, result label, its
// unit. The unit text here is шт., not the штук of hardware::kMassByCount.
constexpr CaptionTexts kMassByCount = {"Количество:", "шт.", "Масса:", "килограммы"};
// Mode 1 swaps the two pairs, so the input asks for a mass in kilograms and the result is a count.
constexpr CaptionTexts kCountByMass = {"Масса:", "килограммы", "Количество:", "шт."};
}  // namespace

// Apart from its captions, this is an ordinary single-list page: the rows of kBallDiameters serve
// as the table, the quantity starts at 1, and the clear actions empty Edit12 and put Edit11 back
// to 1. For the 15 mm ball the table gives 0.014 kg per ball and 71.42857 balls per kg, its
// reciprocal.
const PageDecl& steelBallPage()
{
    // Built once on the first call; later calls return the same object.
    static const PageDecl decl{
        .name = "abcPage6",
        .statusText = "Текущий расчет: Шары",
        .controls = {
            {.kind = ControlKind::RadioGroup, .name = "RadioGroup7", .left = 24, .top = 16, .width = 305, .height = 105,
             .text = "Рассчитать", .items = {"Массу по количеству", "Количество по массе"}},
            {.kind = ControlKind::Label, .name = "Label27", .left = 32, .top = 128, .text = "Номинальный диаметр, мм.:"},
            {.kind = ControlKind::ComboBox, .name = "ComboBox6", .left = 40, .top = 152, .width = 121, .height = 21,
             .text = "Не выбрано"},
            {.kind = ControlKind::Label, .name = "Label28", .left = 192, .top = 128, .text = "Количество:"},
            {.kind = ControlKind::Edit, .name = "Edit11", .left = 192, .top = 152, .width = 65, .height = 21, .text = "1"},
            {.kind = ControlKind::Label, .name = "Label29", .left = 264, .top = 160, .text = "шт."},
            {.kind = ControlKind::GroupBox, .name = "GroupBox6", .left = 16, .top = 200, .width = 321, .height = 105,
             .text = "Итоги расчета:"},
            {.kind = ControlKind::Label, .name = "Label30", .left = 24, .top = 32, .text = "Масса:", .parent = "GroupBox6"},
            {.kind = ControlKind::Edit, .name = "Edit12", .left = 24, .top = 56, .width = 121, .height = 21,
             .parent = "GroupBox6"},
            {.kind = ControlKind::Label, .name = "Label31", .left = 160, .top = 64, .text = "килограммы",
             .parent = "GroupBox6"},
            {.kind = ControlKind::Button, .name = "Button12", .left = 160, .top = 328, .width = 75, .height = 25,
             .text = "&Расчет"},
            {.kind = ControlKind::Button, .name = "Button13", .left = 248, .top = 328, .width = 75, .height = 25,
             .text = "&Очистить"},
        },
        .modeSelector = "RadioGroup7",
        .sizeList = "ComboBox6",
        .quantityInput = "Edit11",
        .resultField = "Edit12",
        .clearButton = "Button13",
        .calculateButton = "Button12",
        .captionLabels = {"Label28", "Label29", "Label30", "Label31"},
        .captions = {kMassByCount, kCountByMass},
        .clear = {{ClearAction::WriteText, "ComboBox6", "Нет выбора"},
                  {ClearAction::WriteText, "Edit12", ""},
                  {ClearAction::WriteText, "Edit11", "1"}},
        .table = kBallDiameters,
    };
    return decl;
}

}  // namespace tyz
