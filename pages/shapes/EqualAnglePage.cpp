// Equal-leg steel angle: flange width, then its thicknesses in a second list. Masses are
// known only for the widths up to 100 and only by length; the other sizes are offered in
// the lists but carry no coefficients.

#include <cmath>

#include "pages/common/Boxes.h"
#include "pages/common/CalculationPage.h"
#include "pages/shapes/ShapesPages.h"
#include "platform/ControlOps.h"

namespace tyz {

namespace {
// A width's rows are its thicknesses in list order. CalculatePage maps thickness index t to row
// t-1, because index 0 is the placeholder. Every row here has kNoValue in its third column, so
// mode 1 never finds a coefficient on this page.
constexpr SizeRow kEqualAngle1[] = {  // "20"
    {"3", 0.89L, kNoValue},
    {"4", 1.15L, kNoValue},
};
constexpr SizeRow kEqualAngle2[] = {  // "25"
    {"3", 1.12L, kNoValue},
    {"4", 1.46L, kNoValue},
    {"5", 1.78L, kNoValue},
};
constexpr SizeRow kEqualAngle3[] = {  // "28"
    {"3", 1.27L, kNoValue},
};
constexpr SizeRow kEqualAngle4[] = {  // "30"
    {"3", 1.36L, kNoValue},
    {"4", 1.78L, kNoValue},
    {"5", 2.18L, kNoValue},
};
constexpr SizeRow kEqualAngle5[] = {  // "32"
    {"3", 1.46L, kNoValue},
    {"4", 1.91L, kNoValue},
};
constexpr SizeRow kEqualAngle6[] = {  // "35"
    {"3", 1.6L, kNoValue},
    {"4", 2.1L, kNoValue},
    {"5", 2.58L, kNoValue},
};
constexpr SizeRow kEqualAngle7[] = {  // "40"
    {"3", 1.85L, kNoValue},
    {"4", 2.42L, kNoValue},
    {"5", 2.98L, kNoValue},
    {"6", 3.52L, kNoValue},
};
constexpr SizeRow kEqualAngle8[] = {  // "45"
    {"3", 2.08L, kNoValue},
    {"4", 2.73L, kNoValue},
    {"5", 3.37L, kNoValue},
    {"6", 3.99L, kNoValue},
};
constexpr SizeRow kEqualAngle9[] = {  // "50"
    {"3", 2.32L, kNoValue},
    {"4", 3.05L, kNoValue},
    {"5", 3.77L, kNoValue},
    {"6", 4.47L, kNoValue},
    {"7", 5.15L, kNoValue},
    {"8", 5.82L, kNoValue},
};
constexpr SizeRow kEqualAngle10[] = {  // "56"
    {"4", 3.44L, kNoValue},
    {"5", 4.25L, kNoValue},
};
constexpr SizeRow kEqualAngle11[] = {  // "60"
    {"4", 3.71L, kNoValue},
    {"5", 4.58L, kNoValue},
    {"6", 5.43L, kNoValue},
    {"8", 7.1L, kNoValue},
    {"10", 8.7L, kNoValue},
};
constexpr SizeRow kEqualAngle12[] = {  // "63"
    {"4", 3.9L, kNoValue},
    {"5", 4.81L, kNoValue},
    {"6", 5.72L, kNoValue},
};
// Thickness labels may carry a decimal comma, as "4,5". They are display text only; calculation
// uses the row, not the label.
constexpr SizeRow kEqualAngle13[] = {  // "70"
    {"4,5", 4.87L, kNoValue},
    {"5", 5.38L, kNoValue},
    {"6", 6.39L, kNoValue},
    {"7", 7.39L, kNoValue},
    {"8", 8.37L, kNoValue},
    {"10", 10.29L, kNoValue},
};
constexpr SizeRow kEqualAngle14[] = {  // "75"
    {"5", 5.8L, kNoValue},
    {"6", 6.89L, kNoValue},
    {"7", 7.96L, kNoValue},
    {"8", 9.02L, kNoValue},
    {"9", 10.07L, kNoValue},
};
constexpr SizeRow kEqualAngle15[] = {  // "80"
    {"5,5", 6.78L, kNoValue},
    {"6", 7.36L, kNoValue},
    {"7", 8.91L, kNoValue},
    {"8", 9.65L, kNoValue},
    {"10", 11.88L, kNoValue},
    {"12", 14.05L, kNoValue},
};
constexpr SizeRow kEqualAngle16[] = {  // "90"
    {"6", 8.33L, kNoValue},
    {"7", 9.64L, kNoValue},
    {"8", 10.93L, kNoValue},
    {"9", 12.2L, kNoValue},
    {"10", 13.48L, kNoValue},
    {"12", 15.96L, kNoValue},
};
constexpr SizeRow kEqualAngle17[] = {  // "100"
    {"6,5", 10.06L, kNoValue},
    {"7", 10.79L, kNoValue},
    {"8", 12.25L, kNoValue},
    {"10", 15.1L, kNoValue},
    {"12", 17.9L, kNoValue},
    {"14", 20.63L, kNoValue},
    {"15", 21.97L, kNoValue},
    {"16", 23.3L, kNoValue},
};
// From width "110" on, both columns hold kNoValue. Choosing any thickness shows NoDataMessage, and
// widthHasValues is false for these widths in both modes.
constexpr SizeRow kEqualAngle18[] = {  // "110"
    {"7", kNoValue, kNoValue},
    {"8", kNoValue, kNoValue},
};
constexpr SizeRow kEqualAngle19[] = {  // "120"
    {"8", kNoValue, kNoValue},
    {"10", kNoValue, kNoValue},
    {"12", kNoValue, kNoValue},
    {"15", kNoValue, kNoValue},
};
constexpr SizeRow kEqualAngle20[] = {  // "125"
    {"8", kNoValue, kNoValue},
    {"9", kNoValue, kNoValue},
    {"10", kNoValue, kNoValue},
    {"12", kNoValue, kNoValue},
    {"14", kNoValue, kNoValue},
    {"16", kNoValue, kNoValue},
};
constexpr SizeRow kEqualAngle21[] = {  // "140"
    {"9", kNoValue, kNoValue},
    {"10", kNoValue, kNoValue},
    {"12", kNoValue, kNoValue},
};
constexpr SizeRow kEqualAngle22[] = {  // "150"
    {"10", kNoValue, kNoValue},
    {"12", kNoValue, kNoValue},
    {"15", kNoValue, kNoValue},
    {"18", kNoValue, kNoValue},
};
constexpr SizeRow kEqualAngle23[] = {  // "160"
    {"10", kNoValue, kNoValue},
    {"11", kNoValue, kNoValue},
    {"12", kNoValue, kNoValue},
    {"14", kNoValue, kNoValue},
    {"16", kNoValue, kNoValue},
    {"18", kNoValue, kNoValue},
    {"20", kNoValue, kNoValue},
};
constexpr SizeRow kEqualAngle24[] = {  // "180"
    {"11", kNoValue, kNoValue},
    {"12", kNoValue, kNoValue},
    {"15", kNoValue, kNoValue},
    {"18", kNoValue, kNoValue},
    {"20", kNoValue, kNoValue},
};
constexpr SizeRow kEqualAngle25[] = {  // "200"
    {"12", kNoValue, kNoValue},
    {"13", kNoValue, kNoValue},
    {"14", kNoValue, kNoValue},
    {"16", kNoValue, kNoValue},
    {"18", kNoValue, kNoValue},
    {"20", kNoValue, kNoValue},
    {"24", kNoValue, kNoValue},
    {"25", kNoValue, kNoValue},
    {"30", kNoValue, kNoValue},
};
constexpr SizeRow kEqualAngle26[] = {  // "220"
    {"14", kNoValue, kNoValue},
    {"16", kNoValue, kNoValue},
};
constexpr SizeRow kEqualAngle27[] = {  // "250"
    {"16", kNoValue, kNoValue},
    {"18", kNoValue, kNoValue},
    {"20", kNoValue, kNoValue},
    {"22", kNoValue, kNoValue},
    {"25", kNoValue, kNoValue},
    {"28", kNoValue, kNoValue},
    {"30", kNoValue, kNoValue},
};
// Group order is the width list's order after its placeholder. Width index p selects
// kEqualAngle[p-1], so p = 17 is "100", the last width with coefficients, and p = 27 is "250".
constexpr SizeGroup kEqualAngle[] = {
    {"20", kEqualAngle1},
    {"25", kEqualAngle2},
    {"28", kEqualAngle3},
    {"30", kEqualAngle4},
    {"32", kEqualAngle5},
    {"35", kEqualAngle6},
    {"40", kEqualAngle7},
    {"45", kEqualAngle8},
    {"50", kEqualAngle9},
    {"56", kEqualAngle10},
    {"60", kEqualAngle11},
    {"63", kEqualAngle12},
    {"70", kEqualAngle13},
    {"75", kEqualAngle14},
    {"80", kEqualAngle15},
    {"90", kEqualAngle16},
    {"100", kEqualAngle17},
    {"110", kEqualAngle18},
    {"120", kEqualAngle19},
    {"125", kEqualAngle20},
    {"140", kEqualAngle21},
    {"150", kEqualAngle22},
    {"160", kEqualAngle23},
    {"180", kEqualAngle24},
    {"200", kEqualAngle25},
    {"220", kEqualAngle26},
    {"250", kEqualAngle27},
};
}  // namespace

const PageDecl& equalAnglePage()
{
    // Static, built on the first call and shared by every EqualAnglePage through decl().
    static const PageDecl decl{
        .name = "abcPage18",
        .statusText = "Текущий расчет: Уголок равнополочный",
        .controls = {
            {.kind = ControlKind::RadioGroup, .name = "RadioGroup18", .left = 16, .top = 16, .width = 321, .height = 105,
             .text = "Расчитать", .items = {"Массу по длине", "Длину по массе"}},
            {.kind = ControlKind::Label, .name = "Label88", .left = 32, .top = 128, .width = 96, .height = 13, .text = "Ширина полки, мм."},
            {.kind = ControlKind::Label, .name = "Label87", .left = 208, .top = 128, .width = 101, .height = 13, .text = "Толщина полки, мм."},
            // The thickness list comes before the width list in the tab order.
            {.kind = ControlKind::ComboBox, .name = "ComboBox18", .left = 208, .top = 144, .width = 105, .height = 21, .text = "Не выбрано",
             .items = {"Не выбрано"}},
            {.kind = ControlKind::ComboBox, .name = "ComboBox19", .left = 24, .top = 144, .width = 113, .height = 21, .text = "Не выбрано"},
            {.kind = ControlKind::Label, .name = "Label89", .left = 88, .top = 192, .width = 36, .height = 13, .text = "Длина:"},
            {.kind = ControlKind::Edit, .name = "Edit33", .left = 136, .top = 184, .width = 73, .height = 21, .text = "1"},
            {.kind = ControlKind::Label, .name = "Label90", .left = 224, .top = 192, .width = 32, .height = 13, .text = "метры"},
            {.kind = ControlKind::GroupBox, .name = "GroupBox17", .left = 32, .top = 224, .width = 321, .height = 97, .text = "Итоги расчета:"},
            {.kind = ControlKind::Label, .name = "Label91", .left = 24, .top = 32, .width = 34, .height = 13, .text = "Масса:", .parent = "GroupBox17"},
            {.kind = ControlKind::Edit, .name = "Edit34", .left = 24, .top = 56, .width = 121, .height = 21, .parent = "GroupBox17"},
            {.kind = ControlKind::Label, .name = "Label92", .left = 160, .top = 64, .width = 61, .height = 13, .text = "килограммы", .parent = "GroupBox17"},
            {.kind = ControlKind::Button, .name = "Button35", .left = 152, .top = 336, .width = 75, .height = 25, .text = "&Расчет"},
            {.kind = ControlKind::Button, .name = "Button36", .left = 248, .top = 336, .width = 75, .height = 25, .text = "&Очистить"},
        },
        .modeSelector = "RadioGroup18",
        .sizeList = "ComboBox19",
        .secondList = "ComboBox18",
        .quantityInput = "Edit33",
        .resultField = "Edit34",
        .clearButton = "Button36",
        .calculateButton = "Button35",
        .captionLabels = {"Label89", "Label90", "Label91", "Label92"},
        .captions = {kMassByLength, kLengthByMass},
        .switchOrder = SwitchOrder::ClearThenCaptions,
        .clear = {{ClearAction::WriteText, "ComboBox19", "Не выбрано"},
                  {ClearAction::WriteText, "ComboBox18", "Не выбрано"},
                  {ClearAction::WriteText, "Edit33", "1"},
                  {ClearAction::WriteText, "Edit34", ""}},
        .groups = kEqualAngle,
        .fillPrelude = FillPrelude::WritePlaceholder,
        .fillOnFirstPlaceholder = true,
        .fillEmptiesResult = true,
    };
    return decl;
}

namespace {

// A coefficient counts as missing only when it is NaN, so kNoValue has to be a NaN. A zero would
// be treated as a real value.
bool holdsValue(Extended coefficient) { return !std::isnan(coefficient); }

// Mode 0, mass by length, reads perUnit, and any other mode reads perKilogram. Callers reach this
// only after CalculatePage has limited mode to 0 or 1.
Extended coefficientFor(const SizeRow& row, int mode) { return mode == 0 ? row.perUnit : row.perKilogram; }

// Whether any size of the width has a coefficient for the mode.
bool widthHasValues(SizeTable rows, int mode)
{
    // Stops at the first row with a coefficient. For width "50", mode 0 returns true at the first
    // row (2.32), while mode 1 scans all six NaN rows and returns false.
    for (const SizeRow& row : rows)
        if (holdsValue(coefficientFor(row, mode)))
            return true;
    return false;
}

// Replaces the calculation of CalculationPage with the two-list logic below. Controls, captions,
// clearing and list filling come from the shared declaration.
class EqualAnglePage : public CalculationPage {
public:
    // Each instance is handed the same static declaration from equalAnglePage().
    explicit EqualAnglePage(QWidget* parent) : CalculationPage(equalAnglePage(), parent) {}

