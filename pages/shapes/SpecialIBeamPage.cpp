// Special steel I-beams (series С, then М): one size list, mass by length and length by mass.

#include "pages/shapes/ShapesPages.h"

namespace tyz {

namespace {
// List order is the С sizes first, each base number before its а variant, then the М sizes. The
// third column is the reciprocal of the second, as 16.9 kg per metre and 0.05917 m per kg for 14С.
constexpr SizeRow kSpecialIBeams[] = {
    {"14С", 16.9L, 0.05917L},
    {"20С", 27.9L, 0.03584L},
    {"20Са", 31.1L, 0.03215L},
    {"22С", 33.1L, 0.03021L},
    {"27С", 42.8L, 0.02336L},
    {"27Са", 47.0L, 0.02128L},
    {"36С", 71.3L, 0.01403L},
    {"18М", 25.8L, 0.03876L},
    {"24М", 38.3L, 0.02611L},
    {"30М", 50.2L, 0.01992L},
    {"36М", 57.9L, 0.01727L},
    {"45М", 77.6L, 0.01289L},
};
}  // namespace

// The two items of RadioGroup1 select kMassByLength and kLengthByMass in that order, and these set
// Label2, Label3, Label4 and Label5. The clear actions write the result before the length and put
// the length back to 1, the same start value Edit1 is declared with.
const PageDecl& specialIBeamPage()
{
    // Static, built on the first call and shared by every caller.
    static const PageDecl decl{
        .name = "abcPage2",
        .statusText = "Текущий расчет: Балки двутавровые стальные специальные",
        .controls = {
            {.kind = ControlKind::Label, .name = "Label1", .left = 24, .top = 144, .width = 68, .height = 13, .text = "Номер балки:"},
            {.kind = ControlKind::ComboBox, .name = "ComboBox1", .left = 24, .top = 168, .width = 97, .height = 21, .text = "Не выбрано"},
            {.kind = ControlKind::Label, .name = "Label2", .left = 152, .top = 144, .width = 36, .height = 13, .text = "Длина:"},
            {.kind = ControlKind::Edit, .name = "Edit1", .left = 152, .top = 168, .width = 65, .height = 21, .text = "1"},
            {.kind = ControlKind::Label, .name = "Label3", .left = 224, .top = 176, .width = 32, .height = 13, .text = "метры"},
            {.kind = ControlKind::GroupBox, .name = "GroupBox1", .left = 24, .top = 208, .width = 313, .height = 105,
             .text = "Итоги расчета:"},
            {.kind = ControlKind::Label, .name = "Label4", .left = 16, .top = 32, .width = 34, .height = 13, .text = "Масса:", .parent = "GroupBox1"},
            {.kind = ControlKind::Edit, .name = "Edit2", .left = 16, .top = 56, .width = 121, .height = 21, .parent = "GroupBox1"},
            {.kind = ControlKind::Label, .name = "Label5", .left = 152, .top = 64, .width = 61, .height = 13, .text = "килограммы", .parent = "GroupBox1"},
            {.kind = ControlKind::Button, .name = "Button1", .left = 240, .top = 336, .width = 75, .height = 25, .text = "&Очистить"},
            {.kind = ControlKind::Button, .name = "Button2", .left = 152, .top = 336, .width = 75, .height = 25, .text = "&Расчет"},
            // Last in the tab order, as the page has it.
            {.kind = ControlKind::RadioGroup, .name = "RadioGroup1", .left = 24, .top = 16, .width = 305, .height = 105,
             .text = "Рассчитать", .items = {"Массу по длине", "Длину по массе"}},
        },
        .modeSelector = "RadioGroup1",
        .sizeList = "ComboBox1",
        .quantityInput = "Edit1",
        .resultField = "Edit2",
        .clearButton = "Button1",
        .calculateButton = "Button2",
        .captionLabels = {"Label2", "Label3", "Label4", "Label5"},
        .captions = {kMassByLength, kLengthByMass},
        .clear = {{ClearAction::WriteText, "ComboBox1", "Нет выбора"},
                  {ClearAction::WriteText, "Edit2", ""},
                  {ClearAction::WriteText, "Edit1", "1"}},
        .table = kSpecialIBeams,
    };
    return decl;
}

}  // namespace tyz
