#pragma once
// What the pipe pages share beyond the page model: access to the two lists by role and the
// handler of the wall list's change.

#include "pages/common/CalculationPage.h"

namespace tyz {

class PipePage : public CalculationPage {
public:
    using CalculationPage::CalculationPage;

protected:
    ComboBox* firstList() const { return requiredControl<ComboBox>(decl().sizeList); }
    ComboBox* wallList() const { return requiredControl<ComboBox>(decl().secondList); }
    void writeText(const char* name, const char* text);
    // Runs the handler whenever the wall list's selection or typed text changes.
    void onWallChange(Handler handler);
};

}  // namespace tyz
