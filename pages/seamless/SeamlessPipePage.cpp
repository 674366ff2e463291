// Seamless steel pipes: outer diameter, then its walls in a second list. Under the lists a
// two-line note speaks of the chosen diameter; "Отклонения" opens the tolerance dialog.

#include "pages/seamless/SeamlessPipePage.h"

#include <algorithm>
#include <iterator>

#include "pages/common/CalculationPage.h"
#include "pages/seamless/ToleranceDialog.h"
#include "pages/seamless/SeamlessPipeTable.h"
#include "platform/ControlOps.h"

namespace tyz {

namespace {

struct SizeNote {
    const char* line1;
    const char* line2;
};

constexpr SizeNote kCooperationNote = {"Применяют в договорно-правовых отношениях",
                                       "по экономическому и научно-техническому сотрудничеству"};
constexpr SizeNote kBracketNote = {"Размеры труб, взятые в скобки, при проекти- ",
                                   "ровании нового оборудования не применять."};

// The diameters (list positions) that carry the cooperation note: the starred ones and
// "168". Kept by position: the item texts do not decide it.
constexpr int kCooperationPositions[] = {1,  2,  3,  5,  7,  8,  10, 11, 13, 15, 16, 18, 20,
                                         23, 24, 30, 35, 45, 46, 47, 55, 58, 61, 64, 68};

constexpr const char* kNoteLine1 = "Label233";
constexpr const char* kNoteLine2 = "Label234";
constexpr const char* kTolerances = "Button77";

const SizeNote& noteFor(int position)
{
    const bool cooperation = std::find(std::begin(kCooperationPositions), std::end(kCooperationPositions), position)
                             != std::end(kCooperationPositions);
    return cooperation ? kCooperationNote : kBracketNote;
}

}  // namespace

const PageDecl& seamlessPipePage()
{
    static const PageDecl decl{
        .name = "abcPage35",
        .statusText = "Текущий расчет: Труба стальная бесшовная",
        .controls = {
            {.kind = ControlKind::RadioGroup, .name = "RadioGroup34", .left = 16, .top = 16, .width = 321, .height = 89,
             .text = "Расчитать", .items = {"Массу по длине", "Длину по массе"}},
            {.kind = ControlKind::Label, .name = "Label194", .left = 24, .top = 112, .text = "Наружний диаметр"},
            {.kind = ControlKind::ComboBox, .name = "ComboBox44", .left = 24, .top = 128, .width = 97, .height = 21, .text = "Не выбрано"},
            {.kind = ControlKind::Label, .name = "Label195", .left = 128, .top = 136, .text = "мм."},
            {.kind = ControlKind::Label, .name = "Label196", .left = 208, .top = 112, .text = "Толщина стенки"},
            {.kind = ControlKind::ComboBox, .name = "ComboBox45", .left = 208, .top = 128, .width = 89, .height = 21, .text = "Не выбрано",
             .items = {"Не выбрано"}},
            {.kind = ControlKind::Label, .name = "Label197", .left = 304, .top = 136, .text = "мм."},
            {.kind = ControlKind::Label, .name = "Label232", .left = 24, .top = 168, .text = "Примечание:", .color = "red"},
            {.kind = ControlKind::Label, .name = kNoteLine1, .left = 96, .top = 168, .text = kBracketNote.line1},
            {.kind = ControlKind::Label, .name = kNoteLine2, .left = 24, .top = 184, .text = kBracketNote.line2},
            {.kind = ControlKind::Label, .name = "Label198", .left = 88, .top = 224, .text = "Длина:"},
            {.kind = ControlKind::Edit, .name = "Edit68", .left = 136, .top = 216, .width = 65, .height = 21, .text = "1"},
            {.kind = ControlKind::Label, .name = "Label199", .left = 216, .top = 224, .text = "метры"},
            {.kind = ControlKind::GroupBox, .name = "GroupBox35", .left = 16, .top = 248, .width = 321, .height = 73, .text = "Итоги расчета:"},
            {.kind = ControlKind::Label, .name = "Label200", .left = 16, .top = 24, .text = "Масса:", .parent = "GroupBox35"},
            {.kind = ControlKind::Edit, .name = "Edit69", .left = 16, .top = 40, .width = 121, .height = 21, .parent = "GroupBox35"},
            {.kind = ControlKind::Label, .name = "Label201", .left = 152, .top = 48, .text = "килограммы", .parent = "GroupBox35"},
            {.kind = ControlKind::Button, .name = "Button69", .left = 176, .top = 336, .width = 75, .height = 25, .text = "&Расчитать"},
            {.kind = ControlKind::Button, .name = "Button70", .left = 264, .top = 336, .width = 75, .height = 25, .text = "&Очистить"},
            // Over the right of the mode group's frame: created after the group, so it stays on
            // top of it, and last in the tab order.
            {.kind = ControlKind::Button, .name = kTolerances, .left = 248, .top = 48, .width = 75, .height = 25, .text = "Отклонения"},
        },
        .modeSelector = "RadioGroup34",
        .sizeList = "ComboBox44",
        .secondList = "ComboBox45",
        .quantityInput = "Edit68",
        .resultField = "Edit69",
        .clearButton = "Button70",
        .calculateButton = "Button69",
        .captionLabels = {"Label198", "Label199", "Label200", "Label201"},
        .captions = {kMassByLength, kLengthByMass},
        .switchOrder = SwitchOrder::ClearThenCaptions,
        .clear = {{ClearAction::SelectFirstItem, "ComboBox44"},
                  {ClearAction::SelectFirstItem, "ComboBox45"},
                  {ClearAction::WriteText, "Edit68", "1"},
                  {ClearAction::WriteText, "Edit69", ""}},
        .groups = seamlessPipeTable(),
        .fillOnFirstPlaceholder = true,
        .fillEmptiesResult = true,
        // No diameter: the wall list goes back to its first item, and the user is told.
        .firstPlaceholderAnswer = {.steps = {{ClearAction::SelectFirstItem, "ComboBox45"}},
                                   .reply = PlaceholderReply::NoSelectionAndBox},
    };
    return decl;
}

namespace {

class SeamlessPipePage : public CalculationPage {
public:
    explicit SeamlessPipePage(QWidget* parent) : CalculationPage(seamlessPipePage(), parent)
    {
        requiredControl<Button>(kTolerances)->onClick = [this] { Button77Click(); };
    }

    // The diameter changed: its note first, then the wall list as every two-level page does.
    void FillSecondList() override
    {
        const SizeNote& note = noteFor(ReadSelectedIndex(requiredControl<ComboBox>(decl().sizeList)));
        WriteControlText(requiredControl(kNoteLine2), QString::fromUtf8(note.line2));
        WriteControlText(requiredControl(kNoteLine1), QString::fromUtf8(note.line1));
        CalculationPage::FillSecondList();
    }

    // Shows the tolerance dialog and waits until it is closed; the page is neither read nor
    // written.
    void Button77Click()
    {
        if (auto* dialog = window()->findChild<TForm1*>(QStringLiteral("Form1")))
            ShowFormModal(dialog);
    }
};

}  // namespace

Page* createSeamlessPipePage(QWidget* parent) { return new SeamlessPipePage(parent); }

}  // namespace tyz
