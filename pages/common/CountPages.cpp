/*
 * Builds the nut page layout shared by pages that differ only in control names and size table.
 * nutPage puts the mode selector and list caption in the chosen tab order, then adds the size
 * list, the quantity, the result group with its children and the two buttons. withRoles then maps
 * the names onto the page's roles.
 */
#include "pages/common/CountPages.h"

namespace tyz::hardware {

PageDecl nutPage(const SingleListNames& n, ListCaptionOrder order, SizeTable table)
{
    const ControlDecl modes{.kind = ControlKind::RadioGroup, .name = n.modeSelector, .left = 24, .top = 16,
                            .width = 313, .height = 105, .text = "Расчитать",
                            .items = {"Массу по количеству", "Количество по массе"}};
    const ControlDecl listCaption{.kind = ControlKind::Label, .name = n.listCaption, .left = 114, .top = 127,
                                  .width = 107, .height = 13, .text = "Диаметр резьбы, мм."};
    // Only the order of these two changes; their positions stay as declared. With First, the
    // caption comes before the radio group in the tab order.
    std::vector<ControlDecl> controls =
        order == ListCaptionOrder::First ? std::vector{listCaption, modes} : std::vector{modes, listCaption};
    // The result caption, field and unit name the result group as their parent, so the group must
    // come before them. Their left and top are measured inside the group box.
    controls.insert(controls.end(), {
        {.kind = ControlKind::ComboBox, .name = n.list, .left = 120, .top = 144, .width = 97, .height = 21, .text = "Ваш выбор"},
        {.kind = ControlKind::Label, .name = n.inputCaption, .left = 136, .top = 176, .width = 64, .height = 13, .text = "Количество:"},
        {.kind = ControlKind::Edit, .name = n.quantityInput, .left = 120, .top = 192, .width = 97, .height = 21, .text = "1"},
        {.kind = ControlKind::Label, .name = n.inputUnit, .left = 224, .top = 200, .width = 26, .height = 13, .text = "штук"},
        {.kind = ControlKind::GroupBox, .name = n.resultGroup, .left = 24, .top = 224, .width = 313, .height = 97,
         .text = "Итоги расчета:"},
        {.kind = ControlKind::Label, .name = n.resultCaption, .left = 24, .top = 32, .width = 33, .height = 13, .text = "Масса ",
         .parent = n.resultGroup},
        {.kind = ControlKind::Edit, .name = n.resultField, .left = 24, .top = 56, .width = 121, .height = 21,
         .parent = n.resultGroup, .readOnly = true},
        {.kind = ControlKind::Label, .name = n.resultUnit, .left = 152, .top = 64, .width = 61, .height = 13, .text = "килограммы",
         .parent = n.resultGroup},
        {.kind = ControlKind::Button, .name = n.calculateButton, .left = 160, .top = 336, .width = 75, .height = 25, .text = "&Расчет"},
        {.kind = ControlKind::Button, .name = n.clearButton, .left = 248, .top = 336, .width = 75, .height = 25, .text = "&Очистить"},
    });
    // Mode 0 takes a count and gives a mass; mode 1 does the reverse. A mode switch clears first
    // and then writes the captions. Clearing puts the list back to its start text, sets the
    // quantity to 1 and empties the result. A table unit of Grams scales results by 1000.
    return withRoles(n, PageDecl{
        .name = n.page,
        .statusText = n.statusText,
        .controls = std::move(controls),
        .captions = {kMassByCount, kCountByMass},
        .switchOrder = SwitchOrder::ClearThenCaptions,
        .clear = {{ClearAction::WriteText, n.list, "Ваш выбор"},
                  {ClearAction::WriteText, n.quantityInput, "1"},
                  {ClearAction::WriteText, n.resultField, ""}},
        .table = table,
        .tableUnit = TableUnit::Grams,
    });
}

}  // namespace tyz::hardware