    // Reads the mode and both list indices, then writes the no-choice texts for any placeholder.
    // For a valid width it then writes either a result, a no-data message, or the thickness
    // no-choice text.
    void CalculatePage() override
    {
        const int mode = modeIndex();
        // p is the width list index; 0 is its placeholder.
        const int p = ReadSelectedIndex(requiredControl<ComboBox>(decl().sizeList));
        // t is the thickness list index. Index 0 is its placeholder item "Не выбрано", which the
        // declaration lists as the list's only design-time item.
        const int t = ReadSelectedIndex(requiredControl<ComboBox>(decl().secondList));

        // Either placeholder answers "no choice", whatever the mode.
        if (p == 0)
            writeNoSelection(decl().noSelectionText);
        // The two checks are independent, so with both lists on their placeholders both texts are
        // written, the width text first.
        if (t == 0)
            writeNoSelection(decl().secondNoSelectionText);

        // An invalid mode or width ends the calculation here. p = 0 has already been answered
        // above, while a p beyond the 27 groups gets no answer at all.
        if (mode < 0 || mode > 1 || p < 1 || p > int(decl().groups.size()))
            return;
        // For example, p = 17 picks width "100" with its eight thickness rows.
        const SizeTable rows = decl().groups[p - 1].rows;
        // For width "20", which has two rows, only t = 1 or t = 2 counts as chosen. t = 0 or t = 3
        // falls through to the widthHasValues branch.
        const bool sizeChosen = t >= 1 && t <= int(rows.size());

        if (sizeChosen) {
            const SizeRow& row = rows[t - 1];
            // For width "20" with t = 2: mode 0 finds 1.15 and computes from the quantity, while
            // mode 1 finds NaN and shows NoDataMessage.
            if (holdsValue(coefficientFor(row, mode))) {
                writeResult(format(compute(quantity(), row, mode)));
            } else {
                // The size is offered but its mass is not known for this mode: say so
                // instead of leaving the user without any answer; the result stays.
                NoDataMessage();
            }
        } else if (widthHasValues(rows, mode)) {
            // Reached when the width has values for the mode but no valid thickness is chosen.
            // When t == 0 this writes the same text a second time.
            writeNoSelection(decl().secondNoSelectionText);
        }
    }
};

}  // namespace

// Factory for the page; the page is created with new and returned to the caller.
Page* createEqualAnglePage(QWidget* parent) { return new EqualAnglePage(parent); }

}  // namespace tyz
