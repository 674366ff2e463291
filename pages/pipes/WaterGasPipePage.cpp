// Water-and-gas pipes: nominal bore, then its wall; the page shows the bore's outer diameter.
// A check box lets the user switch the mode without losing the chosen size and quantity; it
// is offered only once a wall has been chosen for the current bore.

#include "pages/pipes/PipePage.h"
#include "pages/pipes/PipePages.h"
#include "pages/pipes/PipeTables.h"
#include "platform/ControlOps.h"
#include "numbers/Exceptions.h"

namespace tyz {

namespace {

constexpr const char* kKeepInputs = "CheckBox1";

class WaterGasPipePage : public PipePage {
public:
    explicit WaterGasPipePage(QWidget* parent) : PipePage(waterGasPipePage(), parent) {}

    void SwitchMode() override
    {
        writeResult(QString());
        if (ReadCheckBoxChecked(keepInputs())) {
            // The chosen size and quantity stay for the other mode; only the words change,
            // and the reset below is skipped quietly.
            writeCaptions();
            SilentAbort();
        }
        WriteSelectedIndex(firstList(), 0);
        WriteSelectedIndex(wallList(), 0);
        writeText(decl().quantityInput, "1");
        writeText(decl().groupValueLabel, decl().groupValueNone);
        writeCaptions();
    }

    void FillSecondList() override
    {
        CalculationPage::FillSecondList();
        // A typed bore leaves only the placeholder to choose, as the bore placeholder does.
        if (ReadSelectedIndex(firstList()) == -1) {
            ClearListItems(wallList());
            AddListItem(wallList(), QString::fromUtf8(decl().secondPlaceholder));
        }
    }

private:
    CheckBox* keepInputs() const { return requiredControl<CheckBox>(kKeepInputs); }
};

}  // namespace

const PageDecl& waterGasPipePage()
{
    static const PageDecl decl{
        .name = "abcPage34",
        .statusText = "Текущий расчет: Труба водогазопроводная",
        .controls = {
            {.kind = ControlKind::RadioGroup, .name = "RadioGroup33", .left = 16, .top = 16, .width = 321, .height = 97,
             .text = "Расчитать", .items = {"Массу по длине", "Длину по массе"}},
            {.kind = ControlKind::Label, .name = "Label186", .left = 24, .top = 136, .text = "Условный проход"},
            {.kind = ControlKind::Label, .name = "Label187", .left = 128, .top = 160, .text = "мм."},
            {.kind = ControlKind::Label, .name = "Label188", .left = 176, .top = 136, .text = "Толщина стенки"},
            // The wall list comes before the bore list in the tab order.
            {.kind = ControlKind::ComboBox, .name = "ComboBox42", .left = 176, .top = 152, .width = 97, .height = 21,
             .text = "Не выбрано", .items = {"Не выбрано"}},
            {.kind = ControlKind::ComboBox, .name = "ComboBox43", .left = 24, .top = 152, .width = 97, .height = 21,
             .text = "Не выбрано"},
            {.kind = ControlKind::Label, .name = "Label189", .left = 280, .top = 160, .text = "мм."},
            {.kind = ControlKind::Label, .name = "Label226", .left = 24, .top = 176, .text = "Наружний диаметр",
             .color = "red"},
            {.kind = ControlKind::Label, .name = "Label228", .left = 48, .top = 192, .text = "0"},
            {.kind = ControlKind::Label, .name = "Label227", .left = 80, .top = 192, .text = "мм.", .color = "red"},
            {.kind = ControlKind::Label, .name = "Label190", .left = 176, .top = 176, .text = "Длина:"},
            {.kind = ControlKind::Edit, .name = "Edit66", .left = 176, .top = 192, .width = 65, .height = 21, .text = "1"},
            {.kind = ControlKind::Label, .name = "Label191", .left = 248, .top = 200, .text = "метры"},
            {.kind = ControlKind::GroupBox, .name = "GroupBox34", .left = 16, .top = 216, .width = 321, .height = 113,
             .text = "Итоги расчета:"},
            {.kind = ControlKind::Label, .name = "Label192", .left = 16, .top = 32, .text = "Масса:", .parent = "GroupBox34"},
            {.kind = ControlKind::Edit, .name = "Edit67", .left = 16, .top = 64, .width = 121, .height = 21,
             .parent = "GroupBox34"},
            {.kind = ControlKind::Label, .name = "Label193", .left = 152, .top = 72, .text = "килограммы",
             .parent = "GroupBox34"},
            {.kind = ControlKind::Button, .name = "Button67", .left = 160, .top = 336, .width = 75, .height = 25,
             .text = "&Расчитать"},
            {.kind = ControlKind::Button, .name = "Button68", .left = 248, .top = 336, .width = 75, .height = 25,
             .text = "&Очистить"},
            {.kind = ControlKind::CheckBox, .name = kKeepInputs, .left = 56, .top = 120, .width = 225, .height = 17,
             .text = "Не изменять исходные данные расчета"},
        },
        .modeSelector = "RadioGroup33",
        .sizeList = "ComboBox43",
        .secondList = "ComboBox42",
        .quantityInput = "Edit66",
        .resultField = "Edit67",
        .clearButton = "Button68",
        .calculateButton = "Button67",
        .captionLabels = {"Label190", "Label191", "Label192", "Label193"},
        .captions = {kMassByLength, kLengthByMass},
        .clear = {{ClearAction::SelectFirstItem, "ComboBox43"},
                  {ClearAction::SelectFirstItem, "ComboBox42"},
                  {ClearAction::WriteText, "Edit66", "1"},
                  {ClearAction::WriteText, "Label228", "0"},
                  {ClearAction::UncheckBox, kKeepInputs},
                  {ClearAction::DisableControl, kKeepInputs},
                  {ClearAction::WriteText, "Edit67", ""}},
        // The box is offered once a wall is chosen for the bore.
        .listChanges = {{"ComboBox43", {{ClearAction::UncheckBox, kKeepInputs}, {ClearAction::DisableControl, kKeepInputs}}},
                        {"ComboBox42", {{ClearAction::EnableControl, kKeepInputs}}}},
        .groups = waterGasPipeTable(),
        .fillOnFirstPlaceholder = true,
        // No bore: the wall list goes back to its first item; no box.
        .firstPlaceholderAnswer = {.steps = {{ClearAction::SelectFirstItem, "ComboBox42"}},
                                   .reply = PlaceholderReply::NoSelection},
        .groupValueLabel = "Label228",
        .groupValueNone = "0",
    };
    return decl;
}

Page* createWaterGasPipePage(QWidget* parent) { return new WaterGasPipePage(parent); }

}  // namespace tyz
