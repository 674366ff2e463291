// Square and round steel rod: one size list each, mass by length and length by mass. Any
// change of the size list, picked or typed, starts the input over; the clear selects the
// placeholder item.

#include "pages/rolled/RolledPages.h"

namespace tyz {

namespace {

// The names and the few places in which the two rod pages differ.
struct RodPageNames {
    // Filled positionally in both page functions below, so its fourteen strings must keep the
    // order in which SingleListNames declares its fields.
    SingleListNames names;
    // The "мм." label beside the size list; it has no place in SingleListNames, so it travels
    // here.
    const char* sizeUnit;
    // The list caption: the side of the square or the diameter of the circle.
    const char* sizeCaptionText;
    // Pixel values in which the square page and the round page differ; every other position is
    // fixed inside rodPage.
    int sizeCaptionLeft;
    int sizeListLeft;
    int sizeListWidth;
    int quantityWidth;
    int inputUnitLeft;
};

// Builds one rod page's declaration from its names, layout values and size table, and hands it to
// withRoles with the same names. The clear writes 1 to the quantity, empties the result and
// selects the list's first item. A list change repeats only the first two of those steps, so the
// size just picked is kept.
PageDecl rodPage(const RodPageNames& rod, SizeTable table)
{
    const SingleListNames& n = rod.names;
    return withRoles(n, PageDecl{
        .name = n.page,
        .statusText = n.statusText,
        .controls = {
            {.kind = ControlKind::RadioGroup, .name = n.modeSelector, .left = 16, .top = 16, .width = 321, .height = 105,
             .text = "Расчитать", .items = {"Массу по длине", "Длину по массе"}},
            {.kind = ControlKind::Label, .name = n.listCaption, .left = rod.sizeCaptionLeft, .top = 136,
             .text = rod.sizeCaptionText},
            {.kind = ControlKind::ComboBox, .name = n.list, .left = rod.sizeListLeft, .top = 160,
             .width = rod.sizeListWidth, .height = 21, .text = "Не выбрано"},
            {.kind = ControlKind::Label, .name = rod.sizeUnit, .left = 136, .top = 168, .text = "мм."},
            {.kind = ControlKind::Label, .name = n.inputCaption, .left = 184, .top = 136, .text = "Длина:"},
            {.kind = ControlKind::Edit, .name = n.quantityInput, .left = 168, .top = 160, .width = rod.quantityWidth,
             .height = 21, .text = "1"},
            {.kind = ControlKind::Label, .name = n.inputUnit, .left = rod.inputUnitLeft, .top = 168, .text = "метры"},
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
        .captions = {kMassByLength, kLengthByMass},
        .switchOrder = SwitchOrder::ClearThenCaptions,
        .clear = {{ClearAction::WriteText, n.quantityInput, "1"},
                  {ClearAction::WriteText, n.resultField, ""},
                  {ClearAction::SelectFirstItem, n.list}},
        // Any change of the list, picked or typed, starts the input over.
        .listChanges = {{n.list,
                         {{ClearAction::WriteText, n.quantityInput, "1"}, {ClearAction::WriteText, n.resultField, ""}}}},
        .table = table,
        .noSelectionText = "Не выбрано",
        // No side selected: the result stays as it is.
        .otherIndexWritesNoSelection = false,
    });
}

}  // namespace

const PageDecl& squareRodPage()
{
    // Built on the first call only; later calls return the same object, so a caller may keep the
    // reference for the program's lifetime.
    static const PageDecl decl = rodPage(
        {.names = {"abcPage30", "Текущий расчет: Пруток квадратный", "RadioGroup29", "Label164", "ComboBox38",
                   "Label166", "Edit58", "Label167", "GroupBox30", "Label168", "Edit59", "Label169", "Button59",
                   "Button60"},
         .sizeUnit = "Label165",
         .sizeCaptionText = "Сторона квадрата:",
         .sizeCaptionLeft = 24,
         .sizeListLeft = 24,
         .sizeListWidth = 105,
         .quantityWidth = 73,
         .inputUnitLeft = 256},
        squareRodSizeTable());
    return decl;
}

const PageDecl& roundRodPage()
{
    // Same layout as the square page with a narrower list and quantity box, 89 and 65 pixels
    // against 105 and 73, and the unit label at 240 instead of 256.
    static const PageDecl decl = rodPage(
        {.names = {"abcPage31", "Текущий расчет: Пруток круглый", "RadioGroup30", "Label170", "ComboBox39", "Label172",
                   "Edit60", "Label173", "GroupBox31", "Label174", "Edit61", "Label175", "Button61", "Button62"},
         .sizeUnit = "Label171",
         .sizeCaptionText = "Диаметр круга:",
         .sizeCaptionLeft = 32,
         .sizeListLeft = 32,
         .sizeListWidth = 89,
         .quantityWidth = 65,
         .inputUnitLeft = 240},
        roundRodSizeTable());
    return decl;
}

}  // namespace tyz
