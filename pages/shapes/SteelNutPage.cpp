// Steel nuts with coarse thread: mass of a number of nuts, or the number of nuts in a mass.
// The table holds grams per nut and nuts per gram, so the result is scaled by 1000 (the
// model's grams table: the product first, then the factor).

#include "pages/shapes/ShapesPages.h"

namespace tyz {

namespace {
// perUnit: grams per nut; perKilogram: nuts per gram. Where the standard gives no count of
// its own, the count is the reciprocal of the mass, formed once in extended precision.
constexpr SizeRow kSteelNuts[] = {
    {"8,0", 2.116L, 0.4725L},
    {"10,0", 3.416L, 0.2927L},
    {"12,0", 6.257L, 1.0L / 6.257L},
    {"14,0", 8.621L, 1.0L / 8.621L},
    {"16,0", 13.414L, 1.0L / 13.414L},
    {"18,0", 17.222L, 1.0L / 17.222L},
    {"20,0", 25.153L, 1.0L / 25.153L},
    {"22,0", 34.137L, 1.0L / 34.137L},
    {"24,0", 39.868L, 1.0L / 39.868L},
    {"27,0", 56.85L, 1.0L / 56.85L},
    {"30,0", 87.045L, 1.0L / 87.045L},
    {"36,0", 161.395L, 1.0L / 161.395L},
    {"42,0", 276.715L, 1.0L / 276.715L},
    {"48,0", 448.428L, 1.0L / 448.428L},
};

}  // namespace

const PageDecl& steelNutPage()
{
    static const PageDecl decl{
        .name = "abcPage49",
        .statusText = "Текущий расчет: Гайка стальная с крупным шагом резьбы",
        .controls = {
            {.kind = ControlKind::RadioGroup, .name = "RadioGroup48", .left = 24, .top = 16, .width = 313, .height = 105,
             .text = "Расчитать", .items = {"Массу по количеству", "Количество по массе"}},
            {.kind = ControlKind::Label, .name = "Label296", .left = 114, .top = 127, .width = 107, .height = 13, .text = "Диаметр резьбы, мм."},
            {.kind = ControlKind::ComboBox, .name = "ComboBox67", .left = 120, .top = 144, .width = 97, .height = 21, .text = "Ваш выбор"},
            {.kind = ControlKind::Label, .name = "Label298", .left = 136, .top = 176, .width = 64, .height = 13, .text = "Количество:"},
            {.kind = ControlKind::Edit, .name = "Edit96", .left = 120, .top = 192, .width = 97, .height = 21, .text = "1"},
            {.kind = ControlKind::Label, .name = "Label299", .left = 224, .top = 200, .width = 26, .height = 13, .text = "штук"},
            {.kind = ControlKind::GroupBox, .name = "GroupBox48", .left = 24, .top = 224, .width = 313, .height = 97,
             .text = "Итоги расчета:"},
            {.kind = ControlKind::Label, .name = "Label300", .left = 24, .top = 32, .width = 33, .height = 13, .text = "Масса ",
             .parent = "GroupBox48"},
            {.kind = ControlKind::Edit, .name = "Edit97", .left = 24, .top = 56, .width = 121, .height = 21, .parent = "GroupBox48",
             .readOnly = true},
            {.kind = ControlKind::Label, .name = "Label301", .left = 152, .top = 64, .width = 61, .height = 13, .text = "килограммы",
             .parent = "GroupBox48"},
            {.kind = ControlKind::Button, .name = "Button95", .left = 160, .top = 336, .width = 75, .height = 25, .text = "&Расчет"},
            {.kind = ControlKind::Button, .name = "Button96", .left = 248, .top = 336, .width = 75, .height = 25, .text = "&Очистить"},
        },
        .modeSelector = "RadioGroup48",
        .sizeList = "ComboBox67",
        .quantityInput = "Edit96",
        .resultField = "Edit97",
        .clearButton = "Button96",
        .calculateButton = "Button95",
        .captionLabels = {"Label298", "Label299", "Label300", "Label301"},
        .captions = {hardware::kMassByCount, hardware::kCountByMass},
        .switchOrder = SwitchOrder::ClearThenCaptions,
        .clear = {{ClearAction::WriteText, "ComboBox67", "Ваш выбор"},
                  {ClearAction::WriteText, "Edit96", "1"},
                  {ClearAction::WriteText, "Edit97", ""}},
        .table = kSteelNuts,
        .placeholderItem = "Не выбрано",
        .noSelectionText = "Нет выбора",
        .otherIndexWritesNoSelection = true,
        .tableUnit = TableUnit::Grams,
    };
    return decl;
}

}  // namespace tyz
