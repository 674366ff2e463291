// Ordinary and calibrated steel square bar: one list of sides each, mass by length and
// length by mass, and a note that tells for the picked side whether the square is of
// increased or of ordinary accuracy. Sides of increased accuracy carry a star in the list.

#include <vector>

#include "pages/common/CalculationPage.h"
#include "pages/rolled/RolledPages.h"
#include "platform/ControlOps.h"

namespace tyz {

namespace {
// Each row's two values are the catalogue's own: the first six ordinary sides give their
// metres per kilogram from the masses to three decimals, their masses to two.
constexpr SizeRow kOrdinarySquares[] = {
    {"6", 0.28L, 3.53357L},
    {"6,3*", 0.31L, 3.21543L},
    {"7", 0.39L, 2.5974L},
    {"8", 0.5L, 1.99203L},
    {"9", 0.64L, 1.57233L},
    {"10", 0.79L, 1.27389L},
    {"11", 0.95L, 1.05263L},
    {"12", 1.13L, 0.88496L},
    {"13", 1.33L, 0.75188L},
    {"14", 1.54L, 0.64935L},
    {"15", 1.77L, 0.56497L},
    {"16", 2.01L, 0.49751L},
    {"17", 2.27L, 0.44053L},
    {"18", 2.54L, 0.3937L},
    {"19", 2.82L, 0.35461L},
    {"20", 3.14L, 0.31847L},
    {"21", 3.46L, 0.28902L},
    {"22", 3.8L, 0.26316L},
    {"23", 4.15L, 0.24096L},
    {"24", 4.52L, 0.22124L},
    {"25", 4.91L, 0.20367L},
    {"26", 5.3L, 0.18868L},
    {"27", 5.72L, 0.17483L},
    {"28", 6.15L, 0.1626L},
    {"29", 6.6L, 0.15152L},
    {"30", 7.06L, 0.14164L},
    {"31*", 7.54L, 0.13263L},
    {"32", 8.04L, 0.12438L},
    {"33*", 8.55L, 0.11696L},
    {"34", 9.07L, 0.11025L},
    {"35", 9.62L, 0.10395L},
    {"36", 10.17L, 0.09833L},
    {"37*", 10.75L, 0.09302L},
    {"38", 11.24L, 0.08897L},
    {"39*", 11.94L, 0.08375L},
    {"40", 12.56L, 0.07962L},
    {"41*", 13.2L, 0.07576L},
    {"42", 13.85L, 0.0722L},
    {"45", 15.9L, 0.06289L},
    {"46", 16.61L, 0.0602L},
    {"48", 18.09L, 0.05528L},
    {"50", 19.62L, 0.05097L},
    {"52", 21.23L, 0.0471L},
    {"55", 23.75L, 0.04211L},
    {"56*", 24.6L, 0.04065L},
    {"58", 26.4L, 0.03788L},
    {"60", 28.26L, 0.03539L},
    {"63", 31.16L, 0.03209L},
    {"65", 33.17L, 0.03015L},
    {"70", 38.46L, 0.026L},
    {"75", 44.16L, 0.02264L},
    {"80", 50.24L, 0.0199L},
    {"85", 56.72L, 0.01763L},
    {"90", 63.58L, 0.01573L},
    {"93", 67.9L, 0.01473L},
    {"95", 70.85L, 0.01411L},
    {"100", 78.5L, 0.01274L},
    {"105", 86.57L, 0.01155L},
    {"110", 94.98L, 0.01053L},
    {"115", 103.82L, 0.00963L},
    {"120", 113.04L, 0.00885L},
    {"125", 122.66L, 0.00815L},
    {"130", 132.67L, 0.00754L},
};

// Catalogue values as well. The first three rows give metres per kilogram to three decimals (1 /
// 0.071 = 14.0845, kept as 14.085), the rest to five (1 / 0.126 = 7.93651). Its stars fall on
// other sides than the ordinary table's: 23 and 35 are starred here, 6,3 and 56 there.
constexpr SizeRow kCalibratedSquares[] = {
    {"3", 0.071L, 14.085L},
    {"3,2", 0.08L, 12.5L},
    {"3,5", 0.096L, 10.417L},
    {"4", 0.126L, 7.93651L},
    {"4,5", 0.159L, 6.28931L},
    {"5", 0.196L, 5.10204L},
    {"5,5", 0.237L, 4.21941L},
    {"6", 0.283L, 3.53357L},
    {"6,3", 0.311L, 3.21543L},
    {"7", 0.385L, 2.5974L},
    {"8", 0.502L, 1.99203L},
    {"9", 0.636L, 1.57233L},
    {"10", 0.785L, 1.27389L},
    {"11", 0.95L, 1.05263L},
    {"12", 1.13L, 0.88496L},
    {"13", 1.33L, 0.75188L},
    {"14", 1.54L, 0.64935L},
    {"15", 1.77L, 0.56497L},
    {"16", 2.01L, 0.49751L},
    {"17", 2.27L, 0.44053L},
    {"18", 2.54L, 0.3937L},
    {"19", 2.83L, 0.35336L},
    {"20", 3.14L, 0.31847L},
    {"21", 3.46L, 0.28902L},
    {"22", 3.8L, 0.26316L},
    {"23*", 4.15L, 0.24096L},
    {"24", 4.52L, 0.22124L},
    {"25", 4.91L, 0.20367L},
    {"26", 5.3L, 0.18868L},
    {"27", 5.72L, 0.17483L},
    {"28", 6.15L, 0.1626L},
    {"29", 6.6L, 0.15152L},
    {"30", 7.07L, 0.14144L},
    {"31*", 7.54L, 0.13263L},
    {"32", 8.04L, 0.12438L},
    {"33*", 8.55L, 0.11696L},
    {"34", 9.07L, 0.11025L},
    {"35*", 9.62L, 0.10395L},
    {"36", 10.2L, 0.09804L},
    {"37*", 10.75L, 0.09302L},
    {"38", 11.2L, 0.08929L},
    {"39*", 11.94L, 0.08375L},
    {"40", 12.6L, 0.07937L},
    {"41", 13.2L, 0.07576L},
    {"42", 13.8L, 0.07246L},
    {"45", 15.9L, 0.06289L},
    {"46", 16.6L, 0.06024L},
    {"48", 18.1L, 0.05525L},
    {"50", 19.6L, 0.05102L},
    {"53", 22.1L, 0.04525L},
    {"55", 23.7L, 0.04219L},
    {"56", 24.6L, 0.04065L},
    {"58*", 26.4L, 0.03788L},
    {"60", 28.3L, 0.03534L},
    {"63", 31.2L, 0.03205L},
    {"65", 33.2L, 0.03012L},
    {"70", 38.5L, 0.02597L},
    {"75", 44.2L, 0.02262L},
    {"80", 50.2L, 0.01992L},
    {"85", 56.7L, 0.01764L},
    {"90", 63.6L, 0.01572L},
    {"93*", 67.9L, 0.01473L},
    {"95", 70.8L, 0.01412L},
    {"100", 78.5L, 0.01274L},
};

// The note's text when the page is built; the ordinary page's clear writes it back.
constexpr const char* kNoteStart = "Не сделан выбор";
// Shown by showAccuracy for a starred row, the next text for any other index, the placeholder
// included.
constexpr const char* kIncreasedAccuracy = "Квадрат повышенной точности";
constexpr const char* kOrdinaryAccuracy = "Квадрат обычной точности";

// The names of one square page's controls: the one-list names and the accuracy note.
struct SquarePageNames {
    SingleListNames names;
    // The red, underlined "Примечание:" label in front of the note.
    const char* noteHeading;
    // The label that showAccuracy writes; the create functions pass it again to SquarePage, which
    // finds the label by this name.
    const char* note;
};

// Where the two square pages differ beyond their names and tables.
struct SquarePageOptions {
    bool resultBeforeList = false;     // the tab order: the result and buttons before the list and quantity
    bool clearResetsNote = false;      // the clear takes the note back to its start text
    bool changeEmptiesResult = false;  // a new side empties the result at once
};

// The controls of a square page; the two pages differ only in their tab order.
std::vector<ControlDecl> squareControls(const SquarePageNames& square, bool resultBeforeList)
{
    const SingleListNames& n = square.names;
    // Kept apart from both parts because it leads the list of controls in either order.
    const ControlDecl mode{.kind = ControlKind::RadioGroup, .name = n.modeSelector, .left = 16, .top = 16, .width = 321,
                           .height = 105, .text = "Расчитать", .items = {"Массу по длине", "Длину по массе"}};
    // The seven controls above the result: the list and the quantity with their captions, then the
    // accuracy note's heading and text.
    const std::vector<ControlDecl> sizeAndInput = {
        {.kind = ControlKind::Label, .name = n.listCaption, .left = 16, .top = 136, .width = 125, .height = 13,
         .text = "Сторона квадрата , (мм)"},
        {.kind = ControlKind::ComboBox, .name = n.list, .left = 16, .top = 152, .width = 129, .height = 21,
         .text = "Не выбрано"},
        {.kind = ControlKind::Label, .name = n.inputCaption, .left = 200, .top = 136, .width = 36, .height = 13,
         .text = "Длина:"},
        {.kind = ControlKind::Edit, .name = n.quantityInput, .left = 200, .top = 152, .width = 65, .height = 21,
         .text = "1"},
        {.kind = ControlKind::Label, .name = n.inputUnit, .left = 272, .top = 160, .width = 32, .height = 13,
         .text = "метры"},
        {.kind = ControlKind::Label, .name = square.noteHeading, .left = 16, .top = 192, .width = 65, .height = 13,
         .text = "Примечание:", .color = "red", .underline = true},
        {.kind = ControlKind::Label, .name = square.note, .left = 88, .top = 192, .width = 87, .height = 13,
         .text = kNoteStart},
    };
    // Within this part the group box comes before the three controls that name it as their parent.
    const std::vector<ControlDecl> resultAndButtons = {
        {.kind = ControlKind::GroupBox, .name = n.resultGroup, .left = 32, .top = 224, .width = 321, .height = 97,
         .text = "Итоги расчета:"},
        {.kind = ControlKind::Label, .name = n.resultCaption, .left = 24, .top = 32, .width = 34, .height = 13,
         .text = "Масса:", .parent = n.resultGroup},
        {.kind = ControlKind::Edit, .name = n.resultField, .left = 24, .top = 56, .width = 121, .height = 21,
         .parent = n.resultGroup, .readOnly = true},
        {.kind = ControlKind::Label, .name = n.resultUnit, .left = 160, .top = 64, .width = 61, .height = 13,
         .text = "килограммы", .parent = n.resultGroup},
        {.kind = ControlKind::Button, .name = n.calculateButton, .left = 152, .top = 336, .width = 75, .height = 25,
         .text = "&Расчет"},
        {.kind = ControlKind::Button, .name = n.clearButton, .left = 248, .top = 336, .width = 75, .height = 25,
         .text = "&Очистить"},
    };
    // Only the two parts swap. With resultBeforeList true the fourteen controls run: mode, group
    // box, its three children, the two buttons, then the seven list, quantity and note controls.
    // The coordinates are the same either way, so the flag changes the sequence alone and not the
    // layout.
    std::vector<ControlDecl> controls = {mode};
    const auto& firstPart = resultBeforeList ? resultAndButtons : sizeAndInput;
    const auto& secondPart = resultBeforeList ? sizeAndInput : resultAndButtons;
    controls.insert(controls.end(), firstPart.begin(), firstPart.end());
    controls.insert(controls.end(), secondPart.begin(), secondPart.end());
    return controls;
}

// Unlike the rod pages, the clear writes the placeholder text into the list instead of selecting
// its first item. The note step, when it is asked for, comes after the three common steps.
PageDecl squarePage(const SquarePageNames& square, SizeTable table, SquarePageOptions options)
{
    const SingleListNames& n = square.names;
    std::vector<ClearStep> clear = {{ClearAction::WriteText, n.list, "Не выбрано"},
                                    {ClearAction::WriteText, n.quantityInput, "1"},
                                    {ClearAction::WriteText, n.resultField, ""}};
    if (options.clearResetsNote)
        clear.push_back({ClearAction::WriteText, square.note, kNoteStart});
    // Left empty on the calibrated page, so a list change there runs no step from this
    // declaration.
    std::vector<ListChange> listChanges;
    if (options.changeEmptiesResult)
        listChanges.push_back({n.list, {{ClearAction::WriteText, n.resultField, ""}}});
    // otherIndexWritesNoSelection is not set here and keeps its default.
    return withRoles(n, PageDecl{
        .name = n.page,
        .statusText = n.statusText,
        .controls = squareControls(square, options.resultBeforeList),
        .captions = {kMassByLength, kLengthByMass},
        .switchOrder = SwitchOrder::ClearThenCaptions,
        .clear = std::move(clear),
        .listChanges = std::move(listChanges),
        .table = table,
        .noSelectionText = "Не выбрано",
    });
}

// Positional like the rod names. The note field also reaches createOrdinarySquarePage, so it must
// name the same label that the declaration places.
const SquarePageNames kOrdinaryNames = {
    .names = {"abcPage25", "Текущий расчет: Квадрат обыкновенный", "RadioGroup25", "Label125", "ComboBox31", "Label130",
              "Edit47", "Label131", "GroupBox24", "Label132", "Edit48", "Label133", "Button49", "Button50"},
    .noteHeading = "Label134",
    .note = "Label135"};
const SquarePageNames kCalibratedNames = {
    .names = {"abcPage26", "Текущий расчет: Квадрат калиброванный", "RadioGroup26", "Label147", "ComboBox34",
              "Label149", "Edit53", "Label148", "GroupBox27", "Label145", "Edit52", "Label146", "Button54", "Button55"},
    .noteHeading = "Label151",
    .note = "Label150"};

// A pick from the list names the accuracy of the picked position; the placeholder counts as
// ordinary. The positions of increased accuracy are those of the starred rows of the table.
class SquarePage : public CalculationPage {
public:
    // Hooks showAccuracy to the size list's onClick. Because this is an assignment, it replaces
    // whatever onClick held before.
    SquarePage(const PageDecl& decl, const char* note, QWidget* parent) : CalculationPage(decl, parent), m_note(note)
    {
        requiredControl<ComboBox>(decl.sizeList)->onClick = [this] { showAccuracy(); };
    }

private:
    // Index 0 is the placeholder and index i names table row i - 1, so the bounds check sends the
    // placeholder and any out-of-range index to the ordinary text. For example, picking index 2 on
    // the ordinary page reads row "6,3*", which ends with a star, and shows increased accuracy;
    // index 1, row "6", shows ordinary.
    void showAccuracy()
    {
        const int i = ReadSelectedIndex(requiredControl<ComboBox>(decl().sizeList));
        const SizeTable rows = decl().table;
        const bool increased = i >= 1 && i <= int(rows.size()) && QByteArrayView(rows[i - 1].text).endsWith('*');
        // The texts are Cyrillic UTF-8 literals, hence fromUtf8.
        WriteControlText(requiredControl(m_note), QString::fromUtf8(increased ? kIncreasedAccuracy : kOrdinaryAccuracy));
    }

    // Points at a literal in kOrdinaryNames or kCalibratedNames, which lasts for the whole
    // program.
    const char* m_note;
};
}  // namespace

const PageDecl& ordinarySquarePage()
{
    // Ordinary page: the list and quantity come first in the tab order, the clear restores
    // kNoteStart in the note, and a new side empties the result at once.
    static const PageDecl decl =
        squarePage(kOrdinaryNames, kOrdinarySquares, {.clearResetsNote = true, .changeEmptiesResult = true});
    return decl;
}

const PageDecl& calibratedSquarePage()
{
    // The clear leaves the note as the last pick set it, and a new side leaves the result.
    static const PageDecl decl = squarePage(kCalibratedNames, kCalibratedSquares, {.resultBeforeList = true});
    return decl;
}

// The catalogue passes this as the ordinary entry's create function; the page is made on the heap
// with the given parent.
Page* createOrdinarySquarePage(QWidget* parent)
{
    return new SquarePage(ordinarySquarePage(), kOrdinaryNames.note, parent);
}

// As above for the calibrated page, with its own note label.
Page* createCalibratedSquarePage(QWidget* parent)
{
    return new SquarePage(calibratedSquarePage(), kCalibratedNames.note, parent);
}

}  // namespace tyz
