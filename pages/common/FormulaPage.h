#pragma once
// Pages that compute from a dimension rather than a stored coefficient: wire, bar and sheet
// of non-ferrous metals. The size is the number in the size list's text, picked or typed
// (the items only suggest texts); the density is fixed for the page or follows the selected
// item of a grade list; and each field the calculation writes is a formula of the size, the
// density and the quantity, with its own number of printed digits.
//
// A page is declared as a FormulaPageDecl: the usual PageDecl (controls, roles, captions,
// clear steps, status text; the size list's items as its ControlDecl::items) plus the grades,
// the density and the outputs of each mode. It is registered with pageEntry<decl>(). A
// formula is a plain function of FormulaInputs; a page with a further control of its own
// (a helper button, an enabling step) subclasses FormulaPage for that alone.

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "pages/common/CalculationPage.h"
#include "pages/common/PageCatalogue.h"

namespace tyz {

// One item of a grade list and the density, in g/cm³, that choosing it gives.
struct GradeRow {
    const char* text;
    Extended density;
};

using GradeTable = std::span<const GradeRow>;

// What a formula may read. size() and quantity() parse their texts at the moment they are
// called, so a formula fixes both the order of its operations and the order in which the
// texts are read: the first bad text in that order is the one the error names.
struct FormulaInputs {
    std::function<Extended()> size;
    std::function<Extended()> quantity;
    Extended density = kNoValue;
};

using Formula = Extended (*)(const FormulaInputs& in);

// One field that a calculation writes.
struct FormulaOutput {
    const char* field;
    Formula formula;
    int precision = 15;          // significant digits printed
    bool throughDouble = false;  // the value is stored into a 64-bit double before printing
    bool needsGrade = true;      // skipped while the grade list has no grade selected
};

struct FormulaPageDecl {
    PageDecl page;

    // Pages with grades: the list and its items with their densities, in list order.
    const char* gradeList = nullptr;
    GradeTable grades = {};
    // Pages without grades: the one density.
    Extended density = kNoValue;

    // By mode: the fields written, in the order they are written. A mode's block runs its
    // outputs one after the other; an error ends the whole block.
    std::array<std::vector<FormulaOutput>, 2> outputs = {};

    // The status text is followed by whatever the grade list shows.
    bool statusEndsWithGradeText = false;
    // A page-wide font that differs from the window's (family, pixel height).
    const char* fontFamily = nullptr;
    int fontPixels = 11;
};

class FormulaPage : public CalculationPage {
    Q_OBJECT
public:
    // The declaration must outlive the page (page declarations are static).
    FormulaPage(const FormulaPageDecl& decl, QWidget* parent);

    const FormulaPageDecl& formulaDecl() const { return m_formula; }

    void CalculatePage() override;
    void ShowStatusText() override;

protected:
    // The density in use: the selected grade's, or the page's; none while no grade is selected.
    std::optional<Extended> density() const;
    FormulaInputs inputs(Extended density) const;
    // Runs a mode's outputs in order.
    void runOutputs(int mode);

private:
    const FormulaPageDecl& m_formula;
};

Page* createFormulaPage(const FormulaPageDecl& decl, QWidget* parent);

// The items of a list declared as an array of texts, for ControlDecl::items.
template <std::size_t N>
std::vector<const char*> listItems(const char* const (&items)[N])
{
    return {items, items + N};
}

template <const FormulaPageDecl& (*Decl)()>
Page* formulaPage(QWidget* parent)
{
    return createFormulaPage(Decl(), parent);
}

template <const FormulaPageDecl& (*Decl)()>
const PageDecl& formulaPageDecl()
{
    return Decl().page;
}

// A catalogue's entry for the formula page that Decl declares; the factory builds a page
// with a further control of its own.
template <const FormulaPageDecl& (*Decl)()>
constexpr PageEntry pageEntry(PageFactory create = &formulaPage<Decl>)
{
    return {&formulaPageDecl<Decl>, create};
}

}  // namespace tyz
