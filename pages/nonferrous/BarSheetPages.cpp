// Brass square bar, brass and copper round bar, copper sheet and strip. The size list
// offers sides, diameters or thicknesses in millimetres, but whatever number stands in it is
// the size; the density comes from the brass grade or is copper's. Bars are measured in
// metres and sheet in square metres.

#include "pages/common/FormulaPage.h"
#include "pages/nonferrous/BarFormulas.h"
#include "pages/nonferrous/NonferrousPages.h"
#include "platform/ControlOps.h"

namespace tyz {

namespace {

// The eleven brass grades of the square and round bar pages with their densities in g/cm³;
// each anti-magnetic variant weighs as its plain grade.
constexpr GradeRow kBrassGrades[] = {
    {"Л 63", 8.4L},
    {"Л 63 антимагнитная", 8.4L},
    {"ЛС59-1", 8.45L},
    {"ЛС 59-1 антимагнитная", 8.45L},
    {"ЛС 63-3", 8.5L},
    {"ЛС 63-3 антимагнитная", 8.5L},
    {"ЛО62-1", 8.45L},
    {"ЛЖС 58-1-1", 8.45L},
    {"ЛМц58-2", 8.5L},
    {"ЛЖМц 59-1-1", 8.5L},
    {"ЛАЖ 60-1-1", 8.2L},
};
// The list items are data: " 9,0" keeps its leading blank.
constexpr const char* kBrassSquareBarSizes[] = {
    "5,0", "5,5", "6,0", "6,5", "7,0", "7,5", "8,0", "8,5", "9,0", "9,5", "10,0", "11,0", "12,0", "13,0",
    "14,0", "15,0", "16,0", "17,0", "18,0", "19,0", "20,0", "21,0", "22,0", "23,0", "24,0", "25,0", "27,0",
    "28,0", "30,0", "32,0", "35,0", "36,0", "38,0", "40,0", "41,0", "45,0", "46,0", "50,0",
};
// Brass round bar diameters in mm; every one of them also stands in the square bar list, which
// adds the sizes in between.
constexpr const char* kBrassRoundBarSizes[] = {
    "5,0", "5,5", "6,0", "7,0", "8,0", "9,0", "10,0", "11,0", "12,0", "13,0", "14,0", "17,0", "19,0", "22,0",
    "24,0", "27,0", "30,0", "32,0", "36,0", "41,0", "46,0", "50,0",
};
// Copper round bar diameters from 3,0 to 50,0 mm; the chosen text is the diameter d of the round
// bar formula.
constexpr const char* kCopperRoundBarSizes[] = {
    "3,0", "3,5", "4,0", "4,5", "5,0", "5,5", "6,0", "7,0", "8,0", " 9,0", "10,0", "11,0", "12,0", "13,0",
    "14,0", "15,0", "16,0", "17,0", "18,0", "19,0", "20,0", "21,0", "22,0", "24,0", "25,0", "27,0", "28,0",
    "30,0", "32,0", "33,0", "35,0", "36,0", "38,0", "40,0", "41,0", "45,0", "46,0", "50,0",
};
// Copper sheet and strip thicknesses from 0,4 to 25,0 mm; the chosen text is the thickness in the
// sheet formulas.
constexpr const char* kCopperSheetThicknesses[] = {
    "0,4", "0,5", "0,6", "0,7", "0,8", "0,9", "1,0", "1,1", "1,2", "1,3", "1,4", "1,5", "1,6", "1,8", "2,0",
    "2,2", "2,5", "3,0", "3,5", "4,0", "4,5", "5,0", "5,5", "6,0", "6,5", "7,0", "8,0", "9,0", "10,0", "11,0",
    "12,0", "13,0", "14,0", "15,0", "16,0", "17,0", "18,0", "19,0", "20,0", "22,0", "24,0", "25,0",
};

constexpr Extended kCopperDensity = 8.9L;  // g/cm³

// Element 0 of the array pairs with the mode selector's first item (mass from length) and element
// 1 with the second; both write the same result field. The template argument picks the square or
// round per-metre formula, so one helper serves all three bar pages.
template <Extended (*PerMetre)(Extended, Extended)>
std::array<std::vector<FormulaOutput>, 2> barOutputs(const char* result)
{
    // The outer braces are the std::array's, the next its built-in array's, and each innermost
    // pair is a vector's initializer list holding one output.
    return {{{{.field = result, .formula = bar::massFromLength<PerMetre>}},
             {{.field = result, .formula = bar::lengthFromMass<PerMetre>}}}};
}

// The four texts go to the caption labels in their order: input caption, input unit, result
// caption, result unit; nullptr stands where the page has no label or the label keeps its text.
constexpr CaptionTexts kCopperRoundMassByLength = {"Длина, п.метры", nullptr, "Масса:", "килограммы"};
constexpr CaptionTexts kCopperRoundLengthByMass = {"Масса, кг", nullptr, "Длина:", "п. м. круга"};
// These end in a colon that the sheet page's declared area and mass labels lack, so once they are
// written the labels read differently from their first texts.
constexpr CaptionTexts kSheetMassByArea = {"Площадь:", "кв.метры", "Масса:", "килограммы"};
constexpr CaptionTexts kSheetAreaByMass = {"Масса:", "килограммы", "Площадь:", "кв.метры"};

// The sheet page's area helper: a piece's length and width, and the button that makes its area.
constexpr const char* kPieceLength = "Edit82";
constexpr const char* kPieceWidth = "Edit87";
// The helper's length, width and button are named here because the page class below looks them up
// itself; the model's roles do not cover them.
constexpr const char* kAreaHelper = "SpeedButton1";

}  // namespace

// Built once, on the first call, as a function-local static; every later call returns the same
// declaration. Mode 0 with side 10 mm, Л 63 (8.4) and length 1: 10 × 10 × 8.4 = 840 g per metre, ×
// 1 / 1000 = 0.84 kg in Edit86. Mode 1 with 0.84 in Edit85 gives 840 / 840 = 1 metre.
const FormulaPageDecl& brassSquareBarPage()
{
    // The grade list is declared with no items of its own; gradeList and grades pair it with
    // kBrassGrades, and the clear steps put back its placeholder, the size list's, the length's
    // "1" and an empty result.
    static const FormulaPageDecl decl{
        .page = {
            .name = "abcPage43",
            .statusText = "Текущий расчет: Квадрат латунный тянутый",
            .controls = {
                {.kind = ControlKind::RadioGroup, .name = "RadioGroup43", .left = 24, .top = 48, .width = 313, .height = 121,
                 .text = "Рассчитать", .items = {"Массу по длине", "Длина по массе"}},
                {.kind = ControlKind::Label, .name = "Label257", .left = 128, .top = 184, .width = 39, .height = 13, .text = "Размер:"},
                {.kind = ControlKind::ComboBox, .name = "ComboBox59", .left = 176, .top = 180, .width = 65, .height = 21,
                 .text = "Выбор", .items = listItems(kBrassSquareBarSizes)},
                {.kind = ControlKind::Label, .name = "Label258", .left = 244, .top = 184, .width = 16, .height = 13, .text = "мм."},
                {.kind = ControlKind::Label, .name = "Label259", .left = 80, .top = 218, .width = 36, .height = 13, .text = "Длина:"},
                {.kind = ControlKind::Edit, .name = "Edit85", .left = 128, .top = 216, .width = 89, .height = 21, .text = "1"},
                {.kind = ControlKind::Label, .name = "Label260", .left = 232, .top = 218, .width = 32, .height = 13, .text = "метры"},
                {.kind = ControlKind::GroupBox, .name = "GroupBox42", .left = 24, .top = 248, .width = 313, .height = 65,
                 .text = "Итоги расчета:"},
                {.kind = ControlKind::Label, .name = "Label261", .left = 56, .top = 35, .width = 34, .height = 13, .text = "Масса:",
                 .parent = "GroupBox42"},
                {.kind = ControlKind::Edit, .name = "Edit86", .left = 104, .top = 32, .width = 89, .height = 21, .parent = "GroupBox42"},
                {.kind = ControlKind::Label, .name = "Label262", .left = 208, .top = 35, .width = 61, .height = 13, .text = "килограммы",
                 .parent = "GroupBox42"},
                {.kind = ControlKind::Button, .name = "Button84", .left = 168, .top = 328, .width = 75, .height = 25, .text = "Расчет"},
                {.kind = ControlKind::Button, .name = "Button85", .left = 256, .top = 328, .width = 75, .height = 25, .text = "Очистить"},
                {.kind = ControlKind::Label, .name = "Label256", .left = 24, .top = 19, .width = 75, .height = 13, .text = "Марка латуни:"},
                {.kind = ControlKind::ComboBox, .name = "ComboBox58", .left = 128, .top = 16, .width = 201, .height = 21,
                 .text = "Выбор марки латуни"},
            },
            .modeSelector = "RadioGroup43",
            .sizeList = "ComboBox59",
            .quantityInput = "Edit85",
            .resultField = "Edit86",
            .clearButton = "Button85",
            .calculateButton = "Button84",
            .captionLabels = {"Label259", "Label260", "Label261", "Label262"},
            .captions = {kMassByLength, kLengthByMass},
            .clear = {{ClearAction::WriteText, "ComboBox58", "Выбор марки латуни"},
                      {ClearAction::WriteText, "ComboBox59", "Выбор"},
                      {ClearAction::WriteText, "Edit85", "1"},
                      {ClearAction::WriteText, "Edit86", ""}},
        },
        .gradeList = "ComboBox58",
        .grades = kBrassGrades,
        .outputs = barOutputs<bar::squarePerMetre>("Edit86"),
    };
    // The declaration is static, so the returned reference stays valid for the rest of the
    // program.
    return decl;
}

// Same roles as the square bar page under other names and places, with the round per-metre formula
// and the same grades. E.g. d = 10, Л 63: 100 × 3.14 / 4 = 78.5, × 8.4 = 659.4 g per metre; 2
// metres give 1318.8 / 1000 = 1.3188 kg.
const FormulaPageDecl& brassRoundBarPage()
{
    // The controls stand in a different order from the square bar page's; the roles below, not the
    // order, tie them to the calculation.
    static const FormulaPageDecl decl{
        .page = {
            .name = "abcPage46",
            .statusText = "Текущий расчет: Круг латунный",
            .controls = {
                {.kind = ControlKind::Label, .name = "Label278", .left = 96, .top = 160, .width = 39, .height = 13, .text = "Размер:"},
                {.kind = ControlKind::Label, .name = "Label279", .left = 216, .top = 160, .width = 16, .height = 13, .text = "мм."},
                {.kind = ControlKind::Label, .name = "Label280", .left = 80, .top = 200, .width = 36, .height = 13, .text = "Длина:"},
                {.kind = ControlKind::Label, .name = "Label281", .left = 216, .top = 200, .width = 32, .height = 13, .text = "метры"},
                {.kind = ControlKind::Label, .name = "Label282", .left = 40, .top = 19, .width = 75, .height = 13, .text = "Марка латуни:"},
                {.kind = ControlKind::RadioGroup, .name = "RadioGroup45", .left = 24, .top = 56, .width = 313, .height = 81,
                 .text = "Рассчитать", .items = {"Массу по длине", "Длина по массе"}},
                {.kind = ControlKind::GroupBox, .name = "GroupBox45", .left = 24, .top = 232, .width = 313, .height = 89,
                 .text = "Итоги расчета:"},
                {.kind = ControlKind::Label, .name = "Label276", .left = 56, .top = 35, .width = 34, .height = 13, .text = "Масса:",
                 .parent = "GroupBox45"},
                {.kind = ControlKind::Label, .name = "Label277", .left = 208, .top = 35, .width = 61, .height = 13, .text = "килограммы",
                 .parent = "GroupBox45"},
                {.kind = ControlKind::Edit, .name = "Edit90", .left = 104, .top = 32, .width = 89, .height = 21, .parent = "GroupBox45"},
                {.kind = ControlKind::ComboBox, .name = "ComboBox62", .left = 144, .top = 160, .width = 65, .height = 21,
                 .text = "Выбор", .items = listItems(kBrassRoundBarSizes)},
                {.kind = ControlKind::Edit, .name = "Edit91", .left = 128, .top = 196, .width = 81, .height = 21, .text = "1"},
                {.kind = ControlKind::Button, .name = "Button89", .left = 264, .top = 336, .width = 75, .height = 25, .text = "Очистить"},
                {.kind = ControlKind::Button, .name = "Button90", .left = 176, .top = 336, .width = 75, .height = 25, .text = "Расчет"},
                {.kind = ControlKind::ComboBox, .name = "ComboBox63", .left = 128, .top = 16, .width = 201, .height = 21,
                 .text = "Выбор марки латуни"},
            },
            .modeSelector = "RadioGroup45",
            .sizeList = "ComboBox62",
            .quantityInput = "Edit91",
            .resultField = "Edit90",
            .clearButton = "Button89",
            .calculateButton = "Button90",
            .captionLabels = {"Label280", "Label281", "Label276", "Label277"},
            .captions = {kMassByLength, kLengthByMass},
            .clear = {{ClearAction::WriteText, "ComboBox63", "Выбор марки латуни"},
                      {ClearAction::WriteText, "ComboBox62", "Выбор"},
                      {ClearAction::WriteText, "Edit91", "1"},
                      {ClearAction::WriteText, "Edit90", ""}},
        },
        .gradeList = "ComboBox63",
        .grades = kBrassGrades,
        .outputs = barOutputs<bar::roundPerMetre>("Edit90"),
    };
    return decl;
}

// A round bar page with one density and no grade list. Mode 1 with 1 kg and d = 10: 1000 g /
// 698.65 g per metre ≈ 1.4313 metres.
const FormulaPageDecl& copperRoundBarPage()
{
    // The result's unit label switches between "килограммы" and "п. м. круга"; ClearThenCaptions
    // asks for the clear steps to run before these captions are written on a mode switch.
    static const FormulaPageDecl decl{
        .page = {
            .name = "abcPage45",
            .statusText = "Текущий расчет: Круг медный",
            .controls = {
                {.kind = ControlKind::Label, .name = "Label272", .left = 72, .top = 136, .width = 73, .height = 13, .text = "Диаметр D, мм"},
                {.kind = ControlKind::Label, .name = "Label275", .left = 192, .top = 136, .width = 81, .height = 13, .text = "Длина, п.метры"},
                {.kind = ControlKind::RadioGroup, .name = "RadioGroup44", .left = 24, .top = 16, .width = 329, .height = 105,
                 .text = "Расчитать", .items = {"Массу по длине", "Длину по массе"}},
                {.kind = ControlKind::ComboBox, .name = "ComboBox61", .left = 72, .top = 160, .width = 73, .height = 21,
                 .text = "Выбор", .items = listItems(kCopperRoundBarSizes)},
                {.kind = ControlKind::GroupBox, .name = "GroupBox44", .left = 24, .top = 216, .width = 329, .height = 105,
                 .text = "Итоги расчета:"},
                {.kind = ControlKind::Label, .name = "Label273", .left = 24, .top = 32, .width = 34, .height = 13, .text = "Масса:",
                 .parent = "GroupBox44"},
                {.kind = ControlKind::Label, .name = "Label274", .left = 160, .top = 64, .width = 61, .height = 13, .text = "килограммы",
                 .parent = "GroupBox44"},
                {.kind = ControlKind::Edit, .name = "Edit88", .left = 24, .top = 56, .width = 121, .height = 21, .parent = "GroupBox44"},
                {.kind = ControlKind::Edit, .name = "Edit89", .left = 192, .top = 160, .width = 89, .height = 21, .text = "1"},
                {.kind = ControlKind::Button, .name = "Button87", .left = 264, .top = 336, .width = 75, .height = 25, .text = "Очистить"},
                {.kind = ControlKind::Button, .name = "Button88", .left = 176, .top = 336, .width = 75, .height = 25, .text = "Расчет"},
            },
            .modeSelector = "RadioGroup44",
            .sizeList = "ComboBox61",
            .quantityInput = "Edit89",
            .resultField = "Edit88",
            .clearButton = "Button87",
            .calculateButton = "Button88",
            // The input caption carries its unit; the size caption never changes.
            .captionLabels = {"Label275", nullptr, "Label273", "Label274"},
            .captions = {kCopperRoundMassByLength, kCopperRoundLengthByMass},
            .switchOrder = SwitchOrder::ClearThenCaptions,
            .clear = {{ClearAction::WriteText, "ComboBox61", "Выбор"},
                      {ClearAction::WriteText, "Edit89", "1"},
                      {ClearAction::WriteText, "Edit88", ""}},
        },
        .density = kCopperDensity,
        .outputs = barOutputs<bar::roundPerMetre>("Edit88"),
    };
    // Static like the others: one declaration for the program's life.
    return decl;
}

const FormulaPageDecl& copperSheetStripPage()
{
    // The outputs name the sheet formulas directly instead of barOutputs, since they take the
    // thickness and area with no per-metre step. The clear steps also reset the helper's length
    // and width to "1".
    static const FormulaPageDecl decl{
        .page = {
            .name = "abcPage44",
            .statusText = "Текущий расчет: Листы и полосы медные",
            .controls = {
                {.kind = ControlKind::RadioGroup, .name = "RadioGroup41", .left = 24, .top = 16, .width = 313, .height = 89,
                 .text = "Рассчитать", .items = {"Массу по площади", "Площадь по массе"}},
                {.kind = ControlKind::Label, .name = "Label263", .left = 120, .top = 112, .width = 101, .height = 13,
                 .text = "Толщина полосы,мм"},
                {.kind = ControlKind::ComboBox, .name = "ComboBox60", .left = 120, .top = 128, .width = 97, .height = 21,
                 .text = "Не выбрано", .items = listItems(kCopperSheetThicknesses)},
                {.kind = ControlKind::GroupBox, .name = "GroupBox43", .left = 24, .top = 248, .width = 313, .height = 73,
                 .text = "Итоги расчета:"},
                {.kind = ControlKind::Label, .name = "Label264", .left = 40, .top = 35, .width = 30, .height = 13, .text = "Масса",
                 .parent = "GroupBox43"},
                {.kind = ControlKind::Edit, .name = "Edit80", .left = 96, .top = 32, .width = 97, .height = 21, .parent = "GroupBox43"},
                {.kind = ControlKind::Label, .name = "Label265", .left = 200, .top = 35, .width = 61, .height = 13, .text = "килограммы",
                 .parent = "GroupBox43"},
                {.kind = ControlKind::Label, .name = "Label266", .left = 64, .top = 220, .width = 47, .height = 13, .text = "Площадь"},
                {.kind = ControlKind::Edit, .name = "Edit81", .left = 120, .top = 216, .width = 97, .height = 21, .text = "1"},
                {.kind = ControlKind::Label, .name = "Label267", .left = 224, .top = 220, .width = 51, .height = 13, .text = "кв. метры"},
                // The area helper's frame lies beneath its controls.
                {.kind = ControlKind::Bevel, .name = "Bevel1", .left = 24, .top = 160, .width = 313, .height = 49,
                 .hint = "Помощь в расчете площади  изделия"},
                {.kind = ControlKind::Label, .name = "Label268", .left = 40, .top = 176, .width = 32, .height = 13, .text = "Длина"},
                {.kind = ControlKind::Edit, .name = kPieceLength, .left = 80, .top = 172, .width = 41, .height = 21, .text = "1"},
                {.kind = ControlKind::Label, .name = "Label269", .left = 128, .top = 176, .width = 24, .height = 13, .text = "метр"},
                {.kind = ControlKind::Label, .name = "Label270", .left = 168, .top = 176, .width = 40, .height = 13, .text = "Ширина"},
                {.kind = ControlKind::Edit, .name = kPieceWidth, .left = 216, .top = 172, .width = 41, .height = 21, .text = "1"},
                {.kind = ControlKind::Label, .name = "Label271", .left = 264, .top = 176, .width = 24, .height = 13, .text = "метр"},
                {.kind = ControlKind::SpeedButton, .name = kAreaHelper, .left = 296, .top = 171, .width = 23, .height = 22,
                 .text = "=", .hint = "Расчитать площадь", .showHint = true},
                {.kind = ControlKind::Button, .name = "Button81", .left = 256, .top = 334, .width = 75, .height = 25, .text = "Очистить"},
                {.kind = ControlKind::Button, .name = "Button86", .left = 168, .top = 334, .width = 75, .height = 25, .text = "Расчет"},
            },
            .modeSelector = "RadioGroup41",
            .sizeList = "ComboBox60",
            .quantityInput = "Edit81",
            .resultField = "Edit80",
            .clearButton = "Button81",
            .calculateButton = "Button86",
            .captionLabels = {"Label266", "Label267", "Label264", "Label265"},
            .captions = {kSheetMassByArea, kSheetAreaByMass},
            .clear = {{ClearAction::WriteText, "ComboBox60", "Не выбрано"},
                      {ClearAction::WriteText, "Edit81", "1"},
                      {ClearAction::WriteText, kPieceLength, "1"},
                      {ClearAction::WriteText, kPieceWidth, "1"},
                      {ClearAction::WriteText, "Edit80", ""}},
        },
        .density = kCopperDensity,
        .outputs = {{{{.field = "Edit80", .formula = bar::sheetMassFromArea}},
                     {{.field = "Edit80", .formula = bar::sheetAreaFromMass}}}},
    };
    return decl;
}

namespace {

// The sheet page's area helper: the length and width of a piece make the area; it serves
// only the mass from an area, so the other mode greys it out.
class CopperSheetPage : public FormulaPage {
public:
    // Builds the page from the sheet declaration, then wires the helper button, which the
    // declaration gives no behaviour of its own.
    explicit CopperSheetPage(QWidget* parent) : FormulaPage(copperSheetStripPage(), parent)
    {
        // The handler captures this, so it may only fire while the page exists; it fills the area
        // input and leaves the calculation to the Расчет button.
        requiredControl<SpeedButton>(kAreaHelper)->onClick = [this] { calculateArea(); };
    }

