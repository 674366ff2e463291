// Square and round steel rod: one size list each, mass by length and length by mass. Any
// change of the size list, picked or typed, starts the input over; the clear selects the
// placeholder item.

#include "pages/rolled/RolledPages.h"

namespace tyz {

namespace {

// The names and the few places in which the two rod pages differ.
struct RodPageNames {
    const char* page;
    const char* statusText;
    const char* modeSelector;
    const char* sizeCaption;
    const char* sizeCaptionText;
    int sizeCaptionLeft;
    const char* sizeList;
    int sizeListLeft;
    int sizeListWidth;
    const char* sizeUnit;
    const char* inputCaption;
    const char* quantityInput;
    int quantityWidth;
    const char* inputUnit;
    int inputUnitLeft;
    const char* resultGroup;
    const char* resultCaption;
    const char* resultField;
    const char* resultUnit;
    const char* calculateButton;
    const char* clearButton;
};

PageDecl rodPage(const RodPageNames& n, SizeTable table)
{
    return PageDecl{
        .name = n.page,
        .statusText = n.statusText,
        .controls = {
            {.kind = ControlKind::RadioGroup, .name = n.modeSelector, .left = 16, .top = 16, .width = 321, .height = 105,
             .text = "Расчитать", .items = {"Массу по длине", "Длину по массе"}},
            {.kind = ControlKind::Label, .name = n.sizeCaption, .left = n.sizeCaptionLeft, .top = 136,
             .text = n.sizeCaptionText},
            {.kind = ControlKind::ComboBox, .name = n.sizeList, .left = n.sizeListLeft, .top = 160,
             .width = n.sizeListWidth, .height = 21, .text = "Не выбрано"},
            {.kind = ControlKind::Label, .name = n.sizeUnit, .left = 136, .top = 168, .text = "мм."},
            {.kind = ControlKind::Label, .name = n.inputCaption, .left = 184, .top = 136, .text = "Длина:"},
            {.kind = ControlKind::Edit, .name = n.quantityInput, .left = 168, .top = 160, .width = n.quantityWidth,
             .height = 21, .text = "1"},
            {.kind = ControlKind::Label, .name = n.inputUnit, .left = n.inputUnitLeft, .top = 168, .text = "метры"},
            {.kind = ControlKind::GroupBox, .name = n.resultGroup, .left = 16, .top = 208, .width = 321, .height = 105,
             .text = "Итоги расчета:"},
            {.kind = ControlKind::Label, .name = n.resultCaption, .left = 16, .top = 32, .text = "Масса:",
             .parent = n.resultGroup},
            {.kind = ControlKind::Edit, .name = n.resultField, .left = 16, .top = 64, .width = 121, .height = 21,
             .parent = n.resultGroup},
            {.kind = ControlKind::Label, .name = n.resultUnit, .left = 152, .top = 72, .text = "килограммы",
             .parent = n.resultGroup},
            {.kind = ControlKind::Button, .name = n.calculateButton, .left = 160, .top = 336, .width = 75, .height = 25,
             .text = "&Расчитать"},
            {.kind = ControlKind::Button, .name = n.clearButton, .left = 248, .top = 336, .width = 75, .height = 25,
             .text = "&Очистить"},
        },
        .modeSelector = n.modeSelector,
        .sizeList = n.sizeList,
        .quantityInput = n.quantityInput,
        .resultField = n.resultField,
        .clearButton = n.clearButton,
        .calculateButton = n.calculateButton,
        .captionLabels = {n.inputCaption, n.inputUnit, n.resultCaption, n.resultUnit},
        .captions = {kMassByLength, kLengthByMass},
        .switchOrder = SwitchOrder::ClearThenCaptions,
        .clear = {{ClearAction::WriteText, n.quantityInput, "1"},
                  {ClearAction::WriteText, n.resultField, ""},
                  {ClearAction::SelectFirstItem, n.sizeList}},
        // Any change of the list, picked or typed, starts the input over.
        .listChanges = {{n.sizeList,
                         {{ClearAction::WriteText, n.quantityInput, "1"}, {ClearAction::WriteText, n.resultField, ""}}}},
        .table = table,
        .placeholderItem = "Не выбрано",
        .noSelectionText = "Не выбрано",
        // No side selected: the result stays as it is.
        .otherIndexWritesNoSelection = false,
    };
}

}  // namespace

const PageDecl& squareRodPage()
{
    static const PageDecl decl = rodPage(
        {"abcPage30", "Текущий расчет: Пруток квадратный", "RadioGroup29", "Label164", "Сторона квадрата:", 24,
         "ComboBox38", 24, 105, "Label165", "Label166", "Edit58", 73, "Label167", 256, "GroupBox30", "Label168", "Edit59",
         "Label169", "Button59", "Button60"},
        squareRodSizeTable());
    return decl;
}

const PageDecl& roundRodPage()
{
    static const PageDecl decl = rodPage(
        {"abcPage31", "Текущий расчет: Пруток круглый", "RadioGroup30", "Label170", "Диаметр круга:", 32, "ComboBox39",
         32, 89, "Label171", "Label172", "Edit60", 65, "Label173", 240, "GroupBox31", "Label174", "Edit61", "Label175",
         "Button61", "Button62"},
        roundRodSizeTable());
    return decl;
}

}  // namespace tyz
