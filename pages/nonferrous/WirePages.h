#pragma once
// The non-ferrous wire pages: each computes from the diameter in its size list and a density.

#include "pages/common/FormulaPage.h"

namespace tyz {

const FormulaPageDecl& brassWirePage();                  // four brass grades
const FormulaPageDecl& constantanWirePage();             // one density
const FormulaPageDecl& alloyWirePage();                  // three thermocouple alloys
const FormulaPageDecl& tinZincBronzeWirePage();          // with the section area
const FormulaPageDecl& siliconManganeseBronzeWirePage();
const FormulaPageDecl& berylliumBronzeWirePage();
const FormulaPageDecl& thermoelectrodeWirePage();        // copper or copel; grade in the status
const FormulaPageDecl& nickelSilverWirePage();           // 3 and 4 printed digits by mass

}  // namespace tyz
