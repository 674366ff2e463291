// Brass nuts with coarse thread: the mass of a number of nuts, or the number of nuts in a
// mass. The table holds grams per nut and nuts per gram, so the result is scaled by 1000.

#include "pages/nonferrous/NonferrousPages.h"

namespace tyz {

namespace {
// perUnit: grams per nut; perKilogram: nuts per gram, the extended reciprocal of the mass
// written out in the fewest digits that give it back exactly.
constexpr SizeRow kBrassNuts[] = {
    {"8,0", 0.753L, 1.3280212483399734396L},
    {"10,0", 1.216L, 0.8223684210526315789L},
    {"12,0", 2.227L, 0.44903457566232599912L},
    {"14,0", 3.069L, 0.3258390355164548713L},
    {"16,0", 4.775L, 0.20942408376963350784L},
    {"18,0", 6.131L, 0.1631055292774425053L},
    {"20,0", 8.954L, 0.11168192986374804557L},
    {"22,0", 12.15L, 0.08230452674897119342L},
    {"24,0", 14.193L, 0.070457267667159867544L},
    {"27,0", 20.238L, 0.049411997232928154957L},
    {"30,0", 30.988L, 0.03227055634439137731L},
    {"36,0", 57.456L, 0.017404622667780562517L},
    {"42,0", 98.51L, 0.010151253679829458938L},
    {"48,0", 159.64L, 0.0062640942119769481335L},
};

constexpr CaptionTexts kMassByCount = {"Количество:", "штук", "Масса:", "килограммы"};
constexpr CaptionTexts kCountByMass = {"Масса:", "килограммы", "Количество:", "штук"};
}  // namespace

const PageDecl& brassNutPage()
{
    static const PageDecl decl{
        .name = "abcPage50",
        .statusText = "Текущий расчет: Гайка из латуни с крупным шагом резьбы",
        .controls = {
            {.kind = ControlKind::Label, .name = "Label306", .left = 114, .top = 127, .width = 107, .height = 13, .text = "Диаметр резьбы, мм."},
            {.kind = ControlKind::RadioGroup, .name = "RadioGroup50", .left = 24, .top = 16, .width = 313, .height = 105,
             .text = "Расчитать", .items = {"Массу по количеству", "Количество по массе"}},
            {.kind = ControlKind::ComboBox, .name = "ComboBox69", .left = 120, .top = 144, .width = 97, .height = 21, .text = "Ваш выбор"},
            {.kind = ControlKind::Label, .name = "Label307", .left = 136, .top = 176, .width = 64, .height = 13, .text = "Количество:"},
            {.kind = ControlKind::Edit, .name = "Edit100", .left = 120, .top = 192, .width = 97, .height = 21, .text = "1"},
            {.kind = ControlKind::Label, .name = "Label308", .left = 224, .top = 200, .width = 26, .height = 13, .text = "штук"},
            {.kind = ControlKind::GroupBox, .name = "GroupBox50", .left = 24, .top = 224, .width = 313, .height = 97,
             .text = "Итоги расчета:"},
            {.kind = ControlKind::Label, .name = "Label309", .left = 24, .top = 32, .width = 33, .height = 13, .text = "Масса ",
             .parent = "GroupBox50"},
            {.kind = ControlKind::Edit, .name = "Edit101", .left = 24, .top = 56, .width = 121, .height = 21, .parent = "GroupBox50",
             .readOnly = true},
            {.kind = ControlKind::Label, .name = "Label310", .left = 152, .top = 64, .width = 61, .height = 13, .text = "килограммы",
             .parent = "GroupBox50"},
            {.kind = ControlKind::Button, .name = "Button99", .left = 160, .top = 336, .width = 75, .height = 25, .text = "&Расчет"},
            {.kind = ControlKind::Button, .name = "Button100", .left = 248, .top = 336, .width = 75, .height = 25, .text = "&Очистить"},
        },
        .modeSelector = "RadioGroup50",
        .sizeList = "ComboBox69",
        .quantityInput = "Edit100",
        .resultField = "Edit101",
        .clearButton = "Button100",
        .calculateButton = "Button99",
        .captionLabels = {"Label307", "Label308", "Label309", "Label310"},
        .captions = {kMassByCount, kCountByMass},
        .switchOrder = SwitchOrder::ClearThenCaptions,
        .clear = {{ClearAction::WriteText, "ComboBox69", "Ваш выбор"},
                  {ClearAction::WriteText, "Edit100", "1"},
                  {ClearAction::WriteText, "Edit101", ""}},
        .table = kBrassNuts,
        .placeholderItem = "Не выбрано",
        .noSelectionText = "Нет выбора",
        .otherIndexWritesNoSelection = true,
        .tableUnit = TableUnit::Grams,
    };
    return decl;
}

}  // namespace tyz
