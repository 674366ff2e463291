#pragma once
// The non-ferrous bar, sheet and nut pages and the power cable pages.

#include "pages/common/FormulaPage.h"
#include "pages/common/PageDecl.h"

class QWidget;

namespace tyz {

class Page;

// Bars and sheet: each computes from the size in its list and a density.
const FormulaPageDecl& brassSquareBarPage();    // eleven brass grades
const FormulaPageDecl& brassRoundBarPage();     // the same grades
const FormulaPageDecl& copperRoundBarPage();    // one density
const FormulaPageDecl& copperSheetStripPage();  // one density; the area helper
Page* createCopperSheetStripPage(QWidget* parent);

const PageDecl& brassNutPage();
const PageDecl& copperPowerCablePage();
const PageDecl& aluminiumPowerCablePage();
Page* createCopperPowerCablePage(QWidget* parent);
Page* createAluminiumPowerCablePage(QWidget* parent);

}  // namespace tyz
