// Tinplate in sheets: for a sheet size and a thickness, the area and the mass of a number of
// sheets. There is no mode: the page always computes from the count of sheets, the area by
// a hidden button that the calculate button presses first.

#include <array>

#include "pages/common/Boxes.h"
#include "pages/common/CalculationPage.h"
#include "pages/shapes/ShapesPages.h"
#include "platform/ControlOps.h"

namespace tyz {

namespace {
// One sheet size: its list text, the area of one sheet and the mass of one sheet for each
// thickness of the thickness list, in that list's order.
struct TinplateRow {
    // Shown in the size list. The constructor adds these texts after the placeholder, so list
    // index k stands for row k - 1.
    const char* text;
    // Multiplied by the sheet count in calculateArea; for 635x716 and 2 sheets the area is 2 ×
    // 0.4567 = 0.9134.
    Extended squareMetresPerSheet;
    // Column t - 1 belongs to thickness list index t, because index 0 of that list is its
    // placeholder. The length 7 must match kThicknesses and the seven thickness items.
    std::array<Extended, 7> massPerSheet;
};

// Thickness columns: "0,18", "0,20", "0,22", "0,25", "0,28", "0,32", "0,36".
constexpr TinplateRow kTinplate[] = {
    {"635x716", 0.4567L, {0.644L, 0.717L, 0.79L, 0.895L, 1.005L, 1.146L, 1.292L}},
    {"712x512", 0.3664L, {0.518L, 0.575L, 0.633L, 0.719L, 0.805L, 0.92L, 1.035L}},
    {"712x635", 0.4541L, {0.642L, 0.713L, 0.784L, 0.891L, 0.998L, 1.141L, 1.283L}},
    {"712x724", 0.5176L, {0.731L, 0.813L, 0.894L, 1.016L, 1.138L, 1.3L, 1.463L}},
    {"712x743", 0.5312L, {0.751L, 0.834L, 0.917L, 1.042L, 1.168L, 1.334L, 1.501L}},
    {"712x794", 0.5676L, {0.802L, 0.891L, 0.98L, 1.114L, 1.248L, 1.426L, 1.604L}},
    {"712x820", 0.5861L, {0.828L, 0.92L, 1.012L, 1.15L, 1.288L, 1.472L, 1.656L}},
    {"712x910", 0.6503L, {0.919L, 1.021L, 1.123L, 1.276L, 1.43L, 1.634L, 1.838L}},
    {"724x658", 0.4785L, {0.676L, 0.751L, 0.826L, 0.939L, 1.052L, 1.202L, 1.352L}},
    {"724x820", 0.596L, {0.842L, 0.936L, 1.029L, 1.17L, 1.31L, 1.497L, 1.684L}},
    {"770x648", 0.5011L, {0.708L, 0.787L, 0.865L, 0.983L, 1.101L, 1.259L, 1.416L}},
    {"810x910", 0.7397L, {1.045L, 1.161L, 1.277L, 1.452L, 1.626L, 1.858L, 2.09L}},
    {"820x716", 0.5894L, {0.833L, 0.925L, 1.018L, 1.157L, 1.295L, 1.481L, 1.666L}},
    {"820x844", 0.6946L, {0.981L, 1.091L, 1.2L, 1.363L, 1.527L, 1.745L, 1.963L}},
    {"820x910", 0.7488L, {1.058L, 1.176L, 1.293L, 1.47L, 1.646L, 1.881L, 2.116L}},
    {"836x716", 0.6009L, {0.849L, 0.943L, 1.036L, 1.179L, 1.321L, 1.509L, 1.698L}},
    {"836x820", 0.688L, {0.972L, 1.08L, 1.188L, 1.35L, 1.512L, 1.728L, 1.944L}},
    {"836x910", 0.7634L, {1.079L, 1.199L, 1.318L, 1.498L, 1.678L, 1.918L, 2.157L}},
    {"1000x820", 0.8227L, {1.162L, 1.292L, 1.421L, 1.615L, 1.808L, 2.067L, 2.325L}},
    {"1000x910", 0.9129L, {1.29L, 1.433L, 1.577L, 1.792L, 2.007L, 2.293L, 2.58L}},
    {"1024x712", 0.7317L, {1.034L, 1.149L, 1.264L, 1.436L, 1.608L, 1.838L, 2.068L}},
};

// 21 sizes, so valid size list indices run from 1 to 21.
constexpr int kSizes = int(std::size(kTinplate));
// The upper bound checked before massPerSheet is indexed, so it must equal that array's length.
constexpr int kThicknesses = 7;

// Turns the UTF-8 literals of this file into QString for the lists and the fields.
QString u8(const char* text) { return QString::fromUtf8(text); }

// The second list, which the page class reads by this name.
constexpr const char* kThicknessList = "ComboBox33";
// The area of the sheets, and the hidden button that calculates it.
constexpr const char* kAreaField = "Edit51";
// Declared with visible false. CalculatePage clicks it through ClickControl, which runs its
// onClick.
constexpr const char* kAreaButton = "Button53";

}  // namespace

// No mode selector, captions or table are declared: the sizes are added in the constructor from
// kTinplate, and the mass needs both lists. The sheet count in Edit49 feeds both the area and the
// mass.
const PageDecl& tinplateSheetPage()
{
    // Static, built on the first call.
    static const PageDecl decl{
        .name = "abcPage27",
        .statusText = "Текущий расчет: Жесть",
        .controls = {
            {.kind = ControlKind::Label, .name = "Label136", .left = 16, .top = 16, .width = 100, .height = 13, .text = "Размер листов, (мм)"},
            {.kind = ControlKind::ComboBox, .name = "ComboBox32", .left = 16, .top = 32, .width = 97, .height = 21, .text = "Не выбрано"},
            {.kind = ControlKind::Label, .name = "Label138", .left = 216, .top = 16, .width = 45, .height = 13, .text = "Толщина"},
            {.kind = ControlKind::ComboBox, .name = kThicknessList, .left = 200, .top = 32, .width = 89, .height = 21, .text = "Не выбрано",
             .items = {"Не выбрано", "0,18", "0,20", "0,22", "0,25", "0,28", "0,32", "0,36"}},
            {.kind = ControlKind::Label, .name = "Label137", .left = 296, .top = 40, .width = 16, .height = 13, .text = "мм."},
            {.kind = ControlKind::GroupBox, .name = "GroupBox25", .left = 32, .top = 224, .width = 321, .height = 97,
             .text = "Итоги расчета:"},
            {.kind = ControlKind::Label, .name = "Label139", .left = 24, .top = 32, .width = 33, .height = 13, .text = "Масса ",
             .parent = "GroupBox25"},
            {.kind = ControlKind::Edit, .name = "Edit50", .left = 24, .top = 56, .width = 121, .height = 21, .parent = "GroupBox25",
             .readOnly = true},
            {.kind = ControlKind::Label, .name = "Label140", .left = 152, .top = 64, .width = 61, .height = 13, .text = "килограммы",
             .parent = "GroupBox25"},
            {.kind = ControlKind::GroupBox, .name = "GroupBox26", .left = 32, .top = 128, .width = 321, .height = 89,
             .text = "Расчет площади :"},
            {.kind = ControlKind::Label, .name = "Label144", .left = 24, .top = 32, .width = 47, .height = 13, .text = "Площадь",
             .parent = "GroupBox26"},
            {.kind = ControlKind::Edit, .name = kAreaField, .left = 24, .top = 56, .width = 121, .height = 21, .parent = "GroupBox26",
             .readOnly = true},
            {.kind = ControlKind::Label, .name = "Label142", .left = 152, .top = 64, .width = 48, .height = 13, .text = "кв.метры",
             .parent = "GroupBox26"},
            {.kind = ControlKind::Button, .name = kAreaButton, .left = 216, .top = 24, .width = 75, .height = 25, .text = "&Площадь",
             .parent = "GroupBox26", .visible = false},
            {.kind = ControlKind::Button, .name = "Button51", .left = 152, .top = 336, .width = 75, .height = 25, .text = "&Расчет"},
            {.kind = ControlKind::Button, .name = "Button52", .left = 248, .top = 336, .width = 75, .height = 25, .text = "&Очистить"},
            {.kind = ControlKind::Label, .name = "Label141", .left = 104, .top = 72, .width = 98, .height = 13, .text = "Количество листов"},
            {.kind = ControlKind::Edit, .name = "Edit49", .left = 104, .top = 88, .width = 73, .height = 21, .text = "1"},
            {.kind = ControlKind::Label, .name = "Label143", .left = 184, .top = 96, .width = 18, .height = 13, .text = "шт."},
            {.kind = ControlKind::Label, .name = "Label255", .left = 8, .top = 352, .width = 76, .height = 13, .text = "ГОСТ 13345-85"},
        },
        .sizeList = "ComboBox32",
        .quantityInput = "Edit49",
        .resultField = "Edit50",
        .clearButton = "Button52",
        .calculateButton = "Button51",
        // The count of sheets is kept for the next size.
        .clear = {{ClearAction::WriteText, "ComboBox32", "Не выбрано"},
                  {ClearAction::WriteText, "ComboBox33", "Не выбрано"},
                  {ClearAction::WriteText, "Edit50", ""},
                  {ClearAction::WriteText, "Edit51", ""}},
        // A new size drops a chosen thickness, so the size is always picked first; a new
        // thickness empties both results.
        .listChanges = {{"ComboBox32", {{ClearAction::WriteText, "ComboBox33", "Не выбрано"}}},
                        {"ComboBox33", {{ClearAction::WriteText, "Edit51", ""}, {ClearAction::WriteText, "Edit50", ""}}}},
    };
    // Callers share this one object for the whole run.
    return decl;
}

namespace {

// The one page in this document that reads two lists and writes two results.
class TinplateSheetPage : public CalculationPage {
public:
    explicit TinplateSheetPage(QWidget* parent) : CalculationPage(tinplateSheetPage(), parent)
    {
        // The size list shows its start text over the placeholder and the sizes.
        ComboBox* sizes = sizeList();
        // The placeholder goes in first, at index 0, so the size texts sit at indices 1 to 21.
        AddListItem(sizes, u8(decl().placeholderItem));
        for (const TinplateRow& row : kTinplate)
            AddListItem(sizes, u8(row.text));

        // calculateArea runs only through this handler, which CalculatePage triggers.
        requiredControl<Button>(kAreaButton)->onClick = [this] { calculateArea(); };
    }

