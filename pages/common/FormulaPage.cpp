#include "pages/common/FormulaPage.h"

#include "pages/common/PageDeclCheck.h"
#include "platform/ControlOps.h"
#include "platform/Fonts.h"
#include "platform/StatusBar.h"

namespace tyz {

namespace {
QString u8(const char* text) { return QString::fromUtf8(text); }

// The grade list and every output field must be declared controls of their kind.
void checkFormulaControls(const FormulaPageDecl& decl)
{
    std::vector<NamedControl> controls = {{"gradeList", decl.gradeList, ControlKind::ComboBox}};
    for (const auto& outputs : decl.outputs)
        for (const FormulaOutput& output : outputs)
            controls.push_back({"output field", output.field, ControlKind::Edit});
    throwFaults(controlFaults(decl.page, controls));
}
}  // namespace

FormulaPage::FormulaPage(const FormulaPageDecl& decl, QWidget* parent)
    : CalculationPage(decl.page, parent), m_formula(decl)
{
    checkFormulaControls(decl);
    if (decl.fontFamily)
        setFont(pixelFont(decl.fontFamily, decl.fontPixels));
    if (auto* grades = control<ComboBox>(decl.gradeList))
        for (const GradeRow& grade : decl.grades)
            AddListItem(grades, u8(grade.text));
}

std::optional<Extended> FormulaPage::density() const
{
    if (!m_formula.gradeList)
        return m_formula.density;
    const int g = ReadSelectedIndex(requiredControl<ComboBox>(m_formula.gradeList));
    if (g < 0 || g >= int(m_formula.grades.size()))
        return std::nullopt;
    return m_formula.grades[g].density;
}

FormulaInputs FormulaPage::inputs(Extended density) const
{
    return FormulaInputs{
        .size = [this] { return ParseNumber(ReadControlText(requiredControl(decl().sizeList))); },
        .quantity = [this] { return quantity(); },
        .density = density,
    };
}

void FormulaPage::CalculatePage()
{
    // Two independent tests, as on every page: exactly one block runs.
    if (modeIndex() == 0)
        runOutputs(0);
    if (modeIndex() == 1)
        runOutputs(1);
}

void FormulaPage::runOutputs(int mode)
{
    for (const FormulaOutput& output : m_formula.outputs[mode]) {
        // The grade is read for each field: with none selected a field that needs one is
        // skipped without a word, and the fields that do not need one are still written.
        const std::optional<Extended> rho = density();
        if (!rho && output.needsGrade)
            continue;
        const Extended value = output.formula(inputs(rho.value_or(kNoValue)));
        const Extended printed = output.throughDouble ? Extended(ext::toDouble(value)) : value;
        WriteControlText(requiredControl(output.field), FormatNumberToPrecision(printed, output.precision));
    }
}

void FormulaPage::ShowStatusText()
{
    QString text = u8(decl().statusText);
    if (m_formula.statusEndsWithGradeText)
        text += ReadControlText(requiredControl(m_formula.gradeList));
    WriteStatusPanelText(StatusPanelByIndex(this, 0), text);
}

Page* createFormulaPage(const FormulaPageDecl& decl, QWidget* parent) { return new FormulaPage(decl, parent); }

}  // namespace tyz
