// Copper and aluminium power cables: the mass of a cable length, or the length of a cable
// mass, from the cable's mass per metre for its core layout. Each layout has one
// coefficient: the length from a mass divides by it. The result is held in a 64-bit
// double and shown with five significant digits; with no layout chosen the page shows "0".

#include "pages/common/CalculationPage.h"
#include "pages/nonferrous/NonferrousPages.h"

namespace tyz {

namespace {
// Core layouts in list order: conductors "х" section (the letter is the Cyrillic kha),
// and the mass of one metre of cable in kilograms.
constexpr SizeRow kCopperCables[] = {
    {"2 х 1,5", 0.067L, kNoValue},
    {"2 х 2,5", 0.104L, kNoValue},
    {"2 х 4", 0.143L, kNoValue},
    {"2 х 6", 0.185L, kNoValue},
    {"3 х 1,5", 0.09L, kNoValue},
    {"3 х 2,5", 0.14L, kNoValue},
    {"3 х 4", 0.197L, kNoValue},
    {"3 х 6", 0.259L, kNoValue},
    {"3 х 10", 0.407L, kNoValue},
    {"4 х 1,5", 0.123L, kNoValue},
    {"4 х 2,5", 0.174L, kNoValue},
    {"4 х 4", 0.278L, kNoValue},
    {"4 х 6", 0.361L, kNoValue},
    {"4 х 10", 0.536L, kNoValue},
    {"4 х 16", 0.803L, kNoValue},
    {"4 х 25", 1.207L, kNoValue},
    {"4 х 35", 1.615L, kNoValue},
    {"4 х 50", 2.247L, kNoValue},
    {"4 х 70", 3.106L, kNoValue},
    {"4 х 95", 4.118L, kNoValue},
    {"3 х 4 + 2,5", 0.259L, kNoValue},
    {"3 х 6 + 4", 0.342L, kNoValue},
    {"3 х 10 + 6", 0.495L, kNoValue},
    {"3 х 16 + 10", 0.744L, kNoValue},
    {"3 х 25 + 16", 1.113L, kNoValue},
    {"3 х 35 + 16", 1.429L, kNoValue},
    {"3 х 50 + 25", 2.005L, kNoValue},
    {"3 х 70 + 25", 2.66L, kNoValue},
    {"3 х 95 + 50", 3.728L, kNoValue},
    {"3 х 120 + 70", 4.514L, kNoValue},
    {"3 х 150 + 70", 5.632L, kNoValue},
    {"3 х 185 + 95", 5.73L, kNoValue},
};
constexpr SizeRow kAluminiumCables[] = {
    {"2 х 2,5", 0.075L, kNoValue},
    {"2 х 2,4", 0.097L, kNoValue},
    {"2 х 6", 0.116L, kNoValue},
    {"2 х 10", 0.168L, kNoValue},
    {"3 х 2,5", 0.091L, kNoValue},
    {"3 х 4", 0.121L, kNoValue},
    {"3 х 6", 0.147L, kNoValue},
    {"3 х 10", 0.218L, kNoValue},
    {"3 х 16", 0.292L, kNoValue},
    {"4 х 2,5", 0.11L, kNoValue},
    {"4 х 4", 0.147L, kNoValue},
    {"4 х 6", 0.18L, kNoValue},
    {"4 х 10", 0.272L, kNoValue},
    {"4 х 16", 0.383L, kNoValue},
    {"4 х 25", 0.554L, kNoValue},
    {"4 х 35", 0.718L, kNoValue},
    {"4 х 50", 0.973L, kNoValue},
    {"4 х 70", 1.34L, kNoValue},
    {"4 х 95", 1.721L, kNoValue},
    {"4 х 120", 2.112L, kNoValue},
    {"4 х 150", 2.556L, kNoValue},
    {"4 х 185", 3.105L, kNoValue},
    {"3 х 4 + 2,5", 0.14L, kNoValue},
    {"3 х 6 + 4", 0.174L, kNoValue},
    {"3 х 10 + 6", 0.253L, kNoValue},
    {"3 х 16 + 10", 0.363L, kNoValue},
    {"3 х 25 + 16", 0.518L, kNoValue},
    {"3 х 35 + 16", 0.651L, kNoValue},
    {"3 х 50 + 25", 0.886L, kNoValue},
    {"3 х 70 + 25", 1.176L, kNoValue},
};

constexpr CaptionTexts kCableMassByLength = {"Длина, м.", nullptr, "Масса, кг.", nullptr};
constexpr CaptionTexts kCableLengthByMass = {"Масса, кг.", nullptr, "Длина, м.", nullptr};

class PowerCablePage : public CalculationPage {
public:
    PowerCablePage(const PageDecl& decl, QWidget* parent) : CalculationPage(decl, parent) {}

protected:
    // The product or quotient in extended precision, then stored as a double: a result
    // beyond the double's range raises the overflow error.
    Extended compute(Extended q, const SizeRow& row, int mode) const override
    {
        const Extended value = mode == 0 ? ext::multiply(q, row.perUnit) : ext::divide(q, row.perUnit);
        return ext::toDouble(value);
    }
};

// The two pages differ only in their names, table, status text and a few positions. They
// have no unit labels: the units stand in the captions.
struct CableGeometry {
    int resultCaptionLeft, resultCaptionTop;
    int resultLeft, resultTop;
    int clearLeft, calculateLeft;
};

PageDecl cablePage(const SingleListNames& n, const CableGeometry& g, SizeTable table)
{
    return withRoles(n, PageDecl{
        .name = n.page,
        .statusText = n.statusText,
        .controls = {
            {.kind = ControlKind::Label, .name = n.listCaption, .left = 72, .top = 152, .width = 50, .height = 13, .text = "Сечение :"},
            {.kind = ControlKind::Label, .name = n.inputCaption, .left = 72, .top = 187, .width = 49, .height = 13, .text = "Длина, м."},
            {.kind = ControlKind::RadioGroup, .name = n.modeSelector, .left = 24, .top = 16, .width = 321, .height = 113,
             .text = "Условия расчета", .items = {"Расчет массы кабеля по длине", "Расчет длины кабеля по массе"}},
            {.kind = ControlKind::ComboBox, .name = n.list, .left = 176, .top = 148, .width = 129, .height = 21, .text = "Выбор"},
            {.kind = ControlKind::Edit, .name = n.quantityInput, .left = 176, .top = 184, .width = 129, .height = 22, .text = "1"},
            {.kind = ControlKind::GroupBox, .name = n.resultGroup, .left = 24, .top = 216, .width = 321, .height = 105,
             .text = "Итоги расчета"},
            {.kind = ControlKind::Label, .name = n.resultCaption, .left = g.resultCaptionLeft, .top = g.resultCaptionTop,
             .width = 52, .height = 13, .text = "Масса, кг.", .parent = n.resultGroup},
            {.kind = ControlKind::Edit, .name = n.resultField, .left = g.resultLeft, .top = g.resultTop, .width = 121, .height = 21,
             .text = "0", .parent = n.resultGroup},
            {.kind = ControlKind::Button, .name = n.clearButton, .left = g.clearLeft, .top = 336, .width = 75, .height = 25, .text = "Очистить"},
            {.kind = ControlKind::Button, .name = n.calculateButton, .left = g.calculateLeft, .top = 336, .width = 75, .height = 25,
             .text = "Расчет"},
        },
        .captions = {kCableMassByLength, kCableLengthByMass},
        .switchOrder = SwitchOrder::ClearThenCaptions,
        .clear = {{ClearAction::WriteText, n.list, "Выбор"},
                  {ClearAction::WriteText, n.quantityInput, "1"},
                  {ClearAction::WriteText, n.resultField, "0"}},
        .table = table,
        .placeholderItem = nullptr,
        // No layout chosen: the result of nothing, a zero.
        .noSelectionText = "0",
        .precision = 5,
    });
}
}  // namespace

const PageDecl& copperPowerCablePage()
{
    static const PageDecl decl = cablePage(
        {"abcPage57", "Текущий расчет: Медный силовой кабель", "RadioGroup56", "Label347", "ComboBox76", "Label348",
         "Edit117", nullptr, "GroupBox56", "Label349", "Edit118", nullptr, "Button112", "Button111"},
        {136, 32, 104, 56, 176, 264}, kCopperCables);
    return decl;
}

const PageDecl& aluminiumPowerCablePage()
{
    static const PageDecl decl = cablePage(
        {"abcPage58", "Текущий расчет: Алюминиевый силовой кабель", "RadioGroup57", "Label350", "ComboBox77", "Label351",
         "Edit119", nullptr, "GroupBox57", "Label352", "Edit120", nullptr, "Button114", "Button113"},
        {40, 56, 112, 53, 184, 272}, kAluminiumCables);
    return decl;
}

Page* createCopperPowerCablePage(QWidget* parent) { return new PowerCablePage(copperPowerCablePage(), parent); }
Page* createAluminiumPowerCablePage(QWidget* parent) { return new PowerCablePage(aluminiumPowerCablePage(), parent); }

}  // namespace tyz