    // The area is written first, then the mass from the chosen size and thickness.
    void CalculatePage() override
    {
        // The area first; a count that is no number ends the whole calculation there.
        ClickControl(requiredControl<Button>(kAreaButton));

        if (ReadSelectedIndex(sizeList()) == 1 && ReadSelectedIndex(thicknessList()) == 0) {
            writeResult(u8("Не выбрано"));
            NoDataMessage();
        }
        // Index 0 (the placeholder) or any index past the last size returns here and leaves the
        // mass field as it was.
        const int k = ReadSelectedIndex(sizeList());
        if (k < 1 || k > kSizes)
            return;
        // A size without a thickness writes the page's no-selection text in place of a mass.
        const int t = ReadSelectedIndex(thicknessList());
        // Example: size 712x512 (k = 2), thickness 0,25 (t = 4) and 10 sheets give 10 × 0.719 =
        // 7.19 kg.
        if (t >= 1 && t <= kThicknesses)
            writeResult(format(ext::multiply(quantity(), kTinplate[k - 1].massPerSheet[t - 1])));
        else
            writeResult(u8(decl().noSelectionText));
    }

private:
    // Looked up by name on each call; nothing is cached between calls.
    ComboBox* sizeList() const { return requiredControl<ComboBox>(decl().sizeList); }
    ComboBox* thicknessList() const { return requiredControl<ComboBox>(kThicknessList); }

    // Writes the count times the area per sheet for the chosen size, or the no-selection text for
    // the placeholder or an out-of-range index. The thickness plays no part.
    void calculateArea()
    {
        // The area field is written here, by the clear actions, and when the thickness list
        // changes.
        QWidget* area = requiredControl(kAreaField);
        const int k = ReadSelectedIndex(sizeList());
        if (k >= 1 && k <= kSizes)
            WriteControlText(area, format(ext::multiply(quantity(), kTinplate[k - 1].squareMetresPerSheet)));
        else
            WriteControlText(area, u8(decl().noSelectionText));
    }
};

}  // namespace

// Registered in both catalogues as the tinplate page factory; each call returns a new page.
Page* createTinplateSheetPage(QWidget* parent) { return new TinplateSheetPage(parent); }

}  // namespace tyz