    // Replaces the base mode switch with captions first, then the helper's enabled state, then the
    // clear steps, in that order.
    void SwitchMode() override
    {
        writeCaptions();
        // The helper makes an area, which is the input only in mode 0; in mode 1 the same input
        // holds a mass, so the helper is greyed out there.
        const bool helper = modeIndex() == 0;
        // Each of the three helper controls follows the mode; the piece length and width keep
        // their texts while disabled.
        for (const char* name : {kPieceLength, kPieceWidth, kAreaHelper})
            WriteControlEnabled(requiredControl(name), helper);
        // Clicking the clear button runs the page's clear steps by the same path as a user's
        // click, so the thickness, area or mass, helper fields and result are all reset after
        // every switch.
        ClickControl(requiredControl<Button>(decl().clearButton));
    }

private:
    // Reads the length before the width, then writes width × length into the area input. E.g.
    // length 2 and width 0,5 give 1 m², which Расчет then turns into mass; nothing else on the
    // page changes.
    void calculateArea()
    {
        const Extended length = ParseNumber(ReadControlText(requiredControl(kPieceLength)));
        const Extended width = ParseNumber(ReadControlText(requiredControl(kPieceWidth)));
        WriteControlText(requiredControl(decl().quantityInput), FormatNumber(ext::multiply(width, length)));
    }
};

}  // namespace

// The catalogue's sheet entry names this function, so the sheet page is built as a CopperSheetPage
// with its helper wiring.
Page* createCopperSheetStripPage(QWidget* parent) { return new CopperSheetPage(parent); }

}  // namespace tyz
