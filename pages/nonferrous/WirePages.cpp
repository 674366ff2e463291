// The non-ferrous wire pages: brass, constantan, thermocouple alloys, three bronzes,
// thermo-electrode copper and copel, nickel silver. The size list offers diameters in
// millimetres, but whatever number stands in it is the diameter; the result is the mass of
// a length in thousand metres or the length of a mass. The bronze, thermo-electrode and
// nickel-silver pages also show the section area.

#include "pages/nonferrous/WireFormulas.h"
#include "pages/nonferrous/WirePages.h"

namespace tyz {

namespace {

// The list items are data: their blanks stand as the catalogue gives them, and the brass
// list holds "6,50" twice (once out of order).
// 76 items
constexpr const char* kBrassWireSizes[] = {
    "0,10", "0,11", "0,12", "0,14", "0,15", "0,16", "0,17", "0,18", "0,20", "0,22", "0,24", "0,25", "0,28",
    "0,30", "0,32", "0,35", "0,36", "0,40", "0,45", "0,50", "0,56", "0,60", "0,63", "0,70", "0,75", "0,80",
    "0,90", "1,00", "1,10", "1,20", "1,25", "1,30", "1,40", "1,50", "1,60", "1,70", "1,80", "1,90", "2,00",
    "2,15", "2,20", "2,30", "2,40", "2,50", "2,60", "2,80", "3,00", "3,10", "3,20", "3,40", "3,50", "3,60",
    "3,70", "3,80", "4,00", "4,20", "4,50", "4,70", "4,80", "5,00", "5,20", "5,30", "6,50", "5,60", "6,00",
    "6,30", "6,50", "7,00", "7,50", "8,00", "8,50", "9,00", "9,50", "10,0", "11,0", "12,0",
};

// 53 items
constexpr const char* kConstantanWireSizes[] = {
    "0,020", "0,025", "0,030", "0,040 ", "0,050 ", "0,060 ", "0,070 ", "0,080 ", "0,090", "0,10 ", "0,12 ",
    "0,14 ", "0,15 ", "0,16 ", "0,18 ", "0,20 ", "0,22 ", "0,25 ", "0,28 ", "0,30 ", "0,33 ", "0,35 ", "0,38 ",
    "0,40 ", "0,45", "0,50", "0,55", "0,60", "0,65", "0,70", "0,75", "0,80", "0,85", "0,90", "1,00", "1,10",
    "1,20", "1,30", "1,40", "1,50", "1,60", "1,70", "1,80", "1,90", "2,00", "2,25", "2,50", "2,75", "3,00",
    "3,50", "4,00", "4,50", "5,00",
};

// 8 items
constexpr const char* kAlloyWireSizes[] = {
    "0,2", "0,3", "0,5 ", "0,7", "1,2", "1,5", "3,2", "5,0",
};

// 55 items
constexpr const char* kTinZincBronzeWireSizes[] = {
    "0,10", "0,12", "0,16", "0,18", "0,20", "0,22", "0,24", "0,26", "0,28", "0,30", "0,32", "0,35", "0,40",
    "0,45", "0,50", "0,55", "0,60", "0,65", "0,70", "0,75", "0,80", "0,90", "1,00", "1,10", "1,20", "1,30",
    "1,40", "1,50", "1,60", "1,80", "2,00", "2,20", "2,50", "2,80", "3,00", "3,20", "3,50", "4,00", "4,20",
    "4,50", "5,00", "5,10", "5,20", "5,50", "6,00", "6,50", "7,00", "7,50", "8,00", "8,50", "9,00", "9,50",
    "10,00", "11,00", "12,00",
};

// 55 items
constexpr const char* kSiliconManganeseBronzeWireSizes[] = {
    "0,10", "0,12", "0,15", "0,18", "0,20", "0,25", "0,30", "0,35", "0,40", "0,45", "0,50", "0,55", "0,60",
    "0,65", "0,70", "0,75", "0,80", "0,85", "0,90", "0,95", "1,0", "1,1", "1,2", "1,3", "1,4", "1,5", "1,6",
    "1,7", "1,8", "2,0", "2,2", "2,3", "2,4", "2,5", "2,6", "2,8", "3,0", "3,2", "3,5", "3,8", "4,0", "4,2",
    "4,5", "4,8", "5,0", "5,5", "6,0", "6,5", "7,0", "7,5", "8,0", "8,5", "9,0", "9,5", "10,0",
};

// 61 items
constexpr const char* kBerylliumBronzeWireSizes[] = {
    "0,06", "0,08", "0,10", "0,12", "0,14", "0,15", "0,16", "0,20", "0,22", "0,25", "0,30", "0,35", "0,40",
    "0,45", "0,50", "0,55", "0,60", "0,63", "0,65", "0,70", "0,80", "0,90", "1,00", "1,10", "1,20", "1,30",
    "1,40", "1,50", "1,60", "1,70", "1,80", "2,00", "2,20", "2,30", "2,40", "2,50", "2,60", "2,70", "2,80",
    "3,00", "3,20", "3,50", "3,60", "3,80", "4,00", "4,20", "4,25", "4,50", "5,00", "5,50", "5,60", "6,00",
    "6,30", "6,50", "7,00", "7,50", "8,00", "9,00", "10,00", "11,00", "12,00",
};

// 4 items
constexpr const char* kThermoelectrodeWireSizes[] = {
    "0,2", "0,3", "0,4", "0,5",
};

// 28 items
constexpr const char* kNickelSilverWireSizes[] = {
    "0,10", "0,15", "0,20", "0,25", "0,30", "0,40", "0,50", "0,60", "0,70", "0,80", "0,90", "1,00", "1,10",
    "1,20", "1,30", "1,40", "1,50", "1,60", "1,80", "2,00", "2,20", "2,50", "2,80", "3,00", "3,50", "4,00",
    "4,50", "5,00",
};

// Each row pairs a grade label with its density. The brass page gives these rows to its grade list
// ComboBox54 and sets no fixed density of its own.
constexpr GradeRow kBrassWireGrades[] = {
    {"латунь марки ЛС59", 8.5L},
    {"латунь марки Л80", 8.66L},
    {"латунь марки Л68", 8.6L},
    {"латунь марки Л63", 8.43L},
};

// These are the three alloy grades for the alloy page's ComboBox65. Like the brass page, the alloy
// page has no single density.
constexpr GradeRow kAlloyWireGrades[] = {
    {"Хромель Т", 8.72L},
    {"Алюмель", 8.67L},
    {"Копель", 8.9L},
};

// These are the two grades for the thermo-electrode page. It is the only page here that has both a
// grade list and a section area field.
constexpr GradeRow kThermoelectrodeGrades[] = {
    {"Медь марки М1Е", 8.88L},
    {"Копель марки МНМц43-0,5", 8.94L},
};


// These are the mode 0 captions: the input is a length in thousand metres and the result is a mass
// in kilograms. They match the initial texts of the input and result labels on every page in this
// file.
constexpr CaptionTexts kWireMassByLength = {"Длина:", "тыс.метры", "Масса:", "килограммы"};
// Mode 1 swaps the two pairs, so a mass goes in and a length comes out. Every captions array lists
// mode 0 and then mode 1, the same order as the outputs.
constexpr CaptionTexts kWireLengthByMass = {"Масса:", "килограммы", "Длина:", "тыс.метры"};
// The item order gives the mode index. In every outputs array below, item 0 selects massFromLength
// and item 1 selects lengthFromMass.
constexpr const char* kWireModes[] = {"Массу по длине", "Длина по массе"};

// Returns a vector by value, so each radio group's items are its own vector built from the same
// two strings.
std::vector<const char*> wireModes() { return listItems(kWireModes); }

// Mass by length, length by mass: the one result field.
std::array<std::vector<FormulaOutput>, 2> massOrLength(const char* result)
{
    // Index 0 fills the single result field with the mass and index 1 fills it with the length.
    // For example, with d = 1,00 mm and density 8.6, the section is 0.5 × 0.5 × 3.14 = 0.785 mm²
    // and the factor is 0.785 × 8.6 = 6.751 kg per thousand metres. A length of 2 then gives
    // 13.502 kg, and a mass of 13.502 gives back 2.
    return {{{{.field = result, .formula = wire::massFromLength}},
             {{.field = result, .formula = wire::lengthFromMass}}}};
}

}  // namespace

// Builds the brass page once, on the first call, and returns a reference to that function-local
// static, which lives for the rest of the program.
const FormulaPageDecl& brassWirePage()
{
    // These names are plain locals rebuilt on each call, but only the first call reads them. Their
    // pointers are string literals, so the static declaration may keep them.
    const SingleListNames n = {"abcPage40", "Текущий расчет: Проволока латунная", "RadioGroup40", "Label239",
                               "ComboBox57", "Label246", "Edit78", "Label247", "GroupBox40", "Label251", "Edit79",
                               "Label253", "Button80", "Button79"};
    // The grade list ComboBox54 is not among the role names. It appears by its own name in the
    // controls, in the clear list and as gradeList, so a rename must change all three. Clearing
    // puts each control back to its initial text: both lists go to their prompts, the quantity to
    // 1 and the result to empty. Only this page sets fontFamily.
    static const FormulaPageDecl decl{
        .page = withRoles(n, PageDecl{
            .name = n.page,
            .statusText = n.statusText,
            .controls = {
                {.kind = ControlKind::RadioGroup, .name = n.modeSelector, .left = 24, .top = 48, .width = 313, .height = 81,
                 .text = "Рассчитать", .items = wireModes()},
                {.kind = ControlKind::Label, .name = "Label49", .left = 56, .top = 19, .width = 73, .height = 14, .text = "Марка латуни:"},
                {.kind = ControlKind::ComboBox, .name = "ComboBox54", .left = 144, .top = 16, .width = 145, .height = 22,
                 .text = "Выбор марки латуни"},
                {.kind = ControlKind::Label, .name = n.listCaption, .left = 80, .top = 144, .width = 94, .height = 14, .text = "Размер проволоки"},
                {.kind = ControlKind::ComboBox, .name = n.list, .left = 176, .top = 140, .width = 65, .height = 22,
                 .text = "Выбор", .items = listItems(kBrassWireSizes)},
                {.kind = ControlKind::Label, .name = "Label240", .left = 244, .top = 144, .width = 19, .height = 14, .text = "мм."},
                {.kind = ControlKind::Label, .name = n.inputCaption, .left = 80, .top = 186, .width = 35, .height = 14, .text = "Длина:"},
                {.kind = ControlKind::Edit, .name = n.quantityInput, .left = 128, .top = 184, .width = 89, .height = 22, .text = "1"},
                {.kind = ControlKind::Label, .name = n.inputUnit, .left = 232, .top = 186, .width = 57, .height = 14, .text = "тыс.метры"},
                {.kind = ControlKind::GroupBox, .name = n.resultGroup, .left = 24, .top = 224, .width = 313, .height = 81,
                 .text = "Итоги расчета:"},
                {.kind = ControlKind::Label, .name = n.resultCaption, .left = 56, .top = 35, .width = 35, .height = 14, .text = "Масса:",
                 .parent = n.resultGroup},
                {.kind = ControlKind::Edit, .name = n.resultField, .left = 104, .top = 32, .width = 89, .height = 22, .parent = n.resultGroup},
                {.kind = ControlKind::Label, .name = n.resultUnit, .left = 208, .top = 35, .width = 63, .height = 14, .text = "килограммы",
                 .parent = n.resultGroup},
                {.kind = ControlKind::Button, .name = n.clearButton, .left = 256, .top = 320, .width = 75, .height = 25, .text = "Очистить"},
                {.kind = ControlKind::Button, .name = n.calculateButton, .left = 168, .top = 320, .width = 75, .height = 25, .text = "Расчет"},
            },
            .captions = {kWireMassByLength, kWireLengthByMass},
            .clear = {{ClearAction::WriteText, "ComboBox54", "Выбор марки латуни"},
                      {ClearAction::WriteText, n.list, "Выбор"},
                      {ClearAction::WriteText, n.quantityInput, "1"},
                      {ClearAction::WriteText, n.resultField, ""}},
        }),
        .gradeList = "ComboBox54",
        .grades = kBrassWireGrades,
        .outputs = massOrLength(n.resultField),
        .fontFamily = "Arial",
    };
    // Every caller shares this one declaration.
    return decl;
}

// A single fixed density of 8.9 takes the place of a grade list. The page therefore has no grade
// combo box, and its clear list has three entries instead of four.
const FormulaPageDecl& constantanWirePage()
{
    // Same slot order as the brass page's names, filled with this page's control names.
    const SingleListNames n = {"abcPage47", "Текущий расчет: Проволока константановая", "RadioGroup46", "Label283",
                               "ComboBox64", "Label285", "Edit92", "Label286", "GroupBox46", "Label287", "Edit93",
                               "Label288", "Button92", "Button91"};
    // The unit label Label284 is outside the role names and outside the clear list, so it keeps
    // its text.
    static const FormulaPageDecl decl{
        .page = withRoles(n, PageDecl{
            .name = n.page,
            .statusText = n.statusText,
            .controls = {
                {.kind = ControlKind::RadioGroup, .name = n.modeSelector, .left = 24, .top = 24, .width = 321, .height = 81,
                 .text = "Рассчитать", .items = wireModes()},
                {.kind = ControlKind::Label, .name = n.listCaption, .left = 72, .top = 136, .width = 105, .height = 13, .text = "Диаметр проволоки:"},
                {.kind = ControlKind::ComboBox, .name = n.list, .left = 184, .top = 133, .width = 81, .height = 21,
                 .text = "Ваш выбор", .items = listItems(kConstantanWireSizes)},
                {.kind = ControlKind::Label, .name = "Label284", .left = 272, .top = 136, .width = 16, .height = 13, .text = "мм."},
                {.kind = ControlKind::Button, .name = n.clearButton, .left = 272, .top = 328, .width = 75, .height = 25, .text = "Очистить"},
                {.kind = ControlKind::Button, .name = n.calculateButton, .left = 184, .top = 328, .width = 75, .height = 25, .text = "Расчет"},
                {.kind = ControlKind::Label, .name = n.inputCaption, .left = 72, .top = 184, .width = 36, .height = 13, .text = "Длина:"},
                {.kind = ControlKind::Edit, .name = n.quantityInput, .left = 120, .top = 180, .width = 97, .height = 21, .text = "1"},
                {.kind = ControlKind::Label, .name = n.inputUnit, .left = 232, .top = 184, .width = 55, .height = 13, .text = "тыс.метры"},
                {.kind = ControlKind::GroupBox, .name = n.resultGroup, .left = 24, .top = 224, .width = 321, .height = 81,
                 .text = "Итоги расчета:"},
                {.kind = ControlKind::Label, .name = n.resultCaption, .left = 48, .top = 35, .width = 34, .height = 13, .text = "Масса:",
                 .parent = n.resultGroup},
                {.kind = ControlKind::Edit, .name = n.resultField, .left = 104, .top = 32, .width = 89, .height = 21, .parent = n.resultGroup},
                {.kind = ControlKind::Label, .name = n.resultUnit, .left = 208, .top = 35, .width = 61, .height = 13, .text = "килограммы",
                 .parent = n.resultGroup},
            },
            .captions = {kWireMassByLength, kWireLengthByMass},
            .clear = {{ClearAction::WriteText, n.list, "Ваш выбор"},
                      {ClearAction::WriteText, n.quantityInput, "1"},
                      {ClearAction::WriteText, n.resultField, ""}},
        }),
        .density = 8.9L,
        .outputs = massOrLength(n.resultField),
    };
    return decl;
}

// Like brass, this page takes its density from a grade list, here ComboBox65 with
// kAlloyWireGrades. Its clear list resets that combo box to its own prompt.
const FormulaPageDecl& alloyWirePage()
{
    const SingleListNames n = {"abcPage48", "Текущий расчет: Проволока из сплавов (в ассортименте)", "RadioGroup47",
                               "Label290", "ComboBox66", "Label291", "Edit95", "Label294", "GroupBox47", "Label292",
                               "Edit94", "Label293", "Button94", "Button93"};
    // The grade row sits at the top (21 to 24) and the mode selector starts at 56. This pushes the
    // size list down to 148, compared with 133 on the constantan page.
    static const FormulaPageDecl decl{
        .page = withRoles(n, PageDecl{
            .name = n.page,
            .statusText = n.statusText,
            .controls = {
                {.kind = ControlKind::Label, .name = "Label289", .left = 56, .top = 24, .width = 74, .height = 13, .text = "Марка сплава:"},
                {.kind = ControlKind::ComboBox, .name = "ComboBox65", .left = 136, .top = 21, .width = 145, .height = 21,
                 .text = "Ваш выбор сплава"},
                {.kind = ControlKind::RadioGroup, .name = n.modeSelector, .left = 24, .top = 56, .width = 321, .height = 81,
                 .text = "Рассчитать", .items = wireModes()},
                {.kind = ControlKind::GroupBox, .name = n.resultGroup, .left = 24, .top = 224, .width = 321, .height = 81,
                 .text = "Итоги расчета:"},
                {.kind = ControlKind::Label, .name = n.resultCaption, .left = 48, .top = 35, .width = 34, .height = 13, .text = "Масса:",
                 .parent = n.resultGroup},
                {.kind = ControlKind::Edit, .name = n.resultField, .left = 104, .top = 32, .width = 89, .height = 21, .parent = n.resultGroup},
                {.kind = ControlKind::Label, .name = n.resultUnit, .left = 208, .top = 35, .width = 61, .height = 13, .text = "килограммы",
                 .parent = n.resultGroup},
                {.kind = ControlKind::Label, .name = n.inputCaption, .left = 72, .top = 184, .width = 36, .height = 13, .text = "Длина:"},
                {.kind = ControlKind::Edit, .name = n.quantityInput, .left = 128, .top = 180, .width = 89, .height = 21, .text = "1"},
                {.kind = ControlKind::Label, .name = n.inputUnit, .left = 232, .top = 184, .width = 55, .height = 13, .text = "тыс.метры"},
                {.kind = ControlKind::Label, .name = n.listCaption, .left = 72, .top = 152, .width = 105, .height = 13, .text = "Диаметр проволоки:"},
                {.kind = ControlKind::ComboBox, .name = n.list, .left = 184, .top = 148, .width = 73, .height = 21,
                 .text = "Выбор", .items = listItems(kAlloyWireSizes)},
                {.kind = ControlKind::Label, .name = "Label295", .left = 264, .top = 152, .width = 16, .height = 13, .text = "мм."},
                {.kind = ControlKind::Button, .name = n.clearButton, .left = 264, .top = 328, .width = 75, .height = 25, .text = "Очистить"},
                {.kind = ControlKind::Button, .name = n.calculateButton, .left = 176, .top = 328, .width = 75, .height = 25, .text = "Расчет"},
            },
            .captions = {kWireMassByLength, kWireLengthByMass},
            .clear = {{ClearAction::WriteText, "ComboBox65", "Ваш выбор сплава"},
                      {ClearAction::WriteText, n.list, "Выбор"},
                      {ClearAction::WriteText, n.quantityInput, "1"},
                      {ClearAction::WriteText, n.resultField, ""}},
        }),
        .gradeList = "ComboBox65",
        .grades = kAlloyWireGrades,
        .outputs = massOrLength(n.resultField),
    };
    return decl;
}

namespace {

// The bronze, thermo-electrode and nickel-silver pages share one layout but for their names,
// the height of the result group and where its rows stand.
struct SectionWireNames {
    // The fourteen role names, in the same slot order as on the pages above.
    SingleListNames names;
    // Caption, unit and edit of the section-area row. All three are placed inside the result
    // group, so their tops are relative to it.
    const char* areaCaption;
    const char* areaUnit;
    // This is the field that sectionArea writes to in both modes. It is also cleared to empty.
    const char* areaField;
};

// The vertical places that differ between the two layouts.
struct SectionWireRows {
    // modeTop plus modeHeight keeps the mode box above the size row: 16 + 97 = 113, which lies
    // above 124 in the bronze rows and 132 in the lower rows.
    int modeTop, modeHeight;
    int sizeTop;      // the list; its caption stands 4 lower
    int quantityTop;  // the edit; its labels stand 4 lower
    // groupTop plus groupHeight is 313 in both row sets (192 + 121 and 208 + 105), just above the
    // buttons at 328.
    int groupTop, groupHeight;
    int areaTop;      // the area field; its labels stand 8 lower
};

// Bronze rows: the list is at 124 (caption at 128), the quantity edit at 156 (labels at 160), and
// the result group runs from 192 to 313 with the area edit at 72 inside it (labels at 80).
constexpr SectionWireRows kBronzeRows = {16, 97, 124, 156, 192, 121, 72};
// Lower rows: the list is at 132 (caption at 136), the quantity edit at 172 (labels at 176), and a
// shorter group runs from 208 to 313 with the area edit at 64 inside it (labels at 72).
constexpr SectionWireRows kLowerRows = {16, 97, 132, 172, 208, 105, 64};

// Builds the shared section-wire layout. sizes is taken by value and moved into the list's items.
// The result row stays at 32 inside the group, while the area row follows r.areaTop. The clear
// list adds the area edit to the three shared fields and names no grade list, so a page that adds
// one leaves it out of the clear.
PageDecl sectionWirePage(const SectionWireNames& section, const SectionWireRows& r,
                         std::vector<const char*> sizes)
{
    // A reference into the caller's argument, read only while this call builds the page.
    const SingleListNames& n = section.names;
    // Returns a new PageDecl by value, which the caller wraps in a FormulaPageDecl held in its own
    // static.
    return withRoles(n, PageDecl{
        .name = n.page,
        .statusText = n.statusText,
        .controls = {
            {.kind = ControlKind::RadioGroup, .name = n.modeSelector, .left = 24, .top = r.modeTop, .width = 321,
             .height = r.modeHeight, .text = "Рассчитать", .items = wireModes()},
            {.kind = ControlKind::Label, .name = n.listCaption, .left = 72, .top = r.sizeTop + 4, .width = 105, .height = 13,
             .text = "Диаметр проволоки:"},
            {.kind = ControlKind::ComboBox, .name = n.list, .left = 184, .top = r.sizeTop, .width = 73, .height = 21,
             .text = "Выбор", .items = std::move(sizes)},
            {.kind = ControlKind::Label, .name = n.inputCaption, .left = 72, .top = r.quantityTop + 4, .width = 36, .height = 13,
             .text = "Длина:"},
            {.kind = ControlKind::Edit, .name = n.quantityInput, .left = 128, .top = r.quantityTop, .width = 89, .height = 21,
             .text = "1"},
            {.kind = ControlKind::Label, .name = n.inputUnit, .left = 232, .top = r.quantityTop + 4, .width = 55, .height = 13,
             .text = "тыс.метры"},
            {.kind = ControlKind::GroupBox, .name = n.resultGroup, .left = 24, .top = r.groupTop, .width = 321,
             .height = r.groupHeight, .text = "Итоги расчета:"},
            {.kind = ControlKind::Label, .name = n.resultCaption, .left = 48, .top = 35, .width = 34, .height = 13,
             .text = "Масса:", .parent = n.resultGroup},
            {.kind = ControlKind::Label, .name = n.resultUnit, .left = 208, .top = 35, .width = 61, .height = 13,
             .text = "килограммы", .parent = n.resultGroup},
            {.kind = ControlKind::Label, .name = section.areaCaption, .left = 40, .top = r.areaTop + 8, .width = 95, .height = 13,
             .text = "Плащадь сечения:", .parent = n.resultGroup},
            {.kind = ControlKind::Label, .name = section.areaUnit, .left = 240, .top = r.areaTop + 8, .width = 18, .height = 13,
             .text = "мм2", .parent = n.resultGroup},
            {.kind = ControlKind::Edit, .name = n.resultField, .left = 104, .top = 32, .width = 89, .height = 21,
             .parent = n.resultGroup},
            {.kind = ControlKind::Edit, .name = section.areaField, .left = 144, .top = r.areaTop, .width = 89, .height = 21,
             .parent = n.resultGroup},
            {.kind = ControlKind::Button, .name = n.calculateButton, .left = 176, .top = 328, .width = 75, .height = 25,
             .text = "Расчет"},
            {.kind = ControlKind::Button, .name = n.clearButton, .left = 264, .top = 328, .width = 75, .height = 25,
             .text = "Очистить"},
        },
        .captions = {kWireMassByLength, kWireLengthByMass},
        .clear = {{ClearAction::WriteText, n.list, "Выбор"},
                  {ClearAction::WriteText, n.quantityInput, "1"},
                  {ClearAction::WriteText, n.resultField, ""},
                  {ClearAction::WriteText, section.areaField, ""}},
    });
}

// Either mode writes the section area first, then the mass or the length.
std::array<std::vector<FormulaOutput>, 2> areaThenResult(const char* area, const char* result)
{
    // In both modes the area comes first, so it is written before the mass or the length. For
    // example, d = 2,00 mm gives an area of 1 × 1 × 3.14 = 3.14 mm² in either mode, while the
    // second field depends on the mode.
    return {{{{.field = area, .formula = wire::sectionArea}, {.field = result, .formula = wire::massFromLength}},
             {{.field = area, .formula = wire::sectionArea}, {.field = result, .formula = wire::lengthFromMass}}}};
}

// Used for the three bronze pages only. They take the bronze rows, a fixed density and no grade
// list, and the sizes vector is moved straight through to sectionWirePage.
FormulaPageDecl bronzeWirePage(const SectionWireNames& n, std::vector<const char*> sizes, Extended density)
{
    return FormulaPageDecl{
        .page = sectionWirePage(n, kBronzeRows, std::move(sizes)),
        .density = density,
        .outputs = areaThenResult(n.areaField, n.names.resultField),
    };
}

}  // namespace

// Built once, on the first call, from its role names, area names, size list and a fixed density of
// 8.71.
const FormulaPageDecl& tinZincBronzeWirePage()
{
    static const FormulaPageDecl decl = bronzeWirePage(
        {.names = {"abcPage52", "Текущий расчет: Проволока из оловянно - цинковой бронзы (БрОЦ4-3)", "RadioGroup51",
                   "Label311", "ComboBox70", "Label312", "Edit102", "Label313", "GroupBox51", "Label314", "Edit103",
                   "Label315", "Button101", "Button102"},
         .areaCaption = "Label316", .areaUnit = "Label317", .areaField = "Edit104"},
        listItems(kTinZincBronzeWireSizes), 8.71L);
    return decl;
}

// Same shape as the tin-zinc bronze page; only the names, the sizes and the density (8.47) differ.
const FormulaPageDecl& siliconManganeseBronzeWirePage()
{
    static const FormulaPageDecl decl = bronzeWirePage(
        {.names = {"abcPage53", "Текущий расчет: Проволока из кремнемарганцевой бронзы (БрКМц3-1)", "RadioGroup52",
                   "Label318", "ComboBox71", "Label319", "Edit105", "Label320", "GroupBox52", "Label321", "Edit106",
                   "Label322", "Button103", "Button104"},
         .areaCaption = "Label323", .areaUnit = "Label324", .areaField = "Edit107"},
        listItems(kSiliconManganeseBronzeWireSizes), 8.47L);
    return decl;
}

// Density 8.2. As an example, d = 0,50 mm gives a section of 0.25 × 0.25 × 3.14 = 0.19625 mm² and
// a factor of 0.19625 × 8.2 = 1.60925 kg per thousand metres.
const FormulaPageDecl& berylliumBronzeWirePage()
{
    static const FormulaPageDecl decl = bronzeWirePage(
        {.names = {"abcPage54", "Текущий расчет: Проволока из берилливой бронзы (БрБ2)", "RadioGroup53", "Label325",
                   "ComboBox72", "Label326", "Edit108", "Label327", "GroupBox53", "Label328", "Edit109", "Label329",
                   "Button105", "Button106"},
         .areaCaption = "Label330", .areaUnit = "Label331", .areaField = "Edit110"},
        listItems(kBerylliumBronzeWireSizes), 8.2L);
    return decl;
}

// Starts from the lower rows but adds a grade row at the top and sets its own output order, so it
// cannot use bronzeWirePage.
const FormulaPageDecl& thermoelectrodeWirePage()
{
    // An immediately invoked lambda lets the page be built and then adjusted before it is frozen
    // into the const static. It runs only on the first call.
    static const FormulaPageDecl decl = [] {
        // Working on a copy leaves kLowerRows unchanged, as the nickel-silver page uses it.
        SectionWireRows rows = kLowerRows;
        // Moving the mode box down to 40 and shortening it to 81 leaves the top for the grade
        // label (19) and list (16). The box now ends at 121, still above the size list at 132.
        rows.modeTop = 40;
        rows.modeHeight = 81;
        // The page is built before the grade controls are added, so those controls follow every
        // shared control in page.controls.
        PageDecl page = sectionWirePage(
            {.names = {"abcPage55", "Текущий расчет: Термоэлектродная проволока  ", "RadioGroup54", "Label332",
                       "ComboBox73", "Label333", "Edit111", "Label334", "GroupBox54", "Label335", "Edit112", "Label336",
                       "Button107", "Button108"},
             .areaCaption = "Label337", .areaUnit = "Label338", .areaField = "Edit113"},
            rows, listItems(kThermoelectrodeWireSizes));
        // The grade list stands at the top but comes last in the tab order; the clear keeps it.
        page.controls.push_back({.kind = ControlKind::Label, .name = "Label339", .left = 56, .top = 19, .width = 93,
                                 .height = 13, .text = "Марка материала:"});
        // Its name, ComboBox74, is the same string given as gradeList below.
        page.controls.push_back({.kind = ControlKind::ComboBox, .name = "ComboBox74", .left = 160, .top = 16,
                                 .width = 145, .height = 21, .text = "Выбор марки материала"});
        // Edit112 and Edit113 repeat the result and area names passed to sectionWirePage above, so
        // a rename must change both places. No fixed density is set here, only the grades.
        return FormulaPageDecl{
            .page = std::move(page),
            .gradeList = "ComboBox74",
            .grades = kThermoelectrodeGrades,
            // The result needs a grade and comes first; the section area is written after it,
            // with a grade or without.
            .outputs = {{{{.field = "Edit112", .formula = wire::massFromLength},
                          {.field = "Edit113", .formula = wire::sectionArea, .needsGrade = false}},
                         {{.field = "Edit112", .formula = wire::lengthFromMass},
                          {.field = "Edit113", .formula = wire::sectionArea, .needsGrade = false}}}},
            .statusEndsWithGradeText = true,
        };
    }();
    return decl;
}

// Uses the lower rows unchanged, a fixed density of 8.7 and no grade list.
const FormulaPageDecl& nickelSilverWirePage()
{
    // The outputs keep the area-then-result order of areaThenResult. Mode 0 adds precision and
    // throughDouble to both fields, so it spells the arrays out instead of calling that helper.
    static const FormulaPageDecl decl{
        .page = sectionWirePage(
            {.names = {"abcPage56", "Текущий расчет: Проволока нейзильберовая (МНЦ 15-20)", "RadioGroup55", "Label340",
           "ComboBox75", "Label341", "Edit114", "Label342", "GroupBox55", "Label343", "Edit115", "Label344",
           "Button109", "Button110"},
 .areaCaption = "Label345", .areaUnit = "Label346", .areaField = "Edit116"},
                                kLowerRows, listItems(kNickelSilverWireSizes)),
        .density = 8.7L,
        // By length, area and mass pass through a 64-bit double and print 3 and 4 digits; by
        // mass, both print in full.
        .outputs = {{{{.field = "Edit116", .formula = wire::sectionArea, .precision = 3, .throughDouble = true},
                      {.field = "Edit115", .formula = wire::massFromLength, .precision = 4, .throughDouble = true}},
                     {{.field = "Edit116", .formula = wire::sectionArea},
                      {.field = "Edit115", .formula = wire::lengthFromMass}}}},
    };
    return decl;
}

}  // namespace tyz
