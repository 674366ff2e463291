// Electric-welded steel pipes with a spiral seam and with a straight seam: outer diameter,
// then its wall. A new diameter or wall starts the input over; on the spiral-seam page a
// check box keeps the typed quantity when only the wall changes.

#include "pages/common/Boxes.h"
#include "pages/pipes/PipePage.h"
#include "pages/pipes/PipePages.h"
#include "pages/pipes/PipeTables.h"
#include "platform/ControlOps.h"

namespace tyz {

namespace {

class WeldedPipePage : public PipePage {
public:
    // keepQuantityBox: the check box that keeps the quantity when only the wall changes;
    // nullptr: a wall change always starts the input over, as the page declares.
    WeldedPipePage(const PageDecl& declaration, const char* keepQuantityBox, QWidget* parent)
        : PipePage(declaration, parent), m_keepQuantity(keepQuantityBox)
    {
        if (m_keepQuantity) {
            onWallChange([this] {
                if (!ReadCheckBoxChecked(requiredControl<CheckBox>(m_keepQuantity)))
                    WriteControlText(requiredControl(decl().quantityInput), QStringLiteral("1"));
                writeResult(QString());
            });
        }
    }

protected:
    void firstPlaceholderChosen(int /*mode*/) override
    {
        WriteSelectedIndex(wallList(), 0);
        writeNoSelection(decl().noSelectionText);
        NoDataMessage();
    }

private:
    const char* m_keepQuantity;
};

}  // namespace

const PageDecl& spiralWeldedPipePage()
{
    static const PageDecl decl{
        .name = "abcPage36",
        .statusText = "Текущий расчет: Труба электросварная со спиральным швом",
        .controls = {
            {.kind = ControlKind::RadioGroup, .name = "RadioGroup35", .left = 16, .top = 16, .width = 321, .height = 105,
             .text = "Расчитать", .items = {"Массу по длине", "Длину по массе"}},
            {.kind = ControlKind::Label, .name = "Label202", .left = 24, .top = 128, .text = "Наружний диаметр"},
            {.kind = ControlKind::ComboBox, .name = "ComboBox46", .left = 24, .top = 144, .width = 97, .height = 21,
             .text = "Не выбрано"},
            {.kind = ControlKind::Label, .name = "Label204", .left = 128, .top = 152, .text = "мм."},
            {.kind = ControlKind::Label, .name = "Label203", .left = 208, .top = 128, .text = "Толщина стенки"},
            {.kind = ControlKind::ComboBox, .name = "ComboBox47", .left = 208, .top = 144, .width = 89, .height = 21,
             .text = "Не выбрано", .items = {"Не выбрано"}},
            {.kind = ControlKind::Label, .name = "Label205", .left = 304, .top = 152, .text = "мм."},
            {.kind = ControlKind::Label, .name = "Label206", .left = 152, .top = 168, .text = "Длина:"},
            {.kind = ControlKind::Edit, .name = "Edit70", .left = 136, .top = 184, .width = 65, .height = 21, .text = "1"},
            {.kind = ControlKind::Label, .name = "Label207", .left = 208, .top = 192, .text = "метры"},
            {.kind = ControlKind::GroupBox, .name = "GroupBox36", .left = 16, .top = 216, .width = 321, .height = 105,
             .text = "Итоги расчета:"},
            {.kind = ControlKind::Label, .name = "Label208", .left = 16, .top = 32, .text = "Масса:", .parent = "GroupBox36"},
            {.kind = ControlKind::Edit, .name = "Edit71", .left = 16, .top = 64, .width = 121, .height = 21,
             .parent = "GroupBox36"},
            {.kind = ControlKind::CheckBox, .name = "CheckBox2", .left = 120, .top = 16, .width = 193, .height = 17,
             .text = "Не изменять условия расчета", .parent = "GroupBox36"},
            {.kind = ControlKind::Label, .name = "Label209", .left = 152, .top = 72, .text = "килограммы",
             .parent = "GroupBox36"},
            {.kind = ControlKind::Button, .name = "Button71", .left = 160, .top = 336, .width = 75, .height = 25,
             .text = "&Расчитать"},
            {.kind = ControlKind::Button, .name = "Button72", .left = 248, .top = 336, .width = 75, .height = 25,
             .text = "&Очистить"},
        },
        .modeSelector = "RadioGroup35",
        .sizeList = "ComboBox46",
        .secondList = "ComboBox47",
        .quantityInput = "Edit70",
        .resultField = "Edit71",
        .clearButton = "Button72",
        .calculateButton = "Button71",
        .captionLabels = {"Label206", "Label207", "Label208", "Label209"},
        .captions = {kMassByLength, kLengthByMass},
        .switchOrder = SwitchOrder::ClearThenCaptions,
        .clear = {{ClearAction::SelectFirstItem, "ComboBox46"},
                  {ClearAction::SelectFirstItem, "ComboBox47"},
                  {ClearAction::WriteText, "Edit70", "1"},
                  {ClearAction::WriteText, "Edit71", ""},
                  {ClearAction::UncheckBox, "CheckBox2"}},
        // A new diameter starts the quantity over, whatever the check box says.
        .listChanges = {{"ComboBox46", {{ClearAction::WriteText, "Edit70", "1"}}}},
        .placeholderItem = "Не выбрано",
        .noSelectionText = "Нет выбора",
        .groups = spiralWeldedPipeTable(),
        .fillTrigger = FillTrigger::OnChange,
        .fillPrelude = FillPrelude::SelectFirstItem,
        .secondPlaceholder = "Нет выбора",
        .secondNoSelectionText = "Нет выбора",
        .fillEmptiesResult = true,
    };
    return decl;
}

const PageDecl& straightWeldedPipePage()
{
    static const PageDecl decl{
        .name = "abcPage37",
        .statusText = "Текущий расчет: Труба элетросварная прямошовная",
        // In the layout's tab order, which runs from the buttons up to the mode selector.
        .controls = {
            {.kind = ControlKind::Button, .name = "Button73", .left = 248, .top = 336, .width = 75, .height = 25,
             .text = "&Очистить"},
            {.kind = ControlKind::Button, .name = "Button74", .left = 160, .top = 336, .width = 75, .height = 25,
             .text = "&Расчитать"},
            {.kind = ControlKind::GroupBox, .name = "GroupBox37", .left = 16, .top = 216, .width = 321, .height = 105,
             .text = "Итоги расчета:"},
            {.kind = ControlKind::Label, .name = "Label210", .left = 16, .top = 32, .text = "Масса:", .parent = "GroupBox37"},
            {.kind = ControlKind::Edit, .name = "Edit72", .left = 16, .top = 64, .width = 121, .height = 21,
             .parent = "GroupBox37"},
            {.kind = ControlKind::Label, .name = "Label211", .left = 152, .top = 72, .text = "килограммы",
             .parent = "GroupBox37"},
            {.kind = ControlKind::Label, .name = "Label213", .left = 152, .top = 168, .text = "Длина:"},
            {.kind = ControlKind::Edit, .name = "Edit73", .left = 136, .top = 184, .width = 65, .height = 21, .text = "1"},
            {.kind = ControlKind::Label, .name = "Label212", .left = 208, .top = 192, .text = "метры"},
            {.kind = ControlKind::Label, .name = "Label216", .left = 24, .top = 128, .text = "Наружний диаметр"},
            {.kind = ControlKind::ComboBox, .name = "ComboBox48", .left = 24, .top = 144, .width = 97, .height = 21,
             .text = "Не выбрано"},
            {.kind = ControlKind::Label, .name = "Label214", .left = 128, .top = 152, .text = "мм."},
            {.kind = ControlKind::Label, .name = "Label217", .left = 208, .top = 128, .text = "Толщина стенки"},
            {.kind = ControlKind::ComboBox, .name = "ComboBox49", .left = 208, .top = 144, .width = 89, .height = 21,
             .text = "Не выбрано", .items = {"Не выбрано"}},
            {.kind = ControlKind::Label, .name = "Label215", .left = 304, .top = 152, .text = "мм."},
            {.kind = ControlKind::RadioGroup, .name = "RadioGroup36", .left = 16, .top = 16, .width = 321, .height = 105,
             .text = "Расчитать", .items = {"Массу по длине", "Длину по массе"}},
        },
        .modeSelector = "RadioGroup36",
        .sizeList = "ComboBox48",
        .secondList = "ComboBox49",
        .quantityInput = "Edit73",
        .resultField = "Edit72",
        .clearButton = "Button73",
        .calculateButton = "Button74",
        .captionLabels = {"Label213", "Label212", "Label210", "Label211"},
        .captions = {kMassByLength, kLengthByMass},
        .switchOrder = SwitchOrder::ClearThenCaptions,
        .clear = {{ClearAction::SelectFirstItem, "ComboBox48"},
                  {ClearAction::SelectFirstItem, "ComboBox49"},
                  {ClearAction::WriteText, "Edit73", "1"},
                  {ClearAction::WriteText, "Edit72", ""}},
        // Either list's change starts the input over.
        .listChanges = {{"ComboBox48", {{ClearAction::WriteText, "Edit73", "1"}}},
                        {"ComboBox49", {{ClearAction::WriteText, "Edit73", "1"}, {ClearAction::WriteText, "Edit72", ""}}}},
        .placeholderItem = "Не выбрано",
        .noSelectionText = "Нет выбора",
        .groups = straightWeldedPipeTable(),
        .fillTrigger = FillTrigger::OnChange,
        .fillPrelude = FillPrelude::SelectFirstItem,
        .secondPlaceholder = "Нет выбора",
        .secondNoSelectionText = "Нет выбора",
        .fillEmptiesResult = true,
    };
    return decl;
}

Page* createSpiralWeldedPipePage(QWidget* parent) { return new WeldedPipePage(spiralWeldedPipePage(), "CheckBox2", parent); }
Page* createStraightWeldedPipePage(QWidget* parent) { return new WeldedPipePage(straightWeldedPipePage(), nullptr, parent); }

}  // namespace tyz
