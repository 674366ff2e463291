// Square steel profile pipes: outer side, then its wall. The length is computed from a mass
// in tonnes; the captions carry their units.

#include "pages/pipes/PipePages.h"
#include "pages/pipes/PipeTables.h"

namespace tyz {

const PageDecl& squarePipePage()
{
    static const PageDecl decl{
        .name = "abcPage42",
        .statusText = "Текущий расчет: Трубы стальные квадратные",
        .controls = {
            {.kind = ControlKind::RadioGroup, .name = "RadioGroup42", .left = 16, .top = 16, .width = 329, .height = 105,
             .text = "Расчитать", .items = {"Массу по длине", "Длину по массе"}},
            {.kind = ControlKind::Label, .name = "Label248", .left = 16, .top = 136, .text = "Наружний размер, мм"},
            {.kind = ControlKind::ComboBox, .name = "ComboBox55", .left = 16, .top = 152, .width = 113, .height = 21,
             .text = "Не выбрано"},
            {.kind = ControlKind::Label, .name = "Label249", .left = 216, .top = 136, .text = "Толщина стенки, мм"},
            {.kind = ControlKind::ComboBox, .name = "ComboBox56", .left = 216, .top = 152, .width = 105, .height = 21,
             .text = "Не выбрано"},
            {.kind = ControlKind::Label, .name = "Label250", .left = 128, .top = 176, .text = "Длина, в метрах"},
            {.kind = ControlKind::Edit, .name = "Edit83", .left = 120, .top = 192, .width = 97, .height = 21, .text = "1"},
            {.kind = ControlKind::GroupBox, .name = "GroupBox41", .left = 16, .top = 224, .width = 329, .height = 89,
             .text = "Итоги расчета"},
            {.kind = ControlKind::Label, .name = "Label252", .left = 96, .top = 24, .text = "Масса, в килограммах",
             .parent = "GroupBox41"},
            {.kind = ControlKind::Edit, .name = "Edit84", .left = 88, .top = 40, .width = 129, .height = 21,
             .parent = "GroupBox41"},
            {.kind = ControlKind::Button, .name = "Button82", .left = 264, .top = 328, .width = 75, .height = 25,
             .text = "Очистить"},
            {.kind = ControlKind::Button, .name = "Button83", .left = 176, .top = 328, .width = 75, .height = 25,
             .text = "Расчет"},
            {.kind = ControlKind::Label, .name = "Label254", .left = 8, .top = 352, .text = "ГОСТ 8639-82"},
        },
        .modeSelector = "RadioGroup42",
        .sizeList = "ComboBox55",
        .secondList = "ComboBox56",
        .quantityInput = "Edit83",
        .resultField = "Edit84",
        .clearButton = "Button82",
        .calculateButton = "Button83",
        // Caption and unit share one label on each side.
        .captionLabels = {"Label250", nullptr, "Label252", nullptr},
        .captions = {CaptionTexts{"Длина, в метрах", "", "Масса, в килограммах", ""},
                     CaptionTexts{"Масса, в тоннах", "", "    Длина, в метрах", ""}},
        .switchOrder = SwitchOrder::ClearThenCaptions,
        // The wall list offers nothing until an outer side is picked again.
        .clear = {{ClearAction::ClearItems, "ComboBox56"},
                  {ClearAction::SelectFirstItem, "ComboBox55"},
                  {ClearAction::WriteText, "ComboBox56", "Не выбрано"},
                  {ClearAction::WriteText, "Edit84", ""},
                  {ClearAction::WriteText, "Edit83", "1"}},
        // A new size: the wall box shows the start text over the refilled list; a new wall
        // empties the result, the quantity stays.
        .listChanges = {{"ComboBox55", {{ClearAction::WriteText, "ComboBox56", "Не выбрано"}}},
                        {"ComboBox56", {{ClearAction::WriteText, "Edit84", ""}}}},
        .groups = squarePipeTable(),
        .fillPrelude = FillPrelude::None,
        // No outer side: the wall box shows its start text, and the user is told.
        .firstPlaceholderAnswer = {.steps = {{ClearAction::WriteText, "ComboBox56", "Не выбрано"}},
                                   .reply = PlaceholderReply::NoSelectionAndBox},
    };
    return decl;
}

}  // namespace tyz
