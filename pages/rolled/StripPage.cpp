// Steel strip by width and thickness: picking a width fills the thickness list (on the
// list's click) and starts the page over (on its change); the calculation asks the user
// when neither list has a size chosen.

#include "pages/common/Boxes.h"
#include "pages/common/CalculationPage.h"
#include "pages/rolled/RolledPages.h"
#include "platform/ControlOps.h"
#include "numbers/Exceptions.h"

namespace tyz {

namespace {
constexpr const char* kNoChoice = "Нет выбора";

class StripPage : public CalculationPage {
public:
    explicit StripPage(QWidget* parent) : CalculationPage(stripPage(), parent) {}

    void CalculatePage() override
    {
        if (width() == 0 && thickness() == 0) {
            if (MessageDialog(QStringLiteral("У Вас не сделан выбор!"), DialogType::Error, ButtonYes) != AnswerYes)
                SilentAbort();
        }
        if (width() == 0)
            writeNoSelection(kNoChoice);
        if (thickness() == 0)
            writeNoSelection(kNoChoice);

        const TwoLevelTable widths = decl().groups;
        const int p = width();
        if (p < 1 || p > int(widths.size()))
            return;
        const SizeTable rows = widths[p - 1].rows;
        const int t = thickness();
        const bool sizeChosen = t >= 1 && t <= int(rows.size());
        if (modeIndex() == 0) {
            // Without a thickness chosen the result stays, unless the placeholder is chosen.
            if (t == 0)
                writeNoSelection(kNoChoice);
            else if (sizeChosen)
                writeResult(format(compute(quantity(), rows[t - 1], 0)));
        }
        if (modeIndex() == 1) {
            if (sizeChosen)
                writeResult(format(compute(quantity(), rows[t - 1], 1)));
            else
                writeNoSelection(kNoChoice);
        }
    }

private:
    ComboBox* widthList() const { return requiredControl<ComboBox>(decl().sizeList); }
    ComboBox* thicknessList() const { return requiredControl<ComboBox>(decl().secondList); }
    int width() const { return ReadSelectedIndex(widthList()); }
    int thickness() const { return ReadSelectedIndex(thicknessList()); }
};
}  // namespace

const PageDecl& stripPage()
{
    static const PageDecl decl{
        .name = "abcPage8",
        .statusText = "Текущий расчет: Полоса",
        .controls = {
            {.kind = ControlKind::RadioGroup, .name = "RadioGroup9", .left = 24, .top = 16, .width = 305, .height = 105,
             .text = "Рассчитать", .items = {"Массу по длине", "Длину по массе"}},
            {.kind = ControlKind::Label, .name = "Label37", .left = 24, .top = 136, .width = 96, .height = 13,
             .text = "Ширина полосы,мм"},
            {.kind = ControlKind::Label, .name = "Label38", .left = 168, .top = 136, .width = 101, .height = 13,
             .text = "Толщина полосы,мм"},
            {.kind = ControlKind::ComboBox, .name = "ComboBox8", .left = 24, .top = 160, .width = 97, .height = 21,
             .text = "Не выбрано"},
            {.kind = ControlKind::ComboBox, .name = "ComboBox9", .left = 168, .top = 160, .width = 105, .height = 21,
             .text = "Не выбрано"},
            {.kind = ControlKind::Label, .name = "Label39", .left = 24, .top = 200, .width = 36, .height = 13,
             .text = "Длина:"},
            {.kind = ControlKind::Edit, .name = "Edit15", .left = 72, .top = 192, .width = 49, .height = 21, .text = "1"},
            {.kind = ControlKind::Label, .name = "Label40", .left = 136, .top = 200, .width = 32, .height = 13,
             .text = "метры"},
            {.kind = ControlKind::GroupBox, .name = "GroupBox8", .left = 24, .top = 232, .width = 313, .height = 81,
             .text = "Итоги расчета:"},
            // "Масса" without its colon until the mode is first switched.
            {.kind = ControlKind::Label, .name = "Label41", .left = 32, .top = 40, .width = 30, .height = 13,
             .text = "Масса", .parent = "GroupBox8"},
            {.kind = ControlKind::Edit, .name = "Edit16", .left = 80, .top = 32, .width = 121, .height = 21,
             .parent = "GroupBox8"},
            {.kind = ControlKind::Label, .name = "Label42", .left = 216, .top = 40, .width = 61, .height = 13,
             .text = "килограммы", .parent = "GroupBox8"},
            {.kind = ControlKind::Button, .name = "Button16", .left = 256, .top = 336, .width = 75, .height = 25,
             .text = "&Очистить"},
            {.kind = ControlKind::Button, .name = "Button17", .left = 160, .top = 336, .width = 75, .height = 25,
             .text = "&Расчет"},
        },
        .modeSelector = "RadioGroup9",
        .sizeList = "ComboBox8",
        .secondList = "ComboBox9",
        .quantityInput = "Edit15",
        .resultField = "Edit16",
        .clearButton = "Button16",
        .calculateButton = "Button17",
        .captionLabels = {"Label39", "Label40", "Label41", "Label42"},
        .captions = {kMassByLength, kLengthByMass},
        // The thickness list keeps the items of the last width picked.
        .clear = {{ClearAction::WriteText, "ComboBox8", "Не выбрано"},
                  {ClearAction::WriteText, "ComboBox9", "Не выбрано"},
                  {ClearAction::WriteText, "Edit15", "1"},
                  {ClearAction::WriteText, "Edit16", ""}},
        // A width pick refills the thickness list first (its click), then clears the page
        // (its change); the clear does not undo the pick itself. Typing a width clears too.
        // Any change of the thickness starts the quantity over.
        .listChanges = {{"ComboBox8", {{ClearAction::EnableControl, "Button17"}, {ClearAction::PressButton, "Button16"}}},
                        {"ComboBox9", {{ClearAction::WriteText, "Edit15", "1"}}}},
        .groups = stripSizeTable(),
        .fillTrigger = FillTrigger::OnClick,
        .fillPrelude = FillPrelude::None,
        // The width placeholder leaves the thickness placeholder alone in the list.
        .fillOnFirstPlaceholder = true,
    };
    return decl;
}

Page* createStripPage(QWidget* parent) { return new StripPage(parent); }

}  // namespace tyz
